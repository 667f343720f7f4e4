/*
 * Drives the file-access layer through a test program whose keys, terminal, printer and disk
 * faults the tests control, then checks returned statuses, handles and what the error window
 * showed. Keys and faults are set up before the call under test, because the window reads its key
 * inside that call. A fault names which later call of one kind fails and the status it gives. The
 * first tests take the window and the retry loop alone; those on SetFixture open and close the
 * three files of a video file on a real folder.
 */
#include "store/file_access.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/keys.h"
#include "screen/screen.h"
#include "store/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace fs = std::filesystem;

namespace {

using platform::FaultyFiles;

const std::string kRetryQuestion = "Press <Return> to try again or <Esc> to cancel: ";

// For a row of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
// the empty string that the printer case expects for row 3.
std::string trimmed(const std::string& row) {
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(ErrorWindow, TextsForDiskAndPrinter) {
  struct Case {
    int status;
    std::string action;
    std::string name;
    std::string row1;
    std::string row3;
  };
  // The second name is built with its length, 17 characters and a zero byte, because a plain
  // literal would stop before the zero. The expected row shows the name cut there, with the full
  // stop right after it.
  const Case cases[] = {
      {258, "open", "A:FILMS.V", "Error 258.  Unable to open A:FILMS.V.",
       "Check the disk and disk drive."},
      {2, "write", std::string("A:\\FILMS\\MINE.VPO\0", 18),
       "Error 2.  Unable to write A:\\FILMS\\MINE.VPO.", "Check the disk and disk drive."},
      {2, "PRINTER", "", "The printer is not responding.  Please turn it on.", ""},
  };
  for (const auto& c : cases) {
    TestProgram p;
    screen::direct_write(p.app.screen, "old screen", 0, 3, 40);
    const screen::Screen before = p.app.screen;
    p.keys({"X", "1", keys::kEsc});
    EXPECT_EQ(store::error_window(p.app, c.status, c.action, c.name), keys::kEsc);
    // The window as it waited for its key, on a cleared screen in colour role 6.
    const platform::ShownFrame& shown = p.terminal.last;
    EXPECT_EQ(trimmed(p.shown_row(1)), c.row1) << screen_testing::dump(shown.frame());
    EXPECT_EQ(trimmed(p.shown_row(3)), c.row3);
    // Compared untrimmed over all 80 columns, since trimming would also drop the blank that ends
    // the question.
    EXPECT_EQ(p.shown_row(5), kRetryQuestion + std::string(80 - kRetryQuestion.size(), ' '));
    EXPECT_EQ(p.terminal.beeps, 3);  // the window's own beep and one for each other key
    EXPECT_TRUE(shown.cursor_visible);
    EXPECT_EQ(shown.cursor_row, 5);
    // The question is 48 characters long, so the cursor waits in column 49.
    EXPECT_EQ(shown.cursor_col, static_cast<int>(kRetryQuestion.size()) + 1);
    const std::uint8_t role6 = screen_testing::role(6);
    EXPECT_EQ(shown.cells[1], role6);
    // A cell takes two bytes, the colour in the second, and a row takes 160. This is row 20,
    // column 40, far from any text, so it shows that the whole screen was cleared in the role's
    // colour.
    EXPECT_EQ(shown.cells[19 * 160 + 39 * 2 + 1], role6);
    // Then the screen it covered, as it was.
    EXPECT_TRUE(p.app.screen.memory == before.memory) << p.dump();
    EXPECT_TRUE(p.app.screen.cursor_visible);
  }
}

TEST(ErrorWindow, ReturnEndsItToo) {
  TestProgram p;
  p.keys({keys::kReturn});
  EXPECT_EQ(store::error_window(p.app, 258, "read", "X.V"), keys::kReturn);
  EXPECT_EQ(p.terminal.beeps, 1);
}

TEST(WithRetry, ReturnRepeatsUntilDoneAndEscGivesTheStatusBack) {
  struct Case {
    std::vector<std::string> keys;
    int failures;  // how many times the operation fails before it works
    int result;
    int calls;
  };
  // In the last case the first call fails and Return repeats it, the second fails and Esc ends the
  // loop: two calls, and the status 255 comes back.
  const Case cases[] = {
      {{}, 0, 0, 1},
      {{keys::kReturn, keys::kReturn}, 2, 0, 3},
      {{keys::kReturn, keys::kEsc}, 5, 255, 2},
  };
  for (const auto& c : cases) {
    TestProgram p;
    p.keys(c.keys);
    int calls = 0;
    int result = store::with_retry(p.app, "write", "A:FILMS.V",
                                   [&] { return ++calls <= c.failures ? 255 : 0; });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(p.app.file.status, c.result);
    EXPECT_EQ(calls, c.calls);
    // No key is left over, so the window opened once for each key queued and not at all when the
    // operation worked at once.
    EXPECT_EQ(p.keyboard.pending(), 0u);
  }
}

// Return does it again on the screen the window covered, cursor and all; Esc gives up on that
// screen too.
TEST(WithRetry, AFailedWriteIsDoneOnReturn) {
  TestProgram p;
  int handle = 0;
  ASSERT_EQ(
      store::open_file(p.app, "A:OUT.V", platform::kModeCreate, platform::kAccessReadWrite, handle),
      0);
  screen::Screen& s = p.app.screen;
  screen::direct_write(s, "Linking entry 7", 0, 5, 3);
  screen::locate(s, 12, 40);
  screen::show_cursor(s, false);
  const screen::Screen before = s;
  for (const auto& [key, result] : {std::pair{keys::kReturn, 0}, {keys::kEsc, 255}}) {
    // Armed anew on each pass, for the next write only: after Return the second write goes
    // through, while after Esc no second write is tried.
    p.faults.fail(FaultyFiles::kWrite, 1, 255);
    p.keys({key});
    EXPECT_EQ(store::with_retry(p.app, "write", "A:OUT.V",
                                [&] { return store::write_at(p.app, handle, 0, "entry"); }),
              result);
    EXPECT_EQ(trimmed(p.shown_row(1)), "Error 255.  Unable to write A:OUT.V.");
    EXPECT_TRUE(s.memory == before.memory && s.cursor_row == 12 && s.cursor_col == 40 &&
                !s.cursor_visible)
        << p.dump();
  }
  std::string back;
  // Asking for 1024 bytes of a five-byte file is no failure; read_at shrinks the string to what
  // was read.
  EXPECT_EQ(store::read_at(p.app, handle, 0, 1024, back), 0);
  EXPECT_EQ(back, "entry");
  EXPECT_EQ(store::close_file(p.app, handle), 0);
  EXPECT_EQ(handle, store::kClosed);
}

TEST(Layer, PrinterCodesGoToHandleFour) {
  TestProgram p;
  // No file is opened here: write_at sends handle 4 to the printer before it reaches the disk
  // files, and the offset plays no part.
  EXPECT_EQ(store::write_at(p.app, 4, 0, "\x1b@"), 0);
  EXPECT_EQ(p.printer.bytes(), "\x1b@");
  p.printer.refusals = 1;
  EXPECT_NE(store::write_at(p.app, 4, 0, "\x1b@"), 0);
  EXPECT_NE(p.app.file.status, 0);
}

// A selected video file FILMS on drive A: with its three open-kept files on the disk.
struct SetFixture : ::testing::Test {
  void SetUp() override {
    store::VideoFile& f = p.app.file;
    f.prefix = "A:";
    f.entry_file_name = "FILMS.V";
    f.pointer_file_name = "FILMS.VPO";
    f.available_file_name = "FILMS.VAV";
    // Each file holds its own name as its contents, so reading through a handle tells which file
    // it belongs to.
    for (const char* name : {"FILMS.V", "FILMS.VPO", "FILMS.VAV"})
      std::ofstream(fs::path(p.folder) / name) << name;
  }
  std::array<int, 3> handles() const {
    return {p.app.file.entry_handle, p.app.file.pointer_handle, p.app.file.available_handle};
  }
  static constexpr std::array<int, 3> kAllClosed{0, 0, 0};
  TestProgram p;
};

TEST_F(SetFixture, OpenSetOpensAllThreeForReadingAndWriting) {
  ASSERT_EQ(store::open_set(p.app), 0);
  auto h = handles();
  for (int handle : h) EXPECT_GT(handle, 4);
  EXPECT_NE(h[0], h[1]);
  EXPECT_NE(h[1], h[2]);
  EXPECT_EQ(store::write_at(p.app, p.app.file.pointer_handle, 0, "P"), 0);
  std::string back;
  EXPECT_EQ(store::read_at(p.app, p.app.file.pointer_handle, 0, 100, back), 0);
  // Only the first byte of FILMS.VPO was replaced, so opening the set for writing did not empty
  // the file.
  EXPECT_EQ(back, "PILMS.VPO");
  EXPECT_EQ(p.terminal.beeps, 0);
}

TEST_F(SetFixture, MissingAvailableEntriesFileNamesTheEntryFileAndEscLeavesAllClosed) {
  fs::remove(fs::path(p.folder) / "FILMS.VAV");
  p.keys({keys::kEsc});
  EXPECT_EQ(store::open_set(p.app), 258);
  // The close_set that follows Esc sets the status to 0 on its way, so open_set has to store 258
  // again before it returns.
  EXPECT_EQ(p.app.file.status, 258);
  EXPECT_EQ(trimmed(p.shown_row(1)), "Error 258.  Unable to open A:FILMS.V.");
  EXPECT_EQ(handles(), kAllClosed);
  // Everything that was opened on the way was closed again.
  EXPECT_EQ(p.faults.count(FaultyFiles::kClose), 2);
}

TEST_F(SetFixture, ReturnInTheOpenWindowTriesAllThreeAgain) {
  // The second open is the pointer file's. The entry file, open by then, is closed before the
  // retry, which starts again from the first file.
  p.faults.fail(FaultyFiles::kOpen, 2, 2);
  p.keys({keys::kReturn});
  EXPECT_EQ(store::open_set(p.app), 0);
  EXPECT_EQ(trimmed(p.shown_row(1)), "Error 2.  Unable to open A:FILMS.V.");
  for (int handle : handles()) EXPECT_GT(handle, 4);
  EXPECT_EQ(p.faults.count(FaultyFiles::kOpen), 5);  // one, fails, then all three
}

TEST_F(SetFixture, CloseSetTwiceShowsNothingTheSecondTime) {
  ASSERT_EQ(store::open_set(p.app), 0);
  EXPECT_EQ(store::close_set(p.app), 0);
  EXPECT_EQ(handles(), kAllClosed);
  int closes = p.faults.count(FaultyFiles::kClose);
  EXPECT_EQ(store::close_set(p.app), 0);
  EXPECT_EQ(p.faults.count(FaultyFiles::kClose), closes);
  EXPECT_EQ(p.terminal.beeps, 0);
  EXPECT_EQ(p.app.file.status, 0);
}

// The second close is the pointer file's, so the entry file is closed already when the window
// appears. Return closes the two that are left; Esc leaves both open.
TEST_F(SetFixture, AFailedCloseIsShownAndRetriedOrGivenUp) {
  struct Case {
    std::string key;
    int result;
    std::array<bool, 3> closed;
  };
  const Case cases[] = {
      {keys::kReturn, 0, {true, true, true}},
      {keys::kEsc, 10, {true, false, false}},
  };
  for (const auto& c : cases) {
    SetUp();
    ASSERT_EQ(store::open_set(p.app), 0);
    p.faults.fail(FaultyFiles::kClose, 2, 10);
    p.keys({c.key});
    EXPECT_EQ(store::close_set(p.app), c.result);
    EXPECT_EQ(trimmed(p.shown_row(1)), "Error 10.  Unable to close A:FILMS.V.");
    auto h = handles();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h[i] == 0, c.closed[i]) << c.key << i;
    // With the faults cleared, the files still open after Esc can be closed, and the next pass
    // starts from closed handles.
    p.faults.clear();
    EXPECT_EQ(store::close_set(p.app), 0);
  }
}

}  // namespace
