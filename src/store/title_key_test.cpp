#include "store/title_key.h"

#include <gtest/gtest.h>

namespace {

TEST(TitleKey, DropsALeadingArticleInEitherCase) {
  struct Case {
    const char* title;
    const char* key;
  };
  const Case cases[] = {
      {"The Abyss", "ABYSS"},
      {"Abyss", "ABYSS"},
      {"a Fish Called Wanda", "FISH CALLED WANDA"},
      {"An Affair", "AFFAIR"},
      {"THE 39 STEPS", "39 STEPS"},
      {"Theatre", "THEATRE"},
      {"Anna", "ANNA"},
      {"The", "THE"},
      {"A", "A"},
      {"A B", "B"},
      {"AN X", "X"},
      {"", ""},
      // Stored titles are padded: the blanks stay, so the stored "The" keys as blanks.
      {"THE ", "THE "},
      {"THE  ", " "},
      {"A  ", " "},
  };
  for (const auto& c : cases) EXPECT_EQ(store::title_key(c.title), c.key) << c.title;
}

}  // namespace
