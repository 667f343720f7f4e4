#include "maint/recover.h"

#include <algorithm>
#include <string>
#include <vector>

#include "maint/fix.h"
#include "maint/fix_check.h"
#include "maint/fix_note.h"
#include "maint/procedure_screen.h"
#include "maint/record_survey.h"
#include "maint/reload_tables.h"
#include "maint/sync_plan.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "screen/progress_pace.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/pointer_file.h"
#include "store/records.h"
#include "text/text.h"

namespace maint {
namespace {

// What Recover has to do, from the records.
struct Recovery {
  Survey survey;
  std::vector<int> take_in;   // entries to link, in number order
  std::vector<int> deleting;  // deletions to finish
  int in_use = 0;             // records in use at or below the highest entry number
  bool recount = false;       // the entry count is not the number of entries in use
  bool fix_first = false;     // the counters are Fix's to rebuild: nothing is done from them

  bool any() const { return !take_in.empty() || !deleting.empty() || recount; }
};

// False when the user gave up a failed read.
bool plan_recovery(search::Program& app, Recovery& r) {
  Survey& s = r.survey;
  if (!survey_records(app, 1, s)) return false;
  r.in_use = in_use_up_to_highest(app, s);
  for (int n = 1; n <= s.records; ++n) {
    if (s.held[n] != Held::kBlank && s.held[n] != Held::kUnlinked) continue;
    const store::Unused u = unused_in(app, s, n, r.in_use);
    if (store::taken_in(u)) r.take_in.push_back(n);
    if (u == store::Unused::kDeleting) r.deleting.push_back(n);
  }
  r.recount = app.file.entry_count != r.in_use;
  // A count that disagrees, or a pointer file read short, may come of counters that only Fix
  // can rebuild (a highest number cut off, the entry file ending inside a record): counting or
  // linking from them would tell the user what is not so. The checker says whether it is that.
  const bool whole = store::pointer_file_known_whole(app.file);
  if (r.recount || !whole) {
    store::CheckReport report;
    if (!check_selected_file(app, report)) return false;
    if (report.needs(store::Mend::kFix)) {
      r.fix_first = true;
      r.recount = false;
      if (!whole) {
        r.take_in.clear();
        r.deleting.clear();
      }
    }
  }
  return true;
}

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

// Only 1 takes the first form, so none recovered reads "0 entries were".
std::string plural(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + (n == 1 ? one : many);
}

// The lines that end Recover's closing message when the checker still finds faults.
std::vector<std::string> faults_left(search::Program& app) {
  store::CheckReport report;
  if (!check_selected_file(app, report)) return {};
  if (report.sound() && app.file.name_file_sound) return {};
  return {"The file has faults that Recover does not mend: Fix damaged file mends them."};
}

// The deletion of entry d, on the free-entry list already, finished: out of the chains that
// still name it, then its empty header.
bool finish_deletion(search::Program& app, int d) {
  store::RecordBuffer b;
  if (store::read_entry(app, d, b, false) != 0) return false;
  const auto slots = app.file.slots;
  if (store::unlink_entry(app, d, b) != 0 || store::save_counters(app) != 0) {
    app.file.slots = slots;
    return false;
  }
  return store::write_header(app, d, store::RecordBuffer{}) == 0;
}

// Entry n linked under its number: first taken out of whatever its own links name, so that a
// link cut short is done again from the chains as they were before it.
bool take_in(search::Program& app, Recovery& r, int n) {
  store::VideoFile& f = app.file;
  store::RecordBuffer b;
  if (store::read_entry(app, n, b, false) != 0) return false;
  const auto slots = f.slots;
  if (r.survey.linked[n] && store::unlink_entry(app, n, b) != 0) {
    f.slots = slots;
    return false;
  }
  // Counted with this one (the link saves the counters), but never lowered on the way: the
  // count that counts the entries waiting under reused numbers is what tells them, after a stop
  // here, from deleted ones. The end puts it right.
  for (int k = f.highest_entry + 1; k <= std::min(n, r.survey.records); ++k)
    if (r.survey.held[k] == Held::kInUse) ++r.in_use;
  f.highest_entry = std::max(f.highest_entry, n);
  f.entry_count = std::max(f.entry_count, r.in_use + 1);
  b.status = 0;
  if (store::link_entry(app, n, b, false) != 0) return false;
  ++r.in_use;
  r.survey.held[n] = Held::kInUse;
  return true;
}

// What carrying a recovery out came to.
struct Carried {
  bool done = false;
  int recovered = 0;      // entries taken in
  std::string could_not;  // when not done: what could not be done
};

void show_recovered(search::Program& app, int n, screen::ProgressPace& pace) {
  screen::Screen& s = app.screen;
  const std::uint8_t value = screen::role_attribute(s, screen::Role::kValue);
  screen::coloured_write(s, std::string(25, ' '), 0, 10, 1, value);
  screen::coloured_write(s, "Entry" + text::number(n) + " recovered.", 0, 10, 1, value);
  pace.present();
}

Carried carry(search::Program& app, Recovery& r) {
  store::VideoFile& f = app.file;
  Carried c;
  SyncPlan plan(app);
  screen::ProgressPace pace(app);
  // However it ends, what was done is synced.
  auto stop = [&](std::string what) {
    plan.finish();
    c.could_not = std::move(what);
    return c;
  };
  for (int d : r.deleting)
    if (!finish_deletion(app, d))
      return stop("The deletion of entry" + text::number(d) + " could not be finished.");
  for (int n : r.take_in) {
    if (!take_in(app, r, n)) return stop("Entry" + text::number(n) + " could not be recovered.");
    ++c.recovered;
    show_recovered(app, n, pace);
    if (plan.entry_done() != 0) return stop("What was recovered could not be made durable.");
  }
  if (f.entry_count != r.in_use) {
    f.entry_count = r.in_use;
    if (store::save_counters(app) != 0) return stop("The entry count could not be saved.");
  }
  if (plan.finish() != 0) {
    c.could_not = "What was recovered could not be made durable.";
    return c;
  }
  c.done = true;
  return c;
}

void carry_out(search::Program& app, Recovery& r) {
  const Carried c = carry(app, r);
  if (!c.done) {
    reload_tables(app);
    closing_message(app, {c.could_not, plural(c.recovered, " entry was", " entries were") +
                                           " recovered of " + std::to_string(r.take_in.size()) +
                                           ": run Recover lost data again for the rest."});
    return;
  }
  store::reopen_set(app);
  // What was done: entries taken in, else a deletion finished, else the count put right.
  std::vector<std::string> lines = {
      !r.take_in.empty()    ? "All entries have been properly entered."
      : !r.deleting.empty() ? "The deletion that was stopped has been finished."
                            : "The entry count has been put right:" + text::number(r.in_use) +
                                  (r.in_use == 1 ? " entry is" : " entries are") + " in use."};
  for (std::string& line : faults_left(app)) lines.push_back(std::move(line));
  closing_message(app, lines);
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
  if (fix_note(app.file)) {
    closing_message(app, {"Fix damaged file was stopped before it ended: run it again to finish "
                          "the repair."});
    return;
  }
  Recovery r;
  if (!plan_recovery(app, r)) {
    reload_tables(app);
    closing_message(app, {"The entry file could not be read: nothing was recovered."});
    return;
  }
  if (r.any()) {
    carry_out(app, r);
    return;
  }
  std::vector<std::string> faults = faults_left(app);
  if (faults.empty()) {
    closing_message(app, {"No lost entries were found: there is nothing to recover."});
  } else {
    closing_message(app, {"No lost entries were found, but the file has faults: Fix damaged file",
                          "mends them."});
  }
}

}  // namespace

Recovered recover_what_waits(search::Program& app) {
  Recovered out;
  store::set_all_update_flags(app);
  Recovery r;
  if (fix_note(app.file) || !plan_recovery(app, r)) {
    out.could_not = fix_note(app.file) ? "a Fix damaged file that was stopped waits to be finished"
                                       : "the entry file could not be read";
    return out;
  }
  out.waiting = static_cast<int>(r.take_in.size());
  out.deletions = static_cast<int>(r.deleting.size());
  out.recounted = r.recount;
  if (!r.any()) {
    out.done = true;
    return out;
  }
  const Carried c = carry(app, r);
  out.done = c.done;
  out.taken_in = c.recovered;
  out.could_not = c.could_not;
  if (!c.done) reload_tables(app);
  return out;
}

void recover_lost_data(search::Program& app) {
  // A count read from a pointer file cut short says nothing of the entries there.
  if (app.file.entry_count == 0 && store::pointer_file_known_whole(app.file) && !look_anyway(app))
    return;
  recover(app);
}

void offer_recovery(search::Program& app) {
  if (!app.file.selected()) return;
  if (!app.file.name_file_sound)
    screen::message_and_key(
        app, {"The name file is not", "whole: Fix damaged", "file mends it.", "Press any key: "});
  if (fix_note(app.file)) {
    screen::message_and_key(
        app,
        {"Fix damaged file was", "stopped before it ended:", "it goes on now.", "Press any key: "});
    fix_damaged_file(app);
    return;
  }
  Recovery r;
  if (!plan_recovery(app, r)) return;
  if (r.fix_first)
    screen::message_and_key(
        app, {"The file has faults", "that Fix damaged file", "mends.", "Press any key: "});
  if (!r.any()) return;
  const int n = static_cast<int>(r.take_in.size());
  if (n > 0) {
    screen::message_and_key(
        app, {plural(n, " entry", " entries") + " written when the",
              "program stopped " + std::string(n == 1 ? "is" : "are") + " not in", "the file yet.",
              "Press any key: "});
  } else if (!r.deleting.empty()) {
    screen::message_and_key(
        app, {"The program stopped", "before a deletion was", "finished.", "Press any key: "});
  } else {
    const int count = app.file.entry_count;
    screen::message_and_key(
        app, {"This file counts" + text::number(count),
              std::string(count == 1 ? "entry" : "entries") + " but" + text::number(r.in_use) +
                  (r.in_use == 1 ? " is" : " are") + " in use.",
              "Press any key: "});
  }
  recover(app);
}

}  // namespace maint
