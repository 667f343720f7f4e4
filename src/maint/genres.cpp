/*
 * Finds the category for a comma-separated list of genres by trying them from left to right, each
 * against the Category list's own names and then against a table of other names.
 */
#include "maint/genres.h"

#include "maint/entry_columns.h"
#include "store/record_layout.h"

namespace maint {
namespace {

// Genres that name a category otherwise than by its own name.
struct Genre {
  std::string_view genre, category;
};
constexpr Genre kGenres[] = {
    {"Action", "Adventure"},       {"Family", "Kids"},
    {"Children", "Kids"},          {"Music", "Musical"},
    {"Science Fiction", "Sci-Fi"}, {"Mystery", "Suspense"},
    {"Thriller", "Suspense"},
};

int category_named(const app::Tables& tables, std::string_view name) {
  const std::vector<std::string>& list = tables.value_list(store::kCategory);
  for (std::size_t k = 0; k < list.size(); ++k)
    if (same_letters(name, list[k])) return static_cast<int>(k) + 1;
  return 0;
}

}  // namespace

int genre_category(const app::Tables& tables, std::string_view genres) {
  // "Action, Drama" gives the pieces 0 to 6 and 7 to 13; `from` is then 14, past the size, which
  // ends the loop.
  for (std::size_t from = 0; from <= genres.size();) {
    std::size_t comma = genres.find(',', from);
    if (comma == std::string_view::npos) comma = genres.size();
    const std::string_view genre = without_blanks(genres.substr(from, comma - from));
    from = comma + 1;
    // The list's own names go first, so "Mystery" becomes Suspense only where the list has no
    // Mystery.
    if (int item = category_named(tables, genre); item != 0) return item;
    for (const Genre& g : kGenres)
      if (same_letters(genre, g.genre)) return category_named(tables, g.category);
  }
  return 0;
}

}  // namespace maint
