#pragma once
// The search's part of the shared state: the kind of search and its criteria, where the walk
// through the entries stands, the found list and the flags of the views. One search at a time;
// every new search starts it afresh.

#include <array>
#include <string>
#include <vector>

#include "entries/criteria_ranges.h"
#include "store/record_buffer.h"

namespace search {

inline constexpr int kFoundListSize = 500;
inline constexpr int kDroppedWhenFull = 100;  // the oldest items give way to the 501st
inline constexpr int kLinesPerPage = 18;
inline constexpr int kSelectLines = 6;  // free-form lines 1..6 select, 7..12 reject
inline constexpr int kKeywordLines = 12;

// The SEARCH menu's items, in menu order.
enum class Kind { kByFields = 1, kStar, kFreeForm, kIndex, kByNumber };
enum class View { kEntry, kList };

struct FoundItem {
  int entry = 0;
  int slot = 0;      // the slot whose chain the entry was found in
  char stars = ' ';  // the Star Rating field
  std::string line;  // the list line, 76 characters
};

// What a search by fields takes from the form.
struct Criteria {
  std::array<std::string, store::kLastDescription + 1> text;  // fields 1..22 in upper case
  // The same as the form holds them, a range with both its values, for the printout.
  std::array<std::string, store::kLastDescription + 1> typed;
  std::string title;  // the Title criterion without its article
  entries::Range year, rated, star_rating, minutes, last_seen;
  bool never_seen = false;  // only entries with no Last Seen date
  bool hot_list = false;    // only entries on the Hot List
};

// The free-form criteria: the twelve lines as typed (in upper case), and what the keyword rules
// take from them, prepared once per search.
struct Keywords {
  std::array<std::string, kKeywordLines + 1> lines;  // 1..12
  bool any_select = false;                           // some Select line holds more than blanks
  std::vector<std::vector<std::string>> select;      // the terms of each Select line to try
  std::vector<std::string> reject;                   // the Reject lines that hold more than blanks
  std::string entry_text;  // the candidate's entry text, one buffer for the whole walk
};

// Where the walk stands. It lives here, never in a record buffer, so that the entry on view
// and the walk can part: going back, editing or deleting never moves the walk.
struct Walk {
  int order = 0;  // 0 entry-number order, 1..6 an index
  int current_slot = 0;
  int last_slot = 0;
  int candidate = 0;            // the entry the walk looks at, 0 when there is none
  bool candidate_read = false;  // read and tested: the walk goes on from its next link
  int next = 0;                 // the candidate's next link in the walked index, as read
  bool at_end = false;
  long candidates = 0;  // candidates read so far
  // Where the look ahead along the chains stands: an entry some candidates ahead, its slot,
  // and how many candidates ahead it is (0: to be started from the candidate).
  int ahead = 0;
  int ahead_slot = 0;
  int ahead_steps = 0;
  unsigned fields = ~0u;           // the fields the candidate test looks at, to be fetched ahead
  long shown_at = -1;              // the time of day (ms) the walk last showed the screen; -1 never
  bool quiet = false;              // a print run shows its own lines instead of the searching lines
  bool listing_on_screen = false;  // and lists its matches on this screen, to be left standing
  // Entries the walk has passed, so that a chain that comes back to one ends the walk; an
  // entry relinked while the walk was paused may be passed once more.
  std::vector<bool> passed;
  std::vector<bool> relinked;
};

struct State {
  Kind kind = Kind::kByFields;
  std::string kind_tag;  // selects the candidate test: empty for the criteria by fields
  View view = View::kEntry;
  Criteria criteria;
  Keywords keywords;
  Walk walk;
  std::vector<FoundItem> found;  // at most 500, item 1 first
  // Every entry found in this search, also those the found list has dropped: a walk that
  // looks at the entries a second time finds none of them again.
  std::vector<bool> found_before;
  // The field whose list layout the found items' lines have, and so their column heading, on
  // the screen and on paper; 0 until the first item is found.
  int list_field = 0;
  int cursor = 0;      // the found item on view, 1..found.size()
  int first_line = 1;  // the first found item on the List view's page
  bool complete = false;
  bool sorted = false;
  bool record_changed = false;
  bool keep_searching = false;
  bool entry_on_screen = false;  // the Entry view shows the entry at the cursor
  // The screen is no longer the menu screen the search was chosen on (the criteria were asked
  // again, or the index search cleared it): the INDEX menu is to draw it anew.
  bool menu_screen_gone = false;
};

}  // namespace search
