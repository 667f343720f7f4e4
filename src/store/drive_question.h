#pragma once
// Asking which disk drive (and subdirectory) holds the files of a kind ("video", "text", ...).

#include <string>

struct App;

namespace store {

struct DriveAnswer {
  bool cancelled = false;  // Esc
  std::string prefix;      // "A:", "A:\FILMS\" ...
};

// Uses the file kind word for its prompt.
DriveAnswer ask_for_drive(App& app);

// The prefix for a drive letter and a typed subdirectory ("\FILMS", "FILMS\" or empty).
std::string directory_prefix(char drive, const std::string& subdirectory);

}  // namespace store
