#pragma once
// The start of a run: the choice between colour and monochrome, the title screen with its
// animation (while the start-up lists load), the publisher screen and the colour question.

#include "shell/start_request.h"

struct App;

namespace shell {

// Everything before the Access menu; leaves a cleared screen in ordinary text. An answer 'Y'
// or 'N' takes the place of the colour question (a display without colours stays monochrome).
void start_up(App& app, char colour_answer = 0);

// The pieces of start_up, in their order.
void choose_display(App& app);
void show_title_screen(App& app);
void show_publisher_screen(App& app);
void ask_colour_question(App& app);

// How long the title screen lasts at the least, from the setting ZORNIX_TITLE_SECONDS (null when
// unset): seconds from 0 to 5, which the end-to-end scripts use to start at once; anything else,
// or none, is the full five seconds.
double title_seconds(const char* setting);

// Start-up, then the menus until the user leaves the program.
void run_program(App& app);
// The same as the command line asked: a video file it named is opened as choosing it opens
// it, and the Main menu comes first.
void run_program_as_asked(App& app, const StartRequest& asked);

}  // namespace shell
