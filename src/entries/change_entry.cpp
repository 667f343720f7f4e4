#include "entries/change_entry.h"

#include "entries/program.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/pointer_file.h"
#include "store/records.h"
#include "text/text.h"

namespace entries {
namespace {

constexpr int kKeyFields = 6;

void updating_notice(Program& app, int row, int col) {
  screen::Screen& s = app.screen;
  screen::show_cursor(s, false);
  screen::locate(s, row, col);
  screen::set_colour_role(s, screen::Role::kPleaseWait);
  screen::print(s, "Updating sort and search indexes.");
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::present(app);
}

}  // namespace

DeleteAnswer delete_question(Program& app, store::RecordBuffer& b) {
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

  // The record first, still linked: until the chains pass it by, a walk through it leads on.
  const store::RecordBuffer as_read = b;
  b.status = 0;
  if (store::write_entry(app, st.current_entry, b, true) != 0) {
    b = as_read;
    return DeleteAnswer{false, ""};
  }
  store::VideoFile& f = app.file;
  // What the pointer and available-entries files hold, for memory to go back to where saving
  // them is cancelled.
  const auto slots = f.slots;
  const auto free_list = f.free_list;
  const int count = f.entry_count, highest = f.highest_entry;
  store::set_all_update_flags(app);
  const bool unlinked = store::unlink_entry(app, st.current_entry, as_read) == 0;

  store::give_back_entry_number(f, st.current_entry);
  if (store::save_free_list(app) != 0) {
    // Not kept on the list after all: as with a full list, the highest number stays.
    f.free_list = free_list;
    f.highest_entry = highest;
  }
  if (store::save_counters(app) != 0) {
    f.slots = slots;
    f.entry_count = count;
    f.highest_entry = highest;
  }
  // Only once neither a chain nor a slot names it does it lose its links: the empty header.
  b.field[store::kHeader] = store::empty_header();
  if (unlinked) store::write_header(app, st.current_entry, store::RecordBuffer{});
  store::reopen_set(app);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  return DeleteAnswer{true, key};
}

void write_back(Program& app, const store::RecordBuffer& entry) {
  store::write_entry(app, app.entries.current_entry, entry, false);
  store::reopen_set(app);
}

void save_changed_entry(Program& app, store::RecordBuffer& b) {
  State& st = app.entries;
  std::array<std::string, 7> now{};
  for (int f = 1; f <= kKeyFields; ++f) now[f] = b.field[f] = text::trim_right(b.field[f]);

  std::array<int, 7> flags = store::change_update_flags(st.kept_key_fields, now);
  bool any = false;
  for (int i = 1; i <= kKeyFields; ++i) any = any || flags[i] != 0;
  app.file.update = flags;
  if (!any) {
    write_back(app, b);
    return;
  }
  screen::clear_prompt_rows(app);
  updating_notice(app, 24, 21);

  // The indexes know the entry by its old key fields: unlink with those, link with the new.
  for (int f = 1; f <= kKeyFields; ++f) b.field[f] = st.kept_key_fields[f];
  // Linked again into chains it is still in, it would be there twice: after a failed unlink the
  // change is given up, the slot table going back to what the pointer file holds (as a link
  // leaves it, whatever happens).
  auto on_disk = app.file.slots;
  // While its neighbours are rewritten the entry says "0", as an entry being linked does, so
  // that Recover finds it should the program stop half-way; once out of the chains, the slots
  // it headed are saved before its record changes, so that no slot names it for the old fields
  // after its header holds the links for the new.
  b.status = 0;
  const bool header_written = store::write_header(app, st.current_entry, b) == 0;
  if (!header_written) b.status = 1;  // the disk still says so
  bool unlinked = header_written && store::unlink_entry(app, st.current_entry, b) == 0;
  if (unlinked && app.file.slots != on_disk) unlinked = store::save_counters(app) == 0;
  for (int f = 1; f <= kKeyFields; ++f) b.field[f] = now[f];
  if (unlinked) {
    store::link_entry(app, st.current_entry, b, false);
  } else {
    app.file.slots = on_disk;
  }
  // The buffer says what the disk now says, header included, so that a later write back
  // cannot put the old links back. (A search keeps its own place and needs none of them.)
  b.field[store::kHeader] = store::encode_header(b);
  store::reopen_set(app);
}

}  // namespace entries
