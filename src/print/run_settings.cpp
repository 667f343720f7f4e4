#include "print/run_settings.h"

#include "print/printer_settings.h"

namespace print {
namespace {

constexpr int kLinesPerPage = 1, kTopMargin = 2, kBottomMargin = 3, kInitCode = 4;

}  // namespace

std::vector<int> fall_back_to_defaults(Settings& s) {
  std::vector<int> fallen;
  auto fall_back = [&](int n) {
    s.text[n] = setting_default(n);
    apply_setting(s, n);
    fallen.push_back(n);
  };
  auto refused = [&](int n) { return !setting_accepted(s, n, s.text[n]); };
  // Each margin on its own first: the page is judged by the margins it has to hold.
  if (s.top_margin < 1) fall_back(kTopMargin);
  if (s.bottom_margin < 1) fall_back(kBottomMargin);
  if (refused(kLinesPerPage)) fall_back(kLinesPerPage);
  // Margins too large even for the default page.
  if (refused(kTopMargin)) fall_back(kTopMargin);
  if (refused(kBottomMargin)) fall_back(kBottomMargin);
  // The init code was sent before the run, as the setup screen sends it.
  for (int n = kInitCode + 1; n <= kSettings; ++n)
    if (refused(n)) fall_back(n);
  return fallen;
}

}  // namespace print
