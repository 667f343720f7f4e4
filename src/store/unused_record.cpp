#include "store/unused_record.h"

namespace store {

Unused unused_record(const UnusedFacts& f) {
  // A number on the list was given back by a deletion; one off it that something still links
  // was being linked (a deletion puts the number on the list only once the chains pass it by,
  // so one cut short before that is linked again: it loses nothing).
  if (f.listed) return f.linked ? Unused::kDeleting : Unused::kDeleted;
  // No entry is linked without a title: a blank record that chains still name is one blanked
  // under them (a Fix stopped while it rebuilt the indexes), to be taken out of them, never in.
  if (f.linked) return f.titled ? Unused::kLinking : Unused::kDeleting;
  if (!f.titled) return Unused::kBlank;
  // At or below the highest number with the count agreeing, it is a deleted entry whose number
  // did not fit on a full free-entry list.
  return f.past_highest || f.counted ? Unused::kWaiting : Unused::kDeleted;
}

}  // namespace store
