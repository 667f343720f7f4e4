#pragma once
// The title key orders the Title, Year and Category chains: the title without a leading article,
// in upper case. Trailing blanks are kept, since keys are compared as the fields are stored.

#include <string>
#include <string_view>

namespace store {

std::string title_key(std::string_view title);

// How many characters of the title its leading article takes ("THE ", "A " or "AN " in either
// case, when more follows); 0 when it has none.
std::size_t article_length(std::string_view title);

}  // namespace store
