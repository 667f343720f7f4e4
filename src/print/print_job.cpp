/*
 * Collects one printer line in line_ and sends it whole, through the retry window; once stopped_
 * is set, send() drops whatever still comes.
 */
#include "print/print_job.h"

#include <algorithm>

#include "print/program.h"
#include "store/file_access.h"

namespace print {
namespace {

const std::string kLineEnd = "\r\n";

std::string blank_line_bytes(int n) {
  std::string bytes;
  for (int i = 0; i < n; ++i) bytes += kLineEnd;
  return bytes;
}

}  // namespace

PrintJob::~PrintJob() {
  // A job left without end() is closed here with no retry, and its status is dropped.
  if (!ended_) app_.io.printer.end_job();
}

void PrintJob::at(int column, std::string_view text) {
  std::size_t before = static_cast<std::size_t>(std::max(column, 1) - 1);
  if (line_.size() > before) {
    send(line_ + kLineEnd, false);
    line_.clear();
    // Counts the line just sent, so that after one such push end_line() returns 2 and the caller's
    // page count stays right.
    ++pushed_;
  }
  line_.resize(before, ' ');
  line_ += text;
}

void PrintJob::add(std::string_view text) {
  line_ += text;
}

int PrintJob::end_line() {
  send(line_ + kLineEnd, false);
  line_.clear();
  int lines = 1 + pushed_;
  pushed_ = 0;
  return lines;
}

void PrintJob::blank_lines(int n) {
  for (int i = 0; i < n; ++i) end_line();
}

void PrintJob::page_break(int filler_lines) {
  send(blank_line_bytes(filler_lines), true);
}

void PrintJob::send(std::string_view bytes, bool page_end) {
  if (stopped_) return;
  platform::Printer& printer = app_.io.printer;
  int status = store::with_retry(app_, "PRINTER", "", [&] {
    return page_end ? printer.page_break(bytes) : printer.write(bytes);
  });
  if (status != 0) stop();
}

int PrintJob::end() {
  // Set before the call, so that the destructor does not end the job again even when ending it
  // failed.
  ended_ = true;
  return store::with_retry(app_, "PRINTER", "", [this] { return app_.io.printer.end_job(); });
}

}  // namespace print
