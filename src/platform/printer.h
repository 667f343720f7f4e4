#pragma once
// The printer stream: raw code page 437 bytes, line by line, with the printer's own escape codes.

#include <string_view>

namespace platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Sends bytes; 0 when done, otherwise a status (the printer is not responding).
  virtual int write(std::string_view bytes) = 0;
  // Ends the print job (the end of a print run, a single-entry print, a list print).
  virtual int end_job() = 0;
};

}  // namespace platform
