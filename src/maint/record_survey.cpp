/*
 * Reads the entry file record by record, classes what each record holds, and then marks the
 * records that the index slots name. The survey's vectors are indexed by entry number and filled
 * together by survey_records; the two functions at the end only read them, beside the counters of
 * the open file. The in-use count that one of them returns is what the other takes to judge an
 * unused record.
 */
#include "maint/record_survey.h"

#include <algorithm>

#include "search/program.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/index_slots.h"
#include "store/record_layout.h"
#include "store/stored_values.h"
#include "text/text.h"

namespace maint {
namespace {

bool has_links(const store::RecordLinks& b) {
  for (int i = 1; i <= store::kIndexes; ++i)
    if (b.next[i] != 0 || b.prev[i] != 0) return true;
  return false;
}

// A record whose first byte alone is damaged: the rest of it is an entry's.
bool entry_but_status(const search::Program& app, const store::RecordBuffer& b) {
  const std::string& header = b.field[store::kHeader];
  if (!std::all_of(header.begin() + 1, header.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // A blank title is refused, so a damaged record without one counts as wholly damaged.
  if (text::is_blank(b.field[store::kTitle])) return false;
  for (int f : store::kPickedFields)
    if (!store::form_stores(app.tables, f, b.field[f])) return false;
  return true;
}

Held held_in(const search::Program& app, const store::RecordBuffer& b) {
  // The status is looked at only once the record has passed as an entry record; before that its
  // first byte means nothing.
  if (!store::is_entry_record(b))
    return entry_but_status(app, b) ? Held::kDamagedStatus : Held::kDamaged;
  if (b.status == 1) return Held::kInUse;
  const bool titled = !text::is_blank(b.field[store::kTitle]);
  return titled ? Held::kUnlinked : Held::kBlank;
}

// Stricter than Held::kBlank, which asks only for a blank title: text left in another field, or
// links in the header, make a record not plain.
bool is_plain(const store::RecordBuffer& b) {
  if (b.field[store::kHeader] != store::empty_header()) return false;
  for (int f = 1; f < store::kFields; ++f)
    if (!text::is_blank(b.field[f])) return false;
  return true;
}

// The records that a slot of an index that is ON names.
void note_slots(const search::Program& app, Survey& s) {
  const store::VideoFile& f = app.file;
  for (int i = 1; i <= store::kIndexes; ++i) {
    if (f.index_on[i] != 1) continue;
    const store::SlotRange region = store::index_region(i);
    // A slot may hold 0 or a number past the last record; the test keeps such values from indexing
    // outside `linked`.
    for (int slot = region.first; slot <= region.last; ++slot)
      if (f.slots[slot] >= 1 && f.slots[slot] <= s.records) s.linked[f.slots[slot]] = 1;
  }
}

}  // namespace

bool count_records(search::Program& app, int& records, bool* cut_short) {
  std::int64_t length = 0;
  const int status = store::with_retry(app, "read", store::entry_file_path(app.file), [&] {
    return store::file_size(app, app.file.entry_handle, length);
  });
  if (status != 0) return false;
  // Rounded up, so that a part of a record counts as one: three full records and one byte more
  // give 4.
  const std::int64_t whole = (length + store::kRecordLength - 1) / store::kRecordLength;
  records = static_cast<int>(std::min<std::int64_t>(whole, store::kHighestEntryNumber));
  // When the number was capped, the last record counted is a full one and the odd bytes lie beyond
  // it, so it is not reported as cut short.
  if (cut_short)
    *cut_short = whole <= store::kHighestEntryNumber && length % store::kRecordLength != 0;
  return true;
}

bool survey_records(search::Program& app, int from, Survey& survey) {
  bool cut_short = false;
  if (!count_records(app, survey.records, &cut_short)) return false;
  // One more than the records, so that entry number n is its own index.
  const std::size_t size = static_cast<std::size_t>(survey.records) + 1;
  survey.held.assign(size, Held::kBlank);
  survey.plain.assign(size, 0);
  survey.next.assign(size, {});
  survey.linked.assign(size, 0);
  for (int n = std::max(from, 1); n <= survey.records; ++n) {
    store::RecordBuffer b;
    // The survey is only partly filled at this point, and the slots are not noted yet: after false
    // it is not to be used.
    if (store::read_entry(app, n, b, false) != 0) return false;
    // A record the file ends inside could not be written whole: whatever it holds, it is no
    // entry, and it is not plain (it is to be written whole).
    if (cut_short && n == survey.records) {
      survey.held[n] = Held::kCutShort;
      continue;
    }
    survey.held[n] = held_in(app, b);
    survey.plain[n] = is_plain(b);
    survey.next[n] = b.next;
    survey.linked[n] = has_links(b);
  }
  // Has to follow the loop, which assigns `linked` for each record it reads and would overwrite
  // the marks made from the slots.
  note_slots(app, survey);
  return true;
}

int in_use_up_to_highest(const search::Program& app, const Survey& s) {
  // The highest number may lie past the end of the file: with 120 against 100 records, only 1 to
  // 100 are counted. A negative one counts nothing.
  const int last = std::min(app.file.highest_entry, s.records);
  return static_cast<int>(
      std::count(s.held.begin() + 1, s.held.begin() + 1 + std::max(last, 0), Held::kInUse));
}

store::Unused unused_in(const search::Program& app, const Survey& s, int n, int in_use) {
  const store::VideoFile& f = app.file;
  store::UnusedFacts facts;
  facts.titled = s.held[n] == Held::kUnlinked;
  facts.linked = s.linked[n] != 0;
  facts.listed = store::on_free_list(f, n);
  facts.past_highest = n > f.highest_entry;
  // This is about the file, not record n: an entry count of 12 with 10 in use sets it for
  // whichever unused record is asked about.
  facts.counted = f.entry_count > in_use;
  return store::unused_record(facts);
}

}  // namespace maint
