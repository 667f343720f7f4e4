/*
 * Runs the opening of the program and hands over to the menus. start_up sets the display's
 * colours, plays the title screen, shows the publisher and settles the colour answer, and ends on
 * a cleared screen with the frame flag down so that the first menu draws its own. The title screen
 * is paced by the clock: the tape rolls, the start-up lists load behind a notice, and the reels
 * turn until the time is up. The steps share their state through App, above all the screen's
 * colour flag and current colours, so choose_display has to come first.
 */
#include "shell/startup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "info/topic_list.h"
#include "screen/centre.h"
#include "screen/keyboard_input.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "shell/menu_tree.h"

namespace shell {
namespace {

constexpr std::string_view kBanner = " The Home Video Collection Manager ";
// The box's edges are drawn with 35 bars from column 22, while the banner is centred with a tee at
// both ends. Another length would shift the tees off the corners at columns 22 and 58.
static_assert(kBanner.size() == 35, "the banner box holds 35 characters");

constexpr std::string_view kTitleWords[] = {" Z O R N I X "};
constexpr std::string_view kVersion = "Version 1.0";
// Goes on rows 16 to 20; the empty third text leaves row 18 blank.
constexpr std::array<std::string_view, 5> kNotice = {
    "Copyright (C) 1992 Quillmark", "All rights reserved.", "", "Licensed to one household",
    "for its own film collection."};
constexpr std::array<std::string_view, 5> kPublisher = {"Published by", "Quillmark Software",
                                                        "2281 Larkspur Avenue",
                                                        "Millbrook, OH 45999", "(513) 555-0147"};

// Code page 437 characters of the title screen.
constexpr char kDoubleTopLeft = '\xC9', kDoubleTopRight = '\xBB', kDoubleBottomLeft = '\xC8',
               kDoubleBottomRight = '\xBC', kDoubleHorizontal = '\xCD', kDoubleVertical = '\xBA',
               kDoubleLeftTee = '\xB9', kDoubleRightTee = '\xCC', kSingleHorizontal = '\xC4',
               kSingleVertical = '\xB3', kFullBlock = '\xDB', kLowerHalf = '\xDC',
               kUpperHalf = '\xDF', kSingleTopLeft = '\xDA', kSingleTopRight = '\xBF',
               kSingleBottomLeft = '\xC0', kSingleBottomRight = '\xD9';

constexpr int kStepWaitMs = 60;   // pace of the animation; keys typed meanwhile are dropped
constexpr double kLoadAfter = 2;  // seconds of animation before the lists are loaded

std::string times(char c, int n) {
  return std::string(n, c);
}

// The fifteen lines of the cassette picture, 24 characters each.
std::array<std::string, 15> cassette_picture() {
  std::string blank22 = times(' ', 22);
  std::string top = kDoubleTopLeft + times(kDoubleHorizontal, 22) + kDoubleTopRight;
  std::string bottom = kDoubleBottomLeft + times(kDoubleHorizontal, 22) + kDoubleBottomRight;
  auto framed = [](const std::string& inside) {
    return kDoubleVertical + inside + kDoubleVertical;
  };
  // The std::string around the corner is needed: a literal plus a char would move the pointer
  // instead of joining text. The width is 2 + 1 + 16 + 1 + 2 = 22, what framed expects between its
  // sides.
  std::string window_top =
      "  " + std::string(1, kSingleTopLeft) + times(kSingleHorizontal, 16) + kSingleTopRight + "  ";
  std::string window_side =
      "  " + std::string(1, kSingleVertical) + times(' ', 16) + kSingleVertical + "  ";
  std::string window_bottom = "  " + std::string(1, kSingleBottomLeft) +
                              times(kSingleHorizontal, 16) + kSingleBottomRight + "  ";
  std::array<std::string, 15> lines;
  lines[0] = top;
  lines[1] = framed(window_top);
  // Drawn from screen row 6, these lines fall on rows 8 to 13, and the inside of the window on
  // columns 53 to 68. animation_step and show_title_screen write to those cells by number, so
  // moving the picture means changing them too.
  for (int i = 2; i <= 7; ++i) lines[i] = framed(window_side);
  lines[8] = framed(window_bottom);
  lines[9] = framed("     O" + times(' ', 10) + "O     ");
  lines[10] = bottom;
  lines[11] = top;
  lines[12] = framed(blank22);
  lines[13] = framed("   O O" + times(' ', 10) + "O O   ");
  lines[14] = bottom;
  return lines;
}

std::uint8_t role(App& app, screen::Role r) {
  return screen::role_attribute(app.screen, r);
}

void draw_title_screen(App& app) {
  screen::Screen& s = app.screen;
  screen::clear_screen(s);
  screen::framed_panel(s, role(app, screen::Role::kFrame), 2, role(app, screen::Role::kFrame), 0, 2,
                       1, 24, 80);

  std::uint8_t plain = s.attribute();
  screen::coloured_write(s, kDoubleTopLeft + times(kDoubleHorizontal, 35) + kDoubleTopRight, 0, 1,
                         22, plain);
  // Drawn after the framed panel because it overlaps the panel's top edge on row 2.
  screen::centre_on_screen(s, kDoubleLeftTee + std::string(kBanner) + kDoubleRightTee, 2, plain);
  screen::coloured_write(s, kDoubleBottomLeft + times(kDoubleHorizontal, 35) + kDoubleBottomRight,
                         0, 3, 22, plain);

  std::uint8_t outline = role(app, screen::Role::kTopLine);
  screen::coloured_write(s, times(kLowerHalf, 76), 0, 4, 3, outline);
  for (int r = 5; r <= 21; ++r) {
    screen::coloured_write(s, std::string(1, kFullBlock), 0, r, 3, outline);
    screen::coloured_write(s, std::string(1, kSingleVertical), 0, r, 40, outline);
    screen::coloured_write(s, std::string(1, kDoubleVertical), 0, r, 78, outline);
  }
  screen::coloured_write(s, times(kUpperHalf, 76), 0, 22, 3, outline);

  for (int r = 6; r <= 12; r += 2)
    screen::centre_in_left_half(s, times(kSingleHorizontal, 30), r,
                                role(app, screen::Role::kValue));
  int word_row = 7;
  for (std::string_view word : kTitleWords) {
    screen::centre_in_left_half(s, word, word_row, role(app, screen::Role::kTitleWords));
    // Rules stand on the even rows 6 to 12, so a step of two keeps title words on the odd rows
    // between them.
    word_row += 2;
  }
  screen::centre_in_left_half(s, kVersion, 14, role(app, screen::Role::kValue));
  for (std::size_t i = 0; i < kNotice.size(); ++i)
    screen::centre_in_left_half(s, kNotice[i], 16 + static_cast<int>(i),
                                role(app, screen::Role::kTitleNotice));

  std::array<std::string, 15> picture = cassette_picture();
  for (int i = 0; i < 15; ++i)
    screen::coloured_write(s, picture[i], 0, 6 + i, 49, role(app, screen::Role::kValue));
}

// Seconds since midnight by the clock; the title screen measures its time with it.
double time_of_day(App& app) {
  platform::DateTime t = app.io.clock.now();
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

double seconds_since(App& app, double start) {
  // A start at 23:59:58 is 86398; at 00:00:03 the difference is 3 - 86398 = -86395, and adding a
  // day's 86400 seconds gives 5. This holds for spans shorter than a day.
  double elapsed = time_of_day(app) - start;
  return elapsed < 0 ? elapsed + 86400 : elapsed;  // the run began before midnight
}

// One step of the animation: the tape window's lines roll while the clock is young, and the
// reels turn all the time.
void animation_step(App& app, int& phase, bool tape_rolls) {
  screen::Screen& s = app.screen;
  // Eight steps make a cycle. The caller starts at 0 and the count goes up first, so the first
  // step is phase 1 and the reels first appear at phase 5.
  phase = (phase + 1) % 8;
  if (tape_rolls) {
    std::string rule = times(kSingleHorizontal, 16), blank = times(' ', 16);
    for (int r = 8; r <= 13; ++r) {
      // Lines stand on rows 8, 10 and 12 in even phases and on 9, 11 and 13 in odd ones, which
      // looks like rolling. Both texts are 16 wide, so each wipes out the other.
      bool rule_row = ((r - 8) % 2 == 0) == (phase % 2 == 0);
      screen::direct_write(s, rule_row ? rule : blank, 0, r, 53);
    }
  }
  // The two reel faces are both 21 characters, so one covers the other fully. This one stays for
  // phases 0 to 4 and the other for 5 to 7.
  if (phase == 0) {
    std::string reels = " ";
    for (int i = 0; i < 10; ++i) reels += std::string(1, kFullBlock) + " ";
    screen::direct_write(s, reels, 0, 18, 51);
  } else if (phase == 5) {
    std::string reels(1, kFullBlock);
    for (int i = 0; i < 10; ++i) reels += std::string(" ") + kFullBlock;
    screen::direct_write(s, reels, 0, 18, 51);
  }
  screen::present(app);
  app.io.keyboard.read_key(kStepWaitMs);  // the pace; a key typed now is dropped
}

// "N" switches the whole run to the monochrome attributes.
void answer_colour_question(App& app, char answer) {
  screen::Screen& s = app.screen;
  s.colour_flag = answer;
  // "Y" needs nothing more, since choose_display has already set the colours for it.
  if (answer == 'N') {
    s.fg = 7;
    s.bg = 0;
  }
}

}  // namespace

void choose_display(App& app) {
  screen::Screen& s = app.screen;
  if (app.io.terminal.monochrome()) {
    s.colour_flag = 'N';
    s.fg = 7;
    s.bg = 0;
  } else {
    s.colour_flag = 'Y';
    // Bright white on blue, attribute 0x1F; the monochrome pair above is light grey on black,
    // 0x07.
    s.fg = 15;
    s.bg = 1;
  }
  app.input.fill = '*';
  app.shell.product_title = "ZORNIX";
}

void show_title_screen(App& app) {
  draw_title_screen(app);
  screen::show_cursor(app.screen, false);
  // Taken after the drawing, so the time counts from when the screen is complete. The loading of
  // the lists below falls within it.
  double start = time_of_day(app);
  double lasts = app.shell.title_lasts;
  // With the usual 5 seconds the tape rolls for 2 and the reels go on alone until 5. With 0.5 the
  // rolling ends at 0.5, and with 0 there is no step at all, but the lists are still loaded.
  int phase = 0;
  while (seconds_since(app, start) < std::min(kLoadAfter, lasts)) animation_step(app, phase, true);

  screen::Screen& s = app.screen;
  for (int r = 8; r <= 13; ++r) screen::direct_write(s, times(kFullBlock, 16), 0, r, 53);
  screen::direct_write(s, "Please", 0, 10, 58);
  screen::direct_write(s, "Standby", 0, 12, 58);
  // The notice has to be presented before the load, or the user would not see it until the wait
  // was over.
  screen::present(app);
  info::load_start_up_lists(app);

  while (seconds_since(app, start) < lasts) animation_step(app, phase, false);
}

double title_seconds(const char* setting) {
  if (setting == nullptr) return kTitleLasts;
  std::string_view text = setting;
  double seconds = kTitleLasts;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::fixed);
  // The whole setting must be a number: "1.5s" stops at the s, and in the fixed format "1e1" stops
  // at the e. Both fall back to the default.
  bool whole = error == std::errc() && end == text.data() + text.size();
  // A NaN fails both comparisons, so it too ends as the default.
  return whole && seconds >= 0 && seconds <= kTitleLasts ? seconds : kTitleLasts;
}

void show_publisher_screen(App& app) {
  screen::Screen& s = app.screen;
  screen::clear_screen(s);
  std::uint8_t attribute = screen::set_colour_role(s, screen::Role::kOrdinary);
  // Rows 4 to 12 and columns 15 to 66; the five lines go on rows 6 to 10, with a blank row above
  // and below.
  screen::framed_panel(s, attribute, 2, attribute, 0, 4, 15, 12, 66);
  for (std::size_t i = 0; i < kPublisher.size(); ++i)
    screen::centre_on_screen(s, kPublisher[i], 6 + static_cast<int>(i), attribute);
}

void ask_colour_question(App& app) {
  screen::Screen& s = app.screen;
  bool colour = s.colour_flag == 'Y';
  screen::show_cursor(s, false);
  screen::locate(s, 22, 28);
  screen::print(s, colour ? " Do you want color? (Y/N): " : "Press any key to continue: ");
  screen::beep(app);
  // Keys typed ahead are thrown away after the prompt is up, so one meant for an earlier screen
  // cannot answer the question.
  screen::discard_typed_keys(app);
  screen::show_cursor(s, true);
  for (;;) {
    const std::string key = screen::read_key(app);
    // A display without colours just waits for a key, and its flag stays 'N' whatever was pressed.
    if (!colour) return;
    if (key == "Y" || key == "N") return answer_colour_question(app, key[0]);
    screen::beep(app);
  }
}

void start_up(App& app, char colour_answer) {
  choose_display(app);
  show_title_screen(app);
  show_publisher_screen(app);
  if (colour_answer == 0) {
    ask_colour_question(app);
  } else if (app.screen.colour_flag == 'Y' && colour_answer == 'N') {
    answer_colour_question(app, 'N');
  }
  // Before the clearing, because clear_screen fills the screen with the attribute in force.
  screen::set_colour_role(app.screen, screen::Role::kOrdinary);
  screen::clear_screen(app.screen);
  // The clearing wiped any frame, and a flag left true would make the next menu skip drawing it.
  app.shell.screen_frame_drawn = false;
}

void run_program(App& app) {
  // An empty request has colour 0 and no file name, so the question is asked and the Access menu
  // comes first.
  run_program_as_asked(app, StartRequest{});
}

void run_program_as_asked(App& app, const StartRequest& asked) {
  start_up(app, asked.colour);
  // If the file cannot be opened, the Main menu is skipped. Either way the run goes on to the
  // Access menu, also when the user comes back from Main.
  if (!asked.entry_file_name.empty() && open_chosen_file(app, asked.prefix, asked.entry_file_name))
    main_menu_loop(app);
  access_menu_loop(app);
}

}  // namespace shell
