#include "shell/command_line.h"

#include <string_view>

#include "shell/check_command.h"

namespace shell {
namespace {

using Operands = std::vector<std::string>;

struct Command {
  std::string_view name;
  std::string_view operands;  // as the usage line shows them
  std::string_view summary;
  std::size_t operand_count;
  int (*run)(const Operands& operands, std::ostream& out, std::ostream& err);
};

int help(const Operands&, std::ostream& out, std::ostream&);
int version(const Operands&, std::ostream& out, std::ostream&) {
  out << "ZORNIX Version 1.0\n";
  return 0;
}
int check(const Operands& operands, std::ostream& out, std::ostream& err) {
  return check_command(operands[0], out, err);
}

constexpr Command kCommands[] = {
    {"--help", "", "show this help", 0, help},
    {"--version", "", "show the version", 0, version},
    {"check", "PATH/NAME", "check the video file NAME (.V or not) in PATH, changing nothing", 1,
     check},
};

std::string usage_line() {
  std::string line = "usage: zornix [";
  for (const Command& c : kCommands) {
    if (&c != kCommands) line += " | ";
    line += c.name;
    if (!c.operands.empty()) line += " " + std::string(c.operands);
  }
  return line + "]";
}

int help(const Operands&, std::ostream& out, std::ostream&) {
  out << usage_line() << "\n"
      << "Without arguments ZORNIX runs full-screen in the terminal.\n";
  for (const Command& c : kCommands) {
    std::string call = std::string(c.name) + " " + std::string(c.operands);
    out << "  " << call << std::string(call.size() < 18 ? 18 - call.size() : 1, ' ') << c.summary
        << "\n";
  }
  out << "check prints one line per fault and exits with 0 when the file is sound, 1 when it\n"
      << "has faults (the last line says what would mend them) and 2 when it cannot be read.\n";
  return 0;
}

}  // namespace

int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (const Command& c : kCommands) {
    if (args.empty() || args[0] != c.name) continue;
    if (args.size() - 1 != c.operand_count) break;
    return c.run(Operands(args.begin() + 1, args.end()), out, err);
  }
  err << usage_line() << "\n";
  return kUsageError;
}

}  // namespace shell
