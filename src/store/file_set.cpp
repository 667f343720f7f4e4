/*
 * Builds the names of a video file's set from one stem: name_file_set stores the prefix and four
 * names in the VideoFile, and the path functions rely on those fields being set. The name and
 * printer files have no field of their own; their paths are derived from the entry file's.
 */
#include "store/file_set.h"

namespace store {

std::string file_stem(std::string_view title) {
  // A title shorter than eight characters is taken whole, without padding.
  return std::string(title.substr(0, 8));
}

void name_file_set(VideoFile& file, std::string_view prefix, std::string_view stem) {
  file.prefix = std::string(prefix);
  // The stem FILMS gives FILMS.V, FILMS.VPO, FILMS.VAV and FILMS.V0.
  file.entry_file_name = std::string(stem) + ".V";
  file.pointer_file_name = file.entry_file_name + "PO";
  file.available_file_name = file.entry_file_name + "AV";
  file.facts_file_name = file.entry_file_name + "0";
}

std::string entry_stem(const VideoFile& file) {
  const std::string& entry = file.entry_file_name;
  // Searching from the end finds the .V that name_file_set added, so a stem holding .V itself
  // survives: A.V.V gives A.V.
  return entry.substr(0, entry.rfind(".V"));
}

std::string entry_file_path(const VideoFile& file) {
  return file.prefix + file.entry_file_name;
}
std::string name_file_path(const VideoFile& file) {
  return entry_file_path(file) + "NA";
}
std::string pointer_file_path(const VideoFile& file) {
  return file.prefix + file.pointer_file_name;
}
std::string available_file_path(const VideoFile& file) {
  return file.prefix + file.available_file_name;
}
std::string facts_file_path(const VideoFile& file) {
  return file.prefix + file.facts_file_name;
}
std::string printer_file_path(const VideoFile& file) {
  return entry_file_path(file) + "PR";
}

}  // namespace store
