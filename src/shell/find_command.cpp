/*
 * Reads the video file into memory, settles an order of entry numbers, tests each record against
 * the joined terms and writes the matches. The order is settled before the matching, so the
 * matches keep it and nothing is sorted afterwards. Entries go to out and messages to err.
 */
#include "shell/find_command.h"

#include <algorithm>
#include <sstream>

#include "app/tables.h"
#include "entries/list_line.h"
#include "maint/csv_export.h"
#include "maint/export_buffer.h"
#include "maint/exported_entries.h"
#include "maint/json_export.h"
#include "search/keyword_rules.h"
#include "shell/command_program.h"
#include "shell/video_file_path.h"
#include "store/entry_record.h"
#include "store/record_layout.h"
#include "store/title_order.h"
#include "text/nearest_cp437.h"
#include "text/text.h"

namespace shell {
namespace {

constexpr int kNothingFound = 1;
constexpr int kCannotFind = 2;

// The terms as one Select line: in code page 437, a character it lacks as the nearest it holds
// (as an import stores it), in capitals as keys are. Blanks at a term's ends go, as around a "+",
// so that the first term is taken as the others are, whatever the order.
std::string select_line(const std::vector<std::string>& terms) {
  std::string line;
  for (const std::string& t : terms) {
    if (!line.empty()) line += '+';
    const std::string bytes = text::trim_right(text::utf8_to_nearest_cp437(t).bytes);
    // For an all-blank term the search gives npos, which min turns into the size, so substr yields
    // an empty string instead of throwing. " ight " is first trimmed to " ight", then cut from 1
    // to "ight".
    line += bytes.substr(std::min(bytes.find_first_not_of(' '), bytes.size()));
  }
  // Follows the conversion, so accented letters are raised as code page bytes: "amé" finds
  // "Amélie".
  text::key_upper_case(line);
  return line;
}

// The view points into files.entry_file, so files must outlive it; an offset past the end makes
// substr throw.
store::RecordView record(const store::VideoFileBytes& files, int n) {
  return {std::string_view(files.entry_file)
              .substr(static_cast<std::size_t>(store::record_offset(n)), store::kRecordLength)};
}

void write_list_lines(const app::Tables& tables, const store::VideoFileBytes& files,
                      const std::vector<int>& found, std::ostream& out) {
  maint::ExportBuffer buffer(out);
  store::RecordBuffer b;
  for (int n : found) {
    store::split_record(record(files, n).bytes, b);
    buffer.text() +=
        text::cp437_to_utf8(text::trim_right(entries::list_line(tables, store::kTitle, b)));
    buffer.text() += '\n';
    buffer.maybe_flush();
  }
}

}  // namespace

int find_command(FindOutput output, const std::string& path, const std::vector<std::string>& terms,
                 std::ostream& out, std::ostream& err) {
  store::VideoFileBytes files;
  if (!read_video_file_at(path, files, err)) return kCannotFind;

  std::vector<int> order;
  if (!store::title_order(files, order)) {
    err << "zornix: the Title index of " << path
        << " does not hold every entry once (zornix check tells more): the entries are looked "
           "at in entry-number order\n";
    bool clean = true;
    std::ostringstream told;
    // Replaces whatever title_order left in order. Entries 2, 3 and 4, found as 3, 2, 4 by title,
    // then come out as 2, 3, 4.
    order = maint::entries_in_use(files, told, clean);
    tell_lines(err, told.str());
  }

  const app::Tables tables = app::build_tables();
  search::Keywords keywords;
  keywords.lines[1] = select_line(terms);
  search::prepare_keywords(keywords, search::PlusBlanks::kDropped);
  // Left at its defaults, so that the keywords alone decide.
  const search::Criteria no_filters;
  std::vector<int> found;
  for (int n : order)
    if (search::keyword_test(tables, no_filters, keywords, record(files, n))) found.push_back(n);

  std::ostringstream told;
  if (output == FindOutput::kList)
    write_list_lines(tables, files, found, out);
  else if (output == FindOutput::kCsv)
    maint::export_csv(tables, files, out, told, &found);
  else
    maint::export_json(tables, files, out, told, &found);
  tell_lines(err, told.str());
  // Buffered output may fail only when flushed, so the stream is tested after this.
  out.flush();
  if (!out) {
    err << "zornix: cannot write the standard output\n";
    return kCannotFind;
  }
  // Depends on the matches alone: damaged records told above still give 0 when something was
  // found.
  return found.empty() ? kNothingFound : 0;
}

}  // namespace shell
