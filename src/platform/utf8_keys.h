#pragma once
// Characters as a UTF-8 terminal sends them, typed or pasted, made into the program's keys. A
// character that code page 437 holds above 127 comes as its byte (é as 130); a character it
// lacks, a character cut short by the next byte, or a byte that begins none comes as
// keys::kForeignCharacter, which the program answers as it answers a key it does not know.
// Code page 437's pictures of its control bytes (☺ ♥ ♪ ...) are foreign too: their bytes are
// keys here (♥ would be Ctrl-C, ♪ Return) and control codes in the files.

#include <array>
#include <string>

namespace platform {

class Utf8Keys {
 public:
  // The keys one byte completes, in order: none while a character is still coming, one most of
  // the time, two when the byte cuts a character short (the foreign character, then the key
  // of the byte itself). A byte below 128 is its own key, as it comes.
  struct Taken {
    std::array<std::string, 2> key;
    int count = 0;
  };
  Taken take(unsigned char byte);
  // Ends a character still coming, when something other than a byte follows (a function key):
  // true when there was one, which is then a foreign character.
  bool cut();

 private:
  std::string pending_;     // the bytes of the character coming
  std::size_t needed_ = 0;  // how many it takes in all
};

}  // namespace platform
