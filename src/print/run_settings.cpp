#include "print/run_settings.h"

#include <algorithm>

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
  // No line of the setup screen takes a control character: one in a text (a file written with
  // other line ends) is damage, shown and saved back otherwise.
  for (int n = 1; n <= kSettings; ++n)
    if (std::any_of(s.text[n].begin(), s.text[n].end(),
                    [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }))
      fall_back(n);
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
  std::sort(fallen.begin(), fallen.end());
  fallen.erase(std::unique(fallen.begin(), fallen.end()), fallen.end());
  return fallen;
}

}  // namespace print
