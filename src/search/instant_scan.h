#pragma once
// " Instant scan of video files ": the entries of any video file on a disk, one list line each
// in entry-number order, scrolling up the screen, without selecting the file and without its
// indexes. The scanned file is read through its own handle into its own record buffer, so the
// selected file's tables, counters and cache stay as they were; its files are closed while the
// scan runs and opened again afterwards, and a file that cannot be opened again is given up.

namespace search {

struct Program;

void instant_scan(Program& app);

}  // namespace search
