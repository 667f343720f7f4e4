#include "search/walk.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/status.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/criteria_match.h"
#include "search/found_list.h"
#include "search/keyword_rules.h"
#include "search/program.h"
#include "search/star_search.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/read_ahead.h"
#include "store/record_view.h"

namespace search {
namespace {

using store::RecordView;

constexpr int kPresentEveryMs = 40;
constexpr int kCandidatesPerClockLook = 128;
constexpr long kDayMs = 24L * 60 * 60 * 1000;

bool index_walk(const Walk& w) {
  return w.order >= 1 && w.order <= store::kIndexes;
}

// A star search that looks everywhere may come after a walk of the lead's index: what that
// walk found is not found again.
bool second_look(const State& st) {
  return st.kind_tag == "STARMM" || st.kind_tag == "STARFF";
}

long clock_ms(platform::Clock& clock) {
  platform::DateTime t = clock.now();
  return ((t.hour * 60L + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

// Shows the screen while the walk runs, when the last time lies a few tens of milliseconds
// back: at the start of a walk, and when it goes on after the user looked at a match, the
// searching lines come up at once; a walk that goes on by itself (a page of the List view
// being filled) shows nothing new for every match.
class Pace {
 public:
  explicit Pace(Program& app) : app_(app), shown_at_(app.search.walk.shown_at) { look(); }
  ~Pace() { app_.search.walk.shown_at = shown_at_; }
  void step() {
    if (++steps_ % kCandidatesPerClockLook == 0) look();
  }

 private:
  void look() {
    long now = clock_ms(app_.clock);
    long elapsed = (now - shown_at_ + kDayMs) % kDayMs;  // the clock may pass midnight
    if (shown_at_ >= 0 && elapsed < kPresentEveryMs) return;
    screen::present(app_);
    shown_at_ = now;
  }

  Program& app_;
  long shown_at_;
  long steps_ = 0;
};

void searching_lines(Program& app) {
  screen::Screen& s = app.screen;
  screen::clear_prompt_rows(app);
  screen::show_cursor(s, false);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::locate(s, 24, 25);
  screen::print(s, "Searching in " + app.tables.order_names[app.search.walk.order] + " order.");
  screen::locate(s, 25, 25);
  screen::print(s, "Press <Esc> to cancel search.");
}

// A damaged record or chain: the user is told as for a damaged record, and the walk ends as
// after any entry it could not read.
WalkEnd damaged(Program& app) {
  store::error_window(app, status::kDamagedRecord, "read", store::entry_file_path(app.file));
  app.search.walk.at_end = true;
  return WalkEnd::kReadError;
}

enum class Step { kOn, kEnd, kDamaged };

// Next candidate: the next link of the one read last, else the first entry of the next slot
// of the range that holds one; in entry-number order the next number.
Step next_candidate(Program& app) {
  Walk& w = app.search.walk;
  if (!index_walk(w)) {
    if (++w.candidate > app.file.highest_entry) return Step::kEnd;
    w.candidate_read = false;
    return Step::kOn;
  }
  int n = w.next;
  while (n == 0) {
    if (w.current_slot >= w.last_slot) return Step::kEnd;
    n = app.file.slots[++w.current_slot];
  }
  if (!store::is_entry_number(n)) return Step::kDamaged;
  w.candidate = n;
  w.candidate_read = false;
  return Step::kOn;
}

// Whether the walk may look at entry n now: once in a walk, twice for an entry relinked
// meanwhile. A third time the chain has come back to it.
Step pass(Walk& w, int n, bool& again) {
  again = w.passed[n];
  if (again) {
    if (!w.relinked[n]) return Step::kDamaged;
    w.relinked[n] = false;
  }
  w.passed[n] = true;
  return Step::kOn;
}

// How many candidates ahead along its chains the walk has their bytes fetched: a walk in index
// order jumps about the entry file, and waiting for each record in turn would cost more than
// reading the file.
constexpr int kLookAhead = 8;

// One step of the look ahead along the noted links and the slots; false at the end of the
// range or where nothing is noted.
bool step_ahead(const Program& app, Walk& w) {
  int n = w.ahead_steps == 0 ? w.next : store::noted_next(app, w.ahead);
  if (n < 0) return false;
  while (n == 0) {
    if (w.ahead_slot >= w.last_slot) return false;
    n = app.file.slots[++w.ahead_slot];
  }
  w.ahead = n;
  ++w.ahead_steps;
  store::fetch_ahead(app, n, w.fields);
  return true;
}

// Keeps the look ahead kLookAhead candidates in front of the one just read.
void look_ahead(const Program& app, Walk& w) {
  if (w.ahead_steps > 0) --w.ahead_steps;
  if (w.ahead_steps == 0 || w.ahead_slot < w.current_slot) {
    w.ahead_steps = 0;
    w.ahead_slot = w.current_slot;
  }
  while (w.ahead_steps < kLookAhead)
    if (!step_ahead(app, w)) {
      w.ahead_steps = 0;
      return;
    }
}

bool candidate_matches(Program& app, const RecordView& r) {
  State& st = app.search;
  // A walk in entry-number order without a test of its own takes every entry in use.
  if (!index_walk(st.walk) && st.kind_tag.empty()) return true;
  if (keyword_tag(st.kind_tag)) return keyword_test(app.tables, st.criteria, st.keywords, r);
  return fields_match(st.criteria, r);
}

// The walk reached the end of its order, or passed its criterion: it is over, unless a star
// search goes on to look at every entry.
bool ended(Program& app) {
  if (second_pass(app)) {
    if (!app.search.walk.quiet) searching_lines(app);
    return false;
  }
  app.search.walk.at_end = true;
  return true;
}

WalkStop take_match(Program& app, const RecordView& r) {
  Walk& w = app.search.walk;
  WalkStop match{WalkEnd::kMatch, {}};
  store::split_record(r.bytes, match.entry);
  add_found_item(app.tables, app.search, w.candidate, index_walk(w) ? w.current_slot : 0,
                 match.entry);
  return match;
}

WalkStop stop(WalkEnd end) {
  return {end, {}};
}

void start(Program& app, int order) {
  Walk& w = app.search.walk;
  w = Walk{};
  w.order = order;
  w.candidate_read = true;  // so that the first step finds the first candidate
  w.passed.assign(store::kHighestEntryNumber + 1, false);
  w.relinked.assign(store::kHighestEntryNumber + 1, false);
  store::start_read_ahead(app, order);
}

}  // namespace

void start_index_walk(Program& app, int order, store::SlotRange slots) {
  start(app, order);
  Walk& w = app.search.walk;
  const store::SlotRange region = store::index_region(order);
  w.current_slot = std::clamp(slots.first, region.first, region.last) - 1;
  w.last_slot = std::clamp(slots.last, region.first, region.last);
}

void start_number_walk(Program& app, int first) {
  start(app, 0);
  app.search.walk.candidate = std::max(first, 1) - 1;
}

void entry_left_its_place(Program& app, int n,
                          const std::array<int, store::kIndexes + 1>& next_before) {
  Walk& w = app.search.walk;
  if (!index_walk(w) || !store::is_entry_number(n)) return;
  w.relinked[n] = true;
  w.ahead_steps = 0;
  const int after = next_before[w.order];
  if (w.candidate_read && w.next == n) {
    w.next = after;
  } else if (!w.candidate_read && w.candidate == n) {
    // The walk was about to look at it: it looks at what followed it instead.
    w.next = after;
    w.candidate_read = true;
  }
}

WalkStop walk_on(Program& app) {
  State& st = app.search;
  Walk& w = st.walk;
  if (!w.quiet) searching_lines(app);
  Pace pace(app);
  for (;;) {
    if (w.at_end) return stop(WalkEnd::kEnd);
    if (w.candidate_read) {
      Step step = next_candidate(app);
      if (step == Step::kDamaged) return stop(damaged(app));
      if (step == Step::kEnd) {
        if (ended(app)) return stop(WalkEnd::kEnd);
        continue;
      }
    }
    pace.step();
    if (app.keyboard.read_key(0) == keys::kEsc) {
      screen::clear_prompt_rows(app);
      return stop(WalkEnd::kEscape);
    }
    std::string_view bytes;
    if (store::entry_bytes(app, w.candidate, bytes) != 0) return stop(WalkEnd::kReadError);
    ++w.candidates;
    const RecordView r{bytes};
    if (!r.is_entry()) return stop(damaged(app));
    bool again = false;
    if (index_walk(w) && pass(w, w.candidate, again) == Step::kDamaged) return stop(damaged(app));
    if (index_walk(w)) w.next = r.next(w.order);
    w.candidate_read = true;
    if (index_walk(w)) look_ahead(app, w);
    if (r.deleted() || again || (second_look(st) && found_before(st, w.candidate))) continue;
    if (index_walk(w) && !keyword_tag(st.kind_tag) && passed_criterion(st.criteria, w.order, r)) {
      if (ended(app)) return stop(WalkEnd::kEnd);
      continue;
    }
    if (!candidate_matches(app, r)) continue;
    return take_match(app, r);
  }
}

}  // namespace search
