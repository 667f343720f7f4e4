#pragma once
// Asking which disk drive (and subdirectory) holds the files of a kind ("video", "text", ...).

#include <string>

#include "store/file_kind.h"

namespace store {

struct Program;

struct DriveAnswer {
  bool cancelled = false;  // Esc
  std::string prefix;      // "A:", "A:\FILMS\" ...
};

// The prompt names the kind of file.
DriveAnswer ask_for_drive(Program& app, const FileKind& kind);

// The prefix for a drive letter and a typed subdirectory ("\FILMS", "FILMS\" or empty).
std::string directory_prefix(char drive, const std::string& subdirectory);

}  // namespace store
