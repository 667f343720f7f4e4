#pragma once
// The twelve printer settings of a video file: their labels, defaults and the texts each one
// accepts, the working values derived from them, and the printer setup file (the video file's
// name + "PR": twelve lines, one per setting).

#include <string>
#include <string_view>

#include "print/print_state.h"

namespace print {

struct Program;

// The label shown on the printer setup screen for setting n (1..12), its default text and the
// most characters its text may have.
const char* setting_label(int n);
const char* setting_default(int n);
int setting_most(int n);

// Whether text may become setting n, given the working values of the others (the margins and
// the lines per page are checked against each other).
bool setting_accepted(const Settings& s, int n, std::string_view text);

// Derives the working value of setting n from its text.
void apply_setting(Settings& s, int n);

void set_defaults(Program& app);
void apply(Program& app);

// Reads the printer setup file of the selected video file over the texts (lines it does not
// hold keep their text), then applies them. A missing or unreadable file shows nothing.
void load(Program& app);
// Writes the texts to the printer setup file, with the error window and its retry; 0 when done.
int save(Program& app);

std::string setup_file_name(const Program& app);
// The file's bytes: twelve lines, and the end-of-file byte 26 behind them as Save writes it.
std::string setup_file_text(const Settings& s, bool end_of_file_mark);
// What a new video file's printer setup file holds: the lines without the byte 26.
std::string setup_file_text_at_creation(const Program& app);

}  // namespace print
