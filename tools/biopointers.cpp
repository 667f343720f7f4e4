// zornix-biopointers [BIOGRAPHY_FILE [POINTER_FILE]]
// Makes the biography pointer file that the program reads at start-up from a biography file, so
// that users can write their own biographies. By default it reads ZNX.BIO and writes ZNXPTR.BIO
// beside it. A refused file leaves any pointer file already there as it was.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "info/bio_pointers.h"
#include "platform/bounded_read.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "zornix-biopointers";

int fail(const fs::path& path, const std::string& why) {
  std::cerr << kTool << ": " << path.string() << ": " << why << "\n";
  return 1;
}

// Never more than the largest biography file and a byte: a larger one is refused for its size
// without being read whole.
bool read_whole(const fs::path& path, std::string& bytes) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return false;
  const platform::BoundedRead read =
      platform::read_bounded(path.string(), info::kMaxBiographyFileBytes, bytes);
  return read.error == 0 && !read.stopped;
}

// The new file is written beside the old one under another name and then takes its place, so
// a full disk or a failed write never leaves half a pointer file for the program to read.
std::string write_whole(const fs::path& path, const std::string& bytes) {
  fs::path partial = path;
  partial += ".new";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return std::strerror(errno);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(partial, ignored);
      return "the file could not be written";
    }
  }
  std::error_code failed;
  fs::rename(partial, path, failed);
  if (!failed) return "";
  fs::remove(partial, failed);
  return "the file could not take the place of the old one";
}

}  // namespace

int main(int argc, char** argv) {
  std::string first = argc > 1 ? argv[1] : "";
  if (argc > 3 || first == "-h" || first == "--help") {
    std::cerr << "usage: " << kTool << " [BIOGRAPHY_FILE [POINTER_FILE]]\n"
              << "Writes the biography pointer file (default ZNXPTR.BIO beside the biography\n"
              << "file, default ZNX.BIO) that the program needs to find each biography.\n";
    return argc > 3 ? 2 : 0;
  }
  fs::path biographies = argc > 1 ? fs::path(argv[1]) : fs::path("ZNX.BIO");
  fs::path pointers = argc > 2 ? fs::path(argv[2]) : biographies.parent_path() / "ZNXPTR.BIO";

  std::string bytes;
  if (!read_whole(biographies, bytes)) return fail(biographies, "cannot be read");
  info::BioPointers made = info::make_bio_pointers(bytes);
  if (!made.error.empty()) return fail(biographies, made.error + "; nothing written");
  if (std::string why = write_whole(pointers, made.bytes); !why.empty()) return fail(pointers, why);
  const char* what = made.count == 1 ? " biography of " : " biographies of ";
  std::cout << pointers.string() << ": " << made.count << what << biographies.string() << "\n";
  return 0;
}
