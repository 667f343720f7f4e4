#pragma once
// The start of a run: the choice between colour and monochrome, the title screen with its
// animation (while the start-up lists load), the publisher screen and the colour question.

struct App;

namespace shell {

// Everything before the Access menu; leaves a cleared screen in ordinary text.
void start_up(App& app);

// The pieces of start_up, in their order.
void choose_display(App& app);
void show_title_screen(App& app);
void show_publisher_screen(App& app);
void ask_colour_question(App& app);

// What the floors below call of the floors above (app::UpwardCalls), filled in.
void connect_upward_calls(App& app);

// Start-up, then the menus until the user leaves the program.
void run_program(App& app);

}  // namespace shell
