#pragma once
// Choosing a file other than the open video file (a source to merge, a text file): its drive
// and folder, then its name from the list of its kind. The drive question and the list name
// the kind ("Source", "Text"); the open video file stays where it is.

#include <string>

namespace search {
struct Program;
}

namespace maint {

struct OtherFile {
  bool cancelled = false;  // Esc at the drive question
  std::string prefix;      // "B:", "B:\FILMS\" ...
  std::string name;        // without its ending; empty when none was picked
};

// Picks a file ending in the extension (".V", ".TXT").
OtherFile pick_other_file(search::Program& app, const std::string& kind,
                          const std::string& extension);

// The drive question, then the naming question of a new file of the kind (the names with the
// extension on that disk are listed).
OtherFile name_other_file(search::Program& app, const std::string& kind,
                          const std::string& new_kind, const std::string& extension);

// Whether the chosen file is on the open video file's drive and folder (letters of either case
// alike), where the two share the disk's space.
bool beside_video_file(const search::Program& app, const OtherFile& chosen);

}  // namespace maint
