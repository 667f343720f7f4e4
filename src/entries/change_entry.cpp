#include "entries/change_entry.h"

#include "app/app.h"
#include "app/mode_letters.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/pointer_file.h"
#include "text/text.h"

namespace entries {
namespace {

constexpr int kKeyFields = 6;

void updating_notice(App& app, int row, int col) {
  screen::Screen& s = app.screen;
  screen::show_cursor(s, false);
  screen::locate(s, row, col);
  screen::set_colour_role(s, screen::Role::kPleaseWait);
  screen::print(s, "Updating sort and search indexes.");
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::present(app);
}

}  // namespace

DeleteAnswer delete_question(App& app) {
  screen::Screen& s = app.screen;
  State& st = app.entries;
  screen::clear_prompt_rows(app);
  screen::locate(s, 24, 21);
  screen::print(s, "Type 'D' to delete entry,");
  screen::locate(s, 25, 21);
  screen::print(s, "any other character to keep it: ");
  std::string key = screen::read_key(app);
  if (key != "D") return DeleteAnswer{false, key};

  screen::clear_prompt_rows(app);
  screen::set_colour_role(s, screen::Role::kPleaseWait);
  screen::locate(s, 24, 17);
  screen::print(s, "Entry" + text::number(st.current_entry) + " deleted.  ");
  updating_notice(app, 24, s.cursor_col);

  store::RecordBuffer& b = app.current;
  store::RecordBuffer as_read = b;
  b.field[store::kHeader] = store::empty_header();
  if (store::write_entry(app, st.current_entry, b, false) != 0) {
    b = as_read;
    return DeleteAnswer{false, ""};
  }
  b.status = 0;
  // The unlink follows the links the entry had when it was read.
  b.next = as_read.next;
  b.prev = as_read.prev;
  store::set_all_update_flags(app);
  store::unlink_entry(app, st.current_entry, b);

  store::give_back_entry_number(app.file, st.current_entry);
  store::save_free_list(app);
  store::save_counters(app);
  store::reopen_set(app);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  return DeleteAnswer{true, key};
}

void write_back(App& app) {
  store::write_entry(app, app.entries.current_entry, app.current, false);
  store::reopen_set(app);
}

void save_changed_entry(App& app) {
  State& st = app.entries;
  store::RecordBuffer& b = app.current;
  app.shell.mode_letter = mode::kEdited;
  std::array<std::string, 7> now{};
  for (int f = 1; f <= kKeyFields; ++f) now[f] = b.field[f] = text::trim_right(b.field[f]);

  std::array<int, 7> flags = store::change_update_flags(st.kept_key_fields, now);
  bool any = false;
  for (int i = 1; i <= kKeyFields; ++i) any = any || flags[i] != 0;
  app.file.update = flags;
  if (!any) {
    write_back(app);
    return;
  }
  screen::clear_prompt_rows(app);
  updating_notice(app, 24, 21);

  // The indexes know the entry by its old key fields: unlink with those, link with the new.
  for (int f = 1; f <= kKeyFields; ++f) b.field[f] = st.kept_key_fields[f];
  store::unlink_entry(app, st.current_entry, b);
  for (int f = 1; f <= kKeyFields; ++f) b.field[f] = now[f];
  store::link_entry(app, st.current_entry, b, false);
  // The buffer says what the disk now says, header included, so that a later write back
  // cannot put the old links back. (A search keeps its own place and needs none of them.)
  b.field[store::kHeader] = store::encode_header(b);
  store::reopen_set(app);
}

}  // namespace entries
