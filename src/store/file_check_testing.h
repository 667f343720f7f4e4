#pragma once
// The checker as the test suite's definition of a sound video file: tests of operations that
// write end with expect_sound, and tests that leave a damaged file say what the checker finds.

#include <string>

#include "platform/files.h"
#include "store/file_check.h"
#include "store/test_program.h"

namespace store_testing {

// The checker's report on the video file whose entry file is `entry_file` ("FILMS.V",
// "B:\\FILMS\\FILMS.V"); a file that cannot be read fails the test and reports nothing.
store::CheckReport check_files(platform::Files& files, const std::string& entry_file = "FILMS.V");

// Fails the calling test, at its own line, with one line per fault found. (The builtins give
// the caller's place where std::source_location is not there for every compiler.)
void expect_sound(platform::Files& files, const std::string& entry_file = "FILMS.V",
                  const char* file = __builtin_FILE(), int line = __builtin_LINE());
// The files of the program's working folder; read past the fault injection, so that a check
// does not count among the program's operations.
void expect_sound(ProgramDoubles& p, const std::string& entry_file = "FILMS.V",
                  const char* file = __builtin_FILE(), int line = __builtin_LINE());

// The faults one per line, for failure messages.
std::string fault_lines(const store::CheckReport& report);

}  // namespace store_testing
