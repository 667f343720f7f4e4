#include "store/entry_record.h"

#include <cstring>

#include "store/record_layout.h"
#include "text/text.h"

namespace store {
namespace {

// What five digits keep of a link: a negative one is written as 0, a larger one loses its
// higher digits.
int encoded_link(int link) {
  return link < 0 ? 0 : link < 100000 ? link : link % 100000;
}

// Five digits at `out`, two at a time: every link of every header written goes through here.
void put_link(char* out, int link) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const int v = encoded_link(link);
  const int high = v / 10000, rest = v - high * 10000;
  const int middle = rest / 100, low = rest - middle * 100;
  out[0] = static_cast<char>('0' + high);
  std::memcpy(out + 1, &kPairs[2 * middle], 2);
  std::memcpy(out + 3, &kPairs[2 * low], 2);
}

int link_at(std::string_view header, std::size_t at) {
  if (at >= header.size()) return 0;
  const std::string_view digits = header.substr(at, kLinkDigits);
  // Digits alone, as the program writes every link, are read here; anything else (blanks, a
  // sign) as any number is.
  int link = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return static_cast<int>(text::value(digits));
    link = link * 10 + (c - '0');
  }
  return link;
}

}  // namespace

void put_header(char* out, const RecordLinks& b) {
  out[0] = static_cast<char>('0' + (b.status == 1 ? 1 : 0));
  for (int i = 1; i <= kIndexes; ++i) {
    put_link(out + next_link_at(i), b.next[i]);
    put_link(out + previous_link_at(i), b.prev[i]);
  }
}

void put_changed_header(char* out, std::string_view known_header, const RecordLinks& known,
                        const RecordLinks& b) {
  known_header.copy(out, kHeaderLength);
  out[0] = static_cast<char>('0' + (b.status == 1 ? 1 : 0));
  for (int i = 1; i <= kIndexes; ++i) {
    if (b.next[i] != known.next[i]) put_link(out + next_link_at(i), b.next[i]);
    if (b.prev[i] != known.prev[i]) put_link(out + previous_link_at(i), b.prev[i]);
  }
}

std::string empty_header() {
  return std::string(kHeaderLength, '0');
}

std::string encode_header(const RecordLinks& b) {
  std::string h(kHeaderLength, '0');
  put_header(h.data(), b);
  return h;
}

RecordLinks as_encoded(const RecordLinks& b) {
  // As a link is written almost always: every link fits its five digits.
  auto fits = [](int link) { return link >= 0 && link < 100000; };
  bool all_fit = b.status == 0 || b.status == 1;
  for (int i = 1; i <= kIndexes && all_fit; ++i) all_fit = fits(b.next[i]) && fits(b.prev[i]);
  if (all_fit) return b;
  RecordLinks r;
  r.status = b.status == 1 ? 1 : 0;
  for (int i = 1; i <= kIndexes; ++i) {
    r.next[i] = encoded_link(b.next[i]);
    r.prev[i] = encoded_link(b.prev[i]);
  }
  return r;
}

void decode_header(RecordBuffer& b) {
  const std::string& h = b.field[kHeader];
  b.status = h.empty() ? 0 : static_cast<int>(text::value(h.substr(0, 1)));
  for (int i = 1; i <= kIndexes; ++i) {
    b.next[i] = link_at(h, next_link_at(i));
    b.prev[i] = link_at(h, previous_link_at(i));
  }
}

namespace {

// b's fields 1..23 with this header into out.
void put_record(const RecordBuffer& b, std::string_view header, std::string& out) {
  out.assign(kRecordLength, ' ');
  // Each field cut to its length over the blanks; what it does not fill stays blank.
  auto put = [&](int f, std::string_view text) {
    text.copy(out.data() + field_offset(f), static_cast<std::size_t>(field_length(f)));
  };
  put(kHeader, header);
  for (int f = 1; f < kFields; ++f) put(f, b.field[f]);
}

}  // namespace

std::string record_with_header(const RecordBuffer& b, std::string_view header) {
  std::string out;
  put_record(b, header, out);
  return out;
}

std::string record_text(const RecordBuffer& b, bool encode) {
  std::string out;
  make_record_text(b, encode, out);
  return out;
}

void make_record_text(const RecordBuffer& b, bool encode, std::string& out) {
  put_record(b, encode ? std::string_view() : std::string_view(b.field[kHeader]), out);
  if (encode) put_header(out.data(), b);
}

void split_record(std::string_view bytes, RecordBuffer& b) {
  split_fields(bytes, b, kFields);
}

void split_fields(std::string_view bytes, RecordBuffer& b, int count) {
  for (int f = 0; f < count; ++f) {
    std::size_t at = field_offset(f);
    std::string_view part = at < bytes.size() ? bytes.substr(at, field_length(f)) : "";
    // In place, so that a buffer read into again keeps its memory.
    b.field[f].assign(part);
    b.field[f].resize(field_length(f), ' ');
  }
  decode_header(b);
}

bool is_entry_record(const RecordBuffer& b) {
  char c = b.field[kHeader].empty() ? ' ' : b.field[kHeader][0];
  return c == '0' || c == '1';
}

}  // namespace store
