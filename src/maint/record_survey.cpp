#include "maint/record_survey.h"

#include <algorithm>

#include "search/program.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace maint {
namespace {

Held held_in(const store::RecordBuffer& b) {
  if (!store::is_entry_record(b)) return Held::kDamaged;
  if (b.status == 1) return Held::kInUse;
  const bool titled = !text::is_blank(b.field[store::kTitle]);
  return titled ? Held::kUnlinked : Held::kBlank;
}

bool is_plain(const store::RecordBuffer& b) {
  if (b.field[store::kHeader] != store::empty_header()) return false;
  for (int f = 1; f < store::kFields; ++f)
    if (!text::is_blank(b.field[f])) return false;
  return true;
}

}  // namespace

bool count_records(search::Program& app, int& records, bool* cut_short) {
  std::int64_t length = 0;
  const int status = store::with_retry(app, "read", store::entry_file_path(app.file), [&] {
    return store::file_size(app, app.file.entry_handle, length);
  });
  if (status != 0) return false;
  const std::int64_t whole = (length + store::kRecordLength - 1) / store::kRecordLength;
  records = static_cast<int>(std::min<std::int64_t>(whole, store::kHighestEntryNumber));
  if (cut_short)
    *cut_short = whole <= store::kHighestEntryNumber && length % store::kRecordLength != 0;
  return true;
}

bool survey_records(search::Program& app, int from, Survey& survey) {
  bool cut_short = false;
  if (!count_records(app, survey.records, &cut_short)) return false;
  const std::size_t size = static_cast<std::size_t>(survey.records) + 1;
  survey.held.assign(size, Held::kBlank);
  survey.plain.assign(size, 0);
  survey.next.assign(size, {});
  for (int n = std::max(from, 1); n <= survey.records; ++n) {
    store::RecordBuffer b;
    if (store::read_entry(app, n, b, false) != 0) return false;
    survey.held[n] = held_in(b);
    // A last record cut short is not plain: it is to be written whole.
    survey.plain[n] = is_plain(b) && !(cut_short && n == survey.records);
    survey.next[n] = b.next;
  }
  return true;
}

bool is_waiting(const search::Program& app, int n, int in_use) {
  const store::VideoFile& f = app.file;
  if (store::on_free_list(f, n)) return false;
  return n > f.highest_entry || f.entry_count > in_use;
}

bool waiting_past_highest(search::Program& app, std::vector<int>& waiting) {
  waiting.clear();
  Survey survey;
  const int first = app.file.highest_entry + 1;
  if (!survey_records(app, first, survey)) return false;
  for (int n = first; n <= survey.records; ++n)
    if (survey.held[n] == Held::kUnlinked && is_waiting(app, n, 0)) waiting.push_back(n);
  return true;
}

}  // namespace maint
