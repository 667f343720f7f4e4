#include "maint/csv_import.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "app/app.h"
#include "maint/maint_testing.h"
#include "platform/faulty_files.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "text/text.h"

namespace {

using maint_testing::csv_of;
using store_testing::field_on_disk;

// A new video file FILMS, selected, and what an import into it tells.
struct Importing {
  Importing() { store_testing::create_video_file(p); }

  maint::ImportReport import(std::string_view csv) {
    std::ostringstream err;
    selected = false;
    maint::ImportReport r = maint::import_csv(p.app, csv, err, [this](App&) {
      selected = true;
      return true;
    });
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
  for (const Want& w : {Want{store::kTitle, "Rio Bravo", "Alien"},
                        Want{store::kCategory, "A", "8"},
                        Want{store::kRated, "3", ""},
                        Want{store::kVideo, "Y", ""},
                        Want{store::kLastSeen, "12/31/99", "01/01/05"},
                        Want{store::kHotList, "Y", "N"},
                        Want{store::kYear, "", ""},
                        Want{store::kDirector, "", ""},
                        Want{store::kFirstDescription, "", ""}}) {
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
      "\"Am\xC3\xA9lie\",\"Jeunet, Jean-Pierre\",\"One, two\r\n\r\nfour \xC2\xBD\n\n\",Kassovitz\n");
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
// around it go in.
TEST(CsvImport, RefusedValuesSkipTheirRows) {
  Importing im;
  const std::string long_title(38, 'T');
  const std::string csv =
      "Title,Star Rating,Minutes,Category,Video,Last Seen,Year,Description\n"
      "Good One,5,90,Drama,no,1980-01-01,1950,\n"                      // line 2
      " 1984,,,,,,,\n"                                                  // 3
      ",,,,,,,\n"                                                       // 4
      "Alien,6,0,,,,,\n"                                                // 5
      "Alien,,,Musicals,maybe,,,\n"                                     // 6
      "Alien,,,,,1999-02-30,,\n"                                        // 7
      "Alien,,,,,1979-12-31,19999,\n"                                   // 8
      "Alien,,,,,12/31/99,,\n"                                          // 9
      "\"Say \"\"hi\"\"\",,,,,,,\n"                                     // 10
      "Caf\xC3\xA9 \xE2\x80\xA6,,,,,,,\n"                                 // 11
      "Bad\xFF,,,,,,,\n"                                                // 12
      + long_title + ",,,,,,,\n"                                        // 13
      "Alien,,,,,,,\"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\"\n"                 // 14
      "Alien,,,\n"                                                      // 24
      "Last One,,,,,,,\n";                                              // 25
  maint::ImportReport r = im.import(csv);
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.refused, 13);
  EXPECT_FALSE(r.stopped);
  const std::string want =
      std::string("line 3, column 1 (Title): \" 1984\" begins with a blank, which the entry form "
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
      "not take; the row is skipped\n"
      "line 11, column 1 (Title): \"Caf\xC3\xA9 \xE2\x80\xA6\" holds \"\xE2\x80\xA6\" (U+2026), "
      "which code page 437 cannot hold; the row is skipped\n"
      "line 12, column 1 (Title): \"Bad\xFF\" is not UTF-8 text; the row is skipped\n"
      "line 13, column 1 (Title): \"" + long_title +
      "\" is longer than the 37 characters of the field; the row is skipped\n"
      "line 14, column 8 (Description): \"1\\n2\\n3\\n4\\n5\\n6\\n7\\n8\\n9\\n10\" has more than "
      "the 9 lines of a description; the row is skipped\n"
      "line 24: the row has 4 values, the header 8; the row is skipped\n";
  EXPECT_EQ(im.told, want);
  EXPECT_EQ(im.field(1, store::kTitle), "Good One");
  EXPECT_EQ(im.field(1, store::kLastSeen), "01/01/80");
  EXPECT_EQ(im.field(2, store::kTitle), "Last One");
  EXPECT_EQ(im.p.app.file.entry_count, 2);
  store_testing::expect_sound(im.p);
}

TEST(CsvImport, AHeaderThatCannotBeUsedStopsBeforeTheFileIsTouched) {
  struct Case {
    std::string csv, told;
  };
  const Case cases[] = {
      {"Name,Year\nAlien,1979\n",
       "line 1, column 1: the header's \"Name\" names no column of an entry; its values are left "
       "out\nline 1: the header names no Title column, and every entry needs a title\n"},
      {"Title,Year,title\nAlien,1979,Alien\n",
       "line 1, column 3: the header names Title a second time\n"},
      {"Title,\"Year\nAlien\n", "line 3, column 2: the quoted value that starts on line 1 does "
                                "not end: the header cannot be read\n"},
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
      "\xEF\xBB\xBF" "Entry Number,Notes,TITLE ,Year\r\n"
      "7,bought in 1990,Heat,1995\r\n"
      "\r\n"
      "3,,Brazil,1985\r\n");
  EXPECT_EQ(r.imported, 2);
  EXPECT_EQ(r.refused, 0);
  EXPECT_EQ(im.told,
            "line 1, column 2: the header's \"Notes\" names no column of an entry; its values are "
            "left out\n");
  // New entries are numbered as additions are, whatever numbers the table gives them.
  EXPECT_EQ(im.field(1, store::kTitle), "Heat");
  EXPECT_EQ(im.field(2, store::kTitle), "Brazil");
  EXPECT_EQ(im.field(2, store::kYear), "1985");
  store_testing::expect_sound(im.p);

  Importing empty;
  EXPECT_EQ(empty.import("").imported, 0);
  EXPECT_FALSE(empty.selected);
  EXPECT_EQ(empty.told, "");
}

// Rows go after the entries there, into the numbers of deleted entries first, as additions do.
TEST(CsvImport, AppendsToAFileWithEntries) {
  Importing im;
  for (const char* title : {"BRAZIL", "DUNE", "HEAT"})
    ASSERT_NE(store_testing::add_entry(im.p.app, store_testing::Fields{title, "", "", "", "", ""}),
              0);
  store_testing::delete_entry(im.p.app, 2);
  EXPECT_EQ(im.import("Title\nAlien\nZelig\n").imported, 2);
  EXPECT_EQ(im.field(1, store::kTitle), "BRAZIL");
  EXPECT_EQ(im.field(2, store::kTitle), "Alien");
  EXPECT_EQ(im.field(3, store::kTitle), "HEAT");
  EXPECT_EQ(im.field(4, store::kTitle), "Zelig");
  EXPECT_EQ(im.p.app.file.entry_count, 4);
  store_testing::expect_sound(im.p);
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
    b.field[store::kTitle] = pick({"Am\x82lie", "A Fish Called Wanda", "Heat", "Zelig",
                                   "Les Mis\x82rables", "X", "Das Boot, Part 2",
                                   std::string(37, 'W')});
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
      b.field[f] = pick({"", "", "  Indented, with a comma", "\xE1 la carte \x9C 5",
                         std::string(66, 'd')});
    b.field[store::kHotList] = pick({"Y", "N"});
    return b;
  }
};

// A generated file exported and imported into a new one gives back every entry in use, field
// for field, in batches of additions; only the numbers change, past the deleted entries.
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
      EXPECT_EQ(field_on_disk(entries, static_cast<int>(k) + 1, f), text::trim_right(kept[k].field[f]))
          << "entry " << k + 1 << ", field " << f;
  store_testing::expect_sound(to.p);
}

// Every open, read, write and close of an import of three rows into a file with entries fails
// in turn: see fault_sweep_testing.h for what every run must leave.
TEST(CsvImportFaults, EveryCallOfAnImport) {
  store_testing::SweptOperation import;
  import.prepare = [](TestProgram& p) {
    store_testing::create_video_file(p);
    for (const char* title : {"BRAZIL", "DUNE"})
      ASSERT_NE(store_testing::add_entry(p.app, store_testing::Fields{title, "", "", "", "", ""}),
                0);
  };
  import.operate = [](TestProgram& p) {
    std::ostringstream err;
    p.run([&](App& app) {
      maint::import_csv(app, "Title,Year\nHeat,1995\nAlien,1979\nZelig,1983\n", err,
                        [](App& a) { return a.file.selected(); });
    });
  };
  EXPECT_GT(store_testing::sweep_faults(import), 20);
}

}  // namespace
