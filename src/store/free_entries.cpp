/*
 * Hands out entry numbers and takes them back, using a list of freed numbers and two counters that
 * live in the VideoFile and are saved to disk. An addition asks next_entry_number for a number,
 * claims it with claim_reused_number if it came from the list, and can undo that with
 * release_claim; a deletion goes through give_back_entry_number. Claims move a separate free
 * position down the list and leave the top in memory alone, so the two can differ during a batch.
 */
#include "store/free_entries.h"

#include <algorithm>

#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/pointer_file.h"
#include "store/program.h"
#include "store/words.h"

namespace store {
namespace {

constexpr int kFirstNumberWord = 2;

// Takes word w out of the list; the words above it move down one.
void drop_word(VideoFile& file, int w) {
  int& top = file.free_list[1];
  for (int v = w; v < top; ++v) file.free_list[v] = file.free_list[v + 1];
  // Word 1 is the top itself, so losing the number in word 2 gives 0, not 1.
  top = top > kFirstNumberWord ? top - 1 : 0;
}

}  // namespace

bool on_free_list(const VideoFile& file, int n) {
  // The second bound holds the search to the list's own words even if the top is larger.
  for (int w = kFirstNumberWord; w <= file.free_list[1] && w <= kFreeListWords; ++w)
    if (file.free_list[w] == n) return true;
  return false;
}

std::string free_list_bytes(const VideoFile& file) {
  std::string bytes(kFreeListBytes, '\0');
  for (int w = 1; w <= kFreeListWords; ++w) put_word(bytes, w, file.free_list[w]);
  return bytes;
}

void load_free_list_bytes(VideoFile& file, std::string_view bytes) {
  file.free_list.fill(0);
  for (int w = 1; w <= kFreeListWords; ++w) file.free_list[w] = get_word(bytes, w);
  int top = file.free_list[1];
  // A senseless top becomes 1, which leaves the loop below nothing to read.
  if (top < kFirstNumberWord || top > kFreeListWords) top = kFirstNumberWord - 1;
  // Keep the sound numbers in the order they were freed.
  file.free_list[1] = 0;
  // Numbers move down in place: kept does not pass w, so no unread word is overwritten, and the
  // top grows with each number kept so that on_free_list compares with those alone. Words 0, -2,
  // 7, 7 leave 7 in word 2 and a top of 2.
  int kept = kFirstNumberWord - 1;
  for (int w = kFirstNumberWord; w <= top; ++w) {
    int n = file.free_list[w];
    if (!is_entry_number(n) || on_free_list(file, n)) continue;
    file.free_list[++kept] = n;
    file.free_list[1] = kept;
  }
}

int save_free_list(Program& app) {
  return save_free_list(app, app.file.free_list[1]);
}

int save_free_list(Program& app, int top) {
  std::string bytes = free_list_bytes(app.file);
  // Just the top word differs from memory; numbers above it stay in the file as leftovers outside
  // the list.
  put_word(bytes, 1, top);
  return with_retry(app, "write", available_file_path(app.file),
                    [&] { return write_at(app, app.file.available_handle, 0, bytes); });
}

int read_free_list(Program& app) {
  return with_retry(app, "read", entry_file_path(app.file), [&] {
    std::string bytes;
    int st = read_at(app, app.file.available_handle, 0, kFreeListBytes, bytes);
    // Memory is replaced once the read succeeds; a failed read leaves the list as it was.
    if (st == 0) load_free_list_bytes(app.file, bytes);
    return st;
  });
}

int new_entry_number(const VideoFile& file, int free_position) {
  if (free_position >= kFirstNumberWord && free_position <= kFreeListWords)
    return file.free_list[free_position];
  if (file.highest_entry >= kHighestEntryNumber) return 0;
  return file.highest_entry + 1;
}

int next_entry_number(Program& app, int& free_position, int after) {
  VideoFile& f = app.file;
  while (free_position >= kFirstNumberWord && free_position <= f.free_list[1]) {
    HeldRecord held;
    // An unreadable record ends the search, since nothing then tells whether its number is free.
    if (read_held_record(app, f.free_list[free_position], held) != 0) return 0;
    if (held.there && !held.in_use) return f.free_list[free_position];
    // With numbers in words 2 to 4 and free_position 3, word 4 moves into word 3, the top becomes
    // 3 and the position 2.
    drop_word(f, free_position);
    free_position = lower_free_position(free_position);
  }
  // A highest of 40 with an after of 42 starts the search at 43.
  for (int n = std::max(f.highest_entry, after) + 1; n <= kHighestEntryNumber; ++n) {
    HeldRecord held;
    if (read_held_record(app, n, held) != 0) return 0;
    if (!held.holds_entry) return n;
  }
  return 0;
}

int lower_free_position(int free_position) {
  return free_position > kFirstNumberWord ? free_position - 1 : 0;
}

int claim_reused_number(Program& app, int& free_position, Claim& claim) {
  VideoFile& f = app.file;
  // The counters are noted before anything changes, for the failure path below and for
  // release_claim.
  claim = Claim{f.free_list[free_position], free_position, f.entry_count, f.highest_entry};
  // The deleted entry's text goes first: stopped after the claim and before the new entry is
  // written, the counted record is blank, and the deleted entry is never taken for the new one.
  int st = write_new_entry(app, claim.number, RecordBuffer{});
  if (st != 0) return st;
  count_new_entry(f, claim.number);
  st = save_counters(app);
  if (st == 0) {
    st = save_free_list(app, lower_free_position(free_position));
    if (st == 0) {
      // The position moves once the list is saved, so after a failure the caller still points at
      // the same number.
      free_position = lower_free_position(free_position);
      return 0;
    }
  }
  f.entry_count = claim.entry_count;
  f.highest_entry = claim.highest_entry;
  // Should this fail as well, the count stays one high, which Fix mends.
  save_counters(app);
  return st;
}

void release_claim(Program& app, const Claim& claim, int& free_position) {
  VideoFile& f = app.file;
  free_position = claim.free_position;
  f.entry_count = claim.entry_count;
  f.highest_entry = claim.highest_entry;
  // The numbers above it stay claimed by the additions before.
  save_free_list(app, free_position);
  save_counters(app);
}

void count_new_entry(VideoFile& file, int n) {
  file.entry_count = std::min(file.entry_count + 1, kHighestEntryNumber);
  // n counts too, because a reused number can lie above the highest: 40 freed leaves 39, and
  // taking 40 again restores 40.
  file.highest_entry = std::max({file.highest_entry, file.entry_count, n});
}

int take_entry_number(VideoFile& file) {
  // The number is read before the top moves down; the counters wait for count_new_entry.
  int n = new_entry_number(file, file.free_list[1]);
  if (file.free_list[1] > 0) file.free_list[1] = lower_free_position(file.free_list[1]);
  return n;
}

bool give_back_entry_number(VideoFile& file, int n) {
  // The count falls even when a full list cannot keep n, as the entry is gone either way.
  file.entry_count = std::max(file.entry_count - 1, 0);
  int top = file.free_list[1];
  if (top >= kFreeListWords || on_free_list(file, n)) return false;
  top = top < kFirstNumberWord ? kFirstNumberWord : top + 1;
  file.free_list[top] = n;
  file.free_list[1] = top;
  // The highest may drop below n because n is now on the list and its reuse raises it again. A
  // number that was not kept has already returned above, with the highest unchanged.
  if (n == file.highest_entry) --file.highest_entry;
  return true;
}

}  // namespace store
