#pragma once
// The real printer: where ZORNIX_PRINTER points.
//   a file path   raw printer bytes appended to the file (unset: ZORNIX.PRN in the working folder)
//   |command      raw bytes piped to a shell command, one run of the command per print job
//   lp, lp:DEST   each job turned into UTF-8 text and spooled with lp -s [-d DEST] at its end
//   text:PATH     each job turned into UTF-8 text as for lp and appended to the file at its end
// Raw targets get the blank lines that fill a page; lp and text get a form feed where a page
// ends instead, so that pages fall where the program puts them. A file gets each job at its
// end, added to what it held in a new file that takes its place (platform/replaced_file.h):
// a link under its name is replaced, never followed, and a job for one of the video file's
// own files is refused. Whatever cannot take the bytes
// (a file that cannot be written, a command that exits non-zero, lp failing) is a printer that
// is not responding: a non-zero status, from the write or from the end of the job.

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace platform {

class PrinterStream : public Printer {
 public:
  // target: the value of ZORNIX_PRINTER; empty for the default file.
  explicit PrinterStream(std::string target);
  ~PrinterStream() override;
  PrinterStream(const PrinterStream&) = delete;
  PrinterStream& operator=(const PrinterStream&) = delete;

  int write(std::string_view bytes) override;
  int page_break(std::string_view filler) override;
  // A job whose end failed is kept: ending it again sends it whole once more, while a write
  // after the failure gives it up and starts a new job. Likewise after a failed write: the same
  // write again sends the job so far with it, anything else drops the job unprinted.
  int end_job() override;
  void keep_off(std::vector<std::string> paths) override { kept_off_ = std::move(paths); }

 private:
  enum class Kind { kFile, kPipe, kSpool, kText };
  // Pages ended by a form feed rather than filled.
  bool takes_whole_jobs() const { return kind_ == Kind::kSpool || kind_ == Kind::kText; }
  // Whether a job can go into the file: not one of the files kept off, and one that a new
  // file can be made beside. Found out at the job's start, before anything is printed.
  bool file_takes_jobs() const;
  int append_to_file(const std::string& bytes) const;
  void drop_job();
  int open_pipe();
  int close_pipe();
  int write_pipe(std::string_view bytes);
  int spool();
  int append_text();

  Kind kind_ = Kind::kFile;
  std::string where_;                   // the file path, the command or the lp destination
  std::string job_;                     // the bytes of the job so far (pipe, lp and text)
  std::vector<std::size_t> page_ends_;  // where in job_ the pages ended (lp and text)
  bool job_failed_ = false;
  bool write_failed_ = false;  // the last write failed: the next call retries it or gives up
  std::string failed_write_;
  void* pipe_ = nullptr;  // the running command of a pipe job
  std::vector<std::string> kept_off_;
};

// What lp is given for a job of printer bytes: code page 437 as UTF-8, each escape code (Escape
// and the byte after it) dropped, line ends as line feeds, other control bytes dropped except
// tab; a form feed at each page end (in bytes of the job) that more text follows.
std::string spool_text(std::string_view job, const std::vector<std::size_t>& page_ends = {});

}  // namespace platform
