#include "store/chain_cache.h"

#include "app/app.h"
#include "store/chain_order.h"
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

}  // namespace

ChainCache& selected_chain_cache(App& app) {
  ChainCache& c = app.file.chain_cache;
  if (!belongs_to(c.file, app.file)) {
    c.records.clear();
    forget_orders(c);
    c.file = entry_file_path(app.file);
  }
  return c;
}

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
  ChainCache& c = selected_chain_cache(app);
  if (n < 1 || n >= static_cast<int>(c.records.size())) return nullptr;
  return c.records[n].get();
}

void cache_record(App& app, int n, const RecordBuffer& b) {
  if (n < 1 || n > kHighestNumber) return;
  ChainCache& c = selected_chain_cache(app);
  if (n >= static_cast<int>(c.records.size())) c.records.resize(n + 1);
  ChainRecord now = chain_record(b);
  std::unique_ptr<ChainRecord>& r = c.records[n];
  record_changed(c, n, r.get(), &now);
  if (r) {
    *r = std::move(now);
  } else {
    r = std::make_unique<ChainRecord>(std::move(now));
  }
}

void cache_header(App& app, int n, const RecordLinks& b) {
  ChainRecord* r = cached_record(app, n);
  if (!r) return;
  header_changed(selected_chain_cache(app), n, *r, b);
  r->status = b.status;
  r->next = b.next;
  r->prev = b.prev;
}

void drop_cached_record(App& app, int n) {
  ChainCache& c = selected_chain_cache(app);
  if (n < 1 || n >= static_cast<int>(c.records.size()) || !c.records[n]) return;
  record_changed(c, n, c.records[n].get(), nullptr);
  c.records[n].reset();
}

void forget_chain_cache(App& app) {
  app.file.chain_cache.records.clear();
  forget_orders(app.file.chain_cache);
  app.file.chain_cache.file.clear();
}

}  // namespace store
