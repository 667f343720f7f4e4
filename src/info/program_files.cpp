/*
 * Pairs the files that mark each set's folder with the pattern of its names.
 */
#include "info/program_files.h"

#include <string>

namespace info {

std::vector<platform::ProgramFileSet> program_file_sets() {
  return {
      {{std::string(kTopicList)}, std::string(kTopicTexts) + "*"},
      {{std::string(kBiographyFile), std::string(kBiographyPointers)}, "ZNX*.BIO"},
  };
}

}  // namespace info
