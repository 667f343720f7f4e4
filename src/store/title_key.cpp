/*
 * Builds a title's sort key by cutting off the length article_length finds and upper-casing the
 * rest.
 */
#include "store/title_key.h"

#include "text/text.h"

namespace store {
namespace {

// The article must be given in upper case, since only the title's letters are folded. "Theatre"
// fails against "THE " at its fourth character, 'A' against the blank.
bool starts_with_word(std::string_view title, std::string_view article) {
  if (title.size() < article.size()) return false;
  for (std::size_t i = 0; i < article.size(); ++i) {
    char c = title[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != article[i]) return false;
  }
  return true;
}

}  // namespace

std::size_t article_length(std::string_view title) {
  // The article counts only when at least one more character follows it.
  for (std::string_view article : {"THE ", "A ", "AN "})
    if (title.size() > article.size() && starts_with_word(title, article)) return article.size();
  return 0;
}

std::string title_key(std::string_view title) {
  std::string key(title.substr(article_length(title)));
  text::key_upper_case(key);
  return key;
}

}  // namespace store
