#pragma once
// The pointer and available-entries files hold 16-bit signed words, least significant byte
// first. Words are numbered from 1 as the file layouts count them.

#include <string>
#include <string_view>

namespace store {

// Stores value (cut to 16 bits) as word `word` of bytes, which must be long enough.
void put_word(std::string& bytes, int word, int value);
// Word `word` of bytes; a word the bytes do not reach is 0.
int get_word(std::string_view bytes, int word);

}  // namespace store
