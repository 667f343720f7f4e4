#pragma once
// The values the entry form stores in the fields whose values it picks from a list: a code of
// the field's value list or nothing for Category, Awards and Rated, "Y" or "N" for the Hot List.
// A text import, a damaged record or one cut short may hold anything there; the checker tells
// such values, and Fix and the text imports put the empty value in their place.

#include <string_view>

#include "app/tables.h"
#include "store/record_buffer.h"

namespace store {

// Whether the form stores this value (as a record holds it, blanks after it or not) in field f;
// every value is one it stores in the fields it does not pick from a list.
bool form_stores(const app::Tables& tables, int field, std::string_view value);

// What the form stores for nothing chosen: blank, and "N" for the Hot List.
std::string_view empty_value(int field);

// The fields of b that hold a value the form never stores, each given the empty value; returns
// how many there were.
int empty_odd_values(const app::Tables& tables, RecordBuffer& b);

// The fields whose values the form picks from a list.
inline constexpr int kPickedFields[] = {kCategory, kAwards, kRated, kHotList};

}  // namespace store
