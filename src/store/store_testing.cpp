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
#include "store/name_file.h"
#include "store/pointer_file.h"

namespace store_testing {
namespace {

constexpr int kRecord = 778;

int word_at(const std::string& bytes, int word) {
  std::size_t at = static_cast<std::size_t>(word - 1) * 2;
  if (at + 1 >= bytes.size()) return 0;
  return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                   (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

int link_at(const std::string& entries, int n, int pos) {
  std::size_t at = static_cast<std::size_t>(n - 1) * kRecord + pos;
  if (at + 5 > entries.size()) return -1;
  return std::stoi(entries.substr(at, 5));
}

}  // namespace

void create_video_file(TestProgram& p, const std::string& title,
                       const std::array<int, 7>& index_on) {
  App& app = p.app;
  store::name_file_set(app.file, "", store::file_stem(title));
  app.file.title = title;
  app.file.index_on = index_on;
  ASSERT_EQ(store::write_name_file(app), 0);
  for (int* handle :
       {&app.file.entry_handle, &app.file.pointer_handle, &app.file.available_handle}) {
    std::string name = handle == &app.file.entry_handle     ? store::entry_file_path(app.file)
                       : handle == &app.file.pointer_handle ? store::pointer_file_path(app.file)
                                                            : store::available_file_path(app.file);
    ASSERT_EQ(
        store::open_file(app, name, platform::kModeCreate, platform::kAccessReadWrite, *handle), 0);
  }
  ASSERT_EQ(store::write_empty_indexes(app), 0);
}

void fill_entry(App& app, const Fields& f) {
  store::RecordBuffer& b = app.buffer[1];
  b = store::RecordBuffer{};
  b.field[shell::kTitle] = f.title;
  b.field[shell::kYear] = f.year;
  b.field[shell::kDirector] = f.director;
  b.field[shell::kCategory] = f.category;
  b.field[shell::kMaleLead] = f.male;
  b.field[shell::kFemaleLead] = f.female;
  b.field[shell::kHotList] = "N";
}

int add_entry(App& app, const Fields& f) {
  fill_entry(app, f);
  int n = store::take_entry_number(app.file);
  if (store::write_new_entry(app, n) != 0) return 0;
  store::count_new_entry(app.file, n);
  store::set_all_update_flags(app);
  if (store::link_entry(app, n, true) != 0) return 0;
  return n;
}

void delete_entry(App& app, int n) {
  ASSERT_EQ(store::read_entry(app, n, app.buffer[1]), 0);
  app.buffer[1].field[shell::kHeader] = store::empty_header();
  ASSERT_EQ(store::write_entry(app, n, app.buffer[1], false), 0);
  store::set_all_update_flags(app);
  ASSERT_EQ(store::unlink_entry(app, n), 0);
  store::give_back_entry_number(app.file, n);
  ASSERT_EQ(store::save_free_list(app), 0);
  ASSERT_EQ(store::save_counters(app), 0);
}

std::string file_bytes(const TestProgram& p, const std::string& name) {
  std::ifstream in(p.folder + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void patch_file(const TestProgram& p, const std::string& name, long offset,
                const std::string& bytes) {
  std::fstream io(p.folder + "/" + name, std::ios::binary | std::ios::in | std::ios::out);
  io.seekp(offset);
  io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

namespace {

std::vector<int> chain_of(const std::string& pointers, const std::string& entries, int index,
                          int slot) {
  std::vector<int> chain;
  int prev = 0;
  for (int n = word_at(pointers, slot); n != 0 && chain.size() < 1000;) {
    chain.push_back(n);
    EXPECT_EQ(link_at(entries, n, 6 + 10 * (index - 1)), prev)
        << "previous link of entry " << n << " in index " << index;
    prev = n;
    n = link_at(entries, n, 1 + 10 * (index - 1));
    if (n < 0) break;
  }
  return chain;
}

}  // namespace

std::vector<int> disk_chain(const TestProgram& p, int index, int slot) {
  const std::string stem = p.app.file.entry_file_name;
  return chain_of(file_bytes(p, stem + "PO"), file_bytes(p, stem), index, slot);
}

std::vector<int> disk_index(const TestProgram& p, int index) {
  const std::string stem = p.app.file.entry_file_name;
  const std::string pointers = file_bytes(p, stem + "PO");
  const std::string entries = file_bytes(p, stem);
  std::vector<int> all;
  const auto& t = p.app.tables;
  for (int s = t.first_slot[index]; s <= t.last_slot[index]; ++s) {
    auto c = chain_of(pointers, entries, index, s);
    all.insert(all.end(), c.begin(), c.end());
  }
  return all;
}

}  // namespace store_testing
