#pragma once
// The files of the program disk that the program reads: the instruction topics with their
// texts, and the biographies with their pointer file. Each comes as a set, read from the one
// folder that holds all of it, so that a list never meets texts or pointers of another copy.

#include <string_view>
#include <vector>

#include "platform/disk_files.h"

namespace info {

inline constexpr std::string_view kTopicList = "TU1.V0";
inline constexpr std::string_view kTopicTexts = "TU1.V";  // followed by the topic's number
inline constexpr std::string_view kBiographyFile = "ZNX.BIO";
inline constexpr std::string_view kBiographyPointers = "ZNXPTR.BIO";

// The topic list marks the folder its texts are read from; the biographies are read from the
// folder that holds both of their files.
std::vector<platform::ProgramFileSet> program_file_sets();

}  // namespace info
