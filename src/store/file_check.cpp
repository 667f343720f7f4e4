/*
 * Checks the contents of a video file's files against one another and lists every fault found with
 * the remedy that would mend it; it works on bytes in memory and changes none of them. The steps
 * share one CheckedFiles, which collects what has been learned so far and adds faults to the
 * caller's CheckReport. Their order matters: the name file tells which indexes are ON, the records
 * give the count that bounds every entry number, and the counters then mark the entries in use.
 * The free list and the unused records are judged against those marks, and odd field values come
 * last, when it is known which records matter. The report can then be asked which remedies it
 * needs and sums them up in one line.
 */
#include "store/file_check.h"

#include <algorithm>
#include <string_view>

#include "store/checked_files.h"
#include "store/entry_record.h"
#include "store/free_entries.h"
#include "store/index_slots.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/stored_values.h"
#include "store/unused_record.h"
#include "store/words.h"
#include "text/text.h"

namespace store {
namespace {

constexpr int kFlagLines = 6;
constexpr int kNameLines = 11;  // title, flags, notice lines
// Word 1 of the free-entry list holds the position of its top, so the entry numbers begin at word
// 2.
constexpr int kFirstNumberWord = 2;

std::string entry(int n) {
  return "entry " + std::to_string(n);
}

// The two forms may carry a verb along, as in "1 entry is" and "3 entries are", so that the whole
// sentence agrees with the number.
std::string plural(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A byte as the user can read it in a line of text.
std::string shown(char c) {
  if (c >= ' ' && c <= '~') return std::string("\"") + c + "\"";
  // Where char is signed, a byte such as 200 would come out as -56 without the cast.
  return "byte " + std::to_string(static_cast<unsigned char>(c));
}

// The remedy used when a check names none. Some checks pass their own to add: an entry count fault
// would be Fix by this table, but check_entry_count asks for Recover. A new kind falls to Fix
// unless it gets a case here.
Mend mend_of(FaultKind kind) {
  switch (kind) {
    case FaultKind::kTooManyRecords:
      return Mend::kNeither;
    case FaultKind::kWaitingEntry:
      return Mend::kRecover;
    default:
      return Mend::kFix;
  }
}

// The lines of the name file as the program reads them: ended by carriage return and line feed,
// the last one without.
std::vector<std::string_view> name_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  // Stops at seven lines, the title and six flags, as nothing later is looked at. Empty input
  // still gives one empty line, so lines[0] exists for every caller. The views point into bytes
  // and must not outlive them.
  while (lines.size() <= kFlagLines) {
    std::size_t end = bytes.find("\r\n");
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

// How many lines ended by carriage return and line feed the bytes hold, at most eleven.
int whole_lines(std::string_view bytes) {
  int lines = 0;
  for (std::size_t at = 0; lines < kNameLines && (at = bytes.find("\r\n", at)) != bytes.npos;
       at += 2)
    ++lines;
  return lines;
}

void check_name_file(CheckedFiles& f, std::string_view bytes) {
  // Every line, the empty notice lines too: a name file cut short was not written whole.
  if (const int lines = whole_lines(bytes); lines < kNameLines)
    f.add(FaultKind::kNameFile, "the name file ends after " + std::to_string(lines) + " of its " +
                                    std::to_string(kNameLines) + " lines");
  std::vector<std::string_view> lines = name_lines(bytes);
  if (lines[0].empty()) f.add(FaultKind::kNameFile, "the name file has no title on its first line");
  for (int i = 1; i <= kFlagLines; ++i) {
    const std::string where = "line " + std::to_string(i + 1) + " of the name file";
    // A line the file does not reach is taken as empty, so each missing flag is reported under its
    // own index.
    std::string_view line = i < static_cast<int>(lines.size()) ? lines[i] : std::string_view();
    // Only leading blanks are skipped: " 1" is a good flag, while "1 " is reported.
    std::size_t from = line.find_first_not_of(' ');
    std::string_view flag = from == std::string_view::npos ? "" : line.substr(from);
    if (flag.empty()) {
      f.add(FaultKind::kNameFile, where + " holds no ON flag for " + index_name(f.tables, i));
    } else if (flag != "0" && flag != "1") {
      f.add(FaultKind::kNameFile,
            where + ", \"" + std::string(line) + "\", is not an index ON flag (0 or 1)");
    } else if (i == 1 && flag == "0") {
      f.add(FaultKind::kNameFile, where + " turns the Title index OFF, which it never is");
    }
  }
  // The ON flags come from the program's own loader rather than from the lines checked above, so
  // the later checks see the indexes as the program would, even when a flag line is faulty.
  VideoFile as_read;
  load_name_file_bytes(as_read, bytes);
  f.index_on = as_read.index_on;
}

bool has_links(const ChainRecord& r) {
  for (int i = 1; i <= store::kIndexes; ++i)
    if (r.next[i] != 0 || r.prev[i] != 0) return true;
  return false;
}

// The first picked field of b that holds a value the form never stores, and its value; 0 none.
int odd_field(const app::Tables& tables, const RecordBuffer& b) {
  // Stops at the first odd field, so a record with several gets one fault. 0 can mean none because
  // field numbers are taken as starting above it.
  for (int f : kPickedFields)
    if (!form_stores(tables, f, b.field[f])) return f;
  return 0;
}

void read_record(CheckedFiles& f, int n, std::string_view bytes, CheckedRecord& r) {
  RecordBuffer b;
  split_record(bytes, b);
  const std::string& header = b.field[store::kHeader];
  r.entry = is_entry_record(b);
  // A header of no characters at all passes too, as there is nothing in it that is not a digit.
  r.digits = std::all_of(header.begin(), header.end(), [](char c) { return c >= '0' && c <= '9'; });
  r.blank_title = text::is_blank(b.field[store::kTitle]);
  r.keys = chain_record(b);
  if (const int odd = odd_field(f.tables, b); odd != 0) {
    r.odd = true;
    std::string name = f.tables.fields[odd].label;
    // Cuts the form's label at its colon; a label without one is kept whole.
    name = name.substr(0, name.find(':'));
    // Only noted here, not reported: whether the record is in use is not known until the counters
    // are read, and check_values decides then.
    f.odd_values.push_back({n, name + " \"" + text::trim_right(b.field[odd]) + "\""});
  }
  std::string former;
  for (int i = 1; i <= kIndexes; ++i) {
    if (!former_index_key(b, i, former)) continue;
    // Given room only once a former key is found, so it stays empty for a record without any and
    // must be tested before it is indexed.
    r.former_key.resize(kIndexes + 1);
    r.former_key[i] = former;
  }
}

void check_records(CheckedFiles& f, std::string_view bytes) {
  const std::size_t length = store::kRecordLength;
  const std::size_t limit = static_cast<std::size_t>(kHighestEntryNumber) * length;
  if (bytes.size() > limit) {
    f.add(FaultKind::kTooManyRecords, "the entry file goes on past entry " +
                                          std::to_string(kHighestEntryNumber) +
                                          ", the highest an entry can have");
    // The limit is a whole number of records, so a file cut here is not reported as ending inside
    // a record as well.
    bytes = bytes.substr(0, limit);
  }
  // Rounded up, so that a record begun counts as one: three whole records and 5 bytes more give a
  // count of 4, and the fault reads "5 bytes into record 4".
  const int count = static_cast<int>((bytes.size() + length - 1) / length);
  if (bytes.size() % length != 0) {
    f.add(FaultKind::kPartialRecord, "the entry file ends " +
                                         std::to_string(bytes.size() % length) +
                                         " bytes into record " + std::to_string(count));
  }
  // One more than the count: element 0 is unused, so an entry number is its own index in this and
  // in every list sized from it.
  f.records.assign(count + 1, CheckedRecord{});
  for (int n = 1; n <= count; ++n) {
    CheckedRecord& r = f.records[n];
    read_record(f, n, bytes.substr((n - 1) * length, length), r);
    r.cut_short = n == count && bytes.size() % length != 0;
    if (!r.entry) {
      // The first byte exists even in a record cut short, because the rounding up counts a last
      // record only when it has at least one byte.
      f.add(FaultKind::kNotEntryRecord, "record " + std::to_string(n) +
                                            " is not an entry record: it starts with " +
                                            shown(bytes[(n - 1) * length]));
    } else if (!r.digits) {
      f.add(FaultKind::kBadHeader, "the header of " + entry(n) + " holds more than digits");
    }
  }
}

// Records not in use that are linked half-way: their headers hold links, or a slot of an index
// that is ON names them.
void mark_half_linked(CheckedFiles& f) {
  std::vector<char> named(f.records.size(), 0);
  for (int i = 1; i <= store::kIndexes; ++i) {
    if (!f.index_on[i]) continue;
    for (int s = index_region(i).first; s <= index_region(i).last; ++s)
      if (f.is_record(f.slot[s])) named[f.slot[s]] = 1;
  }
  for (int n = 1; n <= f.record_count(); ++n) {
    CheckedRecord& r = f.records[n];
    // A record that is no entry, has a bad header or is cut short is left out: its links cannot be
    // relied on, and check_records has reported it already. The links in the record count for all
    // indexes, ON or OFF, whereas slots count for those that are ON.
    r.half_linked = r.entry && r.digits && !r.cut_short && r.keys.status == 0 &&
                    (has_links(r.keys) || named[n]);
  }
}

void check_file_length(CheckedFiles& f, const std::string& file, std::size_t got,
                       std::size_t want) {
  // A longer file is no fault. A shorter one is reported, and the caller still goes on to read its
  // words.
  if (got >= want) return;
  f.add(FaultKind::kShortFile, "the " + file + " holds " +
                                   plural(static_cast<int>(got), "byte", "bytes") + ", not " +
                                   std::to_string(want));
}

// The highest entry number and the slots; which records are entries in use.
void read_counters(CheckedFiles& f, std::string_view pointers) {
  check_file_length(f, "pointer file", pointers.size(), kPointerBytes);
  for (int s = 1; s <= store::kSlots; ++s) f.slot[s] = get_word(pointers, s);
  const int highest = get_word(pointers, kHighestWord);
  if (highest < 0) {
    f.add(FaultKind::kHighestEntry,
          "the highest entry number (word 2886) is " + std::to_string(highest));
  } else if (highest > f.record_count()) {
    f.add(FaultKind::kHighestEntry, "the highest entry number is " + std::to_string(highest) +
                                        " but the entry file holds " +
                                        plural(f.record_count(), "record", "records"));
  }
  // From here on the highest number can be used as an index without a test: with 40 records, a
  // stored 50 becomes 40 and a stored -3 becomes 0.
  f.highest = std::clamp(highest, 0, f.record_count());
  f.in_use.assign(f.records.size(), 0);
  // A record past the highest number gets no mark here even if its own status says it is in use;
  // check_unused looks for those.
  for (int n = 1; n <= f.highest; ++n)
    f.in_use[n] = f.records[n].entry && f.records[n].keys.status == 1;
}

int entries_in_use(const CheckedFiles& f) {
  return static_cast<int>(std::count(f.in_use.begin(), f.in_use.end(), 1));
}

void check_entry_count(CheckedFiles& f, int count) {
  const int in_use = entries_in_use(f);
  if (count == in_use) return;
  f.add(FaultKind::kEntryCount, Mend::kRecover,
        "the entry count is " + std::to_string(count) + " but " +
            plural(in_use, "entry is", "entries are") + " in use");
}

// The numbers on the free-entry list, by the word (2..100) that holds them; 0 when not listed.
std::vector<int> check_free_list(CheckedFiles& f, std::string_view bytes) {
  std::vector<int> word_of(f.records.size(), 0);
  check_file_length(f, "available-entries file", bytes.size(), kFreeListBytes);
  // The top is the last word in use, not a count: 4 means that words 2, 3 and 4 hold three
  // numbers. 0 is the empty list, and 1 cannot be right because word 1 is the top itself.
  const int top = get_word(bytes, 1);
  if (top != 0 && (top < kFirstNumberWord || top > kFreeListWords)) {
    f.add(FaultKind::kFreeListTop, "the top of the free-entry list (word 1) is " +
                                       std::to_string(top) + ", not 0 or 2 to 100");
    // With a top out of range there is no telling which words count, so none is read and every
    // record is taken as not listed.
    return word_of;
  }
  for (int w = kFirstNumberWord; w <= top; ++w) {
    const int n = get_word(bytes, w);
    const std::string where = "word " + std::to_string(w) + " of the free-entry list";
    // The range tests must stay ahead of the others, which use the number as an index into word_of
    // and in_use.
    if (n < 1) {
      f.add(FaultKind::kFreeNumber, where + " holds " + std::to_string(n) + ", no entry number");
    } else if (!f.is_record(n)) {
      f.add(FaultKind::kFreeNumber, where + " names " + entry(n) + ", past the end of the file");
    } else if (word_of[n] != 0) {
      f.add(FaultKind::kFreeNumber,
            where + " names " + entry(n) + " again (word " + std::to_string(word_of[n]) + " did)");
    } else if (f.in_use[n]) {
      f.add(FaultKind::kFreeNumber, where + " names " + entry(n) + ", which is in use");
    } else {
      // Only a number that passed every test is recorded, with the first word that names it. One
      // in use stays unlisted, so naming it twice gives the "in use" fault twice.
      word_of[n] = w;
    }
  }
  return word_of;
}

// Records not in use that an operation stopped half-way left (store/unused_record.h): written
// by an addition and never linked, or linked half-way; Recover takes them in, or finishes the
// deletion of one whose number is on the free-entry list. And records that say they are in use
// past the highest number where no chain reaches them (a pointer file zeroed or lost): no
// search finds them until Fix takes them in again.
std::vector<char> check_unused(CheckedFiles& f, const std::vector<int>& freed, int count) {
  // One answer for the whole file: with a count of 12 and 11 entries in use, each unused record is
  // judged as one the count may include, since the count does not say which it is.
  const bool counted = count > entries_in_use(f);
  std::vector<char> kept(f.records.size(), 0);
  for (int n = 1; n <= f.record_count(); ++n) {
    const CheckedRecord& r = f.records[n];
    if (r.entry && r.keys.status == 1 && !r.blank_title && n > f.highest && !f.in_use[n]) {
      f.add(FaultKind::kHighestEntry, Mend::kFix,
            entry(n) + " is in use but lies past the highest entry number " +
                std::to_string(f.highest) + ", in no index",
            n);
      // Leaves the record unmarked in kept, as this one is for Fix and not for Recover.
      continue;
    }
    // Only a whole, well-formed record with status 0 is judged below. A record past the highest
    // number that says it is in use but has a blank title also ends here, without a fault.
    if (!r.entry || !r.digits || r.cut_short || r.keys.status != 0) continue;
    // The facts are given by position: has a title, linked half-way, on the free list, past the
    // highest number, counted. Four of the five are plain bools, so a swap would still compile.
    const UnusedFacts facts{!r.blank_title, r.half_linked, freed[n] != 0, n > f.highest, counted};
    const Unused what = unused_record(facts);
    kept[n] = taken_in(what);
    switch (what) {
      case Unused::kWaiting:
        f.add(FaultKind::kWaitingEntry, Mend::kRecover,
              entry(n) + " was written but never linked, " +
                  (n > f.highest ? "past the highest entry number " + std::to_string(f.highest)
                                 : std::string("and the entry count counts it")),
              n);
        break;
      case Unused::kLinking:
        f.add(FaultKind::kHalfLinked, Mend::kRecover,
              entry(n) + " is not in use but is linked half-way: its link stopped part-way", n);
        break;
      case Unused::kDeleting:
        f.add(FaultKind::kHalfDeleted, Mend::kRecover,
              entry(n) + " is deleted but still linked half-way: its deletion stopped part-way", n);
        break;
      // A blank record and a finished deletion are ordinary states of an unused record, so they
      // add no fault.
      case Unused::kBlank:
      case Unused::kDeleted:
        break;
    }
  }
  return kept;
}

// Values the entry form never stores, in the entries in use and those Recover takes in.
void check_values(CheckedFiles& f, const std::vector<char>& taken_in) {
  for (const auto& [n, what] : f.odd_values) {
    // A record cut short is left out because its fields may be cut as well, and it is reported as
    // partial already. Of the rest, values count only in entries in use or due to be taken in by
    // Recover; what an ordinary deleted record holds does not matter.
    if (f.records[n].cut_short || (!f.in_use[n] && !taken_in[n])) continue;
    f.add(FaultKind::kOddValue,
          entry(n) + " holds the " + what + ", which the entry form never stores");
  }
}

}  // namespace

bool CheckReport::needs(Mend m) const {
  return std::any_of(faults.begin(), faults.end(), [m](const Fault& f) { return f.mend == m; });
}

bool CheckReport::has(FaultKind kind) const {
  return std::any_of(faults.begin(), faults.end(),
                     [kind](const Fault& f) { return f.kind == kind; });
}

std::string CheckReport::mend_line() const {
  if (sound()) return "No faults: the video file is sound.";
  const bool one = faults.size() == 1;
  const std::string found = plural(static_cast<int>(faults.size()), "fault", "faults") + ": ";
  const std::string them = one ? "it." : "them.";
  // Tested first, as one fault beyond both remedies decides the line even when the others could be
  // mended; hence "them all".
  if (needs(Mend::kNeither))
    return found + "neither Recover lost data nor Fix damaged file would mend " +
           (one ? "it." : "them all.");
  if (needs(Mend::kFix) && needs(Mend::kRecover))
    return found + "Recover lost data and Fix damaged file would mend " + them;
  // The case of both remedies is dealt with above, so Fix alone is enough here, and what falls
  // through to the last line needs Recover only. Two such faults read "2 faults: Recover lost data
  // would mend them."
  if (needs(Mend::kFix)) return found + "Fix damaged file would mend " + them;
  return found + "Recover lost data would mend " + them;
}

std::string index_name(const app::Tables& t, int index) {
  return "the " + t.order_names[index] + " index";
}

void CheckedFiles::add(FaultKind kind, std::string text) {
  add(kind, mend_of(kind), std::move(text));
}

void CheckedFiles::add(FaultKind kind, Mend mend, std::string text, int entry) {
  report.faults.push_back(Fault{kind, mend, std::move(text), entry});
}

bool name_file_sound(const app::Tables& tables, std::string_view bytes) {
  CheckReport report;
  CheckedFiles f{tables, report};
  // The same cut as in check_video_file, so both give the same verdict on a name file: line ends
  // past the read size do not count towards the eleven.
  check_name_file(f, bytes.substr(0, kNameFileReadSize));
  return report.sound();
}

CheckReport check_video_file(const app::Tables& tables, const VideoFileBytes& files) {
  CheckReport report;
  CheckedFiles f{tables, report};
  check_name_file(f, std::string_view(files.name_file).substr(0, kNameFileReadSize));
  check_records(f, files.entry_file);
  const std::string_view pointers = std::string_view(files.pointer_file).substr(0, kPointerBytes);
  // Must follow check_records, whose record count bounds the highest number, and come before the
  // steps below, which use the slots and the marks set here.
  read_counters(f, pointers);
  mark_half_linked(f);
  check_indexes(f);
  const int count = get_word(pointers, kCountWord);
  check_entry_count(f, count);
  const std::vector<int> freed =
      check_free_list(f, std::string_view(files.available_file).substr(0, kFreeListBytes));
  // check_unused runs first, as the argument: its result tells check_values which unused records
  // Recover would take in. It needs freed to tell a deletion stopped half-way from a link stopped
  // half-way.
  check_values(f, check_unused(f, freed, count));
  return report;
}

}  // namespace store
