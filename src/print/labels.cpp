/*
 * Builds all the lines of an edge or top label from an entry's fields, then lets label() decide by
 * the spacing setting how many reach the print job and how wide a gap follows.
 */
#include "print/labels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "entries/entry_form.h"
#include "print/program.h"

namespace print {
namespace {

constexpr std::size_t kEdgeTitle = 35;
constexpr std::size_t kTopTitle = 30;

using store::RecordBuffer;

// The name of the code in the field's first character; nothing for a code without one.
std::string code_name(const Pages& p, const RecordBuffer& e, int field) {
  return entries::code_names(p.app, field, e.field[field].substr(0, 1));
}

std::string rating_line(const Pages& p, const RecordBuffer& e) {
  return "Rated: " + code_name(p, e, store::kRated) +
         "  Star Rating: " + e.field[store::kStarRating];
}

void label(Pages& p, const std::vector<std::string>& lines, int spacing) {
  // Lines that do not fit are dropped from the end, but one is printed whatever the spacing. For a
  // label of four lines, a spacing of 3 prints two lines and, in a run, one blank; a spacing of 6
  // prints all four and two blanks.
  int text_lines = std::clamp(spacing - 1, 1, static_cast<int>(lines.size()));
  for (int i = 0; i < text_lines; ++i) {
    p.job.at(1, lines[i]);
    p.job.end_line();
  }
  // At a spacing of 0 the count is -1, which blank_lines() takes as nothing to print.
  if (p.context.in_run) p.job.blank_lines(spacing - text_lines);
}

}  // namespace

void edge_label(Pages& pages, const RecordBuffer& entry) {
  const auto& f = entry.field;
  label(pages,
        {f[store::kTitle].substr(0, kEdgeTitle) + " " + f[store::kYear],
         f[store::kMaleLead] + "  " + f[store::kMinutes] + " min.",
         f[store::kFemaleLead] + "  " + code_name(pages, entry, store::kCategory),
         rating_line(pages, entry)},
        pages.app.print.settings.edge_label_spacing);
}

void top_label(Pages& pages, const RecordBuffer& entry) {
  const auto& f = entry.field;
  label(pages,
        {f[store::kTitle].substr(0, kTopTitle),
         f[store::kYear] + "  " + code_name(pages, entry, store::kCategory),
         "Dir: " + f[store::kDirector], f[store::kMaleLead], f[store::kFemaleLead],
         rating_line(pages, entry) + " Minutes:" + f[store::kMinutes]},
        pages.app.print.settings.top_label_spacing);
}

}  // namespace print
