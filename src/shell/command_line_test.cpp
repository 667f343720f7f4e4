#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "store/store_testing.h"

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = shell::run_command(args, out, err);
  return Outcome{status, out.str(), err.str()};
}

std::string last_line(const std::string& text) {
  std::string lines = text.substr(0, text.find_last_not_of('\n') + 1);
  return lines.substr(lines.find_last_of('\n') + 1);
}

const std::string kUsage =
    "usage: zornix [--help | --version | check PATH/NAME | export --csv|--json PATH/NAME "
    "[-o FILE] | import --csv FILE PATH/NAME]\n";

TEST(CommandLine, HelpVersionAndUsageErrors) {
  Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind(kUsage, 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");
  Outcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ZORNIX Version 1.0\n");

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"bogus"}, {"-h"}, {"--help", "more"}, {"check"}, {"check", "a", "b"}, {""},
           {"export", "a"}, {"export", "--xml", "a"}, {"export", "--csv", "a", "-x", "f"},
           {"export", "--csv", "a", "-o"}, {"import", "--json", "f", "a"}, {"import", "f", "a"}}) {
    Outcome r = run(args);
    EXPECT_EQ(r.status, shell::kUsageError) << args[0];
    EXPECT_EQ(r.err, kUsage) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
  }
}

// A sound file: status 0, whatever case and ending the name has; a damaged one: status 1 with
// the mend on the last line; one that cannot be read: 2, and nothing is made on the disk.
TEST(CommandLine, CheckTellsSoundDamagedAndUnreadableApart) {
  TestProgram p;
  store_testing::create_video_file(p);
  store_testing::add_entry(p.app, store_testing::Fields{"Alien", "1979", "Scott", "8", "", ""});
  const std::string films = p.folder + "/films";
  for (const std::string& name : {films, films + ".V", films + ".v", p.folder + "/FILMS"}) {
    Outcome r = run({"check", name});
    EXPECT_EQ(r.status, 0) << name << "\n" << r.out << r.err;
    EXPECT_EQ(r.out, "No faults: the video file is sound.\n");
  }

  store_testing::patch_file(p, "FILMS.VPO", 5768, std::string("\x05\x00", 2));  // entry count
  Outcome damaged = run({"check", films});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out,
            "the entry count is 5 but 1 entry is in use\n"
            "1 fault: Fix damaged file would mend it.\n");
  EXPECT_EQ(last_line(damaged.out), "1 fault: Fix damaged file would mend it.");

  std::filesystem::remove(p.folder + "/FILMS.VAV");
  const auto before = std::distance(std::filesystem::directory_iterator(p.folder), {});
  for (const std::string& name : {films, p.folder + "/other", p.folder + "/no-folder/films",
                                  p.folder + "/", std::string("A:FILMS")}) {
    Outcome r = run({"check", name});
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_NE(r.err.find("zornix: "), std::string::npos) << name;
  }
  EXPECT_EQ(run({"check", films}).err, "zornix: cannot read " + films + ".VAV (error 258)\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.folder), {}), before);
}

}  // namespace
