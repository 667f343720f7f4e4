#include "shell/find_command.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "entries/list_line.h"
#include "search/keyword_rules.h"
#include "search/walk.h"
#include "search/walk_start.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "store/file_check_testing.h"
#include "store/read_ahead.h"
#include "store/record_layout.h"
#include "store/records.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<App>;

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome find(const std::vector<std::string>& args) {
  std::vector<std::string> command = {"find"};
  command.insert(command.end(), args.begin(), args.end());
  std::ostringstream out, err;
  const int status = shell::run_command(command, out, err);
  return {status, out.str(), err.str()};
}

// The entry numbers of a CSV that find wrote, after its header.
std::vector<int> csv_entries(const std::string& csv) {
  std::vector<int> numbers;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) numbers.push_back(std::atoi(line.c_str()));
  return numbers;
}

// Films made up from short lists, the same each run, added as additions add them.
void add_films(TestProgram& p, int count) {
  std::mt19937 rng(1953);
  const std::vector<std::string> words = {"Night", "River", "Angel", "Storm", "Mirror", "Train"};
  const std::vector<std::string> names = {"Ford, John", "Lang, Fritz", "Hawks, Howard",
                                          "Fordham, Ann", "Reed, Carol"};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int k = 0; k < count; ++k) {
    store::RecordBuffer b;
    b.field[store::kTitle] = (rng() % 4 ? "" : "The ") + pick(words) + " of the " + pick(words);
    b.field[store::kYear] = std::to_string(1930 + rng() % 60);
    b.field[store::kDirector] = pick(names);
    b.field[store::kCategory] = std::string(1, app::item_code(1 + static_cast<int>(rng() % 11)));
    b.field[store::kStarRating] = std::to_string(1 + rng() % 5);
    b.field[store::kFirstDescription] = "With " + pick(names);
    b.field[store::kHotList] = rng() % 3 ? "N" : "Y";
    ASSERT_NE(store_testing::add_record(p.app, b), 0);
  }
}

// What the free-form search finds with the Select line, walking the whole Title index.
std::vector<int> free_form_found(App& app, const std::string& select) {
  app.search = search::State{};
  const search::WalkStart start = search::fields_walk_start(app, search::Criteria{});
  search::start_index_walk(app, start.order, start.slots);
  app.search.kind_tag = "KEYWORD";
  app.search.keywords.lines[1] = select;
  search::prepare_keywords(app.search.keywords, search::PlusBlanks::kDropped);
  while (search::walk_on(app).end == search::WalkEnd::kMatch) {
  }
  store::stop_read_ahead(app);
  std::vector<int> found;
  for (const search::FoundItem& item : app.search.found) found.push_back(item.entry);
  return found;
}

// Two terms over a file of generated films: the entries the free-form search finds with them on
// one Select line, in the same order, as list lines or as the export writes them; the terms as
// typed, in either case; and the file left as it was.
TEST(FindCommand, FindsWhatTheFreeFormSearchFinds) {
  TestProgram p;
  store_testing::create_video_file(p);
  add_films(p, 300);
  const std::vector<int> searched = free_form_found(p.app, "NIGHT+FORD, JOHN");
  ASSERT_GT(searched.size(), 5u);
  ASSERT_LT(searched.size(), 100u);
  const std::string before = store_testing::file_bytes(p, "FILMS.V");

  const std::string films = p.folder + "/FILMS";
  Outcome csv = find({"--csv", films, "night", "Ford, John"});
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.err, "");
  EXPECT_EQ(csv_entries(csv.out), searched);
  EXPECT_EQ(find({"--csv", films, "NIGHT+ford, john"}).out, csv.out);
  EXPECT_EQ(find({films, "night", "--csv", "Ford, John"}).out, csv.out);
  // Blanks at a term's ends count for none, whichever term it is ("ight" is only in "Night").
  EXPECT_EQ(find({"--csv", films, " ight ", "Ford, John"}).out, csv.out);
  // A letter the code page lacks is looked for as an import stores it: the nearest it holds.
  EXPECT_EQ(find({"--csv", films, "n\xC4\xABght", "Ford, John"}).out, csv.out);

  std::string lines;
  for (int n : searched) {
    ASSERT_EQ(store::read_entry(p.app, n, p.app.current), 0);
    lines +=
        text::trim_right(entries::list_line(p.app.tables, store::kTitle, p.app.current)) + "\n";
  }
  Outcome listed = find({films, "night", "Ford, John"});
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out, lines);

  Outcome json = find({"--json", films, "night", "Ford, John"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '{'), static_cast<long>(searched.size()));

  Outcome none = find({films, "night", "Welles"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(find({"--json", films, "Welles"}).out, "[]\n");
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V"), before);
  store_testing::expect_sound(p);
}

// A damaged file is searched in entry-number order, what is wrong with it told; one that cannot
// be read gives 2; no terms at all is a usage error.
TEST(FindCommand, DamagedMissingAndNoTerms) {
  TestProgram p;
  store_testing::create_video_file(p);
  for (const char* title : {"Heat", "Night Train", "Night Moves", "Nightfall"})
    ASSERT_NE(store_testing::add_entry(p.app, store_testing::Fields{title, "", "", "", "", ""}), 0);
  const std::string films = p.folder + "/FILMS";
  EXPECT_EQ(csv_entries(find({"--csv", films, "night"}).out), (std::vector<int>{3, 2, 4}));

  // Night Train's next Title link back to Night Moves: a loop.
  store_testing::patch_file(p, "FILMS.V", store_testing::record_at(2) + store::next_link_at(1),
                            "00003");
  Outcome looped = find({"--csv", films, "night"});
  EXPECT_EQ(looped.status, 0);
  EXPECT_EQ(looped.err, "zornix: the Title index of " + films +
                            " does not hold every entry once (zornix check tells more): the "
                            "entries are looked at in entry-number order\n");
  EXPECT_EQ(csv_entries(looped.out), (std::vector<int>{2, 3, 4}));

  store_testing::patch_file(p, "FILMS.V", store_testing::record_at(3), "X");
  Outcome damaged = find({films, "night"});
  EXPECT_EQ(damaged.status, 0);
  EXPECT_NE(damaged.err.find("zornix: record 3 is damaged: it does not start with a status "
                             "digit\n"),
            std::string::npos)
      << damaged.err;
  EXPECT_EQ(std::count(damaged.out.begin(), damaged.out.end(), '\n'), 2);

  // Any bytes at all give an answer.
  std::mt19937 rng(7);
  for (int k = 0; k < 20; ++k) {
    std::string noise(store::kRecordLength * 3, '\0');
    for (char& c : noise) c = static_cast<char>(rng() % 4 ? '0' + rng() % 10 : rng());
    store_testing::patch_file(p, "FILMS.V", 0, noise);
    store_testing::patch_file(p, "FILMS.VPO", 0, noise.substr(0, 400));
    EXPECT_LE(find({films, "night"}).status, 1);
  }

  Outcome missing = find({p.folder + "/OTHER", "night"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "zornix: there is no video file " + p.folder + "/OTHER\n");
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{films},
                                             {"--csv", films},
                                             {films, " "},
                                             {"--xml", films, "night"},
                                             {"--csv", films, "--json", "night"},
                                             {films, "--csv"},
                                             {}})
    EXPECT_EQ(find(args).status, shell::kUsageError) << args.size();
}

// Terms are taken as the free-form search takes its lines: accented letters in capitals as keys
// are, and the blanks around a "+" separating terms.
TEST(FindCommand, TermsAsTheFreeFormSearchTakesThem) {
  TestProgram p;
  store_testing::create_video_file(p);
  ASSERT_NE(store_testing::add_entry(
                p.app, store_testing::Fields{"Am\x82lie", "2001", "Jeunet", "", "Kassovitz", ""}),
            0);
  const std::string films = p.folder + "/FILMS";
  for (const char* term : {"amé", "AMÉLIE", "jeunet + kassovitz", " jeunet+ kassovitz "}) {
    Outcome r = find({films, term});
    EXPECT_EQ(r.status, 0) << term;
    EXPECT_NE(r.out.find("Amélie"), std::string::npos) << term << ": " << r.out;
  }
  EXPECT_EQ(find({films, "amelie"}).status, 1);
}

}  // namespace
