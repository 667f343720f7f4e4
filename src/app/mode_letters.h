#pragma once
// Mode letters: what the program is doing, kept in the shell's state. The Main menu sets one of
// "SAPXT" for its choice; operations set their own.

#include <string_view>

namespace mode {

inline constexpr std::string_view kSearch = "S";         // search, edit, delete
inline constexpr std::string_view kAdd = "A";            // adding entries
inline constexpr std::string_view kPrint = "P";          // printing
inline constexpr std::string_view kSupplementary = "X";  // supplementary information
inline constexpr std::string_view kBackToAccess = "T";   // the Main menu left with Esc
inline constexpr std::string_view kCreate = "C";         // creating a video file
inline constexpr std::string_view kEdited = "E";         // a changed entry was saved
// Two more letters choose a top line of the entry form: one naming the current entry, one
// asking for at least field 1.
inline constexpr std::string_view kCurrentEntry = "F";
inline constexpr std::string_view kFieldOneAtLeast = "EV";

}  // namespace mode
