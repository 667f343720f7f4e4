/*
 * Runs the window service on a patterned screen and checks result codes, the numbers in the buffer
 * and the cells that come back. Window holds one screen and one buffer, and its helpers build a
 * new request for each call, so just these two carry state between steps. Tests initialise the
 * buffer first and then work out the expected offsets by hand: with N slots the data begins at 4 +
 * 4 * N, and a cell takes two bytes.
 */
#include "screen/window_service.h"

#include <gtest/gtest.h>

namespace {

using screen::Screen;
using screen::WindowRequest;

// Reads a number straight from the bytes, low byte first. In the tests, offset 4 * k is the start
// of slot k and 4 * k + 2 its length.
int word(const std::vector<std::uint8_t>& b, int offset) {
  return b[offset] | (b[offset + 1] << 8);
}

// A screen whose every cell differs from its neighbours, so a misplaced byte shows.
Screen patterned() {
  Screen s;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      // One column on changes the letter by 1 and one row down by 7, modulo 26. The attribute
      // changes by 1 and 3 and peaks at 25 * 3 + 80 = 155, so it fits in a byte.
      s.memory[Screen::offset(0, r, c)] = static_cast<std::uint8_t>('A' + (r * 7 + c) % 26);
      s.memory[Screen::offset(0, r, c) + 1] = static_cast<std::uint8_t>(r * 3 + c);
    }
  return s;
}

struct Window {
  Screen s = patterned();
  std::vector<std::uint8_t> buffer;

  int init(int size, int slots) {
    WindowRequest r;
    r.buffer = &buffer;
    r.operation = screen::kWindowInit;
    // Initialising reads the size from style and the number of slots from slot.
    r.style = size;
    r.slot = slots;
    return screen::window_service(s, r);
  }
  int call(int op, int slot, int top, int left, int bottom, int right, int style = 0,
           int page = 0) {
    WindowRequest r;
    r.attribute = 0x1E;
    r.buffer = &buffer;
    r.operation = op;
    r.slot = slot;
    r.top = top, r.left = left, r.bottom = bottom, r.right = right;
    r.style = style;
    r.page = page;
    int result = screen::window_service(s, r);
    // The code must be both returned and stored in the request, so each call checks the two
    // against each other.
    EXPECT_EQ(r.result, result);
    return result;
  }
  int save(int slot, int top, int left, int bottom, int right, int style = 0) {
    return call(screen::kWindowSave, slot, top, left, bottom, right, style);
  }
  int restore(int slot, int top, int left, int bottom, int right) {
    return call(screen::kWindowRestore, slot, top, left, bottom, right);
  }
  int release(int slot, int bytes) {
    // The byte count travels in page; the 1 x 1 rectangle is a filler that release does not read.
    return call(screen::kWindowRelease, slot, 1, 1, 1, 1, 0, bytes);
  }
};

TEST(WindowService, Initialise) {
  struct Case {
    int size, slots, result;
  };
  // 1023 is one byte below the smallest size accepted.
  const Case cases[] = {{1023, 1, screen::kWindowNoRoom},
                        {2048, 0, screen::kWindowBadSlot},
                        {2048, 1, screen::kWindowDone},
                        {4096, 3, screen::kWindowDone}};
  for (const Case& c : cases) {
    Window w;
    EXPECT_EQ(w.init(c.size, c.slots), c.result) << c.size << " bytes, " << c.slots << " slots";
    if (c.result != screen::kWindowDone) continue;
    EXPECT_EQ(word(w.buffer, 0), c.size);
    EXPECT_EQ(word(w.buffer, 2), c.slots);
    EXPECT_EQ(word(w.buffer, 4), 4 + 4 * c.slots);
    for (int k = 1; k <= c.slots; ++k) EXPECT_EQ(word(w.buffer, 4 * k + 2), 0);
    // With one slot, byte 8 is already the first data byte, so there is no second start to read.
    if (c.slots > 1) {
      EXPECT_EQ(word(w.buffer, 8), 0);
    }
  }
}

TEST(WindowService, SaveAndRestoreGiveTheCellsBack) {
  Window w;
  ASSERT_EQ(w.init(2048, 1), 0);
  Screen before = w.s;
  ASSERT_EQ(w.save(1, 8, 7, 20, 74), 0);
  EXPECT_EQ(word(w.buffer, 4), 8);
  // 13 rows of 68 columns at two bytes each make 1768, so the last cell sits at 1766 and 1767
  // after the start at 8.
  EXPECT_EQ(word(w.buffer, 6), 1768);
  EXPECT_EQ(w.buffer[8], before.char_at(8, 7));
  EXPECT_EQ(w.buffer[9], before.attr_at(8, 7));
  EXPECT_EQ(w.buffer[8 + 1766], before.char_at(20, 74));
  EXPECT_EQ(w.buffer[8 + 1767], before.attr_at(20, 74));
  EXPECT_EQ(w.s.memory, before.memory) << "a save without a box leaves the screen";

  screen::framed_panel(w.s, 0x1F, 2, 0x1E, 0, 8, 7, 20, 74);
  ASSERT_EQ(w.restore(1, 8, 7, 20, 74), 0);
  EXPECT_EQ(w.s.memory, before.memory);
  // The first restore left the slot's data in place, so it can repair the screen a second time.
  screen::clear_screen(w.s);
  ASSERT_EQ(w.restore(1, 8, 7, 20, 74), 0) << "a slot can be restored again";
  EXPECT_EQ(w.s.char_at(20, 74), before.char_at(20, 74));
}

TEST(WindowService, RefusalsLeaveBufferAndScreenAlone) {
  struct Case {
    const char* what;
    int op, slot, top, left, bottom, right, result;
  };
  // With two slots the data begins at 12, and 13 x 80 cells need 2080 bytes, more than the 2048 of
  // the whole buffer. Slot 2 has no start until slot 1 is saved, and the untouched slot 1 has
  // length 0, too short even for 2 x 2 cells.
  const Case cases[] = {
      {"13 x 80 does not fit", screen::kWindowSave, 1, 1, 1, 13, 80, screen::kWindowNoRoom},
      {"slot 2 before slot 1", screen::kWindowSave, 2, 1, 1, 2, 2, screen::kWindowSlotUnknown},
      {"slot 0", screen::kWindowSave, 0, 1, 1, 2, 2, screen::kWindowBadSlot},
      {"slot beyond N", screen::kWindowRestore, 3, 1, 1, 2, 2, screen::kWindowBadSlot},
      {"restore larger than saved", screen::kWindowRestore, 1, 1, 1, 2, 2, screen::kWindowTooLarge},
      {"empty rectangle", screen::kWindowSave, 1, 5, 5, 4, 5, screen::kWindowEmptyRect},
      {"operation 7", 7, 1, 1, 1, 2, 2, screen::kWindowBadOp},
  };
  for (const Case& c : cases) {
    Window w;
    ASSERT_EQ(w.init(2048, 2), 0);
    std::vector<std::uint8_t> buffer = w.buffer;
    Screen before = w.s;
    // Style 2 asks for a box, so a refused save that still drew one would change the screen.
    EXPECT_EQ(w.call(c.op, c.slot, c.top, c.left, c.bottom, c.right, 2), c.result) << c.what;
    EXPECT_EQ(w.buffer, buffer) << c.what;
    EXPECT_EQ(w.s.memory, before.memory) << c.what;
  }
}

TEST(WindowService, NoBuffer) {
  Screen s;
  for (int op :
       {screen::kWindowSave, screen::kWindowRestore, screen::kWindowRelease, screen::kWindowBox}) {
    // The buffer pointer stays null by default. Even the box operation, which stores nothing, must
    // refuse.
    WindowRequest r;
    r.operation = op;
    EXPECT_EQ(screen::window_service(s, r), screen::kWindowNoBuffer) << "operation " << op;
  }
}

TEST(WindowService, SmallerRestoreSucceeds) {
  Window w;
  ASSERT_EQ(w.init(2048, 1), 0);
  Screen before = w.s;
  ASSERT_EQ(w.save(1, 2, 2, 5, 10), 0);
  // The slot holds 4 x 9 cells, 72 bytes; one row more would need 90.
  EXPECT_EQ(w.restore(1, 2, 2, 6, 10), screen::kWindowTooLarge);
  EXPECT_EQ(w.restore(1, 3, 3, 4, 6), 0);
  // The first 8 saved cells (row 2, columns 2..9) land on rows 3 and 4, 4 to a row.
  EXPECT_EQ(w.s.char_at(3, 3), before.char_at(2, 2));
  EXPECT_EQ(w.s.char_at(4, 6), before.char_at(2, 9));
}

TEST(WindowService, SaveWithBoxDrawsItsBorderOnly) {
  Window w;
  ASSERT_EQ(w.init(2048, 1), 0);
  Screen before = w.s;
  ASSERT_EQ(w.save(1, 4, 10, 7, 20, 1), 0);
  EXPECT_EQ(w.s.char_at(4, 10), 0xDA);
  EXPECT_EQ(w.s.char_at(4, 15), 0xC4);
  EXPECT_EQ(w.s.char_at(7, 20), 0xD9);
  EXPECT_EQ(w.s.char_at(5, 10), 0xB3);
  EXPECT_EQ(w.s.attr_at(5, 20), 0x1E);
  EXPECT_EQ(w.s.char_at(5, 11), before.char_at(5, 11)) << "the inside is not touched";
  // The border was drawn after the cells were copied, so restoring removes it completely.
  ASSERT_EQ(w.restore(1, 4, 10, 7, 20), 0);
  EXPECT_EQ(w.s.memory, before.memory);

  // Slot 9 does not exist in this buffer of one slot, yet the box is drawn.
  ASSERT_EQ(w.call(screen::kWindowBox, 9, 4, 10, 7, 20, 2), 0) << "box only checks nothing";
  EXPECT_EQ(w.s.char_at(4, 10), 0xC9);
  EXPECT_EQ(w.s.char_at(7, 15), 0xCD);
  EXPECT_EQ(w.s.char_at(6, 20), 0xBA);
  EXPECT_EQ(w.s.char_at(5, 11), before.char_at(5, 11));
}

TEST(WindowService, GrowingASlotMovesTheLaterOnesAndReleaseMovesThemBack) {
  Window w;
  ASSERT_EQ(w.init(2048, 3), 0);
  Screen before = w.s;
  ASSERT_EQ(w.save(1, 1, 1, 1, 5), 0);  // 10 bytes from 16
  ASSERT_EQ(w.save(2, 2, 1, 2, 5), 0);  // 10 bytes from 26
  EXPECT_EQ(word(w.buffer, 8), 26);
  EXPECT_EQ(word(w.buffer, 12), 36) << "the next slot learns its start";

  // Growing by 10 bytes moves slot 2 from 26 to 36 and the still empty slot 3 from 36 to 46.
  ASSERT_EQ(w.save(1, 3, 1, 4, 5), 0);  // slot 1 grows to 20 bytes
  EXPECT_EQ(word(w.buffer, 6), 20);
  EXPECT_EQ(word(w.buffer, 8), 36);
  EXPECT_EQ(word(w.buffer, 12), 46);
  screen::clear_screen(w.s);
  // The screen was cleared, so the right letter can only come from data that moved along with its
  // start.
  ASSERT_EQ(w.restore(2, 2, 1, 2, 5), 0);
  EXPECT_EQ(w.s.char_at(2, 5), before.char_at(2, 5)) << "slot 2 moved with its data";

  ASSERT_EQ(w.save(1, 5, 1, 5, 2), 0);  // smaller: the length stays
  EXPECT_EQ(word(w.buffer, 6), 20);

  EXPECT_EQ(w.release(1, 0), 0);
  EXPECT_EQ(word(w.buffer, 6), 20);
  // The request for 50 is cut to the 20 bytes held. Slots 2 and 3 move down by 20, from 36 to 16
  // and from 46 to 26, and slot 1 keeps its start with length 0.
  EXPECT_EQ(w.release(1, 50), 0);  // no more than the slot holds
  EXPECT_EQ(word(w.buffer, 6), 0);
  EXPECT_EQ(word(w.buffer, 8), 16);
  EXPECT_EQ(word(w.buffer, 12), 26);
  screen::clear_screen(w.s);
  ASSERT_EQ(w.restore(2, 2, 1, 2, 5), 0);
  EXPECT_EQ(w.s.char_at(2, 1), before.char_at(2, 1));
  EXPECT_EQ(w.s.attr_at(2, 5), before.attr_at(2, 5));
}

TEST(WindowService, GrowthThatWouldPushTheLastSlotOutIsRefused) {
  Window w;
  ASSERT_EQ(w.init(1024, 2), 0);
  ASSERT_EQ(w.save(1, 1, 1, 1, 10), 0);  // 20 bytes from 12
  ASSERT_EQ(w.save(2, 2, 1, 7, 80), 0);  // 960 bytes from 32, ending at 992
  std::vector<std::uint8_t> buffer = w.buffer;
  // Slot 1 alone would fit, ending at 12 + 80 = 92. The refusal comes from slot 2, pushed 60 bytes
  // on from 992 in a buffer of 1024.
  EXPECT_EQ(w.save(1, 1, 1, 1, 40), screen::kWindowNoRoom);  // 80 bytes: slot 2 would end at 1052
  // Equal bytes show that the refusal came before any block or number was changed.
  EXPECT_EQ(w.buffer, buffer);
}

}  // namespace
