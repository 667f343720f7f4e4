#pragma once
// The fault sweep: a program operation run once on a fresh fixture to count its open, read,
// write, close and sync calls, then again for every call N of every kind, call N failing with the
// status the file layer gives a drive that is not ready, each error window answered with Esc,
// and again with Return and a retry that succeeds; and for every write once more, with the
// program killed just before it, followed by a next run of the program that opens the file,
// takes the recovery it offers and adds an entry.
//
// What every run must leave (each is a test failure otherwise):
// - the checker passes the video file, or finds only faults that Recover or Fix mend;
// - no entry is lost: every entry in use before the operation (and still in use after the
//   clean run) is kept with its text as it was or as the clean run left it, and every entry
//   the run wrote as a new entry is kept with the text it wrote. Kept means in use, or waiting
//   where Recover or Fix takes it in (the checker names it), or, for a new entry, waiting under
//   its number on the free-entry list, where Recover starts;
// - while the file is still selected, the slot table, counters, free-entry list and chain
//   cache in memory are what the disk holds;
// - an answer of Return shows one error window and leaves the files byte for byte as the
//   clean run does; Esc shows at least one;
// - after a kill, the next run of the program writes no record that holds an entry over, and
//   once it has taken the recovery offered on opening and added its entry, the checker finds
//   the file sound with every entry the kill left (in use, or kept as above) in use.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/faulty_files.h"
#include "store/file_check.h"
#include "store/test_program.h"

namespace store_testing {

enum class Answer { kEsc, kReturn, kKill };

// One run of a sweep, for the checks an operation adds of its own.
struct SweepRun {
  platform::FaultyFiles::Operation op;
  int nth;  // the call that failed, or that the kill came before, counted from the operation on
  Answer answer;
  std::optional<platform::FaultyFiles::Killed> killed;  // the call the kill stopped
  store::CheckReport report;                            // the checker's, after the run
};

// An operation on a program of the floor under test, TestProgramOf<...>.
template <class Tested>
struct SweptOperation {
  // Makes the fixture in a fresh program: the video file selected, its files open.
  std::function<void(Tested&)> prepare;
  // The operation with its keys; it may be run in stages, each with keys of its own.
  std::function<void(Tested&)> operate;
  std::string entry_file = "FILMS.V";  // in the program's working folder
  // Checks of the operation's own after each run but the clean one.
  std::function<void(Tested&, const SweepRun&)> also;
  // For an operation that makes the video file: true when a run left none on the disk (given
  // up before the name file that marks it was written); the file is not checked then.
  std::function<bool(const Tested&)> left_no_file;
};

// The same whatever the floor: what the sweep itself works on.
struct SweptRuns {
  std::function<std::unique_ptr<ProgramDoubles>()> make;  // a fresh program
  std::function<void(ProgramDoubles&)> prepare, operate;
  std::string entry_file;
  std::function<void(ProgramDoubles&, const SweepRun&)> also;
  std::function<bool(const ProgramDoubles&)> left_no_file;
};
int sweep_runs(const SweptRuns& runs);

// Runs the sweep; returns the number of runs made after the clean one.
template <class Tested>
int sweep_faults(const SweptOperation<Tested>& operation) {
  // Every program the sweep hands on is one that `make` made.
  auto as = [](ProgramDoubles& p) -> Tested& { return static_cast<Tested&>(p); };
  SweptRuns runs;
  runs.make = [] { return std::make_unique<Tested>(); };
  runs.prepare = [&](ProgramDoubles& p) { operation.prepare(as(p)); };
  runs.operate = [&](ProgramDoubles& p) { operation.operate(as(p)); };
  runs.entry_file = operation.entry_file;
  if (operation.also)
    runs.also = [&](ProgramDoubles& p, const SweepRun& run) { operation.also(as(p), run); };
  if (operation.left_no_file)
    runs.left_no_file = [&](const ProgramDoubles& p) {
      return operation.left_no_file(static_cast<const Tested&>(p));
    };
  return sweep_runs(runs);
}

// The next run of the program after a kill, which a floor above this one holds and its test
// support sets here: a fresh program able to take the recovery offered on opening, and what it
// does once the file is open, before it adds its entry. Without it the next run is the store's
// and takes no recovery.
struct NextRun {
  std::function<std::unique_ptr<ProgramDoubles>()> program;
  std::function<void(ProgramDoubles&)> recover;  // on a program that `program` made
};
void set_next_run(NextRun next);

// Keys for one stage of an operation: what an earlier stage left unread is thrown away, so
// that a stage cut short by a failure does not feed the next one.
void stage_keys(ProgramDoubles& p, const std::vector<std::string>& keys);

}  // namespace store_testing
