/*
 * Builds a small video file with the program's own add and delete operations, reads its bytes into
 * memory and checks what check_video_file reports on them, whole or damaged. The bytes as built
 * must give no fault. Then each row of a table damages a fresh copy, and the report must hold the
 * expected kind of fault, words of its line and repair. The rows rest on the entry numbers, chains
 * and name-file offsets that SoundFile yields, so a change to its entries, their order or the
 * title means tracing the rows again. Further tests poke an index that is OFF and check files that
 * are empty or hold digits alone.
 */
#include "store/file_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "store/file_check_testing.h"
#include "store/index_slots.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/video_file_bytes.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

using store::FaultKind;
using store::Mend;
using store_testing::Fields;

// A small sound video file made by the program's own operations: names, years and categories
// that share slots, equal keys, a digit after an article, a year before 1900, a director kept out
// of its index, and one deleted entry on the free-entry list.
struct SoundFile {
  // Element i of index_on is the ON flag of index i: 1 is the Title, 2 the Director and 6 the
  // Category index. Element 0 belongs to no index.
  explicit SoundFile(const std::array<int, 7>& index_on = {0, 1, 1, 1, 1, 1, 1}) {
    store_testing::create_video_file(p, "FILMS", index_on);
    // The entries get the numbers 1 to 8 in this order, and the damage table names them by number.
    // Its chains follow from the values here: Category "3" runs Batman (2), Brazil (1), and
    // Category "8" runs The Abyss (4), Abyss (5), Blade Runner (3).
    for (const Fields& f : {
             Fields{"Brazil", "1985", "Gilliam, Terry", "3", "Pryce, Jonathan", "Greist, Kim"},
             Fields{"Batman", "1989", "Burton, Tim", "3", "Keaton, Michael", "Basinger, Kim"},
             Fields{"Blade Runner", "1982", "Scott, Ridley", "8", "Ford, Harrison", ""},
             Fields{"The Abyss", "1989", "Cameron, James", "8", "Harris, Ed", ""},
             Fields{"Abyss", "1989", "Cameron, James", "8", "", ""},
             Fields{"The 39 Steps", "1935", "\\none", "9", "Donat, Robert", "Carroll, Madeleine"},
             Fields{"Bambi", "1942", "", "6", "", ""},
             Fields{"Zulu", "1850", "Endfield, Cy", "A", "Caine, Michael", ""},
         })
      EXPECT_NE(store_testing::add_entry(p.app, f), 0);
    // Deleting Bambi leaves 7 entries in use, 8 records and the highest number still 8. The
    // free-entry list then has the top 2 and the number 7 in word 2, which the rows on free
    // numbers build on.
    store_testing::delete_entry(p.app, 7);
    // Read last, so that the bytes include the deletion. The tests poke copies of these strings or
    // the strings themselves, and the files on the disk of p stay as they were.
    EXPECT_EQ(store::read_video_file_bytes(p.disk(), "FILMS.V", bytes).status, 0);
  }

  TestProgram p;
  store::VideoFileBytes bytes;
};

// Poking helpers: a header link of entry n for index i, a 16-bit word, a field of a record.
void put_link(store::VideoFileBytes& b, int n, int index, bool next, int value) {
  // Adding 100000 and dropping the first digit pads the link with zeros to five digits: 40 becomes
  // 100040, then "00040". That holds for 0 to 99999; a negative value would lose its width and
  // shift the rest of the record.
  std::string digits = std::to_string(100000 + value).substr(1);
  b.entry_file.replace(store_testing::record_at(n) +
                           (next ? store::next_link_at(index) : store::previous_link_at(index)),
                       store::kLinkDigits, digits);
}
// Stores the low byte first. A negative value goes in as two's complement, so -7 is written as the
// bytes F9 FF. The string must already reach past the word, for nothing here makes it longer.
void put_word(std::string& file, int word, int value) {
  file[store_testing::word_at(word)] = static_cast<char>(value & 0xFF);
  file[store_testing::word_at(word) + 1] = static_cast<char>((value >> 8) & 0xFF);
}
// Overwrites only as many characters as value has and leaves the rest of the field. A shorter
// value needs spaces to wipe the old one: "Bruno " with its space covers all six letters of
// "Batman", where "Bruno" would leave "Brunon".
void put_field(store::VideoFileBytes& b, int n, int field, const std::string& value) {
  b.entry_file.replace(store_testing::field_at(n, field), value.size(), value);
}
int slot(int index, const std::string& key) {
  return store::slot_of(index, key);
}
// A waiting record: written by an addition, not yet linked.
std::string waiting_record(const std::string& title) {
  // The zeros give the status "0" and every link 0, as in a record no chain has taken in. For
  // "Casablanca" the header and title take 61 + 10 = 71 bytes, then come 706 spaces and the
  // closing "N", 778 in all. A record of any other length would show up as a partial record
  // instead.
  std::string r = std::string(store::kHeaderLength, '0') + title;
  return r + std::string(store::kRecordLength - r.size() - 1, ' ') + "N";
}

TEST(FileCheck, TheProgramsOwnFilesAreSound) {
  // The second round has the indexes 2 and 5 OFF, so it also shows that the program leaves the
  // slots of such an index at 0.
  for (const auto& index_on :
       {std::array<int, 7>{0, 1, 1, 1, 1, 1, 1}, std::array<int, 7>{0, 1, 0, 1, 1, 0, 1}}) {
    SoundFile f(index_on);
    store::CheckReport report = store::check_video_file(app::build_tables(), f.bytes);
    EXPECT_TRUE(report.sound()) << store_testing::fault_lines(report);
    EXPECT_EQ(report.mend_line(), "No faults: the video file is sound.");
  }
}

// One row of the damage table. The parts kind and names must both match in the same fault, while
// mend is held against the whole report. Damage may thus cause other faults as well, as long as
// none of them calls for a stronger repair than the row says.
struct Damage {
  const char* what;
  std::function<void(store::VideoFileBytes&)> poke;
  FaultKind kind;
  std::string names;  // a part of the fault's line
  Mend mend;          // the strongest repair the whole report asks for
};

TEST(FileCheck, EachDamageIsFoundAndNamed) {
  using B = store::VideoFileBytes;
  // A slot number is also the number of its word in the pointer file, so put_word takes it as it
  // is. Asking slot_of for it keeps the rows right if the slots are ever laid out differently.
  const int brazil = slot(1, "BRAZIL");
  const int category_3 = slot(6, "3");
  const Damage cases[] = {
      {"no title", [](B& b) { b.name_file.erase(0, 5); }, FaultKind::kNameFile,
       "no title on its first line", Mend::kFix},
      {"a flag that is no flag", [](B& b) { b.name_file.replace(7, 2, " x"); },
       FaultKind::kNameFile, "line 2 of the name file, \" x\"", Mend::kFix},
      {"the Title index off", [](B& b) { b.name_file.replace(7, 2, " 0"); }, FaultKind::kNameFile,
       "turns the Title index OFF", Mend::kFix},
      {"flags missing", [](B& b) { b.name_file.resize(15); }, FaultKind::kNameFile,
       "line 4 of the name file holds no ON flag for the Male lead index", Mend::kFix},
      {"a name file cut short in its notice lines", [](B& b) { b.name_file.resize(33); },
       FaultKind::kNameFile, "the name file ends after 8 of its 11 lines", Mend::kFix},
      {"an empty name file, as a creation stopped before it wrote it leaves",
       [](B& b) { b.name_file.clear(); }, FaultKind::kNameFile,
       "the name file ends after 0 of its 11 lines", Mend::kFix},
      {"a short pointer file", [](B& b) { b.pointer_file.resize(5000); }, FaultKind::kShortFile,
       "pointer file holds 5000 bytes, not 5772", Mend::kFix},
      {"a short available-entries file", [](B& b) { b.available_file.resize(3); },
       FaultKind::kShortFile, "available-entries file holds 3 bytes", Mend::kFix},
      {"a partial last record", [](B& b) { b.entry_file.resize(b.entry_file.size() - 10); },
       FaultKind::kPartialRecord, "ends 768 bytes into record 8", Mend::kFix},
      {"a record of garbage", [](B& b) { b.entry_file[store_testing::record_at(3)] = 'x'; },
       FaultKind::kNotEntryRecord, "record 3 is not an entry record: it starts with \"x\"",
       Mend::kFix},
      {"a header with a letter", [](B& b) { b.entry_file[store_testing::record_at(3) + 14] = 'Q'; },
       FaultKind::kBadHeader, "header of entry 3", Mend::kFix},
      {"links in a deleted entry", [](B& b) { put_link(b, 7, 1, true, 3); },
       FaultKind::kHalfDeleted, "entry 7 is deleted but still linked half-way", Mend::kRecover},
      {"a link cut short: linked, its status still 0",
       [](B& b) { b.entry_file[store_testing::record_at(3)] = '0'; }, FaultKind::kHalfLinked,
       "entry 3 is not in use but is linked half-way", Mend::kRecover},
      {"a link cut short: the entry before names it, the entry after not yet",
       [](B& b) {
         // Category "8" holds The Abyss (4), Abyss (5), Blade Runner (3): Abyss was being
         // linked, Blade Runner's previous link still names The Abyss.
         b.entry_file[store_testing::record_at(5)] = '0';
         // Entry 5 still links on to entry 3, so the walk comes to 3 from 5 and finds 4 as its
         // previous link. Because entry 5 has the status "0", this counts as what a stop left and
         // Recover is asked for; the same disagreement between two entries in use, in a later row,
         // asks for Fix.
         put_link(b, 3, 6, false, 4);
       },
       FaultKind::kLinksDisagree, "the previous link of entry 3 in the Category index is 4",
       Mend::kRecover},
      {"links where the index holds nothing", [](B& b) { put_link(b, 6, 2, true, 1); },
       FaultKind::kStrayLinks, "entry 6 belongs in no chain of the Director index", Mend::kFix},
      {"an entry count too high", [](B& b) { put_word(b.pointer_file, 2885, 9); },
       FaultKind::kEntryCount, "the entry count is 9 but 7 entries are in use", Mend::kRecover},
      {"a highest number past the file", [](B& b) { put_word(b.pointer_file, 2886, 20); },
       FaultKind::kHighestEntry, "is 20 but the entry file holds 8 records", Mend::kFix},
      {"a highest number below an entry in use", [](B& b) { put_word(b.pointer_file, 2886, 6); },
       FaultKind::kHighestEntry, "entry 8 is linked into the indexes but lies past", Mend::kFix},
      {"a zeroed pointer file", [](B& b) { b.pointer_file.assign(b.pointer_file.size(), '\0'); },
       FaultKind::kHighestEntry, "entry 1 is in use but lies past the highest entry number 0",
       Mend::kFix},
      {"a negative highest number", [](B& b) { put_word(b.pointer_file, 2886, -2); },
       FaultKind::kHighestEntry, "(word 2886) is -2", Mend::kFix},
      {"a free-list top out of range", [](B& b) { put_word(b.available_file, 1, 150); },
       FaultKind::kFreeListTop, "word 1) is 150", Mend::kFix},
      {"a free number in use", [](B& b) { put_word(b.available_file, 2, 1); },
       FaultKind::kFreeNumber, "word 2 of the free-entry list names entry 1, which is in use",
       Mend::kFix},
      {"a free number twice",
       [](B& b) {
         // Word 2 already holds 7. Raising the top to 3 brings word 3 into the list; without that
         // its repeated 7 would mean nothing.
         put_word(b.available_file, 1, 3);
         put_word(b.available_file, 3, 7);
       },
       FaultKind::kFreeNumber, "word 3 of the free-entry list names entry 7 again", Mend::kFix},
      {"a free number past the file", [](B& b) { put_word(b.available_file, 2, 300); },
       FaultKind::kFreeNumber, "names entry 300, past the end", Mend::kFix},
      {"a free word of 0", [](B& b) { put_word(b.available_file, 2, 0); }, FaultKind::kFreeNumber,
       "word 2 of the free-entry list holds 0", Mend::kFix},
      {"a link past the file", [](B& b) { put_link(b, 2, 6, true, 40); }, FaultKind::kLinkOutside,
       "next link of entry 2 in the Category index names entry 40", Mend::kFix},
      {"a slot of a negative number", [=](B& b) { put_word(b.pointer_file, brazil, -7); },
       FaultKind::kLinkOutside, "holds -7, which is no entry number", Mend::kFix},
      {"a link to a deleted entry", [](B& b) { put_link(b, 2, 6, true, 7); },
       FaultKind::kLinkToUnused, "names entry 7, which is not in use", Mend::kFix},
      {"a slot naming garbage",
       [=](B& b) {
         // The slot has to lead to record 3 for the link fault to arise. The "#" makes the record
         // no entry at all, which the report words differently from a record with the status "0".
         put_word(b.pointer_file, brazil, 3);
         b.entry_file[store_testing::record_at(3)] = '#';
       },
       FaultKind::kLinkToUnused, "names entry 3, which is not an entry record", Mend::kFix},
      {"a loop", [](B& b) { put_link(b, 1, 6, true, 2); }, FaultKind::kLoop,
       "the chain of slot " + std::to_string(category_3) +
           " of the Category index comes back to entry 2",
       Mend::kFix},
      {"a link to itself", [](B& b) { put_link(b, 1, 6, true, 1); }, FaultKind::kLoop,
       "comes back to entry 1", Mend::kFix},
      {"a previous link that disagrees", [](B& b) { put_link(b, 1, 6, false, 0); },
       FaultKind::kLinksDisagree,
       "the previous link of entry 1 in the Category index is 0, but entry 2 comes before it",
       Mend::kFix},
      {"a head with a previous link", [](B& b) { put_link(b, 2, 6, false, 5); },
       FaultKind::kLinksDisagree, "is 5, but it heads slot", Mend::kFix},
      {"a slot naming an entry of another slot", [=](B& b) { put_word(b.pointer_file, brazil, 3); },
       FaultKind::kSlotNamesOther,
       "slot " + std::to_string(brazil) + " of the Title index names entry 3, whose key belongs",
       Mend::kFix},
      {"a key changed behind the index's back",
       [](B& b) { put_field(b, 5, store::kTitle, "Zorro"); }, FaultKind::kKeyInWrongSlot,
       "entry 5 is in the chain of slot", Mend::kFix},
      {"a chain out of order",
       [](B& b) {
         // Batman before Brazil in Category "3", both in the slot of "BR" now.
         put_field(b, 2, store::kTitle, "Bruno ");
       },
       FaultKind::kOutOfOrder, "entry 2 comes before entry 1 but sorts after it", Mend::kFix},
      {"an entry twice in an index", [](B& b) { put_word(b.pointer_file, 1, 1); },
       FaultKind::kIndexedTwice, "entry 1 is reached twice in the Title index", Mend::kFix},
      {"an entry dropped from an index", [=](B& b) { put_word(b.pointer_file, brazil, 0); },
       FaultKind::kNotIndexed, "entry 1 is not in the Title index", Mend::kFix},
      {"an entry written, not linked", [](B& b) { b.entry_file += waiting_record("Casablanca"); },
       FaultKind::kWaitingEntry,
       "entry 9 was written but never linked, past the highest entry number 8", Mend::kRecover},
      {"an entry written, counted, not linked",
       [](B& b) {
         // The new record is number 9. With the counters moved on, the count of 8 stands above the
         // 7 entries in use, which tells this record from a deleted one. The row before leaves the
         // counters alone, so there it lies past the highest number 8.
         b.entry_file += waiting_record("Casablanca");
         put_word(b.pointer_file, 2885, 8);
         put_word(b.pointer_file, 2886, 9);
       },
       FaultKind::kWaitingEntry, "entry 9 was written but never linked, and the entry count",
       Mend::kRecover},
      {"a Hot List the form never stores", [](B& b) { put_field(b, 2, store::kHotList, "x"); },
       FaultKind::kOddValue, "entry 2 holds the Hot List \"x\", which the entry form never",
       Mend::kFix},
      {"a category outside its list", [](B& b) { put_field(b, 4, store::kCategory, "Z"); },
       FaultKind::kOddValue, "entry 4 holds the Category \"Z\"", Mend::kFix},
  };
  SoundFile sound;
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each row keeps one row's damage out of the next, and the program has to
    // build the file only once.
    store::VideoFileBytes damaged = sound.bytes;
    c.poke(damaged);
    store::CheckReport report = store::check_video_file(app::build_tables(), damaged);
    bool named = false;
    for (const store::Fault& f : report.faults) {
      // Each fault must stay on one line, since fault_lines separates them by line ends.
      EXPECT_EQ(f.text.find('\n'), std::string::npos) << f.text;
      named = named || (f.kind == c.kind && f.text.find(c.names) != std::string::npos);
    }
    EXPECT_TRUE(named) << store_testing::fault_lines(report);
    // Picks the strongest repair first. Recover is what is left over, so a report without faults
    // would end there too; the check of named above is what catches that.
    const Mend asked = report.needs(Mend::kNeither) ? Mend::kNeither
                       : report.needs(Mend::kFix)   ? Mend::kFix
                                                    : Mend::kRecover;
    EXPECT_EQ(asked, c.mend) << store_testing::fault_lines(report);
  }
}

TEST(FileCheck, SlotsOfAnIndexThatIsOffMustBeEmpty) {
  SoundFile f({0, 1, 0, 1, 1, 1, 1});
  const int slot_of_burton = slot(2, "BURTON, TIM");
  // Entry 2 is Batman, by Burton, so the slot suits its key and the index being OFF is the only
  // thing wrong.
  put_word(f.bytes.pointer_file, slot_of_burton, 2);
  store::CheckReport report = store::check_video_file(app::build_tables(), f.bytes);
  // Has to be an ASSERT: the lines below read faults[0], which an empty report does not have.
  ASSERT_EQ(report.faults.size(), 1u) << store_testing::fault_lines(report);
  EXPECT_EQ(report.faults[0].kind, FaultKind::kSlotOfIndexOff);
  EXPECT_EQ(report.faults[0].text, "slot " + std::to_string(slot_of_burton) +
                                       " of the Director index, which is OFF, names entry 2");
  EXPECT_EQ(report.mend_line(), "1 fault: Fix damaged file would mend it.");
}

// What a set of empty or foreign files gives: no hang, no crash, and every record looked at once.
TEST(FileCheck, FilesOfNothingButDigitsOrNothingAtAll) {
  store::VideoFileBytes nothing;
  store::CheckReport empty = store::check_video_file(app::build_tables(), nothing);
  EXPECT_TRUE(empty.has(FaultKind::kNameFile));
  EXPECT_TRUE(empty.has(FaultKind::kShortFile));
  // An empty pointer file has no word 2885, so there is no count to disagree with.
  EXPECT_FALSE(empty.has(FaultKind::kEntryCount));

  std::string digits;
  // Strings the numbers 1, 2, 3 and so on together until they fill 40 records, or 31120 bytes. The
  // last number added, 8057, takes it to 31121, one byte into record 41.
  for (int i = 1; digits.size() < 40 * store::kRecordLength; ++i) digits += std::to_string(i);
  // The last two strings have the full 5772 and 200 bytes, so their contents get judged, not just
  // their length. Any word made of two digit characters is at least 3030 in hexadecimal, or 12336,
  // so the slots name entries far past the end of the file.
  store::VideoFileBytes junk{digits.substr(0, 1024), digits, digits.substr(0, 5772),
                             digits.substr(0, 200)};
  store::CheckReport report = store::check_video_file(app::build_tables(), junk);
  EXPECT_FALSE(report.sound());
  EXPECT_TRUE(report.needs(Mend::kFix)) << store_testing::fault_lines(report);
}

}  // namespace
