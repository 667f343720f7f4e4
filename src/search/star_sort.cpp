/*
 * Reorders the found list in place by the stars each item already carries, reading no entry again,
 * between a waiting and a closing heading.
 */
#include "search/star_sort.h"

#include <algorithm>
#include <string>

#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "search/program.h"
#include "text/text.h"

namespace search {
namespace {

std::string heading_text(const char* text) {
  return std::string(10, ' ') + text + std::string(10, ' ');
}

}  // namespace

void sort_by_star_rating(std::vector<FoundItem>& items) {
  std::stable_sort(items.begin(), items.end(), [](const FoundItem& a, const FoundItem& b) {
    // Unsigned, so that codes above 127 rank over the digits even where char is signed; strict, as
    // stable_sort requires, so "33" stays 1, 2.
    return static_cast<unsigned char>(a.stars) > static_cast<unsigned char>(b.stars);
  });
}

void star_sort_command(Program& app) {
  State& st = app.search;
  screen::screen_heading(app, heading_text("Sorting ... Please wait"));
  // Shows the waiting heading before the sort begins; the closing one soon replaces it.
  screen::present(app);
  sort_by_star_rating(st.found);
  st.sorted = true;
  screen::screen_heading(app, heading_text("Sorted by Star Rating"));
}

}  // namespace search
