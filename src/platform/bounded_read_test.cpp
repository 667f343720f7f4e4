/*
 * Runs read_bounded against real inputs: an endless device, an endless pipe, a file exactly as
 * long as the limit, a missing file and a quiet pipe. Pipes are opened by their /dev/fd path, and
 * forked children act as the writer or send the signal.
 */
#include "platform/bounded_read.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/link_targets_testing.h"
#include "platform/stop_signals.h"

namespace {

// A pipe whose writer never stops: what `yes | zornix import --csv /dev/stdin` gives.
struct EndlessPipe {
  EndlessPipe() {
    if (pipe(ends) != 0) return;
    writer = fork();
    if (writer == 0) {
      close(ends[0]);
      const std::string line = "Title\r\n";
      for (;;)
        if (write(ends[1], line.data(), line.size()) < 0) _exit(0);
    }
    close(ends[1]);
  }
  ~EndlessPipe() {
    close(ends[0]);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
  }
  std::string path() const { return "/dev/fd/" + std::to_string(ends[0]); }
  int ends[2] = {-1, -1};
  pid_t writer = -1;
};

TEST(BoundedRead, AnInputWithoutSizeOrEndStopsAtTheLimit) {
  for (const std::string& endless : {std::string("/dev/zero"), std::string()}) {
    EndlessPipe pipe;
    const std::string path = endless.empty() ? pipe.path() : endless;
    SCOPED_TRACE(path);
    std::string bytes;
    platform::BoundedRead read = platform::read_bounded(path, 100000, bytes);
    EXPECT_TRUE(read.too_large);
    EXPECT_EQ(read.error, 0);
    // The last read is clipped to the limit plus one: after a first piece of 65536 bytes, at most
    // 100001 - 65536 = 34465 are asked for.
    EXPECT_EQ(bytes.size(), 100001u);
  }
}

TEST(BoundedRead, AFileWithinTheLimitIsReadWhole) {
  platform_testing::TemporaryFolder folder;
  std::ofstream(folder.path / "T.CSV") << std::string(100000, 'x');
  std::string bytes;
  platform::BoundedRead read =
      platform::read_bounded((folder.path / "T.CSV").string(), 100000, bytes);
  EXPECT_FALSE(read.too_large);
  // Exactly the limit is not too large: one more read, with room for a single byte, finds the end.
  EXPECT_EQ(bytes.size(), 100000u);
  read = platform::read_bounded((folder.path / "NONE.CSV").string(), 10, bytes);
  EXPECT_NE(read.error, 0);
}

// A pipe whose writer says nothing: a stop signal ends the wait.
TEST(BoundedRead, AStopSignalEndsAWaitOnAQuietPipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // Must exist before the fork, as SIGTERM would otherwise end the test process by default.
  const platform::StopSignals stop;
  pid_t signaller = fork();
  if (signaller == 0) {
    usleep(100000);
    kill(getppid(), SIGTERM);
    _exit(0);
  }
  std::string bytes;
  platform::BoundedRead read =
      platform::read_bounded("/dev/fd/" + std::to_string(ends[0]), 1000, bytes);
  waitpid(signaller, nullptr, 0);
  close(ends[0]);
  // The write end stays open until here: with no writer left, the read would meet the end of input
  // and return without stopped.
  close(ends[1]);
  EXPECT_TRUE(read.stopped);
  EXPECT_EQ(platform::StopSignals::caught(), SIGTERM);
}

}  // namespace
