#pragma once
// What the entry form is used for. The caller says it, and it chooses the form's top line and
// how each line is typed: in entry mode the typed values become the entry's, in criteria mode
// they are search criteria and five lines take a range.

namespace entries {

enum class FormMode {
  kAdd,             // a new entry: "Entry #n"; its title comes first
  kCurrentEntry,    // the entry on view changed: "Entry n"; each line starts from what it holds
  kSearch,          // criteria of a search by fields: "Search for entries in ..."
  kPrint,           // criteria under the top line of the entry being added
  kFieldOneAtLeast  // "At a minimum fill in field 1."
};

// Criteria are typed in the two criteria modes.
constexpr bool criteria_mode(FormMode mode) {
  return mode == FormMode::kSearch || mode == FormMode::kPrint;
}

}  // namespace entries
