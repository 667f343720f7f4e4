#include "info/topic_text.h"

#include "info/topic_list.h"

namespace info {

// The text is filled with blanks to its full size, so that a last line without its line end
// runs on into them and is left out when the two are too wide together.
std::vector<std::string> topic_display_lines(std::string_view bytes) {
  std::string text(bytes.substr(0, kTopicTextBytes));
  text.resize(kTopicTextBytes, ' ');
  text += "\r\n";
  std::vector<std::string> lines;
  for (std::string& piece : lines_of(text)) {
    if (piece.size() > kDisplayLineWidth) continue;
    lines.push_back(std::move(piece));
    if (lines.size() == kDisplayLines) return lines;
  }
  lines.emplace_back();  // what follows the last line end
  return lines;
}

}  // namespace info
