/*
 * Turns a record's fields into one quoted line for export, and imported text back into records in
 * two steps. LineSplitter cuts the pieces into lines and keeps an unfinished line between calls;
 * EntryGatherer puts the lines into fields and hands over a record when it is full. Both need a
 * closing finish call, or a last line or entry left open is lost.
 */
#include "maint/text_file_entries.h"

#include "text/text.h"

namespace maint {
namespace {

constexpr char kEndOfText = 26;
constexpr int kStandardLines = store::kHotList;
// The title, nine description lines and the Hot List letter.
constexpr int kBackslashLines = 1 + (store::kLastDescription - store::kFirstDescription + 1) + 1;

bool is_blank(const store::RecordBuffer& b) {
  for (int f = 1; f < store::kFields; ++f)
    if (!text::is_blank(b.field[f])) return false;
  return true;
}

// The field that line k (from 1) of a backslash entry fills.
int backslash_field(int k) {
  if (k == 1) return store::kTitle;
  if (k == kBackslashLines) return store::kHotList;
  return store::kFirstDescription + k - 2;
}

}  // namespace

std::string export_line(const store::RecordBuffer& b) {
  std::string line;
  for (int f = 1; f < store::kFields; ++f) {
    if (f > 1) line += ',';
    // A double quote stored by an import of earlier versions would end the value early.
    std::string value = text::trim_right(b.field[f]);
    text::quotes_to_apostrophes(value);
    line += '"' + value + '"';
  }
  return line + "\r\n";
}

void LineSplitter::feed(std::string_view piece, std::vector<std::string>& lines) {
  for (char c : piece) {
    if (ended_) return;
    if (c == kEndOfText) {
      ended_ = true;
      finish(lines);
      return;
    }
    if (c == '\n') {
      // The carriage return may have come with an earlier piece, so it is looked for in the kept
      // line. In a line cut short the last kept character is text, not part of the line end.
      if (!line_.empty() && line_.back() == '\r' && !cut_short_) line_.pop_back();
      lines.push_back(std::move(line_));
      line_.clear();
      cut_short_ = false;
    } else if (line_.size() < kLongestLine) {
      line_ += c;
    } else {
      cut_short_ = true;
    }
  }
}

void LineSplitter::finish(std::vector<std::string>& lines) {
  if (!line_.empty() && line_.back() == '\r' && !cut_short_) line_.pop_back();
  if (!line_.empty()) lines.push_back(std::move(line_));
  line_.clear();
}

void EntryGatherer::take(const std::string& line, std::vector<store::RecordBuffer>& entries) {
  if (format_ == TextFormat::kStandard) {
    entry_.field[++lines_] = line;
    if (lines_ == kStandardLines) store(entries);
    return;
  }
  if (text::trim_right(line) == "\\") {
    store(entries);
    return;
  }
  entry_.field[backslash_field(++lines_)] = line;
  if (lines_ == kBackslashLines) store(entries);
}

void EntryGatherer::finish(std::vector<store::RecordBuffer>& entries) {
  store(entries);
}

void EntryGatherer::store(std::vector<store::RecordBuffer>& entries) {
  // A backslash line right after a full entry comes here with lines_ at 0 and stores nothing.
  if (lines_ > 0 && !is_blank(entry_)) entries.push_back(entry_);
  entry_ = store::RecordBuffer{};
  lines_ = 0;
}

}  // namespace maint
