#include "search/entry_text.h"

#include "text/text.h"

namespace search {
namespace {

bool coded(int field) {
  return field == store::kCategory || field == store::kAwards || field == store::kRated;
}

bool flag(int field) {
  return field == store::kVideo || field == store::kHotList;
}

}  // namespace

void build_entry_text(const app::Tables& tables, const store::RecordView& r, std::string& text) {
  text.clear();
  // The fields in their numbered order, which is the order of the text.
  for (int f = store::kTitle; f <= store::kHotList; ++f) {
    const std::string_view value = r.field(f);
    if (flag(f)) {
      // A flag neither Y nor N adds nothing, not even its blank.
      if (value[0] == 'Y') text += " YES";
      if (value[0] == 'N') text += " NO";
      continue;
    }
    text += ' ';
    text += coded(f) ? tables.code_name(f, value[0]) : value;
  }
  text::key_upper_case(text);
}

}  // namespace search
