#pragma once
// The entry text that the keyword rules look for words in: every field of the entry after a
// blank, as the record holds it, the coded fields as the names of their codes and the cassette
// and Hot List flags as YES or NO, all in upper case.

#include <string>

#include "app/tables.h"
#include "store/record_view.h"

namespace search {

// Builds the text of the entry in `text`, which a walk keeps from one candidate to the next so
// that its room is made once.
void build_entry_text(const app::Tables& tables, const store::RecordView& r, std::string& text);

}  // namespace search
