#pragma once
// Test support for the print run: a video file of a few films with the default printer settings
// and a fixed date, the key scripts that answer the printing environment, the printer setup
// screen and the begin-printing prompt, and runs of the Print menu's choices.

#include <string>
#include <vector>

#include "print/print_testing.h"
#include "print/printer_settings.h"
#include "print_run/print_choices.h"
#include "search/search_testing.h"

namespace print_run_testing {

using search_testing::Keys;
using search_testing::operator+;

// Output to the printer in format 1..5: the setup screen left as it is, printing begun.
inline Keys to_printer(int format) {
  Keys k{"P"};
  for (int i = 1; i < format; ++i) k.push_back(keys::kDown);
  return k + Keys{keys::kReturn, keys::kEsc, keys::kReturn, keys::kReturn};
}
// Output to the screen in format 1 or 5.
inline Keys to_screen(int format) {
  return format == 1 ? Keys{"S", keys::kReturn, keys::kReturn}
                     : Keys{"S", keys::kUp, keys::kReturn, keys::kReturn};
}

// Setting n as the setup screen leaves it: text and working value.
inline void set(search::Program& app, int n, const std::string& text) {
  app.print.settings.text[n] = text;
  print::apply_setting(app.print.settings, n);
}

// True when some frame of the run had the text on some row.
struct PrintRunProgram : search_testing::Searching {
  explicit PrintRunProgram(const std::array<int, 7>& index_on = store_testing::kAllIndexesOn)
      : Searching(index_on) {
    print_testing::set_print_defaults(p.app, p.clock);
  }

  // Four films; JAWS, DUEL and HOOK by the same director.
  void add_films() {
    add({"JAWS", "1975", "SPIELBERG, STEVEN", "4", "SCHEIDER, ROY", "", {{9, "4"}}});
    add({"ALIEN", "1979", "SCOTT, RIDLEY", "9", "", "WEAVER, SIGOURNEY", {{9, "9"}}});
    add({"DUEL", "1971", "SPIELBERG, STEVEN", "9", "WEAVER, DENNIS", "", {{9, "2"}}});
    add({"HOOK", "1991", "SPIELBERG, STEVEN", "1", "HOFFMAN, DUSTIN", "", {{9, "3"}}});
  }

  // A choice of the Print menu, as the menu starts it.
  HeadlessRun choice(void (*action)(search::Program&), const Keys& keys) {
    return p.run(
        [action](search::Program& app) {
          print_run::start_choice(app);
          action(app);
        },
        keys);
  }
  // Print by index `order` with the search of Search-from-Print item 1..3.
  HeadlessRun by_index(int order, int item, const Keys& keys) {
    return p.run(
        [order, item](search::Program& app) {
          print_run::start_choice(app);
          if (print_run::can_print_by_index(app, order))
            print_run::print_by_index(app, order, item);
        },
        keys);
  }

  // Esc typed while the printer has printed `count` times the text.
  void esc_after_printing(const std::string& text, int count) {
    p.printer.on_write = [this, text, count, typed = false](const std::string& bytes) mutable {
      if (!typed && print_testing::occurrences(bytes, text) >= count) {
        typed = true;
        p.keyboard.type_ahead(keys::kEsc);
      }
    };
  }

  std::vector<std::string> lines() const { return print_testing::printed_lines(p.printer.bytes()); }
  // The printed lines that are not blank.
  std::vector<std::string> text_lines() const {
    std::vector<std::string> t;
    for (const std::string& l : lines())
      if (l.find_first_not_of(' ') != std::string::npos) t.push_back(l);
    return t;
  }
};

}  // namespace print_run_testing
