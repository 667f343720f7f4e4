#pragma once
// What the command line asks of the full-screen program's start: a video file to open at once,
// without the drive and subdirectory questions, and the answer to the colour question.

#include <ostream>
#include <string>

namespace platform {
class DiskFiles;
}

namespace shell {

struct StartRequest {
  std::string path;  // PATH/NAME of a video file (its .V or not), empty for none
  char colour = 0;   // 'Y' for --colour, 'N' for --mono, 0: the question is asked
  // How the program knows the file, once reach_start_file has made it one it can open.
  std::string prefix;           // a drive that stands for its folder, "B:"
  std::string entry_file_name;  // "FILMS.V"
};

// Makes the named video file one the program opens: its files can be read, its name is one a
// file list shows (up to eight characters), and a drive stands for its folder: the first of A:
// to Z: that already does, else the first letter no ZORNIX_DRIVE_ variable names, which stands
// for it for the rest of the run. False, told on err in one line, when it cannot be.
bool reach_start_file(StartRequest& start, platform::DiskFiles& disk, std::ostream& err);

}  // namespace shell
