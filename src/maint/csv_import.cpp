#include "maint/csv_import.h"

#include <vector>

#include "maint/append_entry.h"
#include "maint/csv_table.h"
#include "maint/entry_columns.h"
#include "maint/import_note.h"
#include "maint/sync_plan.h"
#include "maint/titles_there.h"
#include "search/program.h"
#include "store/entry_record.h"
#include "store/free_entries.h"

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
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the cut falls
    // in front of the 61st character and not inside one.
    if ((c & 0xC0) != 0x80 && ++chars > kValueShown) return "\"" + out + "...\"";
    if (c == '\n')
      out += "\\n";
    else
      out += value[k];
  }
  return "\"" + out + "\"";
}

// Two places of the header that fill the same field. Tags take a description line of their
// own, so they meet no Description column.
bool same_place(const Column* a, const Column* b) {
  if (a == b) return true;
  if (a->kind == ColumnKind::kTags || b->kind == ColumnKind::kTags) return false;
  return a->field != 0 && a->field == b->field;
}

// Our name of the column that fills the field.
std::string_view field_name(int field) {
  for (const Column& c : kColumns)
    if (c.field == field) return c.name;
  return {};
}

const Column* header_column(std::string_view name, const ImportOptions& options) {
  for (const ColumnName& n : options.column_names)
    if (same_letters(without_blanks(name), without_blanks(n.theirs))) return n.ours;
  return column_named(name);
}

// Tells, in one line, the names of the header that name no column of ours.
void tell_left_out(int line, const std::vector<std::string>& names, std::ostream& err) {
  if (names.empty()) return;
  err << "line " << line << ": the column" << (names.size() == 1 ? " " : "s ");
  for (std::size_t k = 0; k < names.size(); ++k)
    err << (k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") << shown(names[k]);
  err << (names.size() == 1 ? " names" : " name") << " no column of an entry; "
      << (names.size() == 1 ? "its" : "their") << " values are left out\n";
}

// The column each place of the header names (nullptr: none); empty when the header cannot be
// used, which is told.
std::vector<const Column*> header_columns(const CsvRecord& header, const ImportOptions& options,
                                          std::ostream& err) {
  if (!header.fault.empty()) {
    err << header.fault << ": the header cannot be read\n";
    return {};
  }
  std::vector<const Column*> columns;
  std::vector<std::string> left_out;
  bool title = false;
  for (std::size_t k = 0; k < header.values.size(); ++k) {
    const Column* c = header_column(header.values[k], options);
    if (c == nullptr) {
      left_out.push_back(header.values[k]);
    } else {
      for (std::size_t j = 0; j < k; ++j) {
        if (columns[j] == nullptr || !same_place(columns[j], c)) continue;
        if (c == columns[j])
          err << csv_place(header.line, k + 1) << ": the header names " << c->name
              << " a second time\n";
        else
          err << csv_place(header.line, k + 1) << ": the header's " << shown(header.values[k])
              << " gives " << field_name(c->field) << ", which column " << j + 1
              << " gives already\n";
        return {};
      }
      title = title || c->field == store::kTitle;
    }
    columns.push_back(c);
  }
  tell_left_out(header.line, left_out, err);
  for (const ColumnName& n : options.column_names) {
    bool named = false;
    for (const std::string& v : header.values)
      named = named || same_letters(without_blanks(v), without_blanks(n.theirs));
    if (!named)
      err << "line " << header.line << ": the header has no column " << shown(n.theirs)
          << " to take as " << n.ours->name << "\n";
  }
  if (!title) {
    err << "line " << header.line << ": the header names no Title column, and every entry needs "
        << "a title\n";
    return {};
  }
  return columns;
}

// Only a single empty value counts as blank: a row of eight empty values goes on to row_entry and
// is refused for want of a title.
bool blank_line(const CsvRecord& r) {
  return r.values.size() == 1 && r.values[0].empty() && r.fault.empty();
}

// A row whose Title Type names a series or an episode: no film for the catalogue.
bool series_row(const CsvRecord& row, const std::vector<const Column*>& columns) {
  if (!row.fault.empty() || row.values.size() != columns.size()) return false;
  for (std::size_t k = 0; k < columns.size(); ++k)
    if (columns[k] != nullptr && columns[k]->kind == ColumnKind::kTitleType &&
        series_or_episode(row.values[k]))
      return true;
  return false;
}

// What a row's values needed to fit, with the place of each.
struct RowNote {
  std::size_t column;
  Fitting::Note note;
};

// The entry a row gives, or false when a value is refused (each one told).
bool row_entry(const search::Program& app, const CsvRecord& row,
               const std::vector<const Column*>& columns, bool strict, store::RecordBuffer& b,
               std::vector<RowNote>& notes, std::ostream& err) {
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
  notes.clear();
  bool taken = true;
  // Tags go after the description lines, whichever column comes first.
  for (bool tags : {false, true}) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
      if (columns[k] == nullptr || (columns[k]->kind == ColumnKind::kTags) != tags) continue;
      Fitting fitting{strict, {}};
      std::string why = import_value(app.tables, *columns[k], row.values[k], b, fitting);
      for (Fitting::Note& n : fitting.notes) notes.push_back({k, std::move(n)});
      if (why.empty()) continue;
      err << csv_place(row.lines[k], k + 1) << " (" << columns[k]->name
          << "): " << shown(row.values[k]) << " " << why << "; the row is skipped\n";
      taken = false;
    }
  }
  return taken;
}

// Tells what the values of a row taken needed to fit, and counts the values.
void tell_notes(const CsvRecord& row, const std::vector<const Column*>& columns,
                const std::vector<RowNote>& notes, ImportReport& report, std::ostream& err) {
  for (const RowNote& n : notes) {
    err << csv_place(row.lines[n.column], n.column + 1) << " (" << columns[n.column]->name
        << "): " << n.note.what << ", kept as " << shown(n.note.kept) << "\n";
    ++(n.note.cut ? report.cut : report.replaced);
  }
}

// Tells why an entry could not be added; true when the import can go on.
bool added(const AppendResult& result, int status, int line, std::ostream& err) {
  switch (result.how) {
    case Appended::kDone:
      return true;
    case Appended::kFull:
      err << "line " << line << ": no entry number is left to give (a video file holds at most "
          << store::kHighestEntryNumber << " entries); the import stops\n";
      return false;
    case Appended::kGivenUp:
      break;
  }
  err << "line " << line << ": the entry could not be "
      << (result.number != 0 ? "put into the indexes" : "written") << " (error " << status
      << "); the import stops\n";
  return false;
}

// The note an import that stopped before the end of its table left, as this import meets it;
// false when this one must not go on (told, or left to the caller to tell).
bool meet_note(search::Program& app, std::uint32_t table, const ImportOptions& options,
               ImportReport& report, std::ostream& err) {
  const std::optional<ImportNote> note = import_note(app.file);
  if (!note) return true;
  if (note->table != table) {
    err << "an import or merge of another source into this video file stopped after " << note->rows
        << (note->rows == 1 ? " row" : " rows") << " of it; this import's note takes the place of "
        << "that one's\n";
    return true;
  }
  const int in = rows_in(app, *note);
  if (in < 0) {
    err << "the entries an import of this table left could not be read; nothing was imported\n";
    report.stopped = true;
    return false;
  }
  report.rows_in = in;
  if (!options.skip) {
    report.stopped = true;
    return false;
  }
  if (*options.skip != in)
    err << "an import of this table stopped with its first " << in << (in == 1 ? " row" : " rows")
        << " in the video file: --skip " << *options.skip
        << (*options.skip < in ? " imports rows that are in it again"
                               : " leaves out rows that are not in it")
        << "\n";
  return true;
}

// At the end of the table the note goes; stopped between two rows, it says how many are done.
void end_note(search::Program& app, const ImportReport& report, std::uint32_t table) {
  const bool noted = report.interrupted
                         ? put_import_note(app.file, ImportNote{table, report.rows, 0, 0})
                         : clear_import_note(app.file);
  // A disk that fails here fails the sync that follows too, which is told.
  if (noted) store::save_free_list(app);
}

}  // namespace

ImportReport import_csv(search::Program& app, std::string_view csv, std::ostream& err,
                        const std::function<bool(search::Program&)>& select,
                        const ImportOptions& options) {
  ImportReport report;
  const std::string_view whole = csv;
  if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    csv.remove_prefix(kByteOrderMark.size());
  CsvReader reader(csv);
  CsvRecord record;
  if (!reader.next(record)) {
    // Nothing to import is not an import that went well: the input was likely not the table.
    err << "the file is empty: it has no header row naming the columns\n";
    report.stopped = true;
    return report;
  }
  const std::vector<const Column*> columns = header_columns(record, options, err);
  if (columns.empty() || !select(app)) {
    report.stopped = true;
    return report;
  }

  const std::uint32_t table = fingerprint(whole);
  if (!meet_note(app, table, options, report, err)) return report;
  SyncPlan plan(app);
  store::RecordBuffer b;
  std::vector<RowNote> notes;
  TitlesThere there;
  // Before each entry is written: the rows before its own are done with, and it goes in as n.
  auto note_entry = [&](int n) {
    const ImportNote note{table, report.rows - 1, n, entry_fingerprint(b)};
    return put_import_note(app.file, note) ? store::save_free_list(app) : 0;
  };
  while (reader.next(record)) {
    if (blank_line(record)) continue;
    // The entry in hand is written and linked by now: stopping here loses nothing.
    if (options.stop && options.stop()) {
      report.interrupted = true;
      break;
    }
    if (++report.rows <= options.skip.value_or(0)) continue;
    if (series_row(record, columns)) {
      ++report.series;
      continue;
    }
    if (!row_entry(app, record, columns, options.strict, b, notes, err)) {
      ++report.refused;
      continue;
    }
    if (options.new_only) {
      bool held = false;
      if (int status = there.holds(app, b, held); status != 0) {
        err << "line " << record.line << ": the entries already there could not be read (error "
            << status << "); the import stops\n";
        report.stopped = true;
        break;
      }
      if (held) {
        ++report.already_there;
        continue;
      }
    }
    tell_notes(record, columns, notes, report, err);
    if (!added(append_entry(app, b, note_entry), app.file.status, record.line, err)) {
      report.stopped = true;
      break;
    }
    if (options.new_only) there.add(b);
    ++report.imported;
    if (int status = plan.entry_done(); status != 0) {
      err << "line " << record.line << ": what was imported could not be made durable (error "
          << status << "); the import stops\n";
      report.stopped = true;
      break;
    }
  }
  if (!report.stopped) end_note(app, report, table);
  if (int status = plan.finish(); status != 0 && !report.stopped) {
    err << "what was imported could not be made durable (error " << status << ")\n";
    report.stopped = true;
  }
  return report;
}

}  // namespace maint
