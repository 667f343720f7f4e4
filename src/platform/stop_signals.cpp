#include "platform/stop_signals.h"

#include <signal.h>

#include <iterator>

namespace platform {
namespace {

// A signal handler cannot be handed an object: the note is the process's, as the signal is.
volatile sig_atomic_t g_caught = 0;

constexpr int kStopSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction g_before[std::size(kStopSignals)];

void note(int sig) {
  g_caught = sig;
}

}  // namespace

StopSignals::StopSignals() {
  g_caught = 0;
  struct sigaction stop {};
  stop.sa_handler = note;
  sigemptyset(&stop.sa_mask);
  // No restart: a wait on a pipe or a key ends at once and finds the note.
  stop.sa_flags = 0;
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
    sigaction(kStopSignals[i], &stop, &g_before[i]);
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
    sigaction(kStopSignals[i], &g_before[i], nullptr);
}

int StopSignals::caught() {
  return g_caught;
}

}  // namespace platform
