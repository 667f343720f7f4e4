/*
 * Reads a video file through the platform's file interface, runs the checker on its bytes and
 * turns the faults found into test failures placed at the caller's line.
 */
#include "store/file_check_testing.h"

#include <gtest/gtest.h>

#include "store/video_file_bytes.h"

namespace store_testing {

store::CheckReport check_files(platform::Files& files, const std::string& entry_file) {
  store::VideoFileBytes bytes;
  store::ReadFailure failed = store::read_video_file_bytes(files, entry_file, bytes);
  EXPECT_EQ(failed.status, 0) << "cannot read " << failed.name;
  // The empty report counts as sound, so expect_sound adds no second failure to the one for
  // reading.
  if (failed.status != 0) return {};
  return store::check_video_file(app::build_tables(), bytes);
}

std::string fault_lines(const store::CheckReport& report) {
  std::string lines;
  for (const store::Fault& f : report.faults) lines += f.text + "\n";
  return lines + report.mend_line();
}

void expect_sound(platform::Files& files, const std::string& entry_file, const char* file,
                  int line) {
  // Puts the caller's place on a failed read as well, which is reported inside check_files.
  testing::ScopedTrace trace(file, line, "checking " + entry_file);
  store::CheckReport report = check_files(files, entry_file);
  if (!report.sound()) ADD_FAILURE_AT(file, line) << fault_lines(report);
}

void expect_sound(ProgramDoubles& p, const std::string& entry_file, const char* file, int line) {
  expect_sound(p.disk(), entry_file, file, line);
}

}  // namespace store_testing
