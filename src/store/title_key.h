#pragma once
// The title key orders the Title, Year and Category chains: the title without a leading article,
// in upper case. Trailing blanks are kept, since keys are compared as the fields are stored.

#include <string>
#include <string_view>

namespace store {

std::string title_key(std::string_view title);

}  // namespace store
