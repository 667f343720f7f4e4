// The CSV and JSON exports of one fixture, value for value, and what they do with records that
// are deleted, damaged or missing and with values the entry form never stores.

#include <gtest/gtest.h>

#include <sstream>

#include "maint/csv_export.h"
#include "maint/json_export.h"
#include "search/program.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/video_file_bytes.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using store_testing::field_at;

// Entries 1 to 4, of which 2 is then deleted, so an export gives 1, 3 and 4 under their old
// numbers. Entry 1 fills every column, 3 holds a title alone, and 4 has N for both yes-or-no
// fields.
struct Exporting {
  Exporting() {
    store_testing::create_video_file(p);
    store::RecordBuffer b;
    // Byte 82 is é in code page 437; the exports must turn it into the two UTF-8 bytes C3 A9.
    b.field[store::kTitle] = "Am\x82lie";
    b.field[store::kYear] = "2001";
    // The comma makes the CSV put this value in quotes.
    b.field[store::kDirector] = "Jeunet, Jean-Pierre";
    b.field[store::kCategory] = "A";
    b.field[store::kMaleLead] = "Kassovitz";
    b.field[store::kFemaleLead] = "Tautou \"A\"";  // not typed, but a text import takes it
    b.field[store::kAwards] = "2";
    b.field[store::kRated] = "6";
    b.field[store::kStarRating] = "5";
    b.field[store::kMinutes] = "122";
    b.field[store::kVideo] = "Y";
    // With 12/31/99 in entry 4 this covers both centuries: 75 comes out as 2075, 99 as 1999.
    b.field[store::kLastSeen] = "05/01/75";
    b.field[store::kId] = "A-12";
    // The leading blanks must survive the export, since only trailing ones are cut. Byte AB is ½.
    b.field[store::kFirstDescription] = "  Paris, 1997 \xAB";
    // The second description line stays empty, so the joined text has two line breaks in a row
    // before the pound sign (byte 9C).
    b.field[store::kFirstDescription + 2] = "\x9C 5";
    b.field[store::kHotList] = "Y";
    EXPECT_EQ(store_testing::add_record(p.app, b), 1);
    for (const char* title : {"BRAZIL", "DUNE"})
      store_testing::add_entry(p.app, store_testing::Fields{title, "", "", "", "", ""});
    store::RecordBuffer seen;
    seen.field[store::kTitle] = "HEAT";
    seen.field[store::kVideo] = "N";
    seen.field[store::kLastSeen] = "12/31/99";
    seen.field[store::kHotList] = "N";
    EXPECT_EQ(store_testing::add_record(p.app, seen), 4);
    store_testing::delete_entry(p.app, 2);
  }

  // The export's output; what it tells and whether it told nothing.
  std::string run(bool json) {
    // The files are read anew on each run, so a patch made between two runs shows in the second;
    // told and clean are replaced as well.
    store::VideoFileBytes bytes;
    EXPECT_EQ(store::read_video_file_bytes(*p.files, "FILMS.V", bytes).status, 0);
    std::ostringstream out, err;
    clean = json ? maint::export_json(p.app.tables, bytes, out, err)
                 : maint::export_csv(p.app.tables, bytes, out, err);
    told = err.str();
    return out.str();
  }
  void patch(std::size_t at, const std::string& bytes) {
    store_testing::patch_file(p, "FILMS.V", at, bytes);
  }

  TestProgram p;
  std::string told;
  bool clean = false;
};

TEST(Export, CsvOfEveryField) {
  Exporting e;
  // Rows end in CR LF, while the breaks inside the quoted description are bare LF. A quote within
  // a value is doubled. DUNE's unset Video is an empty value, but its unset Hot List is false.
  EXPECT_EQ(e.run(false),
            "Entry Number,Title,Year,Director,Category,Male Lead,Female Lead,Awards,Rated,"
            "Star Rating,Minutes,Video,Last Seen,ID,Description,Hot List\r\n"
            "1,Am\xC3\xA9lie,2001,\"Jeunet, Jean-Pierre\",Western,Kassovitz,\"Tautou \"\"A\"\"\","
            "Nomination,NR,5,122,true,2075-05-01,A-12,\"  Paris, 1997 \xC2\xBD\n\n\xC2\xA3 5\","
            "true\r\n"
            "3,DUNE,,,,,,,,,,,,,,false\r\n"
            "4,HEAT,,,,,,,,,,false,1999-12-31,,,false\r\n");
  EXPECT_TRUE(e.clean);
  EXPECT_EQ(e.told, "");
}

TEST(Export, JsonOfEveryField) {
  Exporting e;
  // Entry 3 has nothing but a title: the entry number is a bare number, empty texts and codes are
  // empty strings, and only Video, which has a third state, becomes null.
  const std::string dune =
      R"({"Entry Number": 3, "Title": "DUNE", "Year": "", "Director": "", "Category": "", )"
      R"("Male Lead": "", "Female Lead": "", "Awards": "", "Rated": "", "Star Rating": "", )"
      R"("Minutes": "", "Video": null, "Last Seen": "", "ID": "", "Description": "", )"
      R"("Hot List": false})";
  const std::string json = e.run(true);
  EXPECT_EQ(json.substr(0, 4), "[\n  ");
  EXPECT_NE(json.find("\n  " + dune + ",\n"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("Female Lead": "Tautou \"A\"", )"), std::string::npos) << json;
  // The line breaks are the escape \n here, not real breaks as in the CSV, and true stands without
  // quotes.
  EXPECT_NE(json.find("\"Description\": \"  Paris, 1997 \xC2\xBD\\n\\n\xC2\xA3 5\", "
                      "\"Hot List\": true},\n"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("Video": false, "Last Seen": "1999-12-31")"), std::string::npos) << json;
  // No comma follows the last entry, which would make the array invalid JSON.
  EXPECT_EQ(json.substr(json.size() - 4), "}\n]\n");
  EXPECT_TRUE(e.clean);

  // A file without entries still gives a valid, empty array, and finding nothing to export counts
  // as clean.
  TestProgram none;
  store_testing::create_video_file(none);
  store::VideoFileBytes bytes;
  ASSERT_EQ(store::read_video_file_bytes(*none.files, "FILMS.V", bytes).status, 0);
  std::ostringstream out, err;
  EXPECT_TRUE(maint::export_json(none.app.tables, bytes, out, err));
  EXPECT_EQ(out.str(), "[]\n");
}

// A damaged record is told and left out, and so is a number the entry file does not reach; a
// value the form never stores is told and goes out as it stands.
TEST(Export, TellsWhatItLeavesOutOrCannotName) {
  Exporting e;
  // The first byte of a record is its status, so this one byte makes the whole record count as
  // damaged.
  e.patch(store_testing::record_at(3), "X");
  e.patch(field_at(4, store::kCategory), "Z");
  e.patch(field_at(4, store::kVideo), "?");
  // There is no month 13, so the value cannot be turned into YYYY-MM-DD.
  e.patch(field_at(4, store::kLastSeen), "13/01/99");
  std::string csv = e.run(false);
  EXPECT_FALSE(e.clean);
  // The damaged record comes first because the records are surveyed before any value is converted;
  // the values of entry 4 then follow in column order.
  EXPECT_EQ(e.told,
            "record 3 is damaged: it does not start with a status digit\n"
            "entry 4: Category holds \"Z\", a code that names no item of its list; exported as it "
            "stands\n"
            "entry 4: Video holds \"?\", neither Y nor N; exported as it stands\n"
            "entry 4: Last Seen holds \"13/01/99\", not a date mm/dd/yy; exported as it stands\n");
  // The row break before the number ties the search to the start of a row.
  EXPECT_EQ(csv.find("\r\n3,"), std::string::npos);
  EXPECT_NE(csv.find("\r\n4,HEAT,,,Z,,,,,,,?,13/01/99,,,false\r\n"), std::string::npos) << csv;

  // The highest entry number past the end of the entry file; then one that cannot be read.
  Exporting past;
  // The word is stored low byte first, so these bytes make the highest entry number 6 while the
  // entry file holds 4 records. The length is given because the zero byte would otherwise end the
  // string.
  store_testing::patch_file(past.p, "FILMS.VPO", store_testing::word_at(store::kHighestWord),
                            std::string("\x06\x00", 2));
  past.run(true);
  EXPECT_EQ(past.told, "entries 5 to 6 are missing: the entry file ends before them\n");
  // Both bytes FF read as the signed word -1, which no file can have as its highest number.
  store_testing::patch_file(past.p, "FILMS.VPO", store_testing::word_at(store::kHighestWord),
                            std::string("\xFF\xFF", 2));
  // The walk falls back on the 4 records in the entry file, so the last entry is still exported,
  // though the run is not clean.
  EXPECT_NE(past.run(false).find("\r\n4,HEAT,"), std::string::npos);
  EXPECT_EQ(past.told,
            "the highest entry number (word 2886) is -1: every record of the entry file is looked "
            "at\n");
  EXPECT_FALSE(past.clean);
}

}  // namespace
