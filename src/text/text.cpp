/*
 * Turns numbers into text and back, folds letters to capitals, and converts between code page 437
 * and UTF-8. The glyph tables in cp437_glyph serve both directions: cp437_to_utf8 reads them by
 * index and hands each code point to append_utf8, while utf8_to_cp437 decodes a character with
 * decode_utf8 and has cp437_byte search the same tables backwards. Key folding builds on
 * upper_case and then handles the accented bytes through key_letter. The functions keep no state
 * between calls.
 */
#include "text/text.h"

#include <cmath>
#include <cstdlib>

namespace text {

long long round_half_even(double value) {
  // Beyond what a whole number can hold (or not a number at all) there is nothing to round.
  constexpr double kLimit = 9.0e18;
  // Written as a negated comparison so that NaN, which fails every ordering test, lands here too
  // and gives 0. Both limits must come before the casts below, since casting a double that long
  // long cannot hold is undefined.
  if (!(value > -kLimit)) return value != value ? 0 : static_cast<long long>(-kLimit);
  if (value > kLimit) return static_cast<long long>(kLimit);
  // floor goes down for negatives as well, so diff is never negative: -2.5 gives f = -3 and diff =
  // 0.5.
  double f = std::floor(value);
  double diff = value - f;
  if (diff > 0.5) return static_cast<long long>(f) + 1;
  if (diff < 0.5) return static_cast<long long>(f);
  long long i = static_cast<long long>(f);
  // The remainder of a negative odd number is -1, so the test is against 0: -3 is odd and goes up
  // to -2, while -1.5 has i = -2 and stays there.
  return (i % 2 == 0) ? i : i + 1;
}

std::string number(long long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

double value(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    negative = t[i] == '-';
    ++i;
  }
  double v = 0;
  bool any = false;
  // Digits gather in a double, so a long run loses precision instead of wrapping round. Reading
  // stops at the first other character: "1e3" is 1.
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    v = v * 10 + (t[i] - '0');
    any = true;
  }
  // Digits after the point count even with none before it: ".5" is 0.5, but "." alone is 0.
  if (i < t.size() && t[i] == '.') {
    double scale = 0.1;
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, scale /= 10) {
      v += (t[i] - '0') * scale;
      any = true;
    }
  }
  if (!any) return 0;
  return negative ? -v : v;
}

std::string trim_right(std::string_view t) {
  std::size_t n = t.size();
  while (n > 0 && t[n - 1] == ' ') --n;
  return std::string(t.substr(0, n));
}

std::string fit(std::string_view t, std::size_t n) {
  // substr stops at the end of a shorter text, so only resize has to add blanks: "abc" at 5
  // becomes "abc" and two blanks, "abcdef" at 3 becomes "abc".
  std::string s(t.substr(0, n));
  s.resize(n, ' ');
  return s;
}

void upper_case(std::string& t) {
  // A choice for every byte, without a branch, which the compiler makes many bytes at a time:
  // every key linking compares is made through here.
  for (char& c : t) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
}

bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

int quotes_to_apostrophes(std::string& text) {
  int changed = 0;
  for (char& c : text) {
    if (c != '"') continue;
    c = '\'';
    ++changed;
  }
  return changed;
}

std::string upper_cased(std::string_view text) {
  std::string out(text);
  upper_case(out);
  return out;
}

namespace {

// The small accented letters of code page 437 that it also has as capitals, beside them.
constexpr unsigned char kAccentedPairs[][2] = {
    {0x87, 0x80},  // ç Ç
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x84, 0x8E},  // ä Ä
    {0x86, 0x8F},  // å Å
    {0x91, 0x92},  // æ Æ
    {0x94, 0x99},  // ö Ö
    {0xA4, 0xA5},  // ñ Ñ
};

// No capital in the table is also listed as a small letter, so folding a key twice gives the same
// key.
unsigned char accented_capital(unsigned char c) {
  for (const auto& pair : kAccentedPairs)
    if (pair[0] == c) return pair[1];
  return c;
}

}  // namespace

char key_letter(char c) {
  // char may be signed, and then byte 0x82 would be negative and pass for a plain letter in the
  // test against 0x80.
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - ('a' - 'A'));
  return static_cast<char>(u < 0x80 ? u : accented_capital(u));
}

void key_upper_case(std::string& t) {
  // Keys are nearly always plain letters: the pass of upper_case, and one more over the bytes
  // above 127 only when there are any.
  upper_case(t);
  // The bytes are ORed together, so the top bit ends up set exactly when some byte has it.
  unsigned char high = 0;
  for (char c : t) high |= static_cast<unsigned char>(c);
  if (high < 0x80) return;
  for (char& c : t) c = key_letter(c);
}

std::string key_upper_cased(std::string_view text) {
  std::string out(text);
  key_upper_case(out);
  return out;
}

char32_t cp437_glyph(unsigned char b) {
  static const char16_t kLow[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  // Starts at byte 127, hence the 129 entries and the offset below: byte 0x82 (130) is entry 3, é.
  static const char16_t kHigh[129] = {
      0x2302,  // 0x7F
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
      0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
      0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1,
      0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD,
      0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562,
      0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534,
      0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
      0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
      0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393,
      0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
      0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0,
      0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  if (b < 32) return kLow[b];
  if (b < 127) return b;
  return kHigh[b - 127];
}

unsigned char cp437_byte(char32_t c) {
  if (c >= 32 && c < 127) return static_cast<unsigned char>(c);
  // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
  for (int b = 127; b < 256; ++b)
    if (cp437_glyph(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
  // Starts at 1 because 0 is the answer for "none"; byte 0 shows as a blank, which has already
  // returned as 32.
  for (int b = 1; b < 32; ++b)
    if (cp437_glyph(static_cast<unsigned char>(b)) == c) return static_cast<unsigned char>(b);
  return 0;
}

Utf8Char decode_utf8(std::string_view t, std::size_t at) {
  // The caller must pass a position inside the text; it is not checked here.
  const unsigned char lead = static_cast<unsigned char>(t[at]);
  if (lead < 0x80) return {lead, 1};
  // The number of continuation bytes and the smallest code point that needs them.
  std::size_t more = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    more = 1;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3;
    least = 0x10000;
  } else {
    return {};
  }
  // The lead byte and all its continuation bytes must fit in what remains of the text.
  if (t.size() - at <= more) return {};
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes. E2 80
  // A6 starts as 2, becomes 0x80, then 0x2026.
  char32_t c = lead & (0x3F >> more);
  for (std::size_t k = 1; k <= more; ++k) {
    const unsigned char b = static_cast<unsigned char>(t[at + k]);
    if ((b & 0xC0) != 0x80) return {};
    c = (c << 6) | (b & 0x3F);
  }
  // Comparing with the smallest allowed value refuses overlong forms: C0 80 decodes to 0, below
  // 0x80.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, more + 1};
}

Cp437Text utf8_to_cp437(std::string_view utf8, const StandIn& stand_in) {
  Cp437Text out;
  out.bytes.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[at]);
    // Plain bytes are copied as they are, control codes included; cp437_byte would answer 0 for a
    // line break.
    if (b < 0x80) {
      out.bytes += static_cast<char>(b);
      ++at;
      continue;
    }
    const Utf8Char ch = decode_utf8(utf8, at);
    const unsigned char byte = ch.length ? cp437_byte(ch.c) : 0;
    if (byte != 0 && !(stand_in && (byte < 0x20 || byte == 0x7F))) {
      out.bytes += static_cast<char>(byte);
    } else if (ch.length == 0 || !stand_in || !stand_in(ch.c, out.bytes)) {
      out.ok = false;
      out.malformed = ch.length == 0;
      out.missing = ch.c;
      return out;
    }
    // The length is at least 2 here, as malformed input has returned, so the loop always advances.
    at += ch.length;
  }
  return out;
}

// Three bytes are the longest form written, enough for every glyph in the tables. é (U+00E9) takes
// two: C3 A9.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string cp437_to_utf8(std::string_view bytes) {
  std::string out;
  // Byte 0 comes out as an ordinary blank, so converting back gives 32 for it, not 0.
  for (unsigned char b : bytes) append_utf8(out, cp437_glyph(b));
  return out;
}

}  // namespace text
