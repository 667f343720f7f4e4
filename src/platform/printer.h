#pragma once
// The printer stream: raw code page 437 bytes, line by line, with the printer's own escape codes,
// in print jobs. A job starts with its first write and ends with end_job.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends bytes; 0 when done, otherwise a status (the printer is not responding).
  virtual int write(std::string_view bytes) = 0;
  // Ends a page where the program ends it. filler is what takes a printer that prints the bytes
  // as they come to the end of the page (blank lines, or nothing while the user changes the
  // paper); a printer that knows pages gets a form feed instead. Same status as write.
  virtual int page_break(std::string_view filler) = 0;
  // Ends the print job (the end of a print run, a single-entry print, a list print); a printer
  // that takes whole jobs gets it here and may fail here.
  virtual int end_job() = 0;
  // The files no job may go into: the selected video file's own, as paths on the disk. A
  // printer that writes a file refuses a job for one of them (it does not respond).
  virtual void keep_off(std::vector<std::string> paths) { (void)paths; }
};

}  // namespace platform
