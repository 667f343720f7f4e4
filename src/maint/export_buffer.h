#pragma once
// What an export writes, gathered in memory and handed to the stream in large pieces: a whole
// file of entries is written in one pass without a stream call per value.

#include <ostream>
#include <string>

namespace maint {

class ExportBuffer {
 public:
  explicit ExportBuffer(std::ostream& out) : out_(out) {}
  ~ExportBuffer() { flush(); }
  ExportBuffer(const ExportBuffer&) = delete;
  ExportBuffer& operator=(const ExportBuffer&) = delete;

  std::string& text() { return text_; }
  // Hands the text over once it has grown to a piece.
  void maybe_flush() {
    if (text_.size() >= kPiece) flush();
  }
  void flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;
  std::ostream& out_;
  std::string text_;
};

}  // namespace maint
