// What a UTF-8 terminal types, from the keyboard to the entry file and out again: the
// characters of code page 437 are stored as its bytes, found as they were typed and exported as
// the UTF-8 they came as.

#include <gtest/gtest.h>

#include "entries/add_entries.h"
#include "maint/maint_testing.h"
#include "search/search_testing.h"
#include "store/file_check_testing.h"

namespace {

using maint_testing::csv_of;

using search_testing::criteria;
using search_testing::Keys;
using search_testing::Searching;
using search_testing::typed_utf8;
using search_testing::operator+;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;

// "Amélie" typed on the form, with a character code page 437 lacks thrown in (it beeps and
// is not stored), and a description line of more; saved, found by a search for "AMÉ" typed in
// small letters, exported as UTF-8.
TEST(TypedText, AnAccentedTitleIsStoredFoundAndExportedAsTyped) {
  Searching s;
  const int beeps = s.p.terminal.beeps;
  s.p.keys(typed_utf8("Amé€lie") + Keys{R, R});
  s.p.keys(typed_utf8("Jeunet, Jean-Pierre") + Keys{Esc, "1", "4", R});
  s.p.keys(typed_utf8("Señor Müller: Straße, ½ £") + Keys{R, R, "N", "M"});
  EXPECT_FALSE(s.p.run(entries::add_entries).script_ended) << s.p.dump();
  EXPECT_EQ(s.p.terminal.beeps - beeps, 1);
  const std::string entries = store_testing::file_bytes(s.p, "FILMS.V");
  EXPECT_EQ(store_testing::field_on_disk(entries, 1, store::kTitle), "Am\x82lie");
  EXPECT_EQ(store_testing::field_on_disk(entries, 1, store::kFirstDescription),
            "Se\xA4or M\x81ller: Stra\xE1"
            "e, \xAB \x9C");
  store_testing::expect_sound(s.p);

  EXPECT_EQ(s.found_by(criteria({{1, typed_utf8("amé") + Keys{R}}})), std::vector<int>{1});
  EXPECT_EQ(s.found_by(criteria({{1, typed_utf8("ame") + Keys{R}}})), std::vector<int>{});
  EXPECT_NE(csv_of(s.p).find("\r\n1,Amélie,,\"Jeunet, Jean-Pierre\","), std::string::npos)
      << csv_of(s.p);
}

}  // namespace
