#include "maint/recover.h"

#include <string>
#include <vector>

#include "maint/procedure_screen.h"
#include "maint/record_survey.h"
#include "maint/reload_tables.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "text/text.h"

namespace maint {
namespace {

// For a file without entries: true when the user still wants to look for some.
bool look_anyway(search::Program& app) {
  screen::Screen& s = app.screen;
  screen::message_and_key(app, {"There are no entries", "in this file.", "Press any key: "});
  std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::coloured_write(s, "If you think there are entries in this file, press <Return> to try to",
                         0, 7, 1, ordinary);
  screen::coloured_write(s, "recover them.  If not, press <Esc> to cancel.", 0, 8, 1, ordinary);
  screen::locate(s, 8, 46);
  return screen::press_key_prompt(app, 1) == keys::kReturn;
}

std::string plural(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

void recover_entries(search::Program& app, const std::vector<int>& waiting) {
  screen::Screen& s = app.screen;
  store::VideoFile& f = app.file;
  int recovered = 0;
  for (int n : waiting) {
    store::count_new_entry(f, n);
    store::RecordBuffer b;
    if (store::link_entry(app, n, b, true) != 0) {
      reload_tables(app);
      closing_message(app, {"Entry" + text::number(n) + " could not be recovered.",
                            plural(recovered, " entry was", " entries were") + " recovered of " +
                                std::to_string(waiting.size()) +
                                ": run Recover lost data again for the rest."});
      return;
    }
    ++recovered;
    const std::uint8_t value = screen::role_attribute(s, screen::Role::kValue);
    screen::coloured_write(s, std::string(25, ' '), 0, 10, 1, value);
    screen::coloured_write(s, "Entry" + text::number(n) + " recovered.", 0, 10, 1, value);
    screen::present(app);
  }
  store::reopen_set(app);
  closing_message(app, {"All entries have been properly entered."});
}

// From the first question on.
void recover(search::Program& app) {
  if (!procedure_start(
          app, "PROCEDURE TO RECOVER LOST ENTRIES",
          {{3, "Use this option if a power failure occurred while entering data."},
           {4, "Entries typed in but not yet indexed are taken in; deleted ones stay deleted."}},
          6))
    return;
  screen::set_colour_role(app.screen, screen::Role::kValue);
  store::set_all_update_flags(app);
  std::vector<int> waiting;
  if (!waiting_past_highest(app, waiting)) {
    closing_message(app, {"The entry file could not be read: nothing was recovered."});
    return;
  }
  if (waiting.empty()) {
    closing_message(app, {"No lost entries were found: there is nothing to recover."});
    return;
  }
  recover_entries(app, waiting);
}

}  // namespace

void recover_lost_data(search::Program& app) {
  if (app.file.entry_count == 0 && !look_anyway(app)) return;
  recover(app);
}

void offer_recovery(search::Program& app) {
  std::vector<int> waiting;
  if (!app.file.selected() || !waiting_past_highest(app, waiting) || waiting.empty()) return;
  const int n = static_cast<int>(waiting.size());
  screen::message_and_key(app, {plural(n, " entry", " entries") + " typed in when the",
                                "program stopped " + std::string(n == 1 ? "is" : "are") + " not in",
                                "the file yet.", "Press any key: "});
  recover(app);
}

}  // namespace maint
