#pragma once
// The temporary folder a benchmark works in, and the files it writes there.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

// A new folder under the system's temporary folder; the benchmark ends with status 1 when none
// can be made.
inline std::string new_folder() {
  std::string folder = (std::filesystem::temp_directory_path() / "zornix-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) std::exit(1);
  return folder;
}

inline void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace bench
