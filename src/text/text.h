#pragma once
// Small text and number conversions shared by every screen and file format.

#include <functional>
#include <string>
#include <string_view>

namespace text {

// Nearest whole number, an exact half going to the even neighbour (6.5 -> 6, 7.5 -> 8).
long long round_half_even(double value);

// The standard number form: one leading blank (or the minus sign), no trailing blank.
std::string number(long long value);

// The numeric value of a text: leading blanks skipped, an optional sign, then the leading
// digits (and a fraction); a text without leading digits is 0.
double value(std::string_view text);

// The text without its trailing blanks.
std::string trim_right(std::string_view text);

// Nothing but blanks, or nothing at all.
bool is_blank(std::string_view text);

// The text padded with blanks or cut to exactly n characters.
std::string fit(std::string_view text, std::size_t n);

// Each double quote of the text becomes an apostrophe, as in a value the line input would take
// (it refuses the double quote, which ends a value of a quoted text file); returns how many.
int quotes_to_apostrophes(std::string& text);

// "a".."z" become "A".."Z"; every other byte stays. For names on the disk (file names,
// folders), which are not code page 437.
void upper_case(std::string& text);
// The same, on a copy.
std::string upper_cased(std::string_view text);

// A code page 437 byte as keys and comparisons take it: "a".."z" and the accented small letters
// that code page 437 also has as capitals (ç ü é ä å æ ö ñ) become those capitals (Ç Ü É Ä Å Æ Ö
// Ñ); every other byte stays, accented letters without a capital (à è ì ò ù á í ó ú ...) too.
// Keys then compare byte by byte: "Amélie" and "AMÉLIE" are one key, "AMELIE" another, and since
// É is byte 144 "AMÉLIE" sorts after every "AMA".."AMZ" of plain capitals.
char key_letter(char c);
// Every byte of the text so: the one upper-casing of title keys, names, search values and the
// free-form text, which linking, the searches and the checker all compare.
void key_upper_case(std::string& text);
// The same, on a copy.
std::string key_upper_cased(std::string_view text);

// Code page 437 bytes shown as UTF-8 (for test messages and the terminal).
std::string cp437_to_utf8(std::string_view bytes);
// Appends the UTF-8 bytes of a code point of the Basic Multilingual Plane.
void append_utf8(std::string& out, char32_t c);
// The Unicode code point that shows a code page 437 byte on the screen.
char32_t cp437_glyph(unsigned char byte);
// The code page 437 byte that shows a Unicode character, or 0 when there is none.
unsigned char cp437_byte(char32_t c);

// One character of UTF-8 text: its code point and how many bytes it took; a length of 0 for
// bytes that are not UTF-8 (a stray or missing continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, the text ending inside a character).
struct Utf8Char {
  char32_t c = 0;
  std::size_t length = 0;
};
Utf8Char decode_utf8(std::string_view text, std::size_t at);

// UTF-8 text as code page 437 bytes, as far as it goes: `bytes` holds the characters before
// the first that is not UTF-8 or that code page 437 cannot show, and `ok` says whether there
// was none.
struct Cp437Text {
  std::string bytes;
  bool ok = true;
  bool malformed = false;  // the first character that failed is not UTF-8 at all
  char32_t missing = 0;    // else the character that code page 437 does not have
};
// What becomes of a character that code page 437 cannot show: the function appends what stands
// for it to the bytes and returns true, or returns false to stop the text there.
using StandIn = std::function<bool(char32_t c, std::string& bytes)>;
// Without a stand-in such a character stops the text. With one, a character that the code page
// shows only in a control byte's place ("♥" at 3, "⌂" at 127) goes to it too: text for an
// entry's fields cannot hold those bytes.
Cp437Text utf8_to_cp437(std::string_view utf8, const StandIn& stand_in = {});

}  // namespace text
