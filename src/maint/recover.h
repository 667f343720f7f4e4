#pragma once
// Recover lost data: what an operation that the program could not finish (it was stopped, the
// power gone) left half done is done, with every entry keeping its number:
// - entries an addition wrote and never linked, past the highest entry number or under a
//   number the addition took from the free-entry list (counted, not yet linked), are linked;
// - an entry whose link was cut short (its neighbours only partly written, or its status not
//   yet "1"), and one whose change was cut short, is taken out of whatever chains name it and
//   linked again; so is one whose deletion was cut short before its number went on the
//   free-entry list: it loses nothing;
// - a deletion cut short after its number went on the list is finished;
// - the entry count is made the number of entries in use.
// A deleted entry keeps its text and its number stays on the free-entry list: it is not lost,
// and stays deleted. What else the checker finds, Recover says that Fix damaged file mends.

namespace search {
struct Program;
}

namespace maint {

void recover_lost_data(search::Program& app);

// Said when a file is opened: an operation was left half done (store/unused_record.h), and
// Recover is offered before anything can give numbers out again; a Fix that was stopped is
// finished. Nothing is shown when the file holds nothing of the kind.
void offer_recovery(search::Program& app);

}  // namespace maint
