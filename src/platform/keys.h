#pragma once
// Key texts: one character, or a zero byte and the scan code of an extended key.

#include <string>
#include <string_view>

namespace keys {

inline std::string extended(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

inline const std::string kReturn = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kCtrlC = "\x03";
inline const std::string kBackspace = "\b";
inline const std::string kTab = "\t";
inline const std::string kUp = extended(72);
inline const std::string kDown = extended(80);
inline const std::string kLeft = extended(75);
inline const std::string kRight = extended(77);
inline const std::string kPgUp = extended(73);
inline const std::string kPgDn = extended(81);
inline const std::string kHome = extended(71);
inline const std::string kEnd = extended(79);
inline const std::string kIns = extended(82);
inline const std::string kDel = extended(83);
// A character typed that code page 437 does not hold (platform/utf8_keys.h): no PC key has
// scan code 0, so every screen takes it as a key it does not know.
inline const std::string kForeignCharacter = extended(0);
// F1..F10 are scan codes 59..68.
inline std::string f(int n) {
  return extended(58 + n);
}

inline bool is_extended(std::string_view key) {
  return key.size() == 2;
}
// The scan code of an extended key, 0 for an ordinary one.
inline int scan_code(std::string_view key) {
  return key.size() == 2 ? static_cast<unsigned char>(key[1]) : 0;
}

}  // namespace keys
