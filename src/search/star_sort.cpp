#include "search/star_sort.h"

#include <string>
#include <utility>

#include "app/app.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "text/text.h"

namespace search {
namespace {

struct Range {
  int lo, hi;  // item numbers, counted from 1
};

// The middle of lo..hi, a half rounded to the even number.
int middle(int lo, int hi) {
  return static_cast<int>(text::round_half_even((lo + hi) / 2.0));
}

unsigned char key(const std::vector<FoundItem>& items, int n) {
  return static_cast<unsigned char>(items[static_cast<std::size_t>(n - 1)].stars);
}

// One partition of lo..hi; the parts are lo..j and i..hi.
std::pair<Range, Range> partition(std::vector<FoundItem>& items, Range r) {
  int i = r.lo, j = r.hi;
  const unsigned char pivot = key(items, middle(r.lo, r.hi));
  while (i <= j) {
    while (key(items, i) > pivot) ++i;
    while (key(items, j) < pivot) --j;
    if (i <= j) {
      std::swap(items[static_cast<std::size_t>(i - 1)], items[static_cast<std::size_t>(j - 1)]);
      ++i;
      --j;
    }
  }
  return {{r.lo, j}, {i, r.hi}};
}

std::string heading_text(const char* text) {
  return std::string(10, ' ') + text + std::string(10, ' ');
}

}  // namespace

void sort_by_star_rating(std::vector<FoundItem>& items) {
  // The smaller part is sorted at once and the larger one waits, so that no more than log2 of
  // the count of ranges ever wait.
  std::vector<Range> pending{{1, static_cast<int>(items.size())}};
  while (!pending.empty()) {
    Range r = pending.back();
    pending.pop_back();
    while (r.hi > r.lo) {
      auto [left, right] = partition(items, r);
      if (left.hi - left.lo < right.hi - right.lo) std::swap(left, right);
      pending.push_back(left);
      r = right;
    }
  }
}

void star_sort_command(App& app) {
  State& st = app.search;
  screen::screen_heading(app, heading_text("Sorting ... Please wait"));
  screen::present(app);
  sort_by_star_rating(st.found);
  st.sorted = true;
  screen::screen_heading(app, heading_text("Sorted by Star Rating"));
}

}  // namespace search
