#include "print/init_code.h"

#include <vector>

#include "print/program.h"
#include "store/file_access.h"
#include "text/text.h"

namespace print {
namespace {

constexpr char kEscape = 27;

// The pieces of the code cut at every backslash, with one backslash added at its end.
std::vector<long long> piece_values(std::string_view code) {
  std::string t = std::string(code) + "\\";
  std::vector<long long> values;
  if (t.size() <= 2) return values;
  std::size_t from = 0;
  for (std::size_t at = t.find('\\'); at != std::string::npos; at = t.find('\\', from)) {
    if (at > from) values.push_back(text::round_half_even(text::value(t.substr(from, at - from))));
    from = at + 1;
  }
  return values;
}

}  // namespace

std::string init_code_bytes(std::string_view code) {
  std::string bytes;
  for (long long v : piece_values(code)) {
    bytes += kEscape;
    // Only a code read from a file can hold a value without a byte: it wraps as a byte would.
    bytes += static_cast<char>(static_cast<unsigned char>(v & 0xFF));
  }
  return bytes;
}

bool init_code_fits(std::string_view code) {
  for (long long v : piece_values(code))
    if (v < 0 || v > 255) return false;
  return true;
}

int send_init_code(Program& app) {
  return store::with_retry(app, "PRINTER", "", [&app] {
    return app.io.printer.write(init_code_bytes(app.print.settings.init_code));
  });
}

}  // namespace print
