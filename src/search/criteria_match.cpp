/*
 * Decides for a record read during a walk whether it matches the criteria and whether the walk can
 * end there. Both answers rest on compare_cut, which compares just as many characters as the
 * criterion has, so a criterion works as the beginning of a name. Different fields must all match,
 * while the description lines are alternatives. Texts in Criteria must already be in upper case,
 * since only the record's side is converted here.
 */
#include "search/criteria_match.h"

#include <algorithm>

#include "entries/date_number.h"
#include "store/index_slots.h"
#include "store/title_key.h"
#include "text/text.h"

namespace search {
namespace {

using store::RecordView;

// The field in upper case, cut to the criterion's length, against the criterion (upper case),
// by character code: below 0, 0 or above 0.
int compare_cut(std::string_view field, std::string_view criterion) {
  // ALIENS against ALI gives 0, ALPHAVILLE gives 1, and the field AL gives -1 because it ends
  // before the criterion does. An empty criterion gives 0 for any field.
  const std::size_t n = std::min(field.size(), criterion.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so accented letters above 127 sort after the plain ones; as signed
    // characters they could come before them.
    const auto a = static_cast<unsigned char>(text::key_letter(field[i]));
    const auto b = static_cast<unsigned char>(criterion[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return field.size() < criterion.size() ? -1 : 0;
}

bool begins_with(std::string_view field, std::string_view criterion) {
  return compare_cut(field, criterion) == 0;
}

bool past(std::string_view field, std::string_view criterion) {
  for (char c : field.substr(0, criterion.size()))
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return compare_cut(field, criterion) > 0;
}

// The stored title without its article, as the Title index orders it.
std::string_view title_of(const RecordView& r) {
  std::string_view t = r.field(store::kTitle);
  return t.substr(store::article_length(t));
}

bool within(double v, const entries::Range& r) {
  return v >= r.low && v <= r.high;
}

double number(const RecordView& r, int field) {
  return text::value(r.field(field));
}

// A code criterion (Category, Awards, Video) against the candidate's one character.
bool same_code(const std::string& criterion, std::string_view value) {
  // An empty criterion accepts any code. Otherwise the first characters are compared, so value
  // must hold at least one.
  return criterion.empty() || criterion[0] == value[0];
}

// One hit is enough: any typed line found anywhere in any description line of the record. SEQUEL
// in one line and SHARK in another finds entries that have either word. With no line typed, each
// record passes.
bool description_matches(const Criteria& c, const RecordView& r) {
  bool any = false;
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    any = any || !c.text[f].empty();
  if (!any) return true;
  // Indexed by field number like c.text, so the elements before the first description line stay
  // empty and unused.
  std::string lines[store::kLastDescription + 1];
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f) {
    lines[f] = std::string(r.field(f));
    text::key_upper_case(lines[f]);
  }
  for (int k = store::kFirstDescription; k <= store::kLastDescription; ++k) {
    if (c.text[k].empty()) continue;
    for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
      if (lines[f].find(c.text[k]) != std::string::npos) return true;
  }
  return false;
}

bool key_fields_match(const Criteria& c, const RecordView& r) {
  if (!c.title.empty() && !begins_with(title_of(r), c.title)) return false;
  // A low end of 0 means that no year was asked for; the other ranges use the same mark, except
  // Minutes.
  if (c.year.low > 0 && !within(number(r, store::kYear), c.year)) return false;
  // No test for an empty criterion is needed, since begins_with accepts each field then.
  for (int f : {store::kDirector, store::kMaleLead, store::kFemaleLead})
    if (!begins_with(r.field(f), c.text[f])) return false;
  return same_code(c.text[store::kCategory], r.field(store::kCategory));
}

bool other_fields_match(const Criteria& c, const RecordView& r) {
  const std::string& awards = c.text[store::kAwards];
  // A nomination is also had by a winner.
  if (!same_code(awards, r.field(store::kAwards)) &&
      !(awards == "2" && r.field(store::kAwards)[0] == '1'))
    return false;
  if (c.rated.low > 0 && !within(number(r, store::kRated), c.rated)) return false;
  if (c.star_rating.low > 0 && !within(number(r, store::kStarRating), c.star_rating)) return false;
  // Zero is a valid lower end here: 0 to 90 is a criterion because its upper end is above 0. Only
  // 0 to 0 counts as not asked.
  if ((c.minutes.low > 0 || c.minutes.high > 0) && !within(number(r, store::kMinutes), c.minutes))
    return false;
  const std::string& video = c.text[store::kVideo];
  // "No" also takes a cassette field left empty.
  if (!same_code(video, r.field(store::kVideo)) &&
      !(video == "N" && r.field(store::kVideo)[0] == ' '))
    return false;
  if (c.last_seen.low > 0 &&
      !within(static_cast<double>(entries::date_number(r.field(store::kLastSeen))), c.last_seen))
    return false;
  return begins_with(r.field(store::kId), c.text[store::kId]);
}

}  // namespace

bool filters_pass(const Criteria& c, const RecordView& r) {
  if (c.never_seen && !text::is_blank(r.field(store::kLastSeen))) return false;
  return !c.hot_list || r.field(store::kHotList)[0] == 'Y';
}

bool passed_criterion(const Criteria& c, int order, const RecordView& r) {
  if (order == 1) return !c.title.empty() && past(title_of(r), c.title);
  if (order < 2 || order > 4) return false;
  const std::string& criterion = c.text[store::index_field(order)];
  return !criterion.empty() && past(r.field(store::index_field(order)), criterion);
}

bool fields_match(const Criteria& c, const RecordView& r) {
  // The tests stop at the first failure, so the description lines are copied and searched only for
  // a candidate that has passed the rest.
  return filters_pass(c, r) && key_fields_match(c, r) && other_fields_match(c, r) &&
         description_matches(c, r);
}

unsigned fields_looked_at(const Criteria& c) {
  unsigned fields = 0;
  // Field numbers must stay below the number of bits in unsigned. Criteria for Title (1) and
  // Director (3) give 2 + 8 = 10.
  auto look_at = [&](int f) { fields |= 1u << f; };
  for (int f = store::kTitle; f <= store::kLastDescription; ++f)
    if (!c.text[f].empty()) look_at(f);
  // The filters read fields that may have no criterion text, so their bits are added separately.
  if (c.never_seen) look_at(store::kLastSeen);
  if (c.hot_list) look_at(store::kHotList);
  return fields;
}

}  // namespace search
