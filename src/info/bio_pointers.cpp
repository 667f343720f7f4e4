/*
 * Turns the text of a biography file into the bytes of its pointer file. One pass collects the
 * header lines with their byte positions; these are then written as text lines after the count and
 * before the end position. Input over one of the limits gives an error and no bytes, so a caller
 * never gets a shortened table.
 */
#include "info/bio_pointers.h"

#include <vector>

#include "text/text.h"

namespace info {

namespace {

constexpr char kEndOfFileMark = 26;  // left behind by old editors; not part of any biography

// The name is a view into the biography text, so a Header must not outlive it.
struct Header {
  std::size_t position;
  std::string_view name;
};

// The name a line gives a biography, empty when the line is no header line.
std::string_view header_name(std::string_view line) {
  // The CR goes first, or it would become part of the name.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (!line.starts_with('\\')) return {};
  line.remove_prefix(1);
  if (text::is_blank(line)) return {};
  return line;
}

std::vector<Header> headers_of(std::string_view file) {
  std::vector<Header> headers;
  for (std::size_t start = 0; start < file.size();) {
    std::size_t end = file.find('\n', start);
    if (end == std::string_view::npos) end = file.size();
    std::string_view name = header_name(file.substr(start, end - start));
    if (!name.empty()) headers.push_back({start, name});
    // When no line end was found, end is the file size and this moves start past it, which ends
    // the loop.
    start = end + 1;
  }
  return headers;
}

std::size_t end_of_biographies(std::string_view file) {
  std::size_t end = file.size();
  while (end > 0 && file[end - 1] == kEndOfFileMark) --end;
  return end;
}

std::string line(std::string_view text) {
  return std::string(text) + "\r\n";
}

BioPointers refused(std::string error) {
  return {"", 0, std::move(error)};
}

}  // namespace

BioPointers make_bio_pointers(std::string_view file) {
  if (file.size() >= kMaxBiographyFileBytes)
    return refused("the file holds " + std::to_string(file.size()) +
                   " bytes; the program finds positions only below " +
                   std::to_string(kMaxBiographyFileBytes));
  std::vector<Header> headers = headers_of(file);
  if (headers.empty()) return refused("no biographies: no line begins with \\ and a name");
  if (headers.size() > kMaxBiographyNames)
    return refused(std::to_string(headers.size()) + " biographies; the program keeps at most " +
                   std::to_string(kMaxBiographyNames));

  std::string bytes = line(std::to_string(headers.size()));
  // A file of \Ford, John and X, each ended by CR LF, has its header at 0 and its end at 16: 13
  // bytes of header line and 3 of text.
  for (const Header& h : headers) bytes += line(std::to_string(h.position)) + line(h.name);
  bytes += line(std::to_string(end_of_biographies(file)));
  if (bytes.size() > kPointerFileBytes)
    return refused("the pointer file would take " + std::to_string(bytes.size()) +
                   " bytes; the program reads only " + std::to_string(kPointerFileBytes) +
                   " (shorten the names or keep fewer biographies)");
  return {std::move(bytes), static_cast<int>(headers.size()), ""};
}

}  // namespace info
