/*
 * Runs one loop for both topic screens: draw the menu, take a choice, read that topic's text file
 * and hand its lines to the viewer, then start again one topic further. What differs between the
 * two callers, such as the list, the stem of the file names and the answer to an unreadable text,
 * comes in a TopicScreen. The lists must have been read into app.info beforehand; an empty one
 * gives a message and waits for a key instead of showing a menu.
 */
#include "info/topic_screen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "info/program.h"
#include "info/program_disk_trouble.h"
#include "info/program_files.h"
#include "info/text_viewer.h"
#include "info/topic_list.h"
#include "info/topic_text.h"
#include "screen/heading.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "store/file_kind.h"

namespace info {
namespace {

// The items stand from row 5, inside the frame: rows 5 to 22 and columns 12 to 79.
constexpr screen::MenuPlace kTopicMenu{2, 10, 70};
// A list can hold twenty names; the last two then have no row and cannot be chosen.
constexpr std::size_t kShownTopics = 18;
// With a blank on each side a full name takes 68 columns, 12 to 79.
constexpr std::size_t kShownNameWidth = 66;

constexpr std::string_view kReturnTarget = "Instruct. menu";

struct TopicScreen {
  // Refers to the list in app.info rather than copying it, so that list must outlive the screen.
  const std::vector<std::string>& topics;
  std::string heading;
  std::vector<std::string> no_topics;
  std::string text_file_stem;  // topic n's text file is this followed by n
  // What a topic text that cannot be read does: true to draw the menu again, false to leave.
  std::function<bool(Program&)> unreadable_text;
};

const ProgramDiskTrouble kInstructionTrouble{
    screen::Role::kFrame,
    {"Having trouble finding the instruction file.  Insert the Program Disk",
     "in the default drive and press <Return> to try again,",
     "or press <Esc> for the Access Menu: "}};

bool ask_for_program_disk(Program& app) {
  return program_disk_trouble(app, kInstructionTrouble);
}

bool leave(Program&) {
  return false;
}

void draw_menu_screen(Program& app, const TopicScreen& t) {
  screen::set_colour_role(app.screen, screen::Role::kOrdinary);
  screen::clear_screen(app.screen);
  screen::screen_frame(app);
  screen::screen_heading(app, t.heading);
  screen::choice_help_lines(app);
}

// Only the topics the frame has rows for, each cut to the frame's width.
screen::MenuTexts menu_items(const std::vector<std::string>& topics) {
  // Element 0 is a filler, so that the menu position, counted from 1, is also the index here and
  // the number of the text file.
  screen::MenuTexts items{""};
  std::size_t shown = std::min(topics.size(), kShownTopics);
  for (std::size_t k = 0; k < shown; ++k)
    items.push_back(" " + topics[k].substr(0, kShownNameWidth) + " ");
  return items;
}

void run_topic_screen(Program& app, const TopicScreen& t) {
  if (t.topics.empty()) {
    screen::message_and_key(app, t.no_topics);
    return;
  }
  screen::MenuTexts items = menu_items(t.topics);
  const int count = static_cast<int>(items.size()) - 1;
  int position = 0;
  for (;;) {
    draw_menu_screen(app, t);
    // Moves on before each menu: 0 becomes 1 on entry, and after the last topic, say 18 of 18, it
    // goes round to 1.
    position = position + 1 > count ? 1 : position + 1;
    position = screen::menu_selection(app, items, kTopicMenu, position);
    // Leaving the menu with Esc comes back as a position past the last topic.
    if (position > count) return;
    std::string bytes;
    if (!read_file_start(app, t.text_file_stem + std::to_string(position), kTopicTextBytes,
                         bytes)) {
      if (t.unreadable_text(app)) continue;
      return;
    }
    view_text(app, topic_display_lines(bytes), items[position], kReturnTarget);
  }
}

}  // namespace

void instructions(Program& app) {
  run_topic_screen(app,
                   {app.info.topics,
                    "INSTRUCTIONS & PRODUCT INFO - <Esc> to Main",
                    {"The instruction file is not", "on the disk.  Press any", "key to continue: "},
                    std::string(kTopicTexts),
                    ask_for_program_disk});
}

void supplementary_info(Program& app) {
  run_topic_screen(app, {app.info.facts,
                         "SUPPLEMENTARY INFO - <Esc> to Main",
                         {"The " + std::string(store::kVideoFiles.word) + " file",
                          "does not contain", "this feature.", "Press any key: "},
                         app.file.prefix + app.file.entry_file_name,
                         leave});
}

}  // namespace info
