#include "store/pointer_file.h"

#include "app/app.h"
#include "store/chain_cache.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/words.h"

namespace store {
namespace {

int at_least_zero(int v) {
  return v < 0 ? 0 : v;
}

}  // namespace

std::string pointer_bytes(const VideoFile& file) {
  std::string bytes(kPointerBytes, '\0');
  for (int s = 1; s <= kSlots; ++s) put_word(bytes, s, file.slots[s]);
  put_word(bytes, kCountWord, file.entry_count);
  put_word(bytes, kHighestWord, file.highest_entry);
  return bytes;
}

void load_pointer_bytes(VideoFile& file, std::string_view bytes) {
  file.slots[0] = 0;
  for (int s = 1; s <= kSlots; ++s) file.slots[s] = at_least_zero(get_word(bytes, s));
  file.entry_count = at_least_zero(get_word(bytes, kCountWord));
  file.highest_entry = at_least_zero(get_word(bytes, kHighestWord));
}

int save_counters(App& app) {
  std::string bytes = pointer_bytes(app.file);
  return with_retry(app, "write", pointer_file_path(app.file),
                    [&] { return write_at(app, app.file.pointer_handle, 0, bytes); });
}

int read_pointer_file(App& app) {
  forget_chain_cache(app);
  return with_retry(app, "read", entry_file_path(app.file), [&] {
    std::string bytes;
    int st = read_at(app, app.file.pointer_handle, 0, kPointerBytes, bytes);
    if (st == 0) load_pointer_bytes(app.file, bytes);
    return st;
  });
}

}  // namespace store
