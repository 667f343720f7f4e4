#pragma once
// Test double of the printer: keeps every byte sent, raw as a line printer gets them, and where
// the pages and jobs ended; can be made not to respond.

#include <functional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/status.h"

namespace platform {

class CapturePrinter : public Printer {
 public:
  int write(std::string_view bytes) override {
    if (writes_before_refusals > 0) {
      --writes_before_refusals;
    } else if (refusals > 0) {
      --refusals;
      return status::kNotReady;
    }
    bytes_.append(bytes);
    if (on_write) on_write(bytes_);
    return 0;
  }
  int page_break(std::string_view filler) override {
    int status = write(filler);
    if (status == 0) page_ends.push_back(bytes_.size());
    return status;
  }
  int end_job() override {
    if (end_refusals > 0) {
      --end_refusals;
      return status::kNotReady;
    }
    ++jobs;
    job_ends.push_back(bytes_.size());
    return 0;
  }
  const std::string& bytes() const { return bytes_; }

  int refusals = 0;                // how many of the next writes and page breaks fail
  int writes_before_refusals = 0;  // writes that still go through before the refusals start
  int end_refusals = 0;            // how many of the next job ends fail
  std::function<void(const std::string& bytes)> on_write;  // after every write that went through
  int jobs = 0;
  std::vector<std::size_t> page_ends;  // where in the bytes each page break came
  std::vector<std::size_t> job_ends;

 private:
  std::string bytes_;
};

}  // namespace platform
