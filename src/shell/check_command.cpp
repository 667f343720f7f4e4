/*
 * Reads a video file by its real path into memory, runs the checker over those bytes and turns the
 * report into lines and an exit status.
 */
#include "shell/check_command.h"

#include "platform/stop_signals.h"
#include "shell/video_file_path.h"
#include "store/file_check.h"

namespace shell {
namespace {

constexpr int kFaultsFound = 1;
constexpr int kCannotRead = 2;

}  // namespace

int check_command(const std::string& path, std::ostream& out, std::ostream& err) {
  // Made before the reading starts, so that a signal during the reading or the check is noted and
  // asked for below.
  const platform::StopSignals stop;
  store::VideoFileBytes bytes;
  // The reader has already told the reason on err.
  if (!read_video_file_at(path, bytes, err)) return kCannotRead;
  store::CheckReport report = store::check_video_file(app::build_tables(), bytes);
  // Asked before any fault is printed, so a stopped check gives no report at all; signal 2, for
  // example, exits with 130.
  if (int sig = platform::StopSignals::caught()) {
    err << "zornix: the check was stopped\n";
    return 128 + sig;
  }
  for (const store::Fault& f : report.faults) out << f.text << "\n";
  out << report.mend_line() << "\n";
  return report.sound() ? 0 : kFaultsFound;
}

}  // namespace shell
