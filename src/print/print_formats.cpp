/*
 * Lays out an entry, and the blocks in front of a print run, as text at fixed columns. Text is
 * placed with job.at() and its line is then ended through Pages, by checked_line() where a page
 * check is to follow and by line() where none is. The exception is entry_number_prefix(), which
 * leaves its line open. print_entry() picks one of five routines by the context's format, two of
 * them the labels.
 */
#include "print/print_formats.h"

#include <cstdio>
#include <string>

#include "entries/entry_form.h"
#include "entries/list_line.h"
#include "print/labels.h"
#include "print/program.h"
#include "text/text.h"

namespace print {
namespace {

constexpr int kLabelColumn = 5;
constexpr int kValueColumn = 18;
constexpr int kFormTitleColumn = 20;
constexpr std::size_t kChoicesPerLine = 4;

using store::RecordBuffer;

std::string yes_no(const std::string& value) {
  return value == "Y" ? "Yes" : value == "N" ? "No" : "";
}

bool coded(int field) {
  return field == store::kCategory || field == store::kAwards || field == store::kRated;
}

void text_line(Pages& p, int column, std::string_view text) {
  p.job.at(column, text);
  p.checked_line();
}

// A label of up to 13 characters ends before column 18 and shares the line with its value. After a
// longer one, at() sends the label as a line of its own and the value starts on the next.
void labelled_line(Pages& p, int field, std::string_view value) {
  p.job.at(kLabelColumn, p.app.tables.fields[field].label);
  text_line(p, kValueColumn, value);
}

// The value list as choices to tick: "(code)item " four to a line.
void choice_lines(Pages& p, int field) {
  const std::vector<std::string>& list = p.app.tables.value_list(field);
  // Nine items print as lines of four, four and one; an empty list prints no line. Item codes
  // count from 1, the list from 0.
  for (std::size_t first = 0; first < list.size(); first += kChoicesPerLine) {
    std::string line;
    for (std::size_t i = first; i < list.size() && i < first + kChoicesPerLine; ++i)
      line += std::string("(") + app::item_code(static_cast<int>(i) + 1) + ")" + list[i] + " ";
    text_line(p, kValueColumn, line);
  }
}

std::string today(Program& app) {
  platform::DateTime now = app.clock.now();
  char b[16];
  std::snprintf(b, sizeof b, "%02d-%02d-%04d", now.month % 100, now.day % 100, now.year % 10000);
  return b;
}

void uncounted_block_end(Pages& p) {
  p.line();
  p.blank_lines(1);
}

}  // namespace

void entry_number_prefix(Pages& pages) {
  // Before a text at column 5, "123." fits in columns 1 to 4, while "1234." is sent as its own
  // line. A text at column 1, as in the labels, pushes any number onto its own line.
  pages.job.at(1, std::to_string(pages.context.entry_number) + ".");
}

void page_heading(Pages& pages) {
  pages.job.at(kLabelColumn, "File: " + pages.app.file.entry_file_name + " -- Sorted by " +
                                 pages.context.order_name + " -- Printed on " + today(pages.app));
  uncounted_block_end(pages);
}

void entry_range_line(Pages& pages, int first, int last) {
  pages.job.at(kLabelColumn, "Entries " + text::number(first) + "  to " + text::number(last) + " ");
  uncounted_block_end(pages);
}

void entry_format(Pages& pages, const RecordBuffer& entry) {
  labelled_line(pages, store::kTitle, entry.field[store::kTitle]);
  for (int f = store::kYear; f <= store::kId; ++f) {
    const std::string& value = entry.field[f];
    // Only the fields from year to id are left out when empty. A code without a name is not empty,
    // so its label still prints, with nothing behind it.
    if (value.empty()) continue;
    labelled_line(pages, f,
                  coded(f)             ? entries::code_names(pages.app, f, value)
                  : f == store::kVideo ? yes_no(value)
                                       : value);
  }
  labelled_line(pages, store::kHotList, yes_no(entry.field[store::kHotList]));
  text_line(pages, kLabelColumn, "Description");
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    if (!entry.field[f].empty()) text_line(pages, kLabelColumn, entry.field[f]);
}

void evaluation_form(Pages& pages, const RecordBuffer& entry) {
  text_line(pages, kFormTitleColumn, "VIDEO EVALUATION FORM");
  pages.blank_lines(1);
  // Empty fields keep their line here, unlike in the Entry format; an empty coded field shows four
  // asterisks above its choices.
  for (int f = store::kTitle; f <= store::kId; ++f) {
    const std::string& value = entry.field[f];
    if (coded(f)) {
      labelled_line(pages, f, "**" + value + "** ");
      choice_lines(pages, f);
    } else {
      labelled_line(pages, f, f == store::kVideo ? yes_no(value) : value);
    }
  }
  labelled_line(pages, store::kHotList, yes_no(entry.field[store::kHotList]));
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    text_line(pages, kLabelColumn, entry.field[f]);
}

void line_listing(Pages& pages, const RecordBuffer& entry) {
  pages.job.at(kListColumn, entries::list_line(pages.app.tables, pages.context.list_field, entry));
  pages.line();
}

void print_entry(Pages& pages, const RecordBuffer& entry) {
  using Printing = void (*)(Pages&, const RecordBuffer&);
  // The order must follow the format numbers, which index this table: format 3 takes element 2,
  // the edge label.
  static const Printing kFormats[] = {entry_format, evaluation_form, edge_label, top_label,
                                      line_listing};
  int format = pages.context.format;
  if (format >= kEntryFormat && format <= kLineListing)
    kFormats[format - kEntryFormat](pages, entry);
}

}  // namespace print
