#pragma once
// The program as the store sees it: the console, the devices and the shared tables, with the
// selected video file, record buffer 1 and the calls up to the floors above.

#include "app/program.h"
#include "app/record_buffer.h"
#include "app/video_file.h"
#include "store/upward_calls.h"

namespace store {

struct Program : app::Program {
  using app::Program::Program;

  VideoFile file;
  // Record buffer 1: the entry being worked on (added, changed, on view, printed), which the
  // floors above share. What works on an entry takes the record it works on.
  RecordBuffer current;
  UpwardCalls upward;  // filled in by the shell at start-up
};

}  // namespace store
