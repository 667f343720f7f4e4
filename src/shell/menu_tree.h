#pragma once
// The trunk of the menu tree: the Access menu loop, the Main menu loop inside it while a video
// file is selected, and the File maintenance loop.

struct App;

namespace shell {

// Runs until the user leaves the program through " Exit to DOS " and N; then the caller ends
// the program.
void access_menu_loop(App& app);
// Runs while a video file is selected; returns on Esc or when the file is given up.
void main_menu_loop(App& app);
// Runs the File maintenance menu until Esc.
void file_maintenance_loop(App& app);
// "You must first" / "select a file." in a message box, answered by any key.
void must_select_message(App& app);

}  // namespace shell
