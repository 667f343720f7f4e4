#pragma once
// The top and bottom of the menu screens: the double-line screen frame, the three-compartment
// heading with the working date, the title and the time, and the key-help lines of the bottom
// rows.

#include <string_view>

#include "screen/console.h"

namespace screen {

// Clears nothing: draws the double-line frame in the frame colour over rows 1..bottom.
void screen_frame(Console& c, int bottom = 23);
// Rows 1..3 over a frame: date, title centred in a compartment cleared of the one before, time
// of day. An empty working date becomes today's date ("mm-dd-yyyy") first.
void screen_heading(Console& c, std::string_view title);
// The two help lines of the list screens, on the prompt rows cleared first; the kind "SORT" also
// offers the star-rating sort.
void list_help_lines(Console& c, std::string_view list_kind);
// The two help lines of the screens that choose with the arrow keys, likewise.
void choice_help_lines(Console& c);

}  // namespace screen
