#include "maint/titles_there.h"

#include "search/program.h"
#include "store/entry_record.h"
#include "store/index_slots.h"
#include "text/text.h"

namespace maint {
namespace {

constexpr int kTitleIndex = 1;

// What two entries share when they are the same film here: the title key without its trailing
// blanks, and the year.
std::string film(const store::RecordBuffer& b) {
  return text::trim_right(store::index_key(b, kTitleIndex)) + '\n' +
         text::trim_right(b.field[store::kYear]);
}

}  // namespace

int TitlesThere::holds(search::Program& app, const store::RecordBuffer& b, bool& there) {
  const std::string key = store::index_key(b, kTitleIndex);
  // Files of earlier versions may have put the title in the slot before its own.
  for (int slot : {store::slot_of(kTitleIndex, key), store::former_slot(kTitleIndex, key)})
    if (int st = read_chain(app, slot); st != 0) return st;
  there = known_.count(film(b)) != 0;
  return 0;
}

void TitlesThere::add(const store::RecordBuffer& b) {
  known_.insert(film(b));
}

int TitlesThere::read_chain(search::Program& app, int slot) {
  if (slot < 1 || slot > store::kSlots) return 0;
  if (read_.empty()) read_.assign(store::kSlots + 1, false);
  if (read_[slot]) return 0;
  store::RecordBuffer entry;
  // A chain is no longer than the file has entries, whatever its links say.
  int steps = 0;
  for (int e = app.file.slots[slot];
       store::is_entry_number(e) && steps <= store::kHighestEntryNumber;
       e = entry.next[kTitleIndex], ++steps) {
    if (int st = store::read_entry(app, e, entry); st != 0) return st;
    known_.insert(film(entry));
  }
  read_[slot] = true;
  return 0;
}

}  // namespace maint
