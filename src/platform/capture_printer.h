#pragma once
// Test double of the printer: keeps every byte sent; can be made not to respond.

#include <string>

#include "platform/printer.h"
#include "platform/status.h"

namespace platform {

class CapturePrinter : public Printer {
 public:
  int write(std::string_view bytes) override {
    if (refusals > 0) {
      --refusals;
      return status::kNotReady;
    }
    bytes_.append(bytes);
    return 0;
  }
  int end_job() override {
    ++jobs;
    return 0;
  }
  const std::string& bytes() const { return bytes_; }

  int refusals = 0;  // how many of the next writes fail
  int jobs = 0;

 private:
  std::string bytes_;
};

}  // namespace platform
