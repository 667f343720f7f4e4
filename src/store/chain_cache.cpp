#include "store/chain_cache.h"

#include "app/app.h"
#include "store/file_set.h"
#include "store/index_slots.h"
#include "text/text.h"

namespace store {
namespace {

constexpr int kHighestNumber = 32767;

bool belongs_to(const std::string& cached, const VideoFile& f) {
  return cached.size() == f.prefix.size() + f.entry_file_name.size() &&
         cached.compare(0, f.prefix.size(), f.prefix) == 0 &&
         cached.compare(f.prefix.size(), std::string::npos, f.entry_file_name) == 0;
}

// The cache of the selected file; a cache left over from another file is dropped first.
ChainCache& cache_of(App& app) {
  ChainCache& c = app.file.chain_cache;
  if (!belongs_to(c.file, app.file)) {
    c.records.clear();
    c.file = entry_file_path(app.file);
  }
  return c;
}

}  // namespace

ChainRecord chain_record(const RecordBuffer& b) {
  ChainRecord r;
  r.status = b.status;
  r.next = b.next;
  r.prev = b.prev;
  for (int i = 1; i <= kIndexes; ++i) r.key[i] = index_key(b, i);
  r.year = text::value(b.field[kYear]);
  return r;
}

ChainRecord* cached_record(App& app, int n) {
  ChainCache& c = cache_of(app);
  if (n < 1 || n >= static_cast<int>(c.records.size())) return nullptr;
  return c.records[n].get();
}

void cache_record(App& app, int n, const RecordBuffer& b) {
  if (n < 1 || n > kHighestNumber) return;
  ChainCache& c = cache_of(app);
  if (n >= static_cast<int>(c.records.size())) c.records.resize(n + 1);
  c.records[n] = std::make_unique<ChainRecord>(chain_record(b));
}

void cache_header(App& app, int n, const RecordBuffer& b) {
  ChainRecord* r = cached_record(app, n);
  if (!r) return;
  r->status = b.status;
  r->next = b.next;
  r->prev = b.prev;
}

void drop_cached_record(App& app, int n) {
  ChainCache& c = cache_of(app);
  if (n >= 1 && n < static_cast<int>(c.records.size())) c.records[n].reset();
}

void forget_chain_cache(App& app) {
  app.file.chain_cache.records.clear();
  app.file.chain_cache.file.clear();
}

}  // namespace store
