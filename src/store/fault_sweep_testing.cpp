#include "store/fault_sweep_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/status.h"
#include "store/chain_cache.h"
#include "store/chain_order.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/read_ahead.h"
#include "store/record_layout.h"
#include "store/records.h"
#include "store/store_testing.h"
#include "store/words.h"

namespace store_testing {
namespace {

using Files = platform::FaultyFiles;
constexpr Files::Operation kSwept[] = {Files::kOpen, Files::kRead, Files::kWrite, Files::kClose,
                                       Files::kSync};
constexpr const char* kCallNames[] = {"open", "close", "read", "write", "size", "find", "sync"};
constexpr Answer kAnswers[] = {Answer::kEsc, Answer::kReturn, Answer::kKill};
// Indexed by Answer, so the order has to match the enum in the header.
constexpr const char* kAnswerNames[] = {"Esc", "Return", "kill"};
// A window that keeps coming back after this many answers would never let the run end.
constexpr int kMostWindows = 60;
// Has to match what error_window prints, including the blank at the end: a different text would
// leave the windows unrecognised and unanswered.
const std::string kWindowPrompt = "Press <Return> to try again or <Esc> to cancel: ";

// A new entry as the run wrote it: its number and fields 1..23.
using Written = std::vector<std::pair<int, std::string>>;

// The files of the video file as they are on the disk.
struct OnDisk {
  std::string entries, pointers, available;

  static OnDisk of(const ProgramDoubles& p, const std::string& entry_file) {
    return {file_bytes(p, entry_file), file_bytes(p, entry_file + "PO"),
            file_bytes(p, entry_file + "AV")};
  }
  int records() const { return static_cast<int>(entries.size()) / store::kRecordLength; }
  int highest() const { return store::get_word(pointers, store::kHighestWord); }
  std::string header(int n) const { return record(entries, n).substr(0, store::kHeaderLength); }
  // Fields 1..23 of record n ("" past the end).
  std::string text(int n) const {
    std::string r = record(entries, n);
    return r.empty() ? r : r.substr(store::kHeaderLength);
  }
  std::string title(int n) const { return field_on_disk(entries, n, store::kTitle); }
  bool in_use(int n) const { return n <= highest() && header(n).starts_with("1"); }
  bool listed(int n) const {
    const int top = store::get_word(available, 1);
    for (int w = 2; w <= top && w <= store::kFreeListWords; ++w)
      if (store::get_word(available, w) == n) return true;
    return false;
  }
  // A record whose first byte is a status digit and that is in use or has a title.
  bool holds_entry(int n) const {
    const std::string h = header(n);
    if (h.empty() || (h[0] != '0' && h[0] != '1')) return false;
    return h[0] == '1' || !title(n).empty();
  }
  std::map<int, std::string> entries_in_use() const {
    std::map<int, std::string> found;
    for (int n = 1; n <= records(); ++n)
      if (in_use(n)) found[n] = text(n);
    return found;
  }
};

bool named_as_kept(const store::CheckReport& report, int n) {
  for (const store::Fault& f : report.faults)
    if (f.entry == n &&
        (f.kind == store::FaultKind::kWaitingEntry || f.kind == store::FaultKind::kHighestEntry ||
         f.kind == store::FaultKind::kHalfLinked))
      return true;
  return false;
}

// Entry n with this text is in use, or waiting where Recover or Fix takes it in.
bool kept(const OnDisk& d, const store::CheckReport& report, int n, const std::string& text,
          bool new_entry) {
  // The text is compared first, so an entry in use with any other text counts as lost.
  if (d.text(n) != text) return false;
  if (d.in_use(n) || named_as_kept(report, n)) return true;
  // Being on the free-entry list saves only an entry the run wrote itself. For an entry that was
  // in use before, it means that the entry was deleted.
  return new_entry && d.listed(n);
}

// Recognises the window by the cursor standing just after the prompt and by the prompt itself. The
// prompt has 48 characters, so the cursor must be in column 49 of row 5; screen columns count from
// 1 and the string from 0.
bool error_window_asks(const screen::Screen& s) {
  if (s.cursor_row != 5 || s.cursor_col != static_cast<int>(kWindowPrompt.size()) + 1) return false;
  for (std::size_t c = 0; c < kWindowPrompt.size(); ++c)
    if (s.char_at(5, static_cast<int>(c) + 1) != static_cast<unsigned char>(kWindowPrompt[c]))
      return false;
  return true;
}

// What an error window leaves when nobody draws over it: its lines at rows 1, 3 and 5.
bool error_window_stays(const ProgramDoubles& p) {
  return p.row(5).starts_with(kWindowPrompt) ||
         p.row(3).starts_with("Check the disk and disk drive.") ||
         p.row(1).starts_with("The printer is not responding.");
}

// Notes every new entry written: a whole record with the empty header and a title (a record
// blanked by a repair holds no entry).
void watch_new_entries(ProgramDoubles& p, Written& written) {
  p.faults.on_written = [&p, &written](int handle, std::int64_t offset, std::string_view bytes) {
    if (handle != p.store_program().file.entry_handle || bytes.size() != store::kRecordLength ||
        offset % store::kRecordLength != 0 || !bytes.starts_with(store::empty_header()))
      return;
    const std::string_view title =
        bytes.substr(store::field_offset(store::kTitle), store::field_length(store::kTitle));
    if (title.find_first_not_of(' ') == std::string_view::npos) return;
    written.emplace_back(static_cast<int>(offset / store::kRecordLength) + 1,
                         std::string(bytes.substr(store::kHeaderLength)));
  };
}

// One line with status, links, keys and year, so that a single comparison covers the whole record
// and a failure shows both sides.
std::string chain_record_text(const store::ChainRecord& r) {
  std::string t = std::to_string(r.status);
  for (int i = 1; i <= store::kIndexes; ++i)
    t += " " + std::to_string(r.next[i]) + "/" + std::to_string(r.prev[i]) + ":" + r.key[i];
  return t + " " + std::to_string(r.year);
}

// The chain of index i as the disk's records link it, from entry `first`.
std::vector<int> chain_on_disk(const OnDisk& d, int i, int first) {
  std::vector<int> chain;
  for (int n = first; n >= 1 && n <= d.records() && chain.size() <= store::kHighestEntryNumber;) {
    chain.push_back(n);
    store::RecordBuffer b;
    store::split_record(record(d.entries, n), b);
    n = b.next[i];
  }
  return chain;
}

// What the record layer knows of the file (its records and their length, the orders of their
// chains, the pieces read ahead, the image of the pointer file) is what the disk holds.
void expect_known_as_on_disk(const store::Program& program, const OnDisk& d) {
  const store::VideoFile& f = program.file;
  const store::ChainCache& c = f.chain_cache;
  if (c.file == store::entry_file_path(f)) {
    if (c.length >= 0) {
      EXPECT_EQ(c.length, std::ssize(d.entries))
          << "the entry file's length as known and on the disk";
    }
    for (std::size_t n = 1; n < c.records.size(); ++n) {
      const auto& known = c.records[n];
      if (!known) continue;
      store::RecordBuffer b;
      store::split_record(record(d.entries, static_cast<int>(n)), b);
      EXPECT_EQ(chain_record_text(*known), chain_record_text(store::chain_record(b)))
          << "entry " << n << " as known and on the disk";
      if (known->header_known) {
        EXPECT_EQ(std::string(known->header.data(), known->header.size()), d.header(n))
            << "the header of entry " << n << " as known and on the disk";
      }
    }
    // An order is used while its chain starts where the slot says.
    for (std::size_t s = 1; s < c.orders.size(); ++s) {
      const store::ChainOrder& o = c.orders[s];
      if (!o.known ||
          (o.blocks.empty() ? f.slots[s] : o.blocks.front().entries.front()) != f.slots[s])
        continue;
      std::vector<int> order;
      for (const store::OrderBlock& b : o.blocks)
        order.insert(order.end(), b.entries.begin(), b.entries.end());
      EXPECT_EQ(order, chain_on_disk(d, o.index, f.slots[s]))
          << "the chain of slot " << s << " as known and on the disk";
    }
  }
  for (int n = 1; n <= d.records(); ++n) {
    std::string_view bytes;
    if (store::read_ahead_bytes(program, n, bytes)) {
      EXPECT_EQ(std::string(bytes), record(d.entries, n)) << "entry " << n << " as read ahead";
    }
  }
  if (f.pointer_image.file == store::pointer_file_path(f)) {
    ASSERT_EQ(f.pointer_image.words.size(), std::size_t{store::kPointerWords});
    for (int w = 1; w <= store::kPointerWords; ++w)
      EXPECT_EQ(f.pointer_image.words[w - 1], store::get_word(d.pointers, w))
          << "word " << w << " of the pointer file as known and on the disk";
  }
}

void expect_memory_as_on_disk(const ProgramDoubles& p, const OnDisk& d) {
  const store::VideoFile& f = p.store_program().file;
  if (!f.selected()) return;
  store::VideoFile disk;
  store::load_pointer_bytes(disk, d.pointers);
  store::load_free_list_bytes(disk, d.available);
  for (int s = 1; s <= store::kSlots; ++s)
    EXPECT_EQ(f.slots[s], disk.slots[s]) << "slot " << s << " in memory and on the disk";
  EXPECT_EQ(f.entry_count, disk.entry_count) << "the entry count in memory and on the disk";
  EXPECT_EQ(f.highest_entry, disk.highest_entry) << "the highest number in memory and on the disk";
  EXPECT_EQ(f.free_list[1], disk.free_list[1]) << "the top of the free-entry list";
  for (int w = 2; w <= disk.free_list[1]; ++w)
    EXPECT_EQ(f.free_list[w], disk.free_list[w]) << "word " << w << " of the free-entry list";
  expect_known_as_on_disk(p.store_program(), d);
}

NextRun& next_run() {
  static NextRun next;
  return next;
}

// The texts of the entries the kill left: in use, or waiting where Recover or Fix takes them in
// (a stopped Fix leaves copies of the entries it moved: each text counts once).
std::set<std::string> texts_kept(const OnDisk& d, const store::CheckReport& report) {
  std::set<std::string> texts;
  for (int n = 1; n <= d.records(); ++n)
    if (d.in_use(n) || named_as_kept(report, n)) texts.insert(d.text(n));
  return texts;
}

// After a kill: the next run of the program opens the file and takes the recovery it offers,
// which leaves every entry the kill left in use (in any numbers: a Fix that was stopped goes
// on); then it adds an entry the way an addition gives its number out, which writes over no
// record that holds an entry (a deleted entry on the free-entry list is there to be reused),
// and the file is sound.
void expect_next_run_recovers(const ProgramDoubles& killed, const std::string& entry_file,
                              const OnDisk& left, const store::CheckReport& report) {
  const std::unique_ptr<ProgramDoubles> made =
      next_run().program ? next_run().program() : std::make_unique<TestProgramOf<store::Program>>();
  ProgramDoubles& next = *made;
  for (const auto& file : std::filesystem::directory_iterator(killed.folder))
    if (file.is_regular_file())
      std::filesystem::copy_file(file.path(),
                                 std::filesystem::path(next.folder) / file.path().filename());
  store::Program& app = next.store_program();
  next.keyboard.set_answerer(
      [&app] { return error_window_asks(app.screen) ? keys::kEsc : std::string(); });
  if (!open_video_file(next, entry_file.substr(0, entry_file.size() - 2))) {
    ADD_FAILURE() << "the next run cannot open the file";
    return;
  }
  if (next_run().recover) next_run().recover(next);
  const OnDisk recovered = OnDisk::of(next, entry_file);
  const std::set<std::string> in_use = texts_kept(recovered, store::CheckReport{});
  for (const std::string& text : texts_kept(left, report))
    EXPECT_TRUE(in_use.count(text) == 1)
        << "after the recovery, " << text.substr(0, store::field_length(store::kTitle))
        << " is not in use";

  // As an addition numbers, claims, writes, counts and links it.
  store::VideoFile& f = app.file;
  int free_position = f.free_list[1];
  const int n = store::next_entry_number(app, free_position, 0);
  ASSERT_NE(n, 0) << "the next run finds no number to give out";
  fill_entry(app, Fields{"NEXT RUN", "1999", "HAWKS, HOWARD", "2", "", ""});
  const bool reused = free_position > 0;
  store::Claim claim;
  if ((!reused || store::claim_reused_number(app, free_position, claim) == 0) &&
      store::write_new_entry(app, n, app.current) == 0) {
    if (!reused) store::count_new_entry(f, n);
    store::set_all_update_flags(app);
    store::link_entry(app, n, app.current, true);
    f.free_list[1] = free_position;
    store::save_free_list(app);
  }
  const OnDisk after = OnDisk::of(next, entry_file);
  for (int k = 1; k <= recovered.records(); ++k) {
    if (!recovered.holds_entry(k) || (!recovered.in_use(k) && recovered.listed(k))) continue;
    EXPECT_TRUE(after.text(k) == recovered.text(k))
        << "the next run wrote entry " << n << " over entry " << k << ", " << recovered.title(k);
  }
  expect_sound(next, entry_file);
}

// The yardstick for the runs with a fault: the calls made by the operation alone, indexed by
// Files::Operation, and the files it left.
struct Clean {
  std::array<int, Files::kOperationCount> calls{};
  OnDisk after;
};

// Runs the operation; returns the kill it met, if any.
std::optional<Files::Killed> operate(const SweptRuns& operation, ProgramDoubles& p) {
  try {
    operation.operate(p);
  } catch (const Files::Killed& killed) {
    return killed;
  }
  return std::nullopt;
}

void expect_entries_kept(const OnDisk& before, const Clean& clean, const OnDisk& now,
                         const store::CheckReport& report, const Written& written) {
  const std::map<int, std::string> in_use_after = clean.after.entries_in_use();
  for (const auto& [n, text] : before.entries_in_use()) {
    auto after = in_use_after.find(n);
    // An entry the clean run no longer has in use may be found in any state.
    if (after == in_use_after.end()) continue;  // the operation takes it away
    // A run cut short may stand on either side of a change, so the old text and the clean run's
    // text are both accepted.
    EXPECT_TRUE(kept(now, report, n, text, false) || kept(now, report, n, after->second, false))
        << "entry " << n << ", " << before.title(n) << ", in use before, is lost";
  }
  for (const auto& [n, text] : written)
    EXPECT_TRUE(kept(now, report, n, text, true))
        << "entry " << n << ", " << text.substr(0, store::field_length(store::kTitle))
        << ", written by the run, is lost";
}

void sweep_run(const SweptRuns& operation, const Clean& clean, Files::Operation op, int nth,
               Answer answer) {
  SCOPED_TRACE(std::string(kCallNames[op]) + " " + std::to_string(nth) + " " +
               (answer == Answer::kKill ? "killed before it"
                                        : std::string("fails, answered with ") +
                                              kAnswerNames[static_cast<int>(answer)]));
  const std::unique_ptr<ProgramDoubles> made = operation.make();
  ProgramDoubles& p = *made;
  operation.prepare(p);
  if (testing::Test::HasFatalFailure()) return;
  const OnDisk before = OnDisk::of(p, operation.entry_file);
  Written written;
  watch_new_entries(p, written);
  int windows = 0;
  std::string stale;  // the first screen after an answer that still shows the window
  p.keyboard.set_answerer([&]() -> std::string {
    if (!error_window_asks(p.store_program().screen)) {
      if (windows > 0 && stale.empty() && error_window_stays(p)) stale = p.dump();
      return {};
    }
    if (++windows > kMostWindows) throw std::runtime_error("the error window comes back for ever");
    return answer == Answer::kReturn ? keys::kReturn : keys::kEsc;
  });
  if (answer == Answer::kKill) {
    p.faults.kill_before(op, nth);
  } else {
    p.faults.fail(op, nth, status::kNotReady);
  }
  const std::optional<Files::Killed> killed = operate(operation, p);
  p.faults.on_written = {};
  p.keyboard.set_answerer({});

  const OnDisk now = OnDisk::of(p, operation.entry_file);
  const bool no_file = operation.left_no_file && operation.left_no_file(p);
  const store::CheckReport report =
      no_file ? store::CheckReport{} : check_files(p.disk(), operation.entry_file);
  EXPECT_FALSE(report.needs(store::Mend::kNeither)) << fault_lines(report);
  if (!no_file) expect_entries_kept(before, clean, now, report, written);
  if (answer == Answer::kKill) {
    EXPECT_TRUE(killed.has_value()) << "the run never came to the write";
    if (!no_file) expect_next_run_recovers(p, operation.entry_file, now, report);
  } else {
    expect_memory_as_on_disk(p, now);
  }
  if (answer == Answer::kReturn) {
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(now.entries == clean.after.entries && now.pointers == clean.after.pointers &&
                now.available == clean.after.available)
        << "the files differ from the clean run's";
  }
  if (answer == Answer::kEsc) {
    EXPECT_GE(windows, 1) << "the failure never reached the user";
  }
  // Whatever the answer, the next screen that waits for the user is drawn over the window.
  EXPECT_TRUE(stale.empty()) << "the error window stays on the screen that waits next:\n" << stale;
  if (operation.also) operation.also(p, SweepRun{op, nth, answer, killed, report});
}

// Counts the results recorded for the current test. A passing EXPECT records none, so a higher
// count later on means that something failed in between.
int failures() {
  return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

}  // namespace

void set_next_run(NextRun next) {
  next_run() = std::move(next);
}

void stage_keys(ProgramDoubles& p, const std::vector<std::string>& keys) {
  p.keyboard.clear_script();
  p.keys(keys);
}

int sweep_runs(const SweptRuns& operation) {
  const int failed_before = failures();
  Clean clean;
  {
    const std::unique_ptr<ProgramDoubles> made = operation.make();
    ProgramDoubles& p = *made;
    operation.prepare(p);
    if (testing::Test::HasFatalFailure()) return 0;
    const OnDisk before = OnDisk::of(p, operation.entry_file);
    Written written;
    watch_new_entries(p, written);
    std::array<int, Files::kOperationCount> start{};
    for (Files::Operation op : kSwept) start[op] = p.faults.count(op);
    EXPECT_FALSE(operate(operation, p).has_value());
    p.faults.on_written = {};
    for (Files::Operation op : kSwept) clean.calls[op] = p.faults.count(op) - start[op];
    clean.after = OnDisk::of(p, operation.entry_file);
    expect_sound(p.disk(), operation.entry_file);
    expect_entries_kept(before, clean, clean.after, check_files(p.disk(), operation.entry_file),
                        written);
    expect_memory_as_on_disk(p, clean.after);
    if (failures() != failed_before) return 0;
  }
  int runs = 0;
  for (Files::Operation op : kSwept) {
    for (int nth = 1; nth <= clean.calls[op]; ++nth) {
      for (Answer answer : kAnswers) {
        if (answer == Answer::kKill && op != Files::kWrite) continue;
        sweep_run(operation, clean, op, nth, answer);
        ++runs;
      }
    }
  }
  return runs;
}

}  // namespace store_testing
