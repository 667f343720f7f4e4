#include "platform/curses_console.h"

#include <langinfo.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "platform/keys.h"
#include "text/text.h"

namespace platform {
namespace {

// Signal handlers and exit() cannot be handed an object, so the little they need lives here.
// There is only ever one console in a process.
SCREEN* g_session = nullptr;
char g_restore[512];  // sgr0 cnorm rmcup rmkx, written by the crash handler
std::size_t g_restore_length = 0;
termios g_saved_termios;
bool g_have_termios = false;
struct sigaction g_previous[65];

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kWaitSliceMs = 250;       // how long a key wait sleeps before looking at the signals
constexpr int kLostTerminalWaits = 50;  // waits in a row that end at once without a key

// Only async-signal-safe calls: put the terminal back as it was, then let the previous handler
// (or the default action) deal with the crash.
void on_crash_signal(int sig) {
  if (g_restore_length > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_restore, g_restore_length);
    (void)ignored;
  }
  if (g_have_termios) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
  sigaction(sig, &g_previous[sig], nullptr);
  raise(sig);
}

void end_session_at_exit() {
  if (g_session && !isendwin()) endwin();
}

void keep_restore_string(const char* capability) {
  char* s = tigetstr(const_cast<char*>(capability));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  std::size_t n = std::strlen(s);
  if (g_restore_length + n > sizeof g_restore) return;
  std::memcpy(g_restore + g_restore_length, s, n);
  g_restore_length += n;
}

void install_crash_handlers() {
  struct sigaction crash {};
  crash.sa_handler = on_crash_signal;
  sigemptyset(&crash.sa_mask);
  crash.sa_flags = SA_RESETHAND;
  for (int sig : kCrashSignals) sigaction(sig, &crash, &g_previous[sig]);
}

void choose_utf8_locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_ALL, "C.UTF-8");
}

struct KeyName {
  int code;
  int scan;  // 0: the key is the text below
  const char* text;
};

// PC scan codes of the keys the program knows; the keypad's corner keys count as the same keys.
const KeyName kKeys[] = {
    {KEY_UP, 72, nullptr},    {KEY_DOWN, 80, nullptr},  {KEY_LEFT, 75, nullptr},
    {KEY_RIGHT, 77, nullptr}, {KEY_PPAGE, 73, nullptr}, {KEY_NPAGE, 81, nullptr},
    {KEY_HOME, 71, nullptr},  {KEY_END, 79, nullptr},   {KEY_A1, 71, nullptr},
    {KEY_C1, 79, nullptr},    {KEY_A3, 73, nullptr},    {KEY_C3, 81, nullptr},
    {KEY_IC, 82, nullptr},    {KEY_DC, 83, nullptr},    {KEY_BTAB, 15, nullptr},
    {KEY_F(1), 59, nullptr},  {KEY_F(2), 60, nullptr},  {KEY_F(3), 61, nullptr},
    {KEY_F(4), 62, nullptr},  {KEY_F(5), 63, nullptr},  {KEY_F(6), 64, nullptr},
    {KEY_F(7), 65, nullptr},  {KEY_F(8), 66, nullptr},  {KEY_F(9), 67, nullptr},
    {KEY_F(10), 68, nullptr}, {KEY_BACKSPACE, 0, "\b"}, {KEY_ENTER, 0, "\r"},
};

// Home and End as terminals inside tmux send them, which terminfo does not always name.
const std::pair<const char*, int> kExtraSequences[] = {
    {"\033[1~", KEY_HOME}, {"\033[4~", KEY_END}, {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},   {"\033OH", KEY_HOME}, {"\033OF", KEY_END},
};

bool frame_fits() {
  return LINES >= 25 && COLS >= 80;
}

}  // namespace

int curses_colour(int dos_colour) {
  static const int kMap[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                              COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return kMap[dos_colour & 7];
}

std::string key_text_for_curses(int code, bool function_key) {
  if (function_key) {
    for (const KeyName& k : kKeys)
      if (k.code == code) return k.text ? std::string(k.text) : std::string{'\0', char(k.scan)};
    return {};
  }
  if (code == 127 || code == 8) return "\b";
  if (code == '\n' || code == '\r') return "\r";
  if (code >= 0 && code < 128) return std::string(1, static_cast<char>(code));
  return {};
}

std::string frame_text(const std::uint8_t* cells, int last_row) {
  std::string out;
  std::string pending;  // empty rows are only written when text follows them
  for (int r = 0; r < last_row && r < 25; ++r) {
    std::string bytes(reinterpret_cast<const char*>(cells + r * 160), 160);
    std::string chars;
    for (int c = 0; c < 80; ++c) chars += bytes[c * 2] == '\0' ? ' ' : bytes[c * 2];
    std::string line = text::trim_right(chars);
    if (line.empty()) {
      pending += '\n';
      continue;
    }
    out += pending + text::cp437_to_utf8(line) + '\n';
    pending.clear();
  }
  return out;
}

CursesConsole::CursesConsole() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("ZORNIX needs a terminal");
  choose_utf8_locale();
  g_have_termios = tcgetattr(STDIN_FILENO, &g_saved_termios) == 0;
  g_session = newterm(nullptr, stdout, stdin);
  if (!g_session) throw std::runtime_error("this terminal type is not known (TERM)");
  set_term(g_session);
  // Every screen is drawn cell by cell at given places; a terminal that cannot move its cursor
  // (TERM=dumb) would only show a jumble of lines that the user cannot read or leave.
  char* move_cursor = tigetstr(const_cast<char*>("cup"));
  if (move_cursor == nullptr || move_cursor == reinterpret_cast<char*>(-1)) {
    endwin();
    delscreen(g_session);
    g_session = nullptr;
    throw std::runtime_error("this terminal cannot place its cursor (TERM)");
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  for (const auto& [sequence, code] : kExtraSequences) define_key(sequence, code);
  keep_restore_string("sgr0");
  keep_restore_string("cnorm");
  keep_restore_string("rmcup");
  keep_restore_string("rmkx");
  std::atexit(end_session_at_exit);
  install_crash_handlers();

  monochrome_ = !has_colors();
  if (!monochrome_) {
    start_color();
    sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS >= 129;
    if (sixteen_colours_) {
      for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 16; ++fg)
          init_pair(1 + bg * 16 + fg, curses_colour(fg) + (fg >= 8 ? 8 : 0), curses_colour(bg));
    } else {
      // Pair 0 cannot be set, but it can be made black on black, which is what it stands for.
      assume_default_colors(COLOR_BLACK, COLOR_BLACK);
      for (int bg = 0; bg < 8; ++bg)
        for (int fg = 0; fg < 8; ++fg)
          if (bg * 8 + fg > 0) init_pair(bg * 8 + fg, curses_colour(fg), curses_colour(bg));
    }
  }
  curs_set(0);
}

CursesConsole::~CursesConsole() {
  if (ended_) return;
  endwin();
  delscreen(g_session);
  g_session = nullptr;
  ended_ = true;
}

void CursesConsole::finish(const Frame& last) {
  if (ended_) return;
  endwin();
  delscreen(g_session);
  g_session = nullptr;
  ended_ = true;
  if (last.cells) {
    std::string words = frame_text(last.cells, last.cursor_row);
    std::fwrite(words.data(), 1, words.size(), stdout);
  }
  std::fflush(stdout);
}

void CursesConsole::show(const Frame& frame) {
  if (frame.cells) std::memcpy(cells_.data(), frame.cells, cells_.size());
  cursor_row_ = frame.cursor_row;
  cursor_col_ = frame.cursor_col;
  cursor_visible_ = frame.cursor_visible;
  have_frame_ = true;
  draw();
}

void CursesConsole::draw_too_small() {
  // Light grey on black: in 8-colour mode pair 0 stands for black on black.
  int grey = monochrome_ ? 0 : sixteen_colours_ ? 1 + 7 : 7;
  bkgdset(' ' | COLOR_PAIR(grey));
  attrset(COLOR_PAIR(grey));
  erase();
  curs_set(0);
  char text[96];
  std::snprintf(text, sizeof text, "Please enlarge this window to 80 x 25 (it is %d x %d).", COLS,
                LINES);
  // Word by word over as many rows as it takes, so that a narrow window still shows the size
  // it needs; a word wider than the window is cut.
  std::string_view rest = text;
  for (int row = 0; row < LINES && !rest.empty(); ++row) {
    std::size_t take = rest.size();
    if (take > static_cast<std::size_t>(COLS)) {
      take = rest.rfind(' ', static_cast<std::size_t>(COLS));
      if (take == std::string_view::npos || take == 0) take = static_cast<std::size_t>(COLS);
    }
    mvaddnstr(row, 0, rest.data(), static_cast<int>(take));
    rest.remove_prefix(take);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  refresh();
}

void CursesConsole::draw() {
  if (!have_frame_) return;
  if (!frame_fits()) return draw_too_small();
  cchar_t row[80];
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 80; ++c) {
      std::uint8_t ch = cells_[r * 160 + c * 2];
      std::uint8_t a = cells_[r * 160 + c * 2 + 1];
      int fg = a & 15, bg = (a >> 4) & 7;
      attr_t attr = (a & 0x80) ? A_BLINK : A_NORMAL;
      short pair = 0;
      if (monochrome_) {
        if (bg != 0) attr |= A_REVERSE;
        if (fg >= 8) attr |= A_BOLD;
      } else if (sixteen_colours_) {
        pair = static_cast<short>(1 + bg * 16 + fg);
      } else {
        pair = static_cast<short>(bg * 8 + (fg & 7));
        if (fg >= 8) attr |= A_BOLD;
      }
      wchar_t glyph[2] = {static_cast<wchar_t>(text::cp437_glyph(ch)), L'\0'};
      setcchar(&row[c], glyph, attr, pair, nullptr);
    }
    mvadd_wchnstr(r, 0, row, 80);
  }
  curs_set(cursor_visible_ ? 1 : 0);
  move(cursor_row_ - 1, cursor_col_ - 1);
  refresh();
}

void CursesConsole::beep() {
  ::beep();
}

void CursesConsole::decode(int code) {
  if (code >= KEY_MIN) {
    if (utf8_.cut()) decoded_.push_back(keys::kForeignCharacter);
    std::string key = key_text_for_curses(code, true);
    if (!key.empty()) decoded_.push_back(key);
    return;
  }
  // The bytes of a character come one read at a time; the character's key comes with its last.
  Utf8Keys::Taken t = utf8_.take(static_cast<unsigned char>(code));
  for (int k = 0; k < t.count; ++k) {
    std::string key = t.key[static_cast<std::size_t>(k)];
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) < 0x80)
      key = key_text_for_curses(static_cast<unsigned char>(key[0]), false);
    if (!key.empty()) decoded_.push_back(key);
  }
}

std::string CursesConsole::read_key(int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms > 0 ? timeout_ms : 0);
  for (;;) {
    if (int sig = StopSignals::caught()) throw Terminated(sig);
    if (!decoded_.empty()) {
      std::string key = decoded_.front();
      decoded_.pop_front();
      return key;
    }
    int slice = kWaitSliceMs;
    if (timeout_ms >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      slice = static_cast<int>(std::max<long long>(0, std::min<long long>(left.count(), slice)));
    }
    timeout(slice);
    auto asked = Clock::now();
    // Bytes, not wide characters: the characters are made here, so that one cut short or one
    // code page 437 lacks is answered as the program answers an unknown key.
    int code = getch();
    if (code == ERR) {
      if (timeout_ms >= 0 && Clock::now() >= deadline) return {};
      // A wait that keeps ending at once means the terminal is gone (end of input): stop as
      // for a hang-up rather than spin.
      bool early = slice > 0 && Clock::now() - asked < std::chrono::milliseconds(slice / 2);
      failed_waits_ = early ? failed_waits_ + 1 : 0;
      if (failed_waits_ >= kLostTerminalWaits) throw Terminated(SIGHUP);
      continue;
    }
    failed_waits_ = 0;
    if (code == KEY_RESIZE) {
      clear();
      draw();
      continue;
    }
    decode(code);
    // While only the request to enlarge the window shows, a key would act on a screen the user
    // cannot see: it is thrown away.
    if (!frame_fits() && !decoded_.empty()) {
      decoded_.clear();
      ::beep();
    }
  }
}

}  // namespace platform
