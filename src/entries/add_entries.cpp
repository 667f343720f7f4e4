#include "entries/add_entries.h"

#include <algorithm>
#include <vector>

#include "entries/entry_form.h"
#include "entries/line_rules.h"
#include "entries/mark_entry.h"
#include "entries/program.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/status.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace entries {
namespace {

void failed_addition(Program& app, int status) {
  screen::Screen& s = app.screen;
  screen::beep(app);
  std::uint8_t attr = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::coloured_write(s, "Couldn't add the last entry.", 0, 1, 1, attr);
  screen::coloured_write(s,
                         status == status::kWriteProtected ? "The disk is write protected."
                                                           : "Drive not ready or disk is full.",
                         0, 3, 1, attr);
  // Until a key, so that a failed addition is not taken for one that went in.
  screen::press_key_prompt(app, 6);
}

// Takes the cancelled or failed entry's number off the batch and links the rest.
void drop_last_and_link(Program& app) {
  app.entries.batch.pop_back();
  if (!app.entries.batch.empty()) link_batch(app);
}

enum class Choice { kMainMenu, kAddAnother };

Choice choice_prompt(Program& app) {
  screen::Screen& s = app.screen;
  for (;;) {
    screen::clear_prompt_rows(app);
    screen::coloured_write(s, "(P)rint, Mar(K) for batch printing,", 0, 24, 21,
                           screen::set_colour_role(s, screen::Role::kOrdinary));
    for (;;) {
      screen::locate(s, 25, 21);
      screen::print(s, "(A)dd new entry, (M)ain Menu: ");
      std::string key = screen::read_key(app);
      if (key == "M") return Choice::kMainMenu;
      if (key == "A") return Choice::kAddAnother;
      if (key == "K") {
        app.entries.current_entry = app.entries.number_being_added;
        mark_entry(app);
        break;
      }
      if (key == "P") {
        // The new entry, still in record buffer 1; its list line is laid out as by title.
        if (app.upward.print_entry) {
          app.upward.print_entry(app.current, store::kTitle);
        } else {
          screen::beep(app);
        }
        break;
      }
    }
  }
}

// The highest number given to an addition of the batch, which the counters do not count yet.
int highest_in_batch(const State& st) {
  int highest = 0;
  for (int n : st.batch) highest = std::max(highest, n);
  return highest;
}

// Reads entry n back and links it; false when either was cancelled.
bool link_one(Program& app, int n) {
  screen::Screen& s = app.screen;
  if (store::read_entry(app, n, app.current) != 0) return false;
  screen::locate(s, 5, 1);
  // The number as cursor output writes it: one blank before and one after.
  screen::print_line(
      s, "Adding entry number " + text::number(n) + "  -- " +
             text::fit(app.current.field[store::kTitle], store::field_length(store::kTitle)));
  screen::present(app);
  return store::link_entry(app, n, app.current, false) == 0;
}

}  // namespace

int start_addition(Program& app) {
  State& st = app.entries;
  int n = store::next_entry_number(app, st.free_position, highest_in_batch(st));
  if (n != 0) st.batch.push_back(n);
  return n;
}

int write_addition(Program& app, const store::RecordBuffer& entry) {
  State& st = app.entries;
  store::set_all_update_flags(app);
  store::Claim claim;
  int status = st.free_position > 0 ? store::claim_reused_number(app, st.free_position, claim) : 0;
  if (status == 0) {
    status = store::write_new_entry(app, st.batch.back(), entry);
    if (status != 0 && claim.number != 0) store::release_claim(app, claim, st.free_position);
  }
  return status;
}

void link_batch(Program& app) {
  screen::Screen& s = app.screen;
  State& st = app.entries;
  store::VideoFile& f = app.file;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::show_cursor(s, false);
  screen::set_colour_role(s, screen::Role::kPleaseWait);
  screen::print(s, "Updating sort and search indexes.");
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::print_line(s);
  store::set_all_update_flags(app);
  // The numbers reused from the free-entry list lead the batch; they were counted when they
  // were claimed.
  const int top = f.free_list[1];
  const int claimed = top > 0 ? top - std::max(st.free_position, 1) : 0;
  bool counters_behind = false;
  // Taken out of the batch first: should the program be stopped while they are linked, none of
  // them is linked a second time on the way out.
  const std::vector<int> batch = std::move(st.batch);
  st.batch.clear();
  for (int j = 0; j < static_cast<int>(batch.size()); ++j) {
    // Counted as it is linked, so that the pointer file saved with each link counts no entry
    // still waiting past the highest number, where Recover finds them. One that cannot be
    // linked stays counted, in no index, for Fix.
    if (j >= claimed) store::count_new_entry(f, batch[j]);
    counters_behind = !link_one(app, batch[j]);
  }
  f.free_list[1] = st.free_position;
  store::save_free_list(app);
  // Each link saves the counters; after one that did not get through, the pointer file would
  // still lack the entry that stays counted.
  if (counters_behind) store::save_counters(app);
  store::reopen_set(app);
}

namespace {

// The add loop itself; `written` says whether the last entry of the batch is on the disk.
void add_loop(Program& app, bool& written) {
  State& st = app.entries;
  for (;;) {
    written = false;
    int n = start_addition(app);
    if (n == 0) {
      // Every entry number is in use, or the entry file cannot be read: nothing more to add to.
      if (!st.batch.empty()) link_batch(app);
      return;
    }
    st.number_being_added = n;

    for (int field = 1; field <= store::kHotList; ++field) app.current.field[field].clear();
    form_screen(app, FormMode::kAdd);
    screen::editing_help_line(app, screen::EditingHelp::kCancelOnly);
    if (screen::numbered_line_editor(
            app, screen::EditorStart::kWalkAllLines, store::kTitle, store::kLastDescription,
            entry_form_lines(app, {FormMode::kAdd, app.current})) == keys::kCtrlC) {
      screen::set_colour_role(app.screen, screen::Role::kOrdinary);
      screen::clear_screen(app.screen);
      drop_last_and_link(app);
      return;
    }

    screen::clear_prompt_rows(app);
    screen::locate(app.screen, 24, 26);
    app.current.field[store::kHotList] = std::string(1, screen::yes_no(app, "Add to Hot List"));

    if (int status = write_addition(app, app.current); status != 0) {
      failed_addition(app, status);
      drop_last_and_link(app);
      return;
    }
    written = true;
    // Without its files the video file is given up; the batch waits on the disk for Recover.
    if (st.batch.size() % 5 == 0 && store::reopen_set(app) != 0) return;

    if (choice_prompt(app) == Choice::kMainMenu) {
      link_batch(app);
      return;
    }
    if (static_cast<int>(st.batch.size()) >= kBatchSize) link_batch(app);
  }
}

}  // namespace

void add_entries(Program& app) {
  State& st = app.entries;
  st.batch.clear();
  st.free_position = app.file.free_list[1];
  bool written = false;
  try {
    add_loop(app, written);
  } catch (const platform::Terminated&) {
    // Closed terminal or SIGTERM: the entries typed so far go into the indexes, as leaving the
    // loop would put them, before the program ends.
    if (!written && !st.batch.empty()) st.batch.pop_back();
    if (!st.batch.empty() && app.file.selected()) link_batch(app);
    throw;
  }
}

}  // namespace entries
