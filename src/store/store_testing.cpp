/*
 * Builds video file sets for tests and reads them back. Sets and entries are made through the
 * production store functions, with app.current as the shared buffer in which an entry is filled,
 * written, linked and unlinked. The checking side goes round the program: it reads the files in
 * the working folder as plain bytes and follows the links there, so it sees what reached the disk
 * and not what the program holds in memory. A set must be created or opened before entries are
 * added.
 */
#include "store/store_testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "store/empty_indexes.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/index_slots.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/words.h"
#include "text/text.h"

namespace store_testing {

std::size_t record_at(int n) {
  return static_cast<std::size_t>(store::record_offset(n));
}

std::size_t field_at(int n, int field) {
  return record_at(n) + store::field_offset(field);
}

// Words count from 1 and take two bytes each: word 1 starts at byte 0, word 3 at byte 4.
std::size_t word_at(int w) {
  return static_cast<std::size_t>(w - 1) * 2;
}

std::string record(const std::string& entry_file, int n) {
  std::size_t at = record_at(n);
  // A record cut short by the end of the file counts as missing, and the test keeps substr from
  // starting past the end, where it would throw.
  return at + store::kRecordLength <= entry_file.size()
             ? entry_file.substr(at, store::kRecordLength)
             : std::string();
}

std::string field_on_disk(const std::string& entry_file, int n, int field) {
  std::string r = record(entry_file, n);
  if (r.empty()) return r;
  return text::trim_right(r.substr(store::field_offset(field), store::field_length(field)));
}

int link_on_disk(const std::string& entry_file, int n, int index, bool next) {
  std::size_t at =
      record_at(n) + (next ? store::next_link_at(index) : store::previous_link_at(index));
  // The -1 stays distinct from 0, which ends a chain. Link text that holds no number makes stoi
  // throw.
  if (at + store::kLinkDigits > entry_file.size()) return -1;
  return std::stoi(entry_file.substr(at, store::kLinkDigits));
}

// The names are set first, since the paths below are made from app.file. A failed ASSERT leaves
// only this function, so the calling test runs on with a set that is incomplete.
void create_video_file(ProgramDoubles& p, const std::string& title,
                       const std::array<int, 7>& index_on, const std::string& prefix) {
  store::Program& app = p.store_program();
  store::name_file_set(app.file, prefix, store::file_stem(title));
  app.file.title = title;
  app.file.index_on = index_on;
  ASSERT_EQ(store::write_name_file(app), 0);
  for (int* handle :
       {&app.file.entry_handle, &app.file.pointer_handle, &app.file.available_handle}) {
    // The handle's address tells which of the three files is being created.
    std::string name = handle == &app.file.entry_handle     ? store::entry_file_path(app.file)
                       : handle == &app.file.pointer_handle ? store::pointer_file_path(app.file)
                                                            : store::available_file_path(app.file);
    ASSERT_EQ(
        store::open_file(app, name, platform::kModeCreate, platform::kAccessReadWrite, *handle), 0);
  }
  ASSERT_EQ(store::write_empty_indexes(app), 0);
}

// The steps run in this order and stop at the first that fails; what the earlier ones did, such as
// the names set in app.file, stays.
bool open_video_file(ProgramDoubles& p, const std::string& stem, const std::string& prefix) {
  store::Program& app = p.store_program();
  store::name_file_set(app.file, prefix, stem);
  return store::read_name_file(app) == 0 && store::open_set(app) == 0 &&
         store::read_pointer_file(app) == 0 && store::read_free_list(app) == 0;
}

void fill_entry(store::Program& app, const Fields& f) {
  store::RecordBuffer& b = app.current;
  // Starts from a fresh buffer, so that nothing of the entry handled before stays in the fields
  // not set below.
  b = store::RecordBuffer{};
  b.field[store::kTitle] = f.title;
  b.field[store::kYear] = f.year;
  b.field[store::kDirector] = f.director;
  b.field[store::kCategory] = f.category;
  b.field[store::kMaleLead] = f.male;
  b.field[store::kFemaleLead] = f.female;
  b.field[store::kHotList] = "N";
}

int add_entry(store::Program& app, const Fields& f) {
  fill_entry(app, f);
  return add_record(app, app.current);
}

namespace {

// The entry passed may be app.current itself, as add_entry and write_unlinked_entry do; the copy
// then changes nothing. An entry is counted only after its record has been written, so a failed
// write returns 0 with the counters not yet told of it.
int write_unlinked(store::Program& app, const store::RecordBuffer& entry) {
  app.current = entry;
  int n = store::take_entry_number(app.file);
  if (store::write_new_entry(app, n, app.current) != 0) return 0;
  store::count_new_entry(app.file, n);
  store::set_all_update_flags(app);
  return n;
}

}  // namespace

int add_record(store::Program& app, const store::RecordBuffer& entry) {
  const int n = write_unlinked(app, entry);
  // A failed link also gives 0, although the record is by then written and counted.
  if (n == 0 || store::link_entry(app, n, app.current, true) != 0) return 0;
  return n;
}

int write_unlinked_entry(store::Program& app, const Fields& f) {
  fill_entry(app, f);
  return write_unlinked(app, app.current);
}

// The field must be 1 to 6, as the arrays have seven places and place 0 is unused. Before and
// after differ only in that field: for field 3, only after[3] gets the new value. The flags are
// made from the two before unlinking, and the same flags serve the unlink and the link.
void change_key_field(store::Program& app, int n, int field, const std::string& value) {
  ASSERT_EQ(store::read_entry(app, n, app.current), 0);
  std::array<std::string, 7> before, after;
  for (int f = 1; f <= 6; ++f) before[f] = after[f] = app.current.field[f];
  after[field] = value;
  app.file.update = store::change_update_flags(before, after);
  // app.current must still hold the old value here, because the entry is to be taken out of the
  // chains it was linked into under that value.
  ASSERT_EQ(store::unlink_entry(app, n, app.current), 0);
  app.current.field[field] = value;
  ASSERT_EQ(store::link_entry(app, n, app.current, false), 0);
}

void delete_entry(store::Program& app, int n) {
  ASSERT_EQ(store::read_entry(app, n, app.current), 0);
  app.current.field[store::kHeader] = store::empty_header();
  ASSERT_EQ(store::write_entry(app, n, app.current, false), 0);
  store::set_all_update_flags(app);
  ASSERT_EQ(store::unlink_entry(app, n, app.current), 0);
  // The number is given back only once the unlink has succeeded, so a number that chains may still
  // name is not handed out again. The free list and the counters are saved after that.
  store::give_back_entry_number(app.file, n);
  ASSERT_EQ(store::save_free_list(app), 0);
  ASSERT_EQ(store::save_counters(app), 0);
}

std::string file_bytes(const ProgramDoubles& p, const std::string& name) {
  std::ifstream in(p.folder + "/" + name, std::ios::binary);
  // A file that cannot be opened yields no characters, hence the empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void put_file(const ProgramDoubles& p, const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the function returns.
  std::ofstream(p.folder + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
}

void patch_file(const ProgramDoubles& p, const std::string& name, std::size_t offset,
                const std::string& bytes) {
  // Opening for both input and output keeps the bytes outside the patch, and does not create a
  // missing file.
  std::fstream io(p.folder + "/" + name, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(static_cast<std::streamoff>(offset));
  io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

// Starts at the entry the slot names and follows next links until 0. For a slot naming 5, whose
// next link is 2, entry 5 must have previous link 0 and entry 2 previous link 5, and the result is
// 5, 2. A wrong previous link fails the test but the walk goes on.
std::vector<int> chain_of(const std::string& pointers, const std::string& entries, int index,
                          int slot) {
  std::vector<int> chain;
  int prev = 0;
  // The limit of 1000 entries ends the walk when damaged links run in a circle.
  for (int n = store::get_word(pointers, slot); n != 0 && chain.size() < 1000;) {
    chain.push_back(n);
    EXPECT_EQ(link_on_disk(entries, n, index, false), prev)
        << "previous link of entry " << n << " in index " << index;
    prev = n;
    n = link_on_disk(entries, n, index);
    // A negative link means the record lies past the end of the file; the entries found so far are
    // returned.
    if (n < 0) break;
  }
  return chain;
}

}  // namespace

std::vector<int> disk_chain(const ProgramDoubles& p, int index, int slot) {
  const std::string stem = p.store_program().file.entry_file_name;
  // The pointer file's name is the entry file's with PO added: ABCDEFGH.V gives ABCDEFGH.VPO.
  return chain_of(file_bytes(p, stem + "PO"), file_bytes(p, stem), index, slot);
}

std::vector<int> disk_index(const ProgramDoubles& p, int index) {
  const std::string stem = p.store_program().file.entry_file_name;
  const std::string pointers = file_bytes(p, stem + "PO");
  const std::string entries = file_bytes(p, stem);
  std::vector<int> all;
  const store::SlotRange region = store::index_region(index);
  // Both ends of the region belong to the index, and an empty slot adds nothing. Both files were
  // read once above, so the slots are all judged on the same bytes.
  for (int s = region.first; s <= region.last; ++s) {
    auto c = chain_of(pointers, entries, index, s);
    all.insert(all.end(), c.begin(), c.end());
  }
  return all;
}

}  // namespace store_testing
