/*
 * Decides from the arguments whether ZORNIX runs full-screen, and otherwise runs one command and
 * returns its exit status. Everything hangs on the table kCommands: run_command finds the row by
 * name, lets its takes function judge the operands and only then calls its run function. The usage
 * line and the list in the help text are made from the same rows, and full_screen_start refuses
 * their names as paths. The operand readers of find and import serve both the judging and the
 * running, so the two cannot disagree.
 */
#include "shell/command_line.h"

#include <string_view>

#include "shell/check_command.h"
#include "shell/export_command.h"
#include "shell/find_command.h"
#include "shell/import_command.h"
#include "text/text.h"

namespace shell {
namespace {

using Operands = std::vector<std::string>;

struct Command {
  std::string_view name;
  std::string_view operands;  // as the usage line shows them
  std::string_view summary;
  // Judges the operands without running anything. Since run is called only after this said yes,
  // the run functions index and read the operands without checking them again.
  bool (*takes)(const Operands& operands);
  int (*run)(const Operands& operands, std::ostream& out, std::ostream& err);
};

bool none(const Operands& o) {
  return o.empty();
}
bool one(const Operands& o) {
  return o.size() == 1;
}
// Three operands are refused, which catches "-o" without a file name; "-o" is taken only after the
// path.
bool export_operands(const Operands& o) {
  return (o.size() == 2 || (o.size() == 4 && o[2] == "-o")) &&
         (o[0] == "--csv" || o[0] == "--json");
}
bool import_operands(const Operands& o) {
  // Read only to see whether it can be read; import_entries reads the same operands again for
  // their values.
  ImportOperands ignored;
  return read_import_operands(o, ignored);
}

// [--csv|--json] PATH/NAME TERM..., the output option anywhere among them, as import takes its
// options: the first other operand is the path, the rest are the terms, and at least one of them
// holds more than blanks.
struct FindOperands {
  FindOutput output = FindOutput::kList;
  std::string path;
  Operands terms;
};
// Fills f as it goes, so after false it may be half filled. The output option is recognised before
// anything else and at any place, so "--csv" and "--json" can never be search terms.
bool read_find_operands(const Operands& o, FindOperands& f) {
  bool output_named = false, path_named = false;
  for (const std::string& a : o) {
    if (a == "--csv" || a == "--json") {
      // A second output option is refused, even when it repeats the first.
      if (output_named) return false;
      output_named = true;
      f.output = a == "--csv" ? FindOutput::kCsv : FindOutput::kJson;
    } else if (!path_named) {
      // Before the path an unknown option is an error, while after it the same word is a term:
      // "find films --x" searches for "--x".
      if (a.rfind("--", 0) == 0) return false;
      f.path = a;
      path_named = true;
    } else {
      f.terms.push_back(a);
    }
  }
  // Without terms the loop finds nothing and the operands are refused, just as when every term is
  // blank.
  for (const std::string& t : f.terms)
    if (!text::is_blank(t)) return true;
  return false;
}
bool find_operands(const Operands& o) {
  FindOperands ignored;
  return read_find_operands(o, ignored);
}

// Declared ahead because the table names it, while its body needs the table through usage_line.
int help(const Operands&, std::ostream& out, std::ostream&);
int version(const Operands&, std::ostream& out, std::ostream&) {
  out << "ZORNIX Version 1.0\n";
  return 0;
}
int check(const Operands& operands, std::ostream& out, std::ostream& err) {
  return check_command(operands[0], out, err);
}
int export_entries(const Operands& o, std::ostream& out, std::ostream& err) {
  // An empty output name stands for the standard output.
  return export_command(o[0] == "--csv" ? ExportFormat::kCsv : ExportFormat::kJson, o[1],
                        o.size() == 4 ? o[3] : "", out, err);
}
int find_entries(const Operands& o, std::ostream& out, std::ostream& err) {
  FindOperands f;
  // The result can be passed over: find_operands has accepted these very operands.
  read_find_operands(o, f);
  return find_command(f.output, f.path, f.terms, out, err);
}
int import_entries(const Operands& o, std::ostream& out, std::ostream& err) {
  ImportOperands operands;
  read_import_operands(o, operands);
  return import_command(operands, out, err);
}

// The order of the rows is the order shown in the usage line and the help. A new command needs
// only its row here to be run, listed and kept from being taken as a path.
constexpr Command kCommands[] = {
    {"--help", "", "show this help", none, help},
    {"--version", "", "show the version", none, version},
    {"check", "PATH/NAME", "check the video file NAME (.V or not) in PATH, changing nothing", one,
     check},
    {"export", "--csv|--json PATH/NAME [-o FILE]",
     "write its entries as CSV or JSON in UTF-8 to FILE or the standard output", export_operands,
     export_entries},
    {"find", "[--csv|--json] PATH/NAME TERM...",
     "list the entries that hold every term, as a free-form search finds them", find_operands,
     find_entries},
    {"import", "--csv FILE PATH/NAME [--strict] [--new-only] [--column THEIRS=OURS]... [--skip N]",
     "add the rows of the CSV FILE as new entries, making the video file if it is not there",
     import_operands, import_entries},
};

std::string usage_line() {
  std::string line = "usage: zornix [";
  for (const Command& c : kCommands) {
    // The address tells the first row, which gets no separator before it.
    if (&c != kCommands) line += " | ";
    line += c.name;
    if (!c.operands.empty()) line += " " + std::string(c.operands);
  }
  return line + "]";
}

constexpr std::string_view kSummaryIndent = "                    ";

int help(const Operands&, std::ostream& out, std::ostream&) {
  out << usage_line() << "\n"
      << "Without a command ZORNIX runs full-screen in the terminal:\n"
      << "  [PATH/NAME] [--colour|--mono]\n"
      << kSummaryIndent << "open the video file NAME (.V or not) in PATH at once, without the\n"
      << kSummaryIndent << "drive questions; --colour or --mono answers the colour question\n"
      << "Commands:\n";
  // The summaries start in column 21, after two blanks and a call filled up to 18 characters:
  // "check PATH/NAME" has 15 and gets three blanks.
  for (const Command& c : kCommands) {
    std::string call = std::string(c.name) + " " + std::string(c.operands);
    // A call of 18 characters or more would leave no blank before its summary, so the summary goes
    // on a line of its own.
    if (call.size() >= 18) {
      out << "  " << call << "\n" << std::string(20, ' ') << c.summary << "\n";
      continue;
    }
    out << "  " << call << std::string(18 - call.size(), ' ') << c.summary << "\n";
  }
  out << "check prints one line per fault and exits with 0 when the file is sound, 1 when it\n"
      << "has faults (the last line says what would mend them) and 2 when it cannot be read.\n"
      << "export exits with 0 when every entry in use was written, 1 when damaged records were\n"
      << "left out or odd values written as they stand (each told on the error output), and 2\n"
      << "when the video file cannot be read or the output cannot be written.\n"
      << "find exits with 0 when it found entries, 1 when it found none and 2 when the video\n"
      << "file cannot be read.\n"
      << "import takes the columns of its own export and those of a film site's ratings export\n"
      << "and a diary site's diary.csv; --column \"THEIR NAME=Title\" takes another column as one\n"
      << "of ours. Text longer than its field is cut and a character code page 437 lacks written\n"
      << "as the nearest, each told; --strict refuses such rows instead. --new-only adds only the\n"
      << "rows whose Title and Year no entry has. It exits with 0 when no row was refused, 1 when\n"
      << "rows were refused (each told with its line and column) and skipped, and 2 when it could\n"
      << "not begin (a file that cannot be read or made, a header that names no Title column, a\n"
      << "video file with faults that Fix mends or open in another ZORNIX) or stopped on the way,\n"
      << "keeping what it had added; what a stop left half done it takes in first, as Recover\n"
      << "does. --skip N leaves out the first N rows. Stopped by a signal, import links what it\n"
      << "wrote, names the command that imports the rest and exits with 128 + the signal; run\n"
      << "again after any stop, it imports nothing and names that command.\n"
      << "The manual page zornix(1) tells more.\n";
  return 0;
}

}  // namespace

// Resets start first, so nothing of an earlier call remains; after false it may hold what was read
// up to the refused argument.
bool full_screen_start(const std::vector<std::string>& args, StartRequest& start) {
  start = StartRequest{};
  for (const std::string& a : args) {
    if (a == "--colour" || a == "--mono") {
      // A colour of 0 means not yet answered, so "--colour --mono" is refused, and so is the same
      // option given twice.
      if (start.colour != 0) return false;
      start.colour = a == "--colour" ? 'Y' : 'N';
      continue;
    }
    // An empty argument, an unknown option or a second path is not for the full-screen program.
    if (a.empty() || a[0] == '-' || !start.path.empty()) return false;
    // A command's name is refused at any place, so a video file called check has to be given with
    // a path, as "./check".
    for (const Command& c : kCommands)
      if (a == c.name) return false;
    start.path = a;
  }
  return true;
}

// Gives the status of the command, or kUsageError for no arguments, an unknown name or operands
// the command does not take.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  for (const Command& c : kCommands) {
    if (args.empty() || args[0] != c.name) continue;
    const Operands operands(args.begin() + 1, args.end());
    // The name was found, so no other row can fit; the break leads to the usage line.
    if (!c.takes(operands)) break;
    return c.run(operands, out, err);
  }
  err << usage_line() << "\n";
  return kUsageError;
}

}  // namespace shell
