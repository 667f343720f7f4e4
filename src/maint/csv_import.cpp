#include "maint/csv_import.h"

#include <vector>

#include "app/app.h"
#include "entries/add_entries.h"
#include "maint/csv_table.h"
#include "maint/entry_columns.h"
#include "store/entry_record.h"

namespace maint {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kValueShown = 60;  // characters of a refused value shown in its line

// A refused value as its line shows it: line breaks written \n, a long one cut.
std::string shown(std::string_view value) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t k = 0; k < value.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(value[k]);
    if ((c & 0xC0) != 0x80 && ++chars > kValueShown) return "\"" + out + "...\"";
    if (c == '\n')
      out += "\\n";
    else
      out += value[k];
  }
  return "\"" + out + "\"";
}

// The column each place of the header names (nullptr: none); empty when the header cannot be
// used, which is told.
std::vector<const Column*> header_columns(const CsvRecord& header, std::ostream& err) {
  if (!header.fault.empty()) {
    err << header.fault << ": the header cannot be read\n";
    return {};
  }
  std::vector<const Column*> columns;
  bool title = false;
  for (std::size_t k = 0; k < header.values.size(); ++k) {
    const Column* c = column_named(header.values[k]);
    if (c == nullptr) {
      err << csv_place(header.line, k + 1) << ": the header's " << shown(header.values[k])
          << " names no column of an entry; its values are left out\n";
    } else {
      for (std::size_t j = 0; j < k; ++j)
        if (columns[j] == c) {
          err << csv_place(header.line, k + 1) << ": the header names " << c->name
              << " a second time\n";
          return {};
        }
      title = title || c->field == store::kTitle;
    }
    columns.push_back(c);
  }
  if (!title) {
    err << "line " << header.line << ": the header names no Title column, and every entry needs "
        << "a title\n";
    return {};
  }
  return columns;
}

bool blank_line(const CsvRecord& r) {
  return r.values.size() == 1 && r.values[0].empty() && r.fault.empty();
}

// The entry a row gives, or false when a value is refused (each one told).
bool row_entry(const App& app, const CsvRecord& row, const std::vector<const Column*>& columns,
               store::RecordBuffer& b, std::ostream& err) {
  if (!row.fault.empty()) {
    err << row.fault << "; the row is skipped\n";
    return false;
  }
  if (row.values.size() != columns.size()) {
    err << "line " << row.line << ": the row has " << row.values.size() << " values, the header "
        << columns.size() << "; the row is skipped\n";
    return false;
  }
  b = store::RecordBuffer{};
  b.field[store::kHotList] = "N";
  bool taken = true;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    if (columns[k] == nullptr) continue;
    std::string why = import_value(app.tables, *columns[k], row.values[k], b);
    if (why.empty()) continue;
    err << csv_place(row.lines[k], k + 1) << " (" << columns[k]->name
        << "): " << shown(row.values[k]) << " " << why << "; the row is skipped\n";
    taken = false;
  }
  return taken;
}

// Writes the entry as the next addition of the batch; false when the import cannot go on.
bool add(App& app, const store::RecordBuffer& b, int line, std::ostream& err) {
  if (entries::start_addition(app) == 0) {
    err << "line " << line << ": no entry number is left to give (a video file holds at most "
        << store::kHighestEntryNumber << " entries); the import stops\n";
    return false;
  }
  if (int status = entries::write_addition(app, b); status != 0) {
    app.entries.batch.pop_back();
    err << "line " << line << ": the entry could not be written (error " << status
        << "); the import stops\n";
    return false;
  }
  return true;
}

// Links the batch; false when the video file was given up on the way.
bool link(App& app, std::ostream& err) {
  if (!app.entries.batch.empty()) entries::link_batch(app);
  if (app.file.selected()) return true;
  err << "the video file could not be opened again after its entries were linked; the import "
         "stops\n";
  return false;
}

}  // namespace

ImportReport import_csv(App& app, std::string_view csv, std::ostream& err,
                        const std::function<bool(App&)>& select, const ImportRun& run) {
  ImportReport report;
  if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    csv.remove_prefix(kByteOrderMark.size());
  CsvReader reader(csv);
  CsvRecord record;
  if (!reader.next(record)) return report;
  const std::vector<const Column*> columns = header_columns(record, err);
  if (columns.empty() || !select(app)) {
    report.stopped = true;
    return report;
  }

  entries::State& st = app.entries;
  st.batch.clear();
  st.free_position = app.file.free_list[1];
  store::RecordBuffer b;
  while (reader.next(record)) {
    if (blank_line(record)) continue;
    // The entry in hand is written by now: stopping here loses nothing, once the batch is linked.
    if (run.stop && run.stop()) {
      report.interrupted = true;
      break;
    }
    if (++report.rows <= run.skip) continue;
    if (!row_entry(app, record, columns, b, err)) {
      ++report.refused;
      continue;
    }
    if (!add(app, b, record.line, err)) {
      report.stopped = true;
      break;
    }
    ++report.imported;
    if (static_cast<int>(st.batch.size()) >= entries::kBatchSize && !link(app, err)) {
      report.stopped = true;
      return report;
    }
  }
  if (!link(app, err)) report.stopped = true;
  return report;
}

}  // namespace maint
