/*
 * Keeps rectangles of screen cells in a caller's byte vector and answers each request with a
 * result code. run checks the request and passes it to draw_box, save, restore or release, which
 * reach the vector's numbers through Buffer. Initialising comes first, and slots must first be
 * filled in order, because saving slot k gives slot k + 1 its start. Slot data lies back to back,
 * so growing or releasing a slot moves the ones after it.
 */
#include "screen/window_service.h"

#include <cstring>
#include <string>

namespace screen {
namespace {

// A view that does not own the bytes. Slots count from 1, so slot k's entry at byte 4 * k follows
// the size and slot count. A start of 0 means not known yet; real data begins after the header.
struct Buffer {
  std::vector<std::uint8_t>& b;
  int word(int offset) const { return b[offset] | (b[offset + 1] << 8); }
  void set_word(int offset, int v) {
    b[offset] = static_cast<std::uint8_t>(v & 0xFF);
    b[offset + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  }
  int size() const { return word(0); }
  int slots() const { return word(2); }
  int start(int k) const { return word(4 * k); }
  int length(int k) const { return word(4 * k + 2); }
  void set_start(int k, int v) { set_word(4 * k, v); }
  void set_length(int k, int v) { set_word(4 * k + 2, v); }
};

void draw_box(Screen& s, const WindowRequest& r) {
  if (r.style == 0) return;
  bool single = r.style == 1;
  char tl = single ? '\xDA' : '\xC9', tr = single ? '\xBF' : '\xBB';
  char bl = single ? '\xC0' : '\xC8', br = single ? '\xD9' : '\xBC';
  char h = single ? '\xC4' : '\xCD', v = single ? '\xB3' : '\xBA';
  int w = r.right - r.left - 1;
  coloured_write(s, std::string(1, tl), r.page, r.top, r.left, r.attribute);
  coloured_write(s, std::string(1, tr), r.page, r.top, r.right, r.attribute);
  coloured_write(s, std::string(1, bl), r.page, r.bottom, r.left, r.attribute);
  coloured_write(s, std::string(1, br), r.page, r.bottom, r.right, r.attribute);
  // A box one column wide gives w = -1, which std::string would take as a huge length.
  if (w > 0) {
    coloured_write(s, std::string(w, h), r.page, r.top, r.left + 1, r.attribute);
    coloured_write(s, std::string(w, h), r.page, r.bottom, r.left + 1, r.attribute);
  }
  for (int row = r.top + 1; row < r.bottom; ++row) {
    coloured_write(s, std::string(1, v), r.page, row, r.left, r.attribute);
    coloured_write(s, std::string(1, v), r.page, row, r.right, r.attribute);
  }
}

// save and restore index the screen memory directly, so the rectangle must lie within one page.
bool rect_on_page(const WindowRequest& r) {
  return r.page >= 0 && r.page < kPages && r.top >= 1 && r.left >= 1 && r.bottom <= kRows &&
         r.right <= kCols && r.top <= r.bottom && r.left <= r.right;
}

int save(Screen& s, Buffer& buf, WindowRequest& r, int data_size) {
  int k = r.slot, n = buf.slots();
  int start = buf.start(k);
  if (start == 0) return kWindowSlotUnknown;
  if (start + data_size > buf.size()) return kWindowNoRoom;
  if (!rect_on_page(r)) return kWindowEmptyRect;
  // Saving less than before keeps the old length, so later slots stay where they are.
  int grow = data_size - buf.length(k);
  if (grow > 0) {
    // Later slots with a known start move up to make room, the last one first.
    int last = k;
    for (int j = k + 1; j <= n && buf.start(j) != 0; ++j) last = j;
    // Checked before anything moves, so a refusal leaves the buffer unchanged.
    if (last > k && buf.start(last) + buf.length(last) + grow > buf.size()) return kWindowNoRoom;
    // Going from the last slot down, each block moves into space already vacated. Starting with
    // the first would overwrite the data of the next.
    for (int j = last; j > k; --j) {
      int from = buf.start(j), len = buf.length(j);
      std::memmove(&buf.b[from + grow], &buf.b[from], len);
      buf.set_start(j, from + grow);
    }
    buf.set_length(k, data_size);
  }
  if (k < n && buf.start(k + 1) == 0) buf.set_start(k + 1, start + data_size);
  int o = start;
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) {
      std::size_t cell = Screen::offset(r.page, row, col);
      buf.b[o++] = s.memory[cell];
      buf.b[o++] = s.memory[cell + 1];
    }
  // Drawn after the copy, so the slot holds what was under the border.
  draw_box(s, r);
  return kWindowDone;
}

int restore(Screen& s, Buffer& buf, WindowRequest& r, int data_size) {
  // A slot that was never saved has length 0, so it is refused here as well.
  if (data_size > buf.length(r.slot)) return kWindowTooLarge;
  if (!rect_on_page(r)) return kWindowEmptyRect;
  // Cells are taken in saved order without regard to the saved width, so a rectangle of another
  // shape gets them reflowed.
  int o = buf.start(r.slot);
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) {
      std::size_t cell = Screen::offset(r.page, row, col);
      s.memory[cell] = buf.b[o++];
      s.memory[cell + 1] = buf.b[o++];
    }
  return kWindowDone;
}

int release(Buffer& buf, WindowRequest& r) {
  int n = r.page;
  if (n <= 0) return kWindowDone;
  int k = r.slot;
  // Bytes come off the end of the slot, at most as many as it holds.
  if (n > buf.length(k)) n = buf.length(k);
  buf.set_length(k, buf.length(k) - n);
  // Here the first later slot moves first, since the blocks move down.
  for (int j = k + 1; j <= buf.slots() && buf.start(j) != 0; ++j) {
    int from = buf.start(j);
    std::memmove(&buf.b[from - n], &buf.b[from], buf.length(j));
    buf.set_start(j, from - n);
  }
  return kWindowDone;
}

int run(Screen& s, WindowRequest& r) {
  if (r.operation == kWindowInit) {
    if (!r.buffer) return kWindowNoBuffer;
    if (r.style < 1024) return kWindowNoRoom;
    if (r.slot <= 0) return kWindowBadSlot;
    // The header must fit in the buffer, and the size in a 16-bit number.
    if (4 + 4 * r.slot > r.style || r.style > 0xFFFF) return kWindowNoRoom;
    r.buffer->assign(r.style, 0);
    Buffer buf{*r.buffer};
    buf.set_word(0, r.style);
    buf.set_word(2, r.slot);
    // With 3 slots the data begins at 4 + 12 = 16. The other starts stay 0 until the slot before
    // them is saved.
    buf.set_start(1, 4 + 4 * r.slot);
    return kWindowDone;
  }
  if (!r.buffer || r.buffer->size() < 4) return kWindowNoBuffer;
  // A box needs a buffer to be present but uses no slot, so it comes before the slot checks.
  if (r.operation == kWindowBox) {
    draw_box(s, r);
    return kWindowDone;
  }
  Buffer buf{*r.buffer};
  if (static_cast<int>(r.buffer->size()) < buf.size()) return kWindowNoBuffer;
  if (r.slot < 1 || r.slot > buf.slots()) return kWindowBadSlot;
  // Release takes a byte count in page and ignores the rectangle, so it comes before the rectangle
  // checks.
  if (r.operation == kWindowRelease) return release(buf, r);
  int width = r.right - r.left + 1, height = r.bottom - r.top + 1;
  if (width <= 0 || height <= 0) return kWindowEmptyRect;
  int data_size = width * height * 2;
  if (r.operation == kWindowSave) return save(s, buf, r, data_size);
  if (r.operation == kWindowRestore) return restore(s, buf, r, data_size);
  return kWindowBadOp;
}

}  // namespace

int window_service(Screen& s, WindowRequest& request) {
  request.result = run(s, request);
  return request.result;
}

}  // namespace screen
