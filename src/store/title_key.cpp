#include "store/title_key.h"

#include "text/text.h"

namespace store {
namespace {

bool starts_with_word(const std::string& upper, std::string_view article) {
  return upper.compare(0, article.size(), article) == 0;
}

}  // namespace

std::string title_key(std::string_view title) {
  std::string key(title);
  text::upper_case(key);
  // The length tests come from the article plus at least one more character.
  if (key.size() >= 5 && starts_with_word(key, "THE ")) return key.substr(4);
  if (key.size() >= 3 && starts_with_word(key, "A ")) return key.substr(2);
  if (key.size() >= 4 && starts_with_word(key, "AN ")) return key.substr(3);
  return key;
}

}  // namespace store
