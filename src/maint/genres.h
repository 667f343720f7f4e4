#pragma once
// The genres of other programs' exports ("Action, Adventure, Sci-Fi") as a category of the
// entry: the first genre that names one of the categories, by its own name or by the name a
// film site gives it.

#include <string_view>

#include "app/tables.h"

namespace maint {

// The item (1..) of the Category list that the first such genre names, 0 when none does.
// Genres are separated by commas and matched without regard to case or the blanks around them.
int genre_category(const app::Tables& tables, std::string_view genres);

}  // namespace maint
