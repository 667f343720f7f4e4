/*
 * Turns characters that code page 437 lacks into plain text through two tables: kSame for ranges
 * that share one text, kRuns for blocks with a letter per code point. utf8_to_nearest_cp437 leaves
 * the decoding to utf8_to_cp437 and supplies the replacements through a callback, noting each
 * character replaced.
 */
#include "text/nearest_cp437.h"

#include <algorithm>
#include <iterator>

#include "text/text.h"

namespace text {
namespace {

// Code points from `first` to `last` that all stand as one text. Sorted, none overlapping.
struct Same {
  // Both ends are included; a single character has the same value in both.
  char32_t first, last;
  std::string_view text;
};
constexpr Same kSame[] = {
    {0x00A6, 0x00A6, "|"},   {0x00A9, 0x00A9, "(C)"}, {0x00AD, 0x00AD, ""},
    {0x00AE, 0x00AE, "(R)"}, {0x00AF, 0x00AF, "-"},   {0x00B3, 0x00B3, "3"},
    {0x00B4, 0x00B4, "'"},   {0x00B8, 0x00B8, ","},   {0x00B9, 0x00B9, "1"},
    {0x00BE, 0x00BE, "3/4"}, {0x00DE, 0x00DE, "TH"},  {0x00FE, 0x00FE, "th"},
    {0x0132, 0x0132, "IJ"},  {0x0133, 0x0133, "ij"},  {0x0152, 0x0152, "OE"},
    {0x0153, 0x0153, "oe"},  {0x01A0, 0x01A0, "O"},   {0x01A1, 0x01A1, "o"},
    {0x01AF, 0x01AF, "U"},   {0x01B0, 0x01B0, "u"},   {0x02B9, 0x02B9, "'"},
    {0x02BB, 0x02BC, "'"},   {0x02C6, 0x02C6, "^"},   {0x02DC, 0x02DC, "~"},
    {0x0300, 0x036F, ""},  // combining accents: the letter before them stays
    {0x2000, 0x200A, " "},   {0x200B, 0x200D, ""},    {0x2010, 0x2015, "-"},
    {0x2018, 0x201B, "'"},   {0x201C, 0x201F, "'"},   {0x2020, 0x2021, "+"},
    {0x2024, 0x2024, "."},   {0x2025, 0x2025, ".."},  {0x2026, 0x2026, "..."},
    {0x202F, 0x202F, " "},   {0x2030, 0x2030, "%"},   {0x2032, 0x2032, "'"},
    {0x2033, 0x2033, "'"},   {0x2039, 0x2039, "<"},   {0x203A, 0x203A, ">"},
    {0x2044, 0x2044, "/"},   {0x205F, 0x205F, " "},   {0x2060, 0x2060, ""},
    {0x20AC, 0x20AC, "EUR"}, {0x2122, 0x2122, "TM"},  {0x2212, 0x2212, "-"},
    {0x3000, 0x3000, " "},   {0xFEFF, 0xFEFF, ""},
};

// Letters with accents: from `first` on, each code point the letter under its accent.
struct Run {
  char32_t first;
  // The position in the string is the offset from `first`, so a letter added or dropped shifts all
  // those after it.
  std::string_view letters;
};
constexpr Run kRuns[] = {
    {0x00C0, "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty"},
    {0x0100,
     "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOo"
     "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"},
    {0x01CD, "AaIiOoUuUuUuUuUu"},
    {0x0218, "SsTt"},
    {0x1EA0,
     "AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEeEeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy"},
};

}  // namespace

std::string_view nearest_cp437(char32_t c) {
  // Finds the first range starting after c, so only the one before it can hold c. For 0x2014 that
  // is 0x2010 to 0x2015, giving "-"; 0x2016 lies past its end and falls through to "?".
  const Same* same = std::upper_bound(std::begin(kSame), std::end(kSame), c,
                                      [](char32_t v, const Same& s) { return v < s.first; });
  // kSame goes before the runs: 0x0152 gives "OE" here, where its run would give just "O".
  if (same != std::begin(kSame) && c <= (same - 1)->last) return (same - 1)->text;
  // For 0x014D the run from 0x0100 applies, and offset 77 holds "o".
  for (const Run& r : kRuns)
    if (c >= r.first && c < r.first + r.letters.size()) return r.letters.substr(c - r.first, 1);
  return "?";
}

NearestCp437Text utf8_to_nearest_cp437(std::string_view utf8) {
  NearestCp437Text out;
  Cp437Text t = utf8_to_cp437(utf8, [&out](char32_t c, std::string& bytes) {
    bytes += nearest_cp437(c);
    // Noted even when the nearest text is empty, so a dropped combining accent is reported too.
    out.replaced.push_back(c);
    return true;
  });
  out.bytes = std::move(t.bytes);
  out.malformed = t.malformed;
  return out;
}

}  // namespace text
