#pragma once
// The printer setup screen, shown before output goes to the printer: the twelve settings are
// edited line by line, the init code is sent, and changed settings may be saved.

namespace print {

struct Program;

enum class SetupEnd { kAccepted, kCancelled };

// Cancelled when the user pressed Ctrl-C or gave up on a printer that does not respond; what
// was accepted before stays in effect either way.
SetupEnd printer_setup_screen(Program& app);

}  // namespace print
