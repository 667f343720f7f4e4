#include "maint/csv_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "maint/fix.h"
#include "maint/import_note.h"
#include "maint/maint_testing.h"
#include "maint/recover.h"
#include "maint/sync_plan.h"
#include "platform/faulty_files.h"
#include "search/program.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
#include "store/record_layout.h"
#include "store/records.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using maint_testing::csv_of;
using store_testing::field_on_disk;

// A new video file FILMS, selected, and what an import into it tells.
struct Importing {
  Importing() { store_testing::create_video_file(p); }

  maint::ImportReport import(std::string_view csv, const maint::ImportOptions& options = {}) {
    std::ostringstream err;
    selected = false;
    maint::ImportReport r = maint::import_csv(
        p.app, csv, err,
        [this](search::Program&) {
          selected = true;
          return true;
        },
        options);
    told = err.str();
    return r;
  }
  std::string entry_file() const { return store_testing::file_bytes(p, "FILMS.V"); }
  std::string field(int n, int f) const { return field_on_disk(entry_file(), n, f); }

  TestProgram p;
  std::string told;
  bool selected = false;
};

TEST(CsvImport, ColumnsInAnyOrderAndMissingOnesEmpty) {
  Importing im;
  maint::ImportReport r = im.import(
      "Hot List,Last Seen,Category,Title,Rated,Video\r\n"
      "true,1999-12-31,western,Rio Bravo,PG13,yes\r\n"
      "false,2005-01-01,Sci-Fi,Alien,,\r\n");
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.refused, 0);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(im.told, "");
  struct Want {
    int field;
    std::string first, second;
  };
  for (const Want& w : {Want{store::kTitle, "Rio Bravo", "Alien"}, Want{store::kCategory, "A", "8"},
                        Want{store::kRated, "3", ""}, Want{store::kVideo, "Y", ""},
                        Want{store::kLastSeen, "12/31/99", "01/01/05"},
                        Want{store::kHotList, "Y", "N"}, Want{store::kYear, "", ""},
                        Want{store::kDirector, "", ""}, Want{store::kFirstDescription, "", ""}}) {
    EXPECT_EQ(im.field(1, w.field), w.first) << "field " << w.field;
    EXPECT_EQ(im.field(2, w.field), w.second) << "field " << w.field;
  }
  EXPECT_EQ(im.p.app.file.entry_count, 2);
  store_testing::expect_sound(im.p);
}

TEST(CsvImport, QuotedCommasAndLineBreaksAndCodePageCharacters) {
  Importing im;
  maint::ImportReport r = im.import(
      "Title,Director,Description,Male Lead\n"
      "\"Am\xC3\xA9lie\",\"Jeunet, Jean-Pierre\",\"One, two\r\n\r\nfour "
      "\xC2\xBD\n\n\",Kassovitz\n");
  EXPECT_EQ(r.imported, 1);
  EXPECT_EQ(im.told, "");
  EXPECT_EQ(im.field(1, store::kTitle), "Am\x82lie");
  EXPECT_EQ(im.field(1, store::kDirector), "Jeunet, Jean-Pierre");
  EXPECT_EQ(im.field(1, store::kMaleLead), "Kassovitz");
  EXPECT_EQ(im.field(1, store::kFirstDescription), "One, two");
  EXPECT_EQ(im.field(1, store::kFirstDescription + 1), "");
  EXPECT_EQ(im.field(1, store::kFirstDescription + 2), "four \xAB");
  EXPECT_EQ(im.field(1, store::kFirstDescription + 3), "");
  store_testing::expect_sound(im.p);
}

// Each refused value is told with its line and column, and its row is skipped whole; the rows
// around it go in. A strict import refuses as well the values that would be made to fit: a
// character code page 437 lacks, text longer than its field, a tenth description line.
TEST(CsvImport, RefusedValuesSkipTheirRows) {
  const std::string long_title(38, 'T');
  const std::string csv =
      "Title,Star Rating,Minutes,Category,Video,Last Seen,Year,Description\n"
      "Good One,5,90,Drama,no,1980-01-01,1950,\n"  // line 2
      " 1984,,,,,,,\n"                             // 3
      ",,,,,,,\n"                                  // 4
      "Alien,6,0,,,,,\n"                           // 5
      "Alien,,,Musicals,maybe,,,\n"                // 6
      "Alien,,,,,1999-02-30,,\n"                   // 7
      "Alien,,,,,1979-12-31,19999,\n"              // 8
      "Alien,,,,,12/31/99,,\n"                     // 9
      "\"Say \"\"hi\"\"\",,,,,,,\n"                // 10
      "Caf\xC3\xA9 \xE2\x80\xA6,,,,,,,\n"          // 11
      "Bad\xFF,,,,,,,\n"                           // 12
      + long_title +
      ",,,,,,,\n"                                        // 13
      "Alien,,,,,,,\"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\"\n"  // 14
      "Alien,,,\n"                                       // 24
      "Last One,,,,,,,\n";                               // 25
  const std::string first =
      std::string(
          "line 3, column 1 (Title): \" 1984\" begins with a blank, which the entry form "
          "does not take; the row is skipped\n") +
      "line 4, column 1 (Title): \"\" is empty: an entry needs a title; the row is skipped\n"
      "line 5, column 2 (Star Rating): \"6\" is not a star rating from 1 to 5; the row is skipped\n"
      "line 5, column 3 (Minutes): \"0\" is not a running time of at least 1 minute; the row is "
      "skipped\n"
      "line 6, column 4 (Category): \"Musicals\" is none of Adventure, Comedy, Drama, Fantasy, "
      "Horror, Kids, Musical, Sci-Fi, Suspense, Western, Other; the row is skipped\n"
      "line 6, column 5 (Video): \"maybe\" is neither true nor false; the row is skipped\n"
      "line 7, column 6 (Last Seen): \"1999-02-30\" is not a day of the calendar; the row is "
      "skipped\n"
      "line 8, column 6 (Last Seen): \"1979-12-31\" lies outside the years 1980 to 2079 that a "
      "Last Seen date can hold; the row is skipped\n"
      "line 8, column 7 (Year): \"19999\" is longer than the 4 characters of the field; the row "
      "is skipped\n"
      "line 9, column 6 (Last Seen): \"12/31/99\" is not a date written YYYY-MM-DD; the row is "
      "skipped\n"
      "line 10, column 1 (Title): \"Say \"hi\"\" holds a double quote, which the entry form does "
      "not take; the row is skipped\n";
  const std::string last = "line 24: the row has 4 values, the header 8; the row is skipped\n";
  const struct {
    bool strict;
    std::string told;
    std::vector<std::string> titles;
  } cases[] = {
      {true,
       first +
           "line 11, column 1 (Title): \"Caf\xC3\xA9 \xE2\x80\xA6\" holds \"\xE2\x80\xA6\" "
           "(U+2026), which code page 437 cannot hold; the row is skipped\n"
           "line 12, column 1 (Title): \"Bad\xFF\" is not UTF-8 text; the row is skipped\n"
           "line 13, column 1 (Title): \"" +
           long_title +
           "\" is longer than the 37 characters of the field; the row is skipped\n"
           "line 14, column 8 (Description): \"1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\\n10\" has more "
           "than the 9 lines of a description; the row is skipped\n" +
           last,
       {"Good One", "Last One"}},
      {false,
       first +
           "line 11, column 1 (Title): \"\xE2\x80\xA6\" (U+2026) written as \"...\", kept as "
           "\"Caf\xC3\xA9 ...\"\n"
           "line 12, column 1 (Title): \"Bad\xFF\" is not UTF-8 text; the row is skipped\n"
           "line 13, column 1 (Title): cut to the 37 characters of the field, kept as \"" +
           long_title.substr(1) +
           "\"\n"
           "line 14, column 8 (Description): cut to the 9 lines of 66 characters of a "
           "description, kept as \"1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\"\n" +
           last,
       {"Good One", "Caf\x82 ...", long_title.substr(1), "Alien", "Last One"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strict ? "strict" : "making values fit");
    Importing im;
    maint::ImportOptions options;
    options.strict = c.strict;
    maint::ImportReport r = im.import(csv, options);
    EXPECT_EQ(r.imported, static_cast<int>(c.titles.size()));
    EXPECT_EQ(r.refused, 15 - static_cast<int>(c.titles.size()));
    EXPECT_EQ(r.cut, c.strict ? 0 : 2);
    EXPECT_EQ(r.replaced, c.strict ? 0 : 1);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(im.told, c.told);
    for (std::size_t k = 0; k < c.titles.size(); ++k)
      EXPECT_EQ(im.field(static_cast<int>(k) + 1, store::kTitle), c.titles[k]);
    EXPECT_EQ(im.field(1, store::kLastSeen), "01/01/80");
    EXPECT_EQ(im.p.app.file.entry_count, static_cast<int>(c.titles.size()));
    store_testing::expect_sound(im.p);
  }
}

TEST(CsvImport, AHeaderThatCannotBeUsedStopsBeforeTheFileIsTouched) {
  struct Case {
    std::string csv, told;
  };
  const Case cases[] = {
      {"Film,Year\nAlien,1979\n",
       "line 1: the column \"Film\" names no column of an entry; its values are left out\n"
       "line 1: the header names no Title column, and every entry needs a title\n"},
      {"Title,Year,Name\nAlien,1979,Alien\n",
       "line 1, column 3: the header's \"Name\" gives Title, which column 1 gives already\n"},
      {"Title,Year,title\nAlien,1979,Alien\n",
       "line 1, column 3: the header names Title a second time\n"},
      {"Title,\"Year\nAlien\n",
       "line 3, column 2: the quoted value that starts on line 1 does "
       "not end: the header cannot be read\n"},
      {"", "the file is empty: it has no header row naming the columns\n"},
      {"\xEF\xBB\xBF", "the file is empty: it has no header row naming the columns\n"},
  };
  for (const Case& c : cases) {
    Importing im;
    const std::string before = im.entry_file();
    maint::ImportReport r = im.import(c.csv);
    EXPECT_TRUE(r.stopped) << c.csv;
    EXPECT_FALSE(im.selected) << c.csv;
    EXPECT_EQ(r.imported, 0) << c.csv;
    EXPECT_EQ(im.told, c.told) << c.csv;
    EXPECT_EQ(im.entry_file(), before) << c.csv;
  }
}

TEST(CsvImport, OtherColumnsAByteOrderMarkAndBlankLinesArePassedOver) {
  Importing im;
  maint::ImportReport r = im.import(
      "\xEF\xBB\xBF"
      "Entry Number,Notes,TITLE ,Year\r\n"
      "7,bought in 1990,Heat,1995\r\n"
      "\r\n"
      "3,,Brazil,1985\r\n");
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.refused, 0);
  EXPECT_EQ(im.told,
            "line 1: the column \"Notes\" names no column of an entry; its values are left out\n");
  // New entries are numbered as additions are, whatever numbers the table gives them.
  EXPECT_EQ(im.field(1, store::kTitle), "Heat");
  EXPECT_EQ(im.field(2, store::kTitle), "Brazil");
  EXPECT_EQ(im.field(2, store::kYear), "1985");
  store_testing::expect_sound(im.p);
}

// Rows go after the entries there, into the numbers of deleted entries first, as additions do.
TEST(CsvImport, AppendsToAFileWithEntries) {
  Importing im;
  for (const char* title : {"BRAZIL", "DUNE", "HEAT"})
    ASSERT_NE(store_testing::add_entry(im.p.app, store_testing::Fields{title, "", "", "", "", ""}),
              0);
  store_testing::delete_entry(im.p.app, 2);
  // Alien takes the freed number 2, and Zelig, with no freed number left, goes behind the last
  // entry as 4.
  EXPECT_EQ(im.import("Title\nAlien\nZelig\n").imported, 2);
  EXPECT_EQ(im.field(1, store::kTitle), "BRAZIL");
  EXPECT_EQ(im.field(2, store::kTitle), "Alien");
  EXPECT_EQ(im.field(3, store::kTitle), "HEAT");
  EXPECT_EQ(im.field(4, store::kTitle), "Zelig");
  EXPECT_EQ(im.p.app.file.entry_count, 4);
  store_testing::expect_sound(im.p);
}

// Stopped after its note and before it claimed a deleted entry's number, the import's row is
// not in, though the deleted entry's text is still in that record and is the row's own (the
// same table imported again after the entry was deleted).
TEST(CsvImport, ARowWhoseNumberWasNotClaimedYetIsNotIn) {
  const std::string csv = "Title\r\nALIEN\r\nZELIG\r\n";
  Importing im;
  ASSERT_EQ(im.import(csv).imported, 2);
  store_testing::delete_entry(im.p.app, 1);
  store::RecordBuffer deleted;
  ASSERT_EQ(store::read_entry(im.p.app, 1, deleted, false), 0);
  ASSERT_TRUE(maint::put_import_note(
      im.p.app.file, {maint::fingerprint(csv), 0, 1, maint::entry_fingerprint(deleted)}));
  ASSERT_EQ(store::save_free_list(im.p.app), 0);

  maint::ImportReport again = im.import(csv);
  EXPECT_TRUE(again.stopped);
  EXPECT_EQ(again.rows_in, 0);
}

// Entries of every kind of value, made up the same way each run.
struct EntryMaker {
  std::mt19937 rng{1942};
  std::string pick(const std::vector<std::string>& v) { return v[rng() % v.size()]; }
  std::string name() {
    return pick({"Mann, Michael", "Allen, Woody", "Tati, Jacques", "O'Hara, Maureen", "Ch\x82reau",
                 "Ullmann, Liv", "D. Lynch", "Br\x81hl, Daniel", ""});
  }
  store::RecordBuffer entry() {
    store::RecordBuffer b;
    b.field[store::kTitle] =
        pick({"Am\x82lie", "A Fish Called Wanda", "Heat", "Zelig", "Les Mis\x82rables", "X",
              "Das Boot, Part 2", std::string(37, 'W')});
    b.field[store::kYear] = pick({"1942", "1999", "", "19??"});
    b.field[store::kDirector] = name();
    b.field[store::kMaleLead] = name();
    b.field[store::kFemaleLead] = name();
    for (int f : {store::kCategory, store::kAwards, store::kRated}) {
      int items = f == store::kCategory ? 11 : f == store::kAwards ? 2 : 6;
      int item = static_cast<int>(rng() % (items + 1));
      b.field[f] = item ? std::string(1, app::item_code(item)) : "";
    }
    b.field[store::kStarRating] = pick({"", "1", "3", "5"});
    b.field[store::kMinutes] = pick({"", "90", "1", "999"});
    b.field[store::kVideo] = pick({"", "Y", "N"});
    b.field[store::kLastSeen] = pick({"", "12/31/99", "01/01/80", "02/29/00", "07/14/79"});
    b.field[store::kId] = pick({"", "A-12", "99999"});
    for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
      b.field[f] =
          pick({"", "", "  Indented, with a comma", "\xE1 la carte \x9C 5", std::string(66, 'd')});
    b.field[store::kHotList] = pick({"Y", "N"});
    return b;
  }
};

// A generated file exported and imported into a new one gives back every entry in use, field
// for field, in batches of additions; only the numbers change, past the deleted entries.
// Stopped between two rows (a signal), the import links what it wrote and says how many rows it
// is done with; run again with those left out, it imports each row once, refused rows told once.
TEST(CsvImport, StoppedAndRunAgainWithTheRowsDoneLeftOut) {
  std::string csv = "Title,Year,Star Rating\r\n";
  for (int n = 1; n <= 50; ++n) {
    csv += "FILM " + std::to_string(n) + (n == 7 ? ",1990,9\r\n" : ",1990,\r\n");
    if (n == 20) csv += "\r\n";  // a blank line is no row
  }
  Importing im;
  int asked = 0;
  maint::ImportOptions stopping_after_40;
  stopping_after_40.stop = [&] { return ++asked > 40; };
  // Past the first batch of additions linked, in the middle of the second.
  maint::ImportReport first = im.import(csv, stopping_after_40);
  EXPECT_TRUE(first.interrupted);
  EXPECT_FALSE(first.stopped);
  EXPECT_EQ(first.rows, 40);
  EXPECT_EQ(first.imported, 39);
  EXPECT_EQ(first.refused, 1);
  store_testing::expect_sound(im.p);  // linked, not left for Recover

  // Run again as it was, it imports nothing and tells how many of the rows are in.
  maint::ImportReport again = im.import(csv);
  EXPECT_TRUE(again.stopped);
  EXPECT_EQ(again.rows_in, 40);
  EXPECT_EQ(again.imported, 0);
  EXPECT_EQ(im.p.app.file.entry_count, 39);

  maint::ImportOptions rest_of_it;
  rest_of_it.skip = first.rows;
  maint::ImportReport rest = im.import(csv, rest_of_it);
  EXPECT_FALSE(rest.interrupted);
  EXPECT_EQ(rest.rows, 50);
  EXPECT_EQ(rest.imported, 10);
  EXPECT_EQ(rest.refused, 0);
  EXPECT_EQ(im.told, "");
  store_testing::expect_sound(im.p);
  for (int n = 1; n <= 49; ++n) {
    const int row = n < 7 ? n : n + 1;
    ASSERT_EQ(im.field(n, store::kTitle), "FILM " + std::to_string(row)) << n;
  }
  EXPECT_EQ(im.field(50, store::kTitle), "");
}

TEST(CsvImport, GivesBackWhatTheExportWrote) {
  Importing from;
  EntryMaker maker;
  std::vector<store::RecordBuffer> kept;
  for (int k = 1; k <= 75; ++k) {
    store::RecordBuffer b = maker.entry();
    ASSERT_EQ(store_testing::add_record(from.p.app, b), k);
    if (k % 10 != 3) kept.push_back(b);
  }
  for (int k = 3; k <= 75; k += 10) store_testing::delete_entry(from.p.app, k);
  store_testing::expect_sound(from.p);
  const std::string csv = csv_of(from.p);

  Importing to;
  maint::ImportReport r = to.import(csv);
  EXPECT_EQ(to.told, "");
  EXPECT_EQ(r.imported, static_cast<int>(kept.size()));
  EXPECT_EQ(r.refused, 0);
  const std::string entries = to.entry_file();
  for (std::size_t k = 0; k < kept.size(); ++k)
    for (int f = 1; f < store::kFields; ++f)
      EXPECT_EQ(field_on_disk(entries, static_cast<int>(k) + 1, f),
                text::trim_right(kept[k].field[f]))
          << "entry " << k + 1 << ", field " << f;
  store_testing::expect_sound(to.p);
}

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(ZORNIX_SOURCE_DIR) + "/src/maint/fixtures/" + name,
                   std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  EXPECT_FALSE(whole.str().empty()) << name;
  return whole.str();
}

// The export's records after its header, one text each.
std::vector<std::string> exported_rows(TestProgram& p) {
  std::vector<std::string> rows;
  std::istringstream csv(csv_of(p));
  std::string line;
  std::getline(csv, line);
  while (std::getline(csv, line)) rows.push_back(line.substr(0, line.size() - 1));  // the CR
  return rows;
}

// A film site's ratings export, in its own header layout: the names, the first director, the
// rating halved, the first genre that names a category; series and episodes are passed over and
// the columns that have no place told once. Long text is cut and letters the code page lacks
// written as the nearest, each told with its line.
TEST(CsvImportOtherPrograms, AFilmSiteRatingsExport) {
  Importing im;
  maint::ImportReport r = im.import(fixture("ratings.csv"));
  EXPECT_EQ(r.imported, 8);
  EXPECT_EQ(r.refused, 0);
  EXPECT_EQ(r.series, 2);
  EXPECT_EQ(r.cut, 2);
  EXPECT_EQ(r.replaced, 2);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(im.told,
            "line 1: the columns \"Const\", \"Date Rated\", \"URL\", \"IMDb Rating\", \"Num "
            "Votes\" and \"Release Date\" name no column of an entry; their values are left out\n"
            "line 3, column 4 (Title): cut to the 37 characters of the field, kept as "
            "\"Halloween 4: The Return of Michael My\"\n"
            "line 5, column 13 (Directors): cut to the 20 characters of the field, kept as "
            "\"Alejandro Gonz\xC3\xA1lez I\"\n"
            "line 6, column 13 (Directors): \"\xC5\x8D\" (U+014D) written as \"o\", kept as "
            "\"Yasujiro Ozu\"\n"
            "line 9, column 4 (Title): \"\xE2\x80\x99\" (U+2019) written as \"'\", kept as "
            "\"Don't Look Now\"\n");
  EXPECT_EQ(exported_rows(im.p),
            (std::vector<std::string>{
                "1,Rio Bravo,1959,Howard Hawks,Adventure,,,,,4,141,,,,,false",
                "2,Halloween 4: The Return of Michael My,1988,Dwight H. Little,Horror,,,,,4,88,,,,,"
                "false",
                "3,No Country for Old Men,2007,Joel Coen,Drama,,,,,5,122,,,,,false",
                "4,The Revenant,2015,Alejandro Gonz\xC3\xA1lez I,Adventure,,,,,5,156,,,,,false",
                "5,Tokyo Story,1953,Yasujiro Ozu,Drama,,,,,3,136,,,,,false",
                "6,Don't Look Now,1973,Nicolas Roeg,Drama,,,,,4,110,,,,,false",
                "7,Stalker,1979,Andrei Tarkovsky,Drama,,,,,1,162,,,,,false",
                "8,Playtime,1967,Jacques Tati,Comedy,,,,,,124,,,,,false",
            }));
  store_testing::expect_sound(im.p);
}

// Curly double quotes, which a field cannot hold as straight ones, and the pictures the code
// page shows only in a control character's place, stand in as a field can hold them: the row
// is kept, not refused.
TEST(CsvImportOtherPrograms, QuotesAndPicturesAFieldCannotHoldStandIn) {
  Importing im;
  maint::ImportReport r =
      im.import("Title,Year\n\xE2\x80\x9CQuoted\xE2\x80\x9D Film,1981\nI \xE2\x99\xA5 NY,1990\n");
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.refused, 0);
  EXPECT_EQ(r.replaced, 2);
  EXPECT_EQ(exported_rows(im.p), (std::vector<std::string>{
                                     "1,'Quoted' Film,1981,,,,,,,,,,,,,false",
                                     "2,I ? NY,1990,,,,,,,,,,,,,false",
                                 }));
  store_testing::expect_sound(im.p);
}

// 29 February only in a leap year: the year is known here, as it is not yet when the form
// takes the day.
TEST(CsvImport, TheTwentyNinthOfFebruaryOnlyInALeapYear) {
  Importing im;
  maint::ImportReport r =
      im.import("Title,Last Seen\nLeap,2024-02-29\nCentury,2000-02-29\nNot,2023-02-29\n");
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.refused, 1);
  EXPECT_EQ(im.told,
            "line 4, column 2 (Last Seen): \"2023-02-29\" is not a day of the calendar; the row is "
            "skipped\n");
  store_testing::expect_sound(im.p);
}

// A diary site's diary.csv: Name is the title, the rating from 0.5 to 5 rounded half up, the
// watched date the Last Seen, the tags a description line. A film seen twice is two rows; with
// new_only the second finds the first already there.
TEST(CsvImportOtherPrograms, ADiarySitesDiary) {
  for (bool new_only : {false, true}) {
    SCOPED_TRACE(new_only ? "new only" : "every row");
    Importing im;
    maint::ImportOptions options;
    options.new_only = new_only;
    maint::ImportReport r = im.import(fixture("diary.csv"), options);
    EXPECT_EQ(r.imported, new_only ? 5 : 6);
    EXPECT_EQ(r.already_there, new_only ? 1 : 0);
    EXPECT_EQ(r.refused, 0);
    EXPECT_EQ(r.replaced, 1);
    EXPECT_EQ(
        im.told,
        "line 1: the columns \"Date\", \"Letterboxd URI\" and \"Rewatch\" name no column of an "
        "entry; their values are left out\n"
        "line 4, column 2 (Name): \"\xC3\x88\" (U+00C8) written as \"E\", kept as \"E stato il "
        "figlio\"\n");
    std::vector<std::string> rows = {
        "1,Alien,1979,,,,,,,5,,,2024-01-05,,\"space, crew\",false",
        "2,\"Paris, Texas\",1984,,,,,,,4,,,2024-01-19,,,false",
        "3,E stato il figlio,2012,,,,,,,4,,,2024-02-02,,,false",
        "4,Alien,1979,,,,,,,5,,,2024-03-09,,rewatch,false",
        "5,Ordet,1955,,,,,,,1,,,2024-03-14,,\"slow cinema, Danish\",false",
        "6,Le Samoura\xC3\xAF,1967,,,,,,,,,,2024-04-01,,,false",
    };
    if (new_only) {
      rows.erase(rows.begin() + 3);
      for (std::size_t k = 3; k < rows.size(); ++k) rows[k][0] = static_cast<char>('1' + k);
    }
    EXPECT_EQ(exported_rows(im.p), rows);
    store_testing::expect_sound(im.p);
  }
}

// Ratings of other scales become stars, rounded half up; genres a category, by the first that
// names one.
TEST(CsvImportOtherPrograms, RatingsAndGenres) {
  const app::Tables tables = app::build_tables();
  const struct {
    const char* column;
    std::string value, stored;  // "refused" when it is
  } cases[] = {
      {"Your Rating", "1", "1"},
      {"Your Rating", "2", "1"},
      {"Your Rating", "3", "2"},
      {"Your Rating", "4", "2"},
      {"Your Rating", "5", "3"},
      {"Your Rating", " 9 ", "5"},
      {"Your Rating", "10", "5"},
      {"Your Rating", "", ""},
      {"Your Rating", "0", "refused"},
      {"Your Rating", "11", "refused"},
      {"Your Rating", "7.5", "refused"},
      {"Rating", "0.5", "1"},
      {"Rating", "1", "1"},
      {"Rating", "2.5", "3"},
      {"Rating", "4.0", "4"},
      {"Rating", "4.5", "5"},
      {"Rating", "5", "5"},
      {"Rating", "0", "refused"},
      {"Rating", "5.5", "refused"},
      {"Rating", "3.3", "refused"},
      {"Rating", "four", "refused"},
      {"Genres", "Science Fiction, Drama", "8"},
      {"Genres", "Documentary, sci-fi", "8"},
      {"Genres", "Animation, Family", "6"},
      {"Genres", "Crime,  Thriller ", "9"},
      {"Genres", "Action, Western", "1"},
      {"Genres", "Documentary, Crime", ""},
      {"Genres", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.value);
    const maint::Column* column = maint::column_named(c.column);
    ASSERT_NE(column, nullptr);
    store::RecordBuffer b;
    b.field[column->field] = "?";
    maint::Fitting fitting;
    const std::string why = maint::import_value(tables, *column, c.value, b, fitting);
    EXPECT_EQ(why.empty() ? b.field[column->field] : "refused", c.stored) << why;
    EXPECT_TRUE(fitting.notes.empty());
  }
}

// With new_only a row goes in only when no entry has its title key and year: an article or the
// case of the letters makes no other film, another year does, and a row the import added
// itself counts as there.
TEST(CsvImport, NewOnlyPassesOverTheFilmsAlreadyThere) {
  Importing im;
  for (auto [title, year] : {std::pair{"The Thing", "1982"}, std::pair{"Heat", "1995"}})
    ASSERT_NE(
        store_testing::add_entry(im.p.app, store_testing::Fields{title, year, "", "", "", ""}), 0);
  maint::ImportOptions options;
  options.new_only = true;
  maint::ImportReport r = im.import(
      "Title,Year\nTHING,1982\nThe Thing,2011\nheat,1995\nAn Heat,1995\nHeat,1986\n"
      "Brazil,1985\nBrazil,1985\nBrazil,\n",
      options);
  EXPECT_EQ(r.imported, 4);
  EXPECT_EQ(r.already_there, 4);
  EXPECT_EQ(
      maint_testing::titles_in_use(im.p),
      (std::vector<std::string>{"The Thing", "Heat", "The Thing", "Heat", "Brazil", "Brazil"}));
  EXPECT_EQ(im.field(6, store::kYear), "");
  store_testing::expect_sound(im.p);
}

// Another program's names mapped onto ours come before the names the import knows: here a
// Rating column that holds the rating of the film's audience, not stars.
TEST(CsvImport, ColumnNamesMappedOntoOurs) {
  Importing im;
  maint::ImportOptions options;
  options.column_names = {{"film", maint::our_column_named("Title")},
                          {"Rating", maint::our_column_named("Rated")},
                          {"Length", maint::our_column_named("Minutes")}};
  maint::ImportReport r = im.import("Film,Rating,Stars\nAlien,R,5\n", options);
  EXPECT_EQ(r.imported, 1);
  EXPECT_EQ(im.told,
            "line 1: the column \"Stars\" names no column of an entry; its values are left out\n"
            "line 1: the header has no column \"Length\" to take as Minutes\n");
  EXPECT_EQ(im.field(1, store::kTitle), "Alien");
  EXPECT_EQ(im.field(1, store::kRated), "4");
  store_testing::expect_sound(im.p);
}

// The note of an import that stopped is of its table: another table's import tells it and takes
// its place, and one given --skip that is not the rows in says what that does.
TEST(CsvImport, TheNoteOfAStoppedImportIsOfItsTable) {
  Importing im;
  const std::string table = "Title\nAlien\nBrazil\nCasablanca\n";
  int asked = 0;
  maint::ImportOptions stopping;
  stopping.stop = [&] { return ++asked > 2; };
  EXPECT_TRUE(im.import(table, stopping).interrupted);
  EXPECT_EQ(im.import("Title\nHeat\n").imported, 1);
  EXPECT_EQ(im.told,
            "an import or merge of another source into this video file stopped after 2 rows of it; "
            "this "
            "import's note takes the place of that one's\n");
  const maint::ImportReport whole = im.import(table);
  EXPECT_EQ(whole.rows_in, -1);
  EXPECT_EQ(whole.imported, 3) << im.told;

  asked = 0;
  EXPECT_TRUE(im.import(table, stopping).interrupted);
  maint::ImportOptions one;
  one.skip = 1;
  EXPECT_EQ(im.import(table, one).imported, 2);
  EXPECT_EQ(im.told,
            "an import of this table stopped with its first 2 rows in the video file: --skip 1 "
            "imports rows that are in it again\n");
  EXPECT_EQ(im.p.app.file.entry_count, 2 + 1 + 3 + 2 + 2);
}

// Killed before each of its writes in turn, an import into a file whose deleted entries' numbers
// it takes first: the next program takes in what the stop left as Recover does (and runs Fix,
// which renumbers the entries, or not), the same import then imports nothing and tells the rows
// in, and those are in once each; with --skip of them the rest comes in once.
TEST(CsvImportKills, TheRowsInAreToldAndTheRestComesInOnce) {
  const std::string table =
      "Title,Star Rating\nAlien,3\nBrazil,9\nCasablanca,4\nDune,\nEraserhead,5\n";
  const std::vector<std::string> taken = {"Alien", "Casablanca", "Dune", "Eraserhead"};
  constexpr int kTakenBy[] = {0, 1, 1, 2, 3, 4};  // of the first 0..5 rows
  auto prepare = [](TestProgram& p) {
    maint_testing::films(p, {"FARGO", "GHOST", "HEAT", "JAWS"});
    store_testing::delete_entry(p.app, 2);
    store_testing::delete_entry(p.app, 3);
  };
  auto import = [&](TestProgram& p, std::optional<int> skip) {
    std::ostringstream err;
    maint::ImportOptions options;
    options.skip = skip;
    maint::ImportReport r;
    p.run([&](search::Program& app) {
      r = maint::import_csv(
          app, table, err, [](search::Program&) { return true; }, options);
    });
    return r;
  };
  // The titles of the entries in use, those there before left out.
  auto imported = [](const TestProgram& p) {
    std::vector<std::string> titles;
    for (const std::string& t : maint_testing::titles_in_use(p))
      if (t == "FARGO" || t == "JAWS")
        continue;
      else
        titles.push_back(t);
    std::sort(titles.begin(), titles.end());
    return titles;
  };
  int killed = 0;
  for (int n = 1;; ++n) {
    TestProgram p;
    prepare(p);
    p.faults.kill_before(platform::FaultyFiles::kWrite, n);
    try {
      import(p, std::nullopt);
    } catch (const platform::FaultyFiles::Killed&) {
      ++killed;
      for (bool fixed : {false, true})
        maint_testing::run_again(
            p,
            [&](TestProgram& next) {
              SCOPED_TRACE("killed before write " + std::to_string(n) +
                           (fixed ? ", then Fix" : ""));
              ASSERT_TRUE(maint::recover_what_waits(next.app).done);
              if (fixed) {
                store_testing::stage_keys(next, {"Y", "X"});
                next.run(maint::fix_damaged_file);
              }
              store_testing::expect_sound(next);
              const maint::ImportReport again = import(next, std::nullopt);
              if (again.rows_in < 0) {
                // Killed before its first note: nothing of the import was on the disk.
                EXPECT_EQ(again.imported, 4);
              } else {
                EXPECT_EQ(again.imported, 0);
                const int in_use = kTakenBy[again.rows_in];
                std::vector<std::string> first(taken.begin(), taken.begin() + in_use);
                std::sort(first.begin(), first.end());
                EXPECT_EQ(imported(next), first) << again.rows_in << " rows in";
                EXPECT_EQ(maint_testing::titles_in_use(next).size(), 2 + first.size());
                import(next, again.rows_in);
              }
              std::vector<std::string> all = taken;
              std::sort(all.begin(), all.end());
              EXPECT_EQ(imported(next), all);
              store_testing::expect_sound(next);
            },
            [](TestProgram&) {});
      continue;
    }
    break;
  }
  EXPECT_GT(killed, 20);
}

// Every open, read, write and close of an import of three rows into a file with entries fails
// in turn: see fault_sweep_testing.h for what every run must leave.
TEST(CsvImportFaults, EveryCallOfAnImport) {
  store_testing::SweptOperation<TestProgram> import;
  import.prepare = [](TestProgram & p) { store_testing::create_video_file(p);
  for (const char* title : {"BRAZIL", "DUNE"})
    ASSERT_NE(store_testing::add_entry(p.app, store_testing::Fields{title, "", "", "", "", ""}), 0);
};
import.operate = [](TestProgram & p) { std::ostringstream err;
p.run([&](search::Program& app) {
  maint::import_csv(app, "Title,Year\nHeat,1995\nAlien,1979\nZelig,1983\n", err,
                    [](search::Program& a) { return a.file.selected(); });
});
};  // namespace
EXPECT_GT(store_testing::sweep_faults(import), 20);
}

// The same for an import of five rows into a file whose deleted entries' numbers it takes
// first, with a clock two and a half seconds on at every look: it syncs after every second
// entry, and each of those syncs fails in turn too.
TEST(CsvImportFaults, EveryCallOfAnImportThatSyncsOnTheWay) {
  store_testing::SweptOperation<TestProgram> import;
  import.prepare = [](TestProgram & p) { maint_testing::films(p, {"FARGO", "GHOST", "HEAT"});
  store_testing::delete_entry(p.app, 2);
};
import.operate = [](TestProgram & p) { std::ostringstream err;
p.clock.step_ms = maint::kMillisecondsBetweenSyncs / 2;
p.run([&](search::Program& app) {
  maint::import_csv(app, "Title\nAlien\nBrazil\nCasablanca\nDune\nEraserhead\n", err,
                    [](search::Program& a) { return a.file.selected(); });
});
}
;
{
  TestProgram p;
  import.prepare(p);
  const int before = p.faults.count(platform::FaultyFiles::kSync);
  import.operate(p);
  // After entries 2 and 4, and at the end: three files each time.
  EXPECT_EQ(p.faults.count(platform::FaultyFiles::kSync) - before, 3 * 3);
}
EXPECT_GT(store_testing::sweep_faults(import), 100);
}

// An import of 10,000 rows opens the files of the video file once and keeps them open to its
// end: no file is opened or closed on the way, and the set is synced after 8,000 entries, at
// the bound of entries (the clock standing still), and at the end. With a clock a second on at
// every look the bound of five seconds comes first.
TEST(CsvImportSyncs, TheFilesOpenOnceAndSyncedAtTheBoundsAndAtTheEnd) {
  using Files = platform::FaultyFiles;
  const struct {
    int rows;
    long step_ms;
    int syncs;
  } cases[] = {{10000, 0, 2}, {20, 1000, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows");
    std::string csv = "Title,Year\n";
    for (int n = 1; n <= c.rows; ++n) csv += "Film " + std::to_string(n) + ",1999\n";
    TestProgram p;
    p.clock.step_ms = c.step_ms;
    std::ostringstream err;
    std::array<int, Files::kOperationCount> at_select{};
    maint::ImportReport r;
    p.run([&](search::Program& app) {
      r = maint::import_csv(app, csv, err, [&](search::Program& a) {
        store_testing::create_video_file(p);
        for (int op = 0; op < Files::kOperationCount; ++op)
          at_select[op] = p.faults.count(static_cast<Files::Operation>(op));
        return a.file.selected();
      });
    });
    EXPECT_EQ(r.imported, c.rows);
    EXPECT_EQ(p.faults.count(Files::kOpen), at_select[Files::kOpen]);
    EXPECT_EQ(p.faults.count(Files::kClose), at_select[Files::kClose]);
    EXPECT_EQ(p.faults.count(Files::kSync) - at_select[Files::kSync], 3 * c.syncs);
    EXPECT_EQ(p.app.file.entry_count, c.rows);
    store_testing::expect_sound(p);
  }
}

}  // namespace
