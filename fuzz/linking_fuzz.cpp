// Linking, on files it makes itself: a new video file with the index ON flags of the first
// line of the input (characters 2..6, "0" for off), then one operation a line. "A" and the
// fields Title|Year|Director|Category|Male Lead|Female Lead adds an entry (additions on lines
// in a row are one batch, as the add loop links them); "C", a number k, "|" and the fields
// changes the k-th entry in use; "D" and k deletes it. Whatever the fields hold, every
// operation leaves a sound file, with the entries in use that were added and not deleted.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "entries/entries_state.h"
#include "fuzz_program.h"
#include "operations.h"
#include "shell/choose_file.h"
#include "store/free_entries.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/stored_values.h"
#include "text/text.h"

namespace {

constexpr char kEntryFile[] = "LINKED.V";
constexpr std::size_t kMostLines = 200;

std::vector<std::string_view> cut(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (std::size_t end; (end = text.find(at)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

// Fields 1..6 as the entry form gives them: no longer than the field, a category of its list
// or none.
std::array<std::string, 7> fields_of(const app::Tables& tables, std::string_view line) {
  std::array<std::string, 7> fields{};
  std::vector<std::string_view> parts = cut(line, '|');
  for (std::size_t f = 1; f <= 6 && f <= parts.size(); ++f)
    fields[f] = parts[f - 1].substr(0, static_cast<std::size_t>(store::field_length(f)));
  if (!store::form_stores(tables, store::kCategory, fields[store::kCategory]))
    fields[store::kCategory].clear();
  return fields;
}

store::RecordBuffer entry_of(const app::Tables& tables, std::string_view line) {
  store::RecordBuffer b;
  const std::array<std::string, 7> fields = fields_of(tables, line);
  for (int f = 1; f <= 6; ++f) b.field[f] = fields[f];
  b.field[store::kHotList] = "N";
  return b;
}

// The new file's name, pointer and available-entries files as the program writes them.
void create(fuzz::FuzzProgram& p, std::string_view flags) {
  store::VideoFile made;
  made.title = "LINKED";
  // The Title index is always on; the others as the flags say, "0" for off.
  for (int i = 2; i <= store::kIndexes; ++i)
    made.index_on[i] = i > static_cast<int>(flags.size()) || flags[i - 1] != '0';
  const std::string stem = kEntryFile;
  p.files.put(stem + "NA", store::name_file_bytes(made));
  p.files.put(stem + "PO", store::pointer_bytes(made));
  p.files.put(stem + "AV", store::free_list_bytes(made));
  p.files.put(stem, "");
}

// The k-th entry in use, counted round; nine digits are enough to reach any of them.
int pick(const std::vector<int>& in_use, std::string_view number) {
  const auto k = static_cast<long long>(std::max(0.0, text::value(number.substr(0, 9))));
  return in_use[static_cast<std::size_t>(k % static_cast<long long>(in_use.size()))];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> lines = cut(fuzz::input(data, size), '\n');
  if (lines.size() > kMostLines) lines.resize(kMostLines);
  fuzz::FuzzProgram p;
  App& app = p.app;
  create(p, lines[0]);
  app.file.entry_file_name = kEntryFile;
  fuzz::expect(shell::open_selected_file(app), "a new file opens");

  std::vector<int> in_use;
  std::vector<store::RecordBuffer> batch;
  auto link_batch = [&] {
    const std::vector<int> added = fuzz::add_batch(app, batch);
    fuzz::expect(added.size() == batch.size(), "a file of few entries takes every addition");
    in_use.insert(in_use.end(), added.begin(), added.end());
    batch.clear();
  };
  for (std::size_t l = 1; l < lines.size(); ++l) {
    const std::string_view line = lines[l];
    const char op = line.empty() ? ' ' : line[0];
    if (op == 'A') batch.push_back(entry_of(app.tables, line.substr(1)));
    if (!batch.empty() &&
        (op != 'A' || batch.size() == entries::kBatchSize || l + 1 == lines.size()))
      link_batch();
    if (in_use.empty() || (op != 'C' && op != 'D')) continue;
    const std::size_t bar = std::min(line.find('|'), line.size());
    const int n = pick(in_use, line.substr(1, bar - 1));
    if (op == 'C') {
      fuzz::change_entry(app, n,
                         fields_of(app.tables, line.substr(std::min(bar + 1, line.size()))));
    } else {
      fuzz::delete_entry(p, n);
      in_use.erase(std::find(in_use.begin(), in_use.end(), n));
    }
  }

  store::CheckReport report;
  fuzz::expect(fuzz::check(p, kEntryFile, report), "the files read");
  for (const store::Fault& f : report.faults) std::fprintf(stderr, "%s\n", f.text.c_str());
  fuzz::expect(report.sound(), "linking keeps the file sound");
  fuzz::expect(app.file.entry_count == static_cast<int>(in_use.size()),
               "the entries in use are those added and not deleted");
  return 0;
}
