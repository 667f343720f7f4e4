/*
 * Writes single values as CSV and reads CSV text back one record per call. The reader keeps a
 * position and a line counter between calls, so next() carries on where the last call stopped.
 * line_end() alone advances the counter and therefore also runs inside quoted values. Broken
 * quoting does not stop the reading: the text is kept and the fault travels with the record.
 */
#include "maint/csv_table.h"

namespace maint {
namespace {

bool needs_quotes(std::string_view value) {
  return value.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

std::string csv_place(int line, std::size_t column) {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

void append_csv_value(std::string& out, std::string_view value) {
  if (!needs_quotes(value)) {
    out += value;
    return;
  }
  out += '"';
  for (char c : value) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

bool CsvReader::line_end() {
  if (at_ >= text_.size()) return false;
  if (text_[at_] == '\r') {
    ++at_;
    if (at_ < text_.size() && text_[at_] == '\n') ++at_;
  } else if (text_[at_] == '\n') {
    ++at_;
  } else {
    return false;
  }
  ++line_;
  return true;
}

bool CsvReader::next(CsvRecord& r) {
  if (at_ >= text_.size()) return false;
  r = CsvRecord{};
  r.line = line_;
  auto fault = [&](std::string what) {
    // The value being read is not pushed yet, so size() + 1 is its column. Later faults of the
    // same record are dropped.
    if (r.fault.empty()) r.fault = csv_place(line_, r.values.size() + 1) + ": " + std::move(what);
  };
  for (;;) {
    r.lines.push_back(line_);
    std::string value;
    if (at_ < text_.size() && text_[at_] == '"') {
      const int opened = line_;
      bool closed = false;
      ++at_;
      while (at_ < text_.size()) {
        std::size_t stop = text_.find_first_of("\"\r\n", at_);
        if (stop == std::string_view::npos) stop = text_.size();
        value.append(text_.substr(at_, stop - at_));
        at_ = stop;
        if (at_ >= text_.size()) break;
        // The place holds a CR, an LF or a double quote here, so when no line end is found it is a
        // quote.
        if (line_end()) {
          value += '\n';
        } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
          value += '"';
          at_ += 2;
        } else {
          ++at_;
          closed = true;
          break;
        }
      }
      if (!closed)
        fault("the quoted value that starts on line " + std::to_string(opened) + " does not end");
      // After an unclosed value the place is already the end of the text, so no second fault
      // arises.
      std::size_t stop = text_.find_first_of(",\r\n", at_);
      if (stop == std::string_view::npos) stop = text_.size();
      if (stop > at_) {
        fault("text after the double quote that closes the value");
        value.append(text_.substr(at_, stop - at_));
        at_ = stop;
      }
    } else {
      std::size_t stop = text_.find_first_of(",\r\n", at_);
      if (stop == std::string_view::npos) stop = text_.size();
      std::string_view plain = text_.substr(at_, stop - at_);
      if (plain.find('"') != std::string_view::npos)
        fault("a double quote in a value that is not enclosed in double quotes");
      value.append(plain);
      at_ = stop;
    }
    r.values.push_back(std::move(value));
    if (at_ < text_.size() && text_[at_] == ',') {
      ++at_;
      continue;
    }
    // Finds nothing to step over when the text ends without a line end; the record counts all the
    // same.
    line_end();
    return true;
  }
}

}  // namespace maint
