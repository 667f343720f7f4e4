#pragma once
// One print job: printer lines placed by column, sent a line at a time, and one end.
//
// Text at column c starts there (blanks fill the line up to it); when the line is already past
// column c, the line is ended and the text starts at column c of the next one. Every line ends
// with carriage return and line feed. A printer that does not respond shows the printer error
// window: Return sends the same bytes again, Esc gives the job up, and from then on nothing more
// is sent. The job's end goes through the same window; a job left without end() is ended
// quietly when it goes away, so that however printing stops the printer sees its end.

#include <string>
#include <string_view>

namespace print {

struct Program;

class PrintJob {
 public:
  explicit PrintJob(Program& app) : app_(app) {}
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Text from column (counted from 1) of this line, or of the next when this one is past it.
  void at(int column, std::string_view text);
  // Text where the line stands.
  void add(std::string_view text);
  // Ends and sends the line; returns how many printer lines it took (1, or more when text was
  // pushed to a next line).
  int end_line();
  void blank_lines(int n);
  // Ends the page at the end of a line: a line printer is sent filler_lines blank lines to get
  // there, a printer that knows pages a form feed.
  void page_break(int filler_lines);

  // Stops the job: nothing more is sent (the user gave up at the printer error window, or the
  // print run was cancelled).
  void stop() { stopped_ = true; }
  bool stopped() const { return stopped_; }
  // Ends the job, with the printer error window; 0 when the printer took it.
  int end();

 private:
  void send(std::string_view bytes, bool page_end);

  Program& app_;
  std::string line_;
  int pushed_ = 0;  // lines ended by text placed past the line's end, since the last end_line
  bool stopped_ = false;
  bool ended_ = false;
};

}  // namespace print
