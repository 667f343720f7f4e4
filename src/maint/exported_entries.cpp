/*
 * Exports are fed in two passes over the bytes of the files. The first settles how far to walk and
 * lists the numbers of the whole, undeleted records. The second turns each listed record into its
 * column values and hands them to the callback. One flag runs through both and is only ever
 * lowered, so a single message makes the result not clean.
 */
#include "maint/exported_entries.h"

#include <algorithm>

#include "store/entry_record.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/words.h"

namespace maint {
namespace {

// The highest entry number to walk to; false in `sound` when the pointer file cannot give it
// (it is told, and the records of the entry file are taken instead).
int highest_to_walk(const store::VideoFileBytes& files, int records, std::ostream& err,
                    bool& sound) {
  const int in_file = std::min(records, store::kHighestEntryNumber);
  // Tested before the word is read, which would otherwise lie past the end of the bytes.
  if (files.pointer_file.size() < static_cast<std::size_t>(store::kPointerBytes)) {
    err << "the pointer file is too short to give the highest entry number: every record of "
           "the entry file is looked at\n";
    sound = false;
    return in_file;
  }
  const int highest = store::get_word(files.pointer_file, store::kHighestWord);
  if (highest < 0) {
    err << "the highest entry number (word 2886) is " << highest
        << ": every record of the entry file is looked at\n";
    sound = false;
    return in_file;
  }
  // Not capped to the records present, so that the caller can tell the gap.
  return highest;
}

}  // namespace

std::vector<int> entries_in_use(const store::VideoFileBytes& files, std::ostream& err,
                                bool& clean) {
  const std::string_view entry_file = files.entry_file;
  const std::size_t length = store::kRecordLength;
  // A record cut short by the end of the file counts, to be told.
  const int records = static_cast<int>((entry_file.size() + length - 1) / length);
  auto tell = [&](const std::string& what) {
    err << what << "\n";
    clean = false;
  };

  const int highest = highest_to_walk(files, records, err, clean);
  if (highest > records)
    tell("entries " + std::to_string(records + 1) + " to " + std::to_string(highest) +
         " are missing: the entry file ends before them");

  std::vector<int> numbers;
  for (int n = 1; n <= std::min(highest, records); ++n) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * length;
    const store::RecordView r{entry_file.substr(at, length)};
    if (r.bytes.size() < length) {
      tell("record " + std::to_string(n) + " is damaged: the entry file ends inside it");
      continue;
    }
    if (!r.is_entry()) {
      tell("record " + std::to_string(n) + " is damaged: it does not start with a status digit");
      continue;
    }
    // A deleted record is no fault: it is passed over without a message.
    if (!r.deleted()) numbers.push_back(n);
  }
  return numbers;
}

bool for_each_exported_entry(const app::Tables& tables, const store::VideoFileBytes& files,
                             std::ostream& err,
                             const std::function<void(const ExportedEntry&)>& each,
                             const std::vector<int>* only) {
  bool clean = true;
  // With a list given, the survey is skipped, so damaged or missing records are not told and only
  // odd values can lower the flag.
  const std::vector<int> all = only ? std::vector<int>{} : entries_in_use(files, err, clean);
  const std::size_t length = store::kRecordLength;
  // Filled again for each entry, so a callback that keeps values beyond its call must copy them.
  ExportedEntry values;
  for (int n : only ? *only : all) {
    const std::size_t at = static_cast<std::size_t>(n - 1) * length;
    // Guards the numbers of a given list; one outside the entry file is skipped silently.
    if (n < 1 || at + length > files.entry_file.size()) continue;
    const store::RecordView r{std::string_view(files.entry_file).substr(at, length)};
    for (int c = 0; c < kColumnCount; ++c) {
      values[c] = exported_value(tables, kColumns[c], n, r);
      if (!values[c].oddity.empty()) {
        err << "entry " << n << ": " << values[c].oddity << "; exported as it stands\n";
        clean = false;
      }
    }
    each(values);
  }
  return clean;
}

}  // namespace maint
