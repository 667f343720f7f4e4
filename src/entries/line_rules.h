#pragma once
// The rules by which each line of the entry form is typed and checked, in entry mode (the
// typed values become the entry's) and in criteria mode (they are search criteria and five
// lines take a range).

#include <string>
#include <string_view>

#include "app/record_buffer.h"
#include "entries/criteria_ranges.h"
#include "entries/form_mode.h"
#include "screen/line_editor.h"

namespace entries {

struct Program;

// What the form's lines are typed into, in the mode the caller says: the fields of an entry (or
// the criteria as typed), and in criteria mode the ranges of the five ranged lines.
struct FormEdit {
  FormMode mode;
  store::RecordBuffer& entry;
  CriteriaRanges* ranges = nullptr;  // given in criteria mode
};

// Edits line 1..22 of the entry form into the form's entry; returns the ending key. Other lines
// are not edited. While an entry on view is changed each line starts from what the entry holds,
// and a line left as it was keeps it.
std::string entry_line_edit(Program& app, const FormEdit& form, int line);

// Why the entry form, in entry mode, would not take `value` as line 1..22 of an entry, or an
// empty text when it would: for values that come from a file rather than the keyboard. Besides
// the checks of each line, a value may be no longer than its field and hold no double quote and
// no control character, as the line input allows. Lines 4, 7, 8, 11 and 12 are chosen or typed
// in their own form and are not checked here. The Year is taken as any text of its length: files
// written before the form held years to four digits keep theirs through an export and import.
std::string refusal(int line, std::string_view value);

// The entry form's lines for the numbered-line editor: after line 1 of a new entry only
// Ctrl-C is offered, since the entry needs its title.
screen::FormLines entry_form_lines(Program& app, const FormEdit& form);

}  // namespace entries
