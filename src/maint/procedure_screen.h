#pragma once
// What the maintenance procedures show alike: the opening screen with its title band and the
// question whether to go on, and the closing message that waits for a key.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace search {
struct Program;
}
namespace screen {
class ProgressPace;
}

namespace maint {

// Clears the screen, shows the title centred in the band of row 1 and each explanation line
// at its row, column 1, then asks "Do you want to continue" at the question row; true for Y.
bool procedure_start(search::Program& app, std::string_view title,
                     const std::vector<std::pair<int, std::string>>& lines, int question_row);

// Clears the screen, shows the lines from the top and "Press any key to continue: " at row 14,
// column 27, and waits for a key.
void closing_message(search::Program& app, const std::vector<std::string>& lines);

// Clears the screen and shows "Please wait ..." at row 10, column 3, where the progress lines
// of an export or import follow: the screens that chose the text file are done with.
void please_wait(search::Program& app);

// "Transferring entry #" and n at row 10, column 3, and at column 42 n out of `of` as a rounded
// percentage with " % complete"; the terminal shows it at the pace's pace.
void show_transfer_progress(search::Program& app, int n, int of, screen::ProgressPace& pace);

}  // namespace maint
