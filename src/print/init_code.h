#pragma once
// The printer init code: a text such as \27\69 that puts the printer in its mode before a print
// run. Every piece between backslashes is a byte value sent behind an Escape.

#include <string>
#include <string_view>

namespace print {

struct Program;

// The bytes the init code sends: Escape and the piece's value for every non-empty piece (a
// piece that is not a number counts 0); nothing for a code of one character or none.
std::string init_code_bytes(std::string_view code);

// Whether every piece has a byte value (0..255); the setup screen refuses codes that do not.
bool init_code_fits(std::string_view code);

// Sends the init code of the working values to the printer, with the printer error window and
// its retry. 0 when sent; otherwise the user gave up and nothing is to be printed.
int send_init_code(Program& app);

}  // namespace print
