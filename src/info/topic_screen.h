#pragma once
// The two topic screens: a menu of topics named by a topic list, each topic's text shown in the
// text viewer, and the menu back with the next topic highlighted.

namespace info {

struct Program;

// " Instructions & product info. ": the instruction topics of the program disk. A topic text
// that cannot be read asks for the program disk.
void instructions(Program& app);
// " Supplementary info. ": the facts and tips of the selected video file. A text that cannot be
// read ends the screen without a word.
void supplementary_info(Program& app);

}  // namespace info
