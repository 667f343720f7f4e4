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

#include <string>

namespace search {
struct Program;
}

namespace maint {

void recover_lost_data(search::Program& app);

// Recover without its screens and questions, for a command: what waits is done as the
// procedure does it, the files staying open.
struct Recovered {
  bool done = false;       // all of it (or there was nothing to do)
  int waiting = 0;         // entries a stop left waiting
  int taken_in = 0;        // of them, taken in
  int deletions = 0;       // deletions finished
  bool recounted = false;  // the entry count put right
  std::string could_not;   // when not done, what could not be done, as a line for the user
};
Recovered recover_what_waits(search::Program& app);

// Said when a file is opened: an operation was left half done (store/unused_record.h), and
// Recover is offered before anything can give numbers out again; a Fix that was stopped is
// finished. Nothing is shown when the file holds nothing of the kind.
void offer_recovery(search::Program& app);

}  // namespace maint
