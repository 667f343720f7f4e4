#pragma once
// The full-screen viewer of a list of text lines (biographies, instruction topics, a file's
// facts and tips): paged 19 lines at a time, a marker moved line by line, a begin and an end
// mark, and printing of the marked lines or of the whole text with its title.

#include <string>
#include <string_view>
#include <vector>

namespace info {

struct Program;

inline constexpr int kViewerLinesPerPage = 19;

// Shows the lines until Esc; return_target names where Esc leads ("Entry display"). Lines
// longer than the frame has room for are shown cut and printed whole. The caller shows its own
// screen again afterwards.
void view_text(Program& app, const std::vector<std::string>& lines, std::string_view title,
               std::string_view return_target);

}  // namespace info
