// The CSV import (`zornix import --csv`) of any bytes, twice: into a new video file, made as the
// command makes one once the header can be used, and into a file with entries, one of them
// deleted so that the import gives its number out again. Every error window is answered with
// Esc.
//
// The import into the file with entries adds only the films not there yet for half the inputs,
// and then imports them again, which must add nothing and change no byte; a quarter of them are
// strict. Each import must end and leave a sound file that still holds every entry it held,
// unchanged, and as many more as the import says it imported; a header that cannot be used makes no
// file. What went into the new file is exported as CSV without a word on the error stream and
// imported into another new file, which must get the same entries, field for field.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_program.h"
#include "maint/csv_export.h"
#include "maint/csv_import.h"
#include "operations.h"
#include "shell/choose_file.h"
#include "shell/create_file.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/record_layout.h"
#include "store/video_file_bytes.h"
#include "video_set_input.h"

namespace {

constexpr char kStem[] = "FUZZ";
constexpr char kEntryFile[] = "FUZZ.V";

std::string record_of(const fuzz::FuzzProgram& p, int n) {
  const std::size_t at = static_cast<std::size_t>(n - 1) * store::kRecordLength;
  const std::string& entries = p.files.bytes(kEntryFile);
  return at < entries.size() ? entries.substr(at, store::kRecordLength) : std::string();
}

// A new video file with every index ON, named as the import command names it.
bool create(App& app) {
  app.file.title = kStem;
  store::name_file_set(app.file, "", kStem);
  return shell::make_video_file(app);
}

struct FileWithEntries {
  fuzz::VideoSet set;
  std::vector<std::pair<int, std::string>> entries;  // number and record of each entry in use
  int count = 0;
};

fuzz::VideoSet files_of(const fuzz::FuzzProgram& p) {
  fuzz::VideoSet set;
  for (std::size_t k = 0; k < fuzz::kSetFiles; ++k) {
    const std::string name = std::string(kEntryFile) + fuzz::kSetEndings[k];
    if (p.files.has(name)) set[k] = p.files.bytes(name);
  }
  return set;
}

const FileWithEntries& file_with_entries() {
  static const FileWithEntries made = [] {
    FileWithEntries f;
    fuzz::FuzzProgram p;
    fuzz::expect(create(p.app), "a new file is made");
    std::vector<store::RecordBuffer> added(4);
    const char* titles[] = {"ALIEN", "THE ABYSS", "BRAZIL", "CASABLANCA"};
    for (std::size_t k = 0; k < added.size(); ++k) {
      added[k].field[store::kTitle] = titles[k];
      added[k].field[store::kDirector] = "SCOTT, RIDLEY";
      added[k].field[store::kHotList] = "N";
    }
    const std::vector<int> numbers = fuzz::add_batch(p.app, added);
    fuzz::expect(numbers.size() == added.size(), "the entries are added");
    fuzz::delete_entry(p, numbers[1]);
    f.count = p.app.file.entry_count;
    store::close_set(p.app);
    f.set = files_of(p);
    for (int n : numbers)
      if (n != numbers[1]) f.entries.emplace_back(n, record_of(p, n));
    return f;
  }();
  return made;
}

// Imports the CSV into the program's FUZZ, made or opened by `select`; then checks it.
maint::ImportReport import_into(fuzz::FuzzProgram& p, std::string_view csv, int count_before,
                                const std::function<bool(App&)>& select,
                                const maint::ImportOptions& options = {}) {
  const fuzz::VideoSet before = files_of(p);
  std::ostringstream told;
  bool selected = false;
  const maint::ImportReport r = maint::import_csv(
      p.app, csv, told,
      [&](search::Program&) {
        selected = true;
        return select(p.app);
      },
      options);
  if (!selected) {
    fuzz::expect(r.imported == 0 && files_of(p) == before,
                 "a header that cannot be used leaves the disk as it was");
    return r;
  }
  fuzz::expect(p.app.file.selected(), "the file stays selected on a disk that never fails");
  fuzz::expect(p.app.file.entry_count == count_before + r.imported,
               "the entries in use are those there before and those imported");
  store::close_set(p.app);
  store::CheckReport report;
  fuzz::expect(fuzz::check(p, kEntryFile, report), "the files read");
  for (const store::Fault& f : report.faults) std::fprintf(stderr, "%s\n", f.text.c_str());
  fuzz::expect(report.sound(), "an import leaves a sound file");
  return r;
}

// The entries a new file got, through the export and another import.
void round_trip(fuzz::FuzzProgram& from, int imported) {
  store::VideoFileBytes bytes;
  fuzz::expect(store::read_video_file_bytes(from.files, kEntryFile, bytes).status == 0,
               "the files read");
  std::ostringstream csv, told;
  fuzz::expect(maint::export_csv(from.app.tables, bytes, csv, told) && told.str().empty(),
               "an import stores only values the export writes as they are");
  fuzz::FuzzProgram to;
  const maint::ImportReport r = import_into(to, csv.str(), 0, create);
  fuzz::expect(r.imported == imported && r.refused == 0, "the export imports whole");
  for (int n = 1; n <= imported; ++n)
    fuzz::expect(record_of(to, n).compare(store::kHeaderLength, std::string::npos,
                                          record_of(from, n), store::kHeaderLength) == 0,
                 "export and import give back the fields of every entry");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv = fuzz::input(data, size);
  {
    fuzz::FuzzProgram p;
    const maint::ImportReport r = import_into(p, csv, 0, create);
    if (r.imported > 0) round_trip(p, r.imported);
  }
  const FileWithEntries& before = file_with_entries();
  fuzz::FuzzProgram p;
  for (std::size_t k = 0; k < fuzz::kSetFiles; ++k)
    if (before.set[k]) p.files.put(std::string(kEntryFile) + fuzz::kSetEndings[k], *before.set[k]);
  auto open = [](App& app) {
    app.file.entry_file_name = kEntryFile;
    return shell::open_selected_file(app);
  };
  // Half the inputs, by their length, add only the films not there yet, and then again.
  maint::ImportOptions options;
  options.new_only = size % 2 == 1;
  options.strict = size % 4 == 3;
  const maint::ImportReport first = import_into(p, csv, before.count, open, options);
  if (options.new_only) {
    const fuzz::VideoSet once = files_of(p);
    const maint::ImportReport again =
        import_into(p, csv, before.count + first.imported, open, options);
    fuzz::expect(again.imported == 0 && files_of(p) == once,
                 "the same rows imported again with new_only add nothing and change no byte");
  }
  // The links change as entries are linked in front of them; the status and the fields stay.
  for (const auto& [n, record] : before.entries) {
    const std::string now = record_of(p, n);
    fuzz::expect(
        now.size() == record.size() && now[0] == '1' &&
            now.compare(store::kHeaderLength, std::string::npos, record, store::kHeaderLength) == 0,
        "every entry there before the import is still there, unchanged");
  }
  return 0;
}
