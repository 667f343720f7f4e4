#include "platform/printer_stream.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/replaced_file.h"
#include "platform/same_file.h"
#include "platform/status.h"
#include "platform/whole_calls.h"
#include "text/text.h"

namespace platform {
namespace {

constexpr char kDefaultFile[] = "ZORNIX.PRN";

// A command's output would land on the full-screen display: send it nowhere.
std::string quiet(const std::string& command) {
  return "exec >/dev/null 2>&1\n" + command;
}

std::string shell_quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// One page of a job as text: code page 437 as UTF-8, escape codes dropped, and of the control
// bytes only line feed and tab kept (a stray form feed would break a page where none ends).
void append_page_text(std::string& out, std::string_view page) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(page[i]);
    if (b == 27) {
      ++i;  // the byte after Escape belongs to the code
    } else if (b == '\n' || b == '\t' || (b >= 32 && b < 127)) {
      out += static_cast<char>(b);
    } else if (b >= 128) {
      text::append_utf8(out, text::cp437_glyph(b));
    }
  }
}

bool exited_well(int wait_status) {
  return wait_status != -1 && WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0;
}

}  // namespace

PrinterStream::PrinterStream(std::string target) {
  if (target.empty()) {
    where_ = kDefaultFile;
  } else if (target[0] == '|') {
    kind_ = Kind::kPipe;
    where_ = target.substr(1);
  } else if (target == "lp" || target.rfind("lp:", 0) == 0) {
    kind_ = Kind::kSpool;
    where_ = target.size() > 3 ? target.substr(3) : std::string();
  } else if (target.rfind("text:", 0) == 0) {
    kind_ = Kind::kText;
    where_ = target.substr(5);
  } else {
    where_ = std::move(target);
  }
  // A command that goes away must be a printer that is not responding, not the end of us.
  if (kind_ != Kind::kFile) signal(SIGPIPE, SIG_IGN);
}

PrinterStream::~PrinterStream() {
  close_pipe();
}

int PrinterStream::write(std::string_view bytes) {
  // After a failed write only the same write again is its retry: anything else means the user
  // gave the job up, and none of it may reach the next one.
  if (job_failed_ || (write_failed_ && bytes != failed_write_)) {
    drop_job();
    job_failed_ = false;
  }
  write_failed_ = false;
  switch (kind_) {
    case Kind::kPipe:
      return write_pipe(bytes);
    case Kind::kFile:
    case Kind::kText:
      if (job_.empty() && page_ends_.empty() && !file_takes_jobs()) return status::kNotReady;
      [[fallthrough]];
    case Kind::kSpool:
      job_.append(bytes);
      return 0;
  }
  return status::kNotReady;
}

bool PrinterStream::file_takes_jobs() const {
  for (const std::string& own : kept_off_)
    if (same_file(where_, own)) return false;
  ReplacedFile probe;
  return probe.begin(where_, false) == 0;
}

int PrinterStream::append_to_file(const std::string& bytes) const {
  if (!file_takes_jobs()) return status::kNotReady;
  ReplacedFile file;
  if (file.begin(where_, true) != 0 || file.write(bytes) != 0 || file.finish() != 0)
    return status::kNotReady;
  return 0;
}

int PrinterStream::page_break(std::string_view filler) {
  if (!takes_whole_jobs()) return write(filler);
  int status = write({});
  if (status == 0) page_ends_.push_back(job_.size());
  return status;
}

void PrinterStream::drop_job() {
  job_.clear();
  page_ends_.clear();
}

int PrinterStream::end_job() {
  if (write_failed_) {  // given up: nothing of it is printed
    write_failed_ = false;
    drop_job();
    return 0;
  }
  int status = 0;
  if (kind_ == Kind::kPipe) {
    // A job whose command went away, or whose end failed, is sent again whole.
    if (pipe_ == nullptr) status = write_pipe({});
    if (status == 0) status = close_pipe();
  } else if (kind_ == Kind::kSpool) {
    status = spool();
  } else if (kind_ == Kind::kText) {
    status = append_text();
  } else if (kind_ == Kind::kFile && !job_.empty()) {
    status = append_to_file(job_);
  }
  job_failed_ = status != 0;
  if (!job_failed_) drop_job();
  return status;
}

int PrinterStream::open_pipe() {
  pipe_ = popen(quiet(where_).c_str(), "w");
  return pipe_ != nullptr ? 0 : status::kNotReady;
}

int PrinterStream::close_pipe() {
  if (pipe_ == nullptr) return 0;
  int status = pclose(static_cast<FILE*>(pipe_));
  pipe_ = nullptr;
  return exited_well(status) ? 0 : status::kNotReady;
}

// The command starts at the first byte of a job; if it died during the job, the next write
// starts it again with the whole job so far, so that one run of the command gets all of it.
int PrinterStream::write_pipe(std::string_view bytes) {
  bool fresh = pipe_ == nullptr;
  if (bytes.empty() && fresh && job_.empty()) return 0;
  if (fresh && open_pipe() != 0) {
    write_failed_ = true;
    failed_write_ = bytes;
    return status::kNotReady;
  }
  int fd = fileno(static_cast<FILE*>(pipe_));
  if ((fresh && write_all(fd, job_) != 0) || write_all(fd, bytes) != 0) {
    close_pipe();
    write_failed_ = true;
    failed_write_ = bytes;
    return status::kNotReady;
  }
  job_.append(bytes);
  return 0;
}

int PrinterStream::spool() {
  std::string text = spool_text(job_, page_ends_);
  if (text.empty()) return 0;  // an init code alone prints no empty page
  std::string command = "lp -s";
  if (!where_.empty()) command += " -d " + shell_quoted(where_);
  FILE* lp = popen(quiet(command).c_str(), "w");
  if (lp == nullptr) return status::kNotReady;
  bool done = write_all(fileno(lp), text) == 0;
  return exited_well(pclose(lp)) && done ? 0 : status::kNotReady;
}

int PrinterStream::append_text() {
  std::string text = spool_text(job_, page_ends_);
  if (text.empty()) return 0;
  // A job behind earlier ones starts on a page of its own.
  struct stat file {};
  const bool behind = ::stat(where_.c_str(), &file) == 0 && file.st_size > 0;
  return append_to_file((behind ? "\f" : "") + text);
}

std::string spool_text(std::string_view job, const std::vector<std::size_t>& page_ends) {
  std::string out;
  std::size_t from = 0, breaks = 0;  // page ends not yet followed by text
  auto page = [&](std::size_t to) {
    std::string text;
    append_page_text(text, job.substr(from, to - from));
    if (!text.empty()) {
      out += std::string(breaks, '\f') + text;
      breaks = 0;
    }
    from = to;
  };
  for (std::size_t end : page_ends) {
    page(std::clamp(end, from, job.size()));
    ++breaks;
  }
  page(job.size());
  return out;
}

}  // namespace platform
