#pragma once
// The system calls that the disk, the replaced files and the printer each make whole: every
// byte written however many calls it takes, a folder's entries made durable, a path's folder.
// Each returns the system's error number, 0 when done.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

int write_all(int fd, std::string_view bytes);
int sync_folder(const std::string& folder);
// The folder a path names a file in; "." for a bare name.
std::string folder_of(const std::filesystem::path& path);

}  // namespace platform
