#pragma once
// Text from other programs made to fit code page 437: a character the code page does not hold
// is written as the nearest one it does, so that "Tōkyō" is kept as "Tokyo" rather than lost.

#include <string>
#include <string_view>
#include <vector>

namespace text {

// What stands, in an entry's field, for a character that code page 437 cannot show there: the
// letter without its accent, a straight single quote for a curly one (single or double: a field
// takes no double quote), "-" for a dash, a blank for a blank of another width, nothing for a
// mark that only changes the letter before it or takes no room, "?" for anything else, and for
// a character the code page shows only in a control byte's place ("♥", "⌂"). Only for
// characters that have no byte a field can hold.
std::string_view nearest_cp437(char32_t c);

// UTF-8 text as code page 437 bytes for an entry's fields, every character they cannot hold
// written as its nearest. `malformed` when the text is not UTF-8: the bytes then stop before the
// first character that is not.
struct NearestCp437Text {
  std::string bytes;
  bool malformed = false;
  std::vector<char32_t> replaced;  // the characters written as their nearest, in order
};
NearestCp437Text utf8_to_nearest_cp437(std::string_view utf8);

}  // namespace text
