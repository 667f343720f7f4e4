/*
 * Prints the criteria of a search as a block: a heading with a rule, the criteria, a closing rule
 * and a blank line. One entry point takes criteria given by field and leaves out the empty ones;
 * the other takes keyword lines and keeps the blank ones, so its groups have a fixed height. Text
 * is placed by column in the print job, and the line is then ended through the pages.
 */
#include "print_run/criteria_block.h"

#include "print/program.h"
#include "search/search_state.h"
#include "text/text.h"

namespace print_run {
namespace {

constexpr int kLabelColumn = 5;
constexpr int kValueColumn = 18;
constexpr int kOrColumn = 7;
constexpr int kKeywordColumn = 12;
// 79 - 2 * 5 gives 69 dashes.
const std::string kRule(79 - 2 * kLabelColumn, '-');

void text_line(print::Pages& p, int column, std::string_view text) {
  p.job.at(column, text);
  p.line();
}

// Only places the label; text_line adds the value and ends the line.
void labelled_line(print::Pages& p, std::string_view label, std::string_view value) {
  p.job.at(kLabelColumn, label);
  text_line(p, kValueColumn, value);
}

void block_start(print::Pages& p) {
  text_line(p, kLabelColumn, "Entry Selection Criteria");
  text_line(p, kLabelColumn, kRule);
}

void block_end(print::Pages& p) {
  text_line(p, 2, kRule);
  p.blank_lines(1);
}

// Both ends of the range are included, and a field is printed as it was typed.
void field_lines(print::Pages& p, const search::Criteria& c, int first, int last) {
  for (int f = first; f <= last; ++f)
    if (!c.typed[f].empty()) labelled_line(p, p.app.tables.fields[f].label, c.typed[f]);
}

// One group of six lines: "(or)" stands before every line but the first, at column 7 before a
// criterion and at the line's start where there is none.
void keyword_group(print::Pages& p, const std::array<std::string, search::kKeywordLines + 1>& lines,
                   int first) {
  for (int n = first; n < first + search::kSelectLines; ++n) {
    const std::string& criterion = lines[n];
    const bool given = !text::trim_right(criterion).empty();
    // The empty text only moves the position, so "(or)" starts at column 7 and ends before the
    // criterion at column 12.
    if (given) p.job.at(kOrColumn, "");
    if (n != first) p.job.add("(or)");
    text_line(p, kKeywordColumn, given ? criterion : "");
  }
}

}  // namespace

void fields_criteria_block(print::Pages& pages, const search::Criteria& c) {
  block_start(pages);
  field_lines(pages, c, store::kTitle, store::kMinutes);
  const std::string& video = c.text[store::kVideo];
  // A value other than Y or N prints no line.
  if (video == "Y" || video == "N") labelled_line(pages, "Video:", video == "Y" ? "Yes" : "No");
  field_lines(pages, c, store::kLastSeen, store::kId);
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    if (!c.typed[f].empty()) text_line(pages, kLabelColumn, c.typed[f]);
  if (c.never_seen) text_line(pages, kLabelColumn, "Video never seen");
  if (c.hot_list) text_line(pages, kLabelColumn, "On Hot List");
  block_end(pages);
}

void keyword_criteria_block(print::Pages& pages,
                            const std::array<std::string, search::kKeywordLines + 1>& lines) {
  block_start(pages);
  text_line(pages, kLabelColumn, "Select if entry contains ...");
  keyword_group(pages, lines, 1);
  text_line(pages, kLabelColumn, "Reject if entry contains ...");
  keyword_group(pages, lines, search::kSelectLines + 1);
  block_end(pages);
}

}  // namespace print_run
