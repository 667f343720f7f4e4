// An entry record as a read gives it: the bytes of the entry file are written as entry 1 of a
// file and read back through the record operations, validating and not. Any bytes give the
// fields at their lengths; a record that is not an entry fails a validating read with status
// 99; the 778 bytes read write back unchanged, and a header of digits decodes to links that
// encode to the same header. The entry text of the keyword rules is built from any record.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_program.h"
#include "platform/status.h"
#include "search/entry_text.h"
#include "store/entry_record.h"
#include "store/file_set.h"
#include "store/record_layout.h"
#include "store/records.h"
#include "text/text.h"

namespace {

bool all_digits(std::string_view t) {
  return t.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(fuzz::input(data, size));
  fuzz::FuzzProgram p;
  App& app = p.app;
  store::name_file_set(app.file, "", "FUZZ");
  p.files.put("FUZZ.V", bytes);
  fuzz::expect(p.files.open("FUZZ.V", platform::kModeOpen, platform::kAccessReadWrite,
                            app.file.entry_handle) == 0,
               "the entry file opens");

  store::RecordBuffer b;
  const int plain = store::read_entry(app, 1, b, false);
  fuzz::expect(plain == 0, "a read that does not validate reads any record");
  for (int f = 0; f < store::kFields; ++f)
    fuzz::expect(b.field[f].size() == static_cast<std::size_t>(store::field_length(f)),
                 "every field has its length");
  const std::string record = text::fit(bytes, store::kRecordLength);
  fuzz::expect(store::record_text(b, false) == record, "the record writes back as it was read");

  store::RecordBuffer v;
  const int validated = store::read_entry(app, 1, v, true);
  fuzz::expect((validated == 0) == store::is_entry_record(b),
               "a validating read takes entry records only");
  fuzz::expect(validated == 0 || validated == status::kDamagedRecord, "others fail with 99");

  const std::string& header = b.field[store::kHeader];
  if (store::is_entry_record(b) && all_digits(header))
    fuzz::expect(store::encode_header(b) == header, "a header of digits decodes and encodes back");

  store::RecordBuffer h;
  fuzz::expect(store::read_header(app, 1, h) == 0, "a header reads");
  fuzz::expect(h.field[store::kHeader] == header && h.next == b.next && h.prev == b.prev &&
                   h.status == b.status,
               "the header alone reads as the whole record's");

  // The text the keyword rules look in: any byte of a coded field names at most an item of its
  // list, and every letter is a capital.
  std::string words;
  search::build_entry_text(app.tables, store::RecordView{record}, words);
  fuzz::expect(words.size() <= 2 * store::kRecordLength, "the entry text is bounded");
  fuzz::expect(words.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos,
               "the entry text is in capitals");

  fuzz::expect(store::write_entry(app, 1, b, false) == 0, "the record writes");
  fuzz::expect(p.files.bytes("FUZZ.V").substr(0, store::kRecordLength) == record,
               "what was read is what is written");
  return 0;
}
