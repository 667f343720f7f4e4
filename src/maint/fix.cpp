#include "maint/fix.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "entries/mark_entry.h"
#include "maint/fix_check.h"
#include "maint/fix_note.h"
#include "maint/import_note.h"
#include "maint/procedure_screen.h"
#include "maint/record_survey.h"
#include "maint/reload_tables.h"
#include "maint/sync_plan.h"
#include "screen/keyboard_input.h"
#include "screen/progress_pace.h"
#include "search/program.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/index_slots.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/records.h"
#include "store/selected_file.h"
#include "store/stored_values.h"
#include "text/text.h"

namespace maint {
namespace {

struct Plan {
  Survey survey;
  std::vector<int> kept;       // the old numbers of the entries to keep, in order
  std::vector<char> to_blank;  // records to blank before any entry moves
  int damaged = 0;             // records left out
  int repaired = 0;            // records kept whose status byte alone was damaged
  int emptied = 0;             // values the form never stores, given the empty value
  // The note of an import or merge that stopped, kept through the renumbering: the rows it
  // brought in, the one in hand among them once its entry was claimed.
  std::optional<ImportNote> import;
};

bool walked_through(Held h) {
  return h == Held::kInUse || h == Held::kDamagedStatus;
}

// The records in use (or in use but for their status byte) that a chain of an index that is ON
// reaches from the slot table; each walk ends at any other record and after as many steps as
// there are records.
std::vector<char> reached_by_chains(const search::Program& app, const Survey& s) {
  std::vector<char> reached(s.held.size(), 0);
  for (int i = 1; i <= store::kIndexes; ++i) {
    if (app.file.index_on[i] != 1) continue;
    const store::SlotRange region = store::index_region(i);
    int steps = 0;
    for (int slot = region.first; slot <= region.last; ++slot) {
      for (int n = app.file.slots[slot]; n >= 1 && n <= s.records && steps < s.records; ++steps) {
        if (!walked_through(s.held[n])) break;
        reached[n] = 1;
        n = s.next[n][i];
      }
    }
  }
  return reached;
}

bool plan_fix(search::Program& app, Plan& plan) {
  Survey& s = plan.survey;
  if (!survey_records(app, 1, s)) return false;
  const store::VideoFile& f = app.file;
  const std::optional<FixNote> note = fix_note(f);
  if (const std::optional<ImportNote> stopped = import_note(f)) {
    const int in = rows_in(app, *stopped);
    if (in < 0) return false;
    plan.import = ImportNote{stopped->table, in, 0, 0};
  }
  const int in_use = in_use_up_to_highest(app, s);
  // A stopped Fix left only entries to keep outside what it left behind.
  const bool all_entries = note.has_value() || f.highest_entry == 0;
  const std::vector<char> reached = reached_by_chains(app, s);
  plan.to_blank.assign(s.held.size(), 0);
  for (int n = 1; n <= s.records; ++n) {
    const bool left_behind = note && n > note->moved && n <= note->passed;
    const bool listed = store::on_free_list(f, n);
    bool keep = false;
    switch (s.held[n]) {
      case Held::kInUse:
        keep = all_entries || n <= f.highest_entry || reached[n];
        break;
      case Held::kUnlinked:
      case Held::kBlank:
        keep = (note && !listed && s.held[n] == Held::kUnlinked) ||
               store::taken_in(unused_in(app, s, n, in_use));
        break;
      case Held::kDamagedStatus:
        // Whose status byte alone is damaged: an entry in use, when its place says so.
        keep = reached[n] || ((all_entries || n <= f.highest_entry) && !listed);
        if (keep && !left_behind) ++plan.repaired;
        if (keep) break;
        [[fallthrough]];
      case Held::kDamaged:
      case Held::kCutShort:
        if (!left_behind) ++plan.damaged;
        continue;  // written over or blanked once the entries have moved
    }
    if (keep && !left_behind) {
      plan.kept.push_back(n);
    } else if (!s.plain[n]) {
      plan.to_blank[n] = 1;
    }
  }
  return true;
}

bool blank(search::Program& app, Survey& s, int n) {
  if (store::write_new_entry(app, n, store::RecordBuffer{}) != 0) return false;
  s.plain[n] = 1;
  return true;
}

bool save_note(search::Program& app, const FixNote& note) {
  put_fix_note(app.file, note);
  return store::save_free_list(app) == 0;
}

// Deleted entries and copies are blanked, so that from here on every record that holds an
// entry is one to keep; the note says so. Then the indexes start empty.
bool settle(search::Program& app, Plan& plan) {
  store::VideoFile& f = app.file;
  for (int n = 1; n <= plan.survey.records; ++n)
    if (plan.to_blank[n] && !blank(app, plan.survey, n)) return false;
  f.free_list.fill(0);
  if (plan.import) put_import_note(f, *plan.import);
  if (!save_note(app, FixNote{})) return false;
  f.slots.fill(0);
  f.entry_count = 0;
  // Above every record until the end, so that whatever stops the Fix, every entry not yet
  // moved is still part of the file and no addition gives its number out.
  f.highest_entry = plan.survey.records;
  return store::save_counters(app) == 0;
}

bool move_entries(search::Program& app, Plan& plan, SyncPlan& syncs) {
  store::VideoFile& f = app.file;
  const int m = static_cast<int>(plan.kept.size());
  screen::ProgressPace pace(app);
  for (int k = 1; k <= m; ++k) {
    const int d = plan.kept[k - 1];
    if (d != k && !save_note(app, FixNote{k - 1, d - 1})) return false;
    store::RecordBuffer b;
    if (store::read_entry(app, d, b, false) != 0) return false;
    show_transfer_progress(app, d, plan.survey.records, pace);
    plan.emptied += store::empty_odd_values(app.tables, b);
    b.status = 1;
    b.next.fill(0);
    b.prev.fill(0);
    f.entry_count = k;
    if (store::link_entry(app, k, b, false) != 0 || syncs.entry_done() != 0) return false;
  }
  return true;
}

// The records past the new highest number hold copies and damaged bytes: blanked, under the
// note, before the counters drop to the entries moved.
bool finish(search::Program& app, Plan& plan) {
  store::VideoFile& f = app.file;
  Survey& s = plan.survey;
  const int m = static_cast<int>(plan.kept.size());
  if (s.records > m) {
    if (!save_note(app, FixNote{m, s.records})) return false;
    for (int n = m + 1; n <= s.records; ++n)
      if (!s.plain[n] && !blank(app, s, n)) return false;
  }
  f.entry_count = m;
  f.highest_entry = m;
  if (store::save_counters(app) != 0) return false;
  f.free_list.fill(0);
  if (plan.import) put_import_note(f, *plan.import);
  return store::save_free_list(app) == 0;
}

std::string counted(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the user is told once the file is whole again: that it was sound and what was checked,
// or what was mended (`named`: the name file was written whole again).
std::vector<std::string> fixed_lines(const search::Program& app, const Plan& plan, bool was_sound,
                                     bool named) {
  const int entries = static_cast<int>(plan.kept.size());
  const std::string renumbered = "Its " + counted(entries, "entry is", "entries are") +
                                 " numbered from 1 and the indexes are built anew.";
  std::vector<std::string> mended;
  auto tell = [&](int n, const std::string& one, const std::string& many) {
    if (n > 0) mended.push_back(counted(n, one, many));
  };
  tell(plan.damaged, "damaged record was left out.", "damaged records were left out.");
  tell(plan.repaired, "record kept whose status byte was damaged.",
       "records kept whose status bytes were damaged.");
  tell(plan.emptied, "value the entry form never stores was emptied.",
       "values the entry form never stores were emptied.");
  if (named) mended.push_back("The name file was written whole again.");
  if (!mended.empty()) {
    mended.front() = "The file has been fixed.  " + mended.front();
    mended.push_back(renumbered);
    return mended;
  }
  if (!was_sound) return {"The file has been fixed.", renumbered};
  const int on =
      static_cast<int>(std::count(app.file.index_on.begin() + 1, app.file.index_on.end(), 1));
  return {"The file was sound: its " + counted(plan.survey.records, "record", "records") +
              ", its counters, its free-entry list and its",
          counted(on, "index that is ON were", "indexes that are ON were") +
              " checked, and nothing needed mending.",
          renumbered};
}

bool nothing_to_fix(search::Program& app) {
  int records = 0;
  if (!count_records(app, records)) return false;
  const store::VideoFile& f = app.file;
  return records == 0 && f.entry_count == 0 && f.highest_entry == 0 && f.name_file_sound;
}

// A name file that is not whole is written again from what was read of it: a missing title is
// the file's stem, missing flags are ON (the indexes were built for them).
bool mend_name_file(search::Program& app) {
  store::VideoFile& f = app.file;
  if (f.name_file_sound) return false;
  if (text::is_blank(f.title)) f.title = store::entry_stem(f);
  if (store::with_retry(app, "write", store::name_file_path(f),
                        [&] { return store::write_name_file(app); }) != 0)
    return false;
  f.name_file_sound = true;
  return true;
}

}  // namespace

void fix_damaged_file(search::Program& app) {
  if (nothing_to_fix(app)) {
    store::no_entries_message(app);
    return;
  }
  if (!procedure_start(
          app, "PROCEDURE TO FIX A DAMAGED DATA FILE",
          {{3, "Use this option if the file has become unreadable or the indexes are out of"},
           {4, "order."}},
          6))
    return;
  screen::Screen& s = app.screen;
  screen::coloured_write(s, "Please wait ...", 0, 10, 3,
                         screen::role_attribute(s, screen::Role::kOrdinary));
  screen::present(app);
  store::set_all_update_flags(app);

  // A Fix stopped before is not finished until this one ends, however the files look.
  store::CheckReport before;
  const bool checked = check_selected_file(app, before);
  const bool was_sound =
      checked && before.sound() && !fix_note(app.file) && app.file.name_file_sound;
  Plan plan;
  const bool planned = checked && plan_fix(app, plan);
  // The entries get new numbers: marks of the old ones would name other entries.
  if (planned) {
    entries::clear_marks(app);
  }
  SyncPlan syncs(app);
  const bool fixed =
      planned && settle(app, plan) && move_entries(app, plan, syncs) && finish(app, plan);
  syncs.finish();
  if (!fixed) {
    reload_tables(app);
    closing_message(app, {"The file has not been fixed: nothing is lost, but run Fix damaged file",
                          "again to finish the repair."});
    return;
  }
  store::reopen_set(app);
  const bool named = mend_name_file(app);
  closing_message(app, fixed_lines(app, plan, was_sound, named));
}

}  // namespace maint
