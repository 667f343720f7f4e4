#pragma once
// The five range lines of the form in criteria mode: a low value, "to" and a high value for
// Year, Rated, Star Rating, Minutes and Last Seen. Each sets its range in app.entries (0 and 0
// when the line gives none) and the field's text in app.current.

#include <string>

struct App;

namespace entries {

std::string year_range(App& app);
std::string rated_range(App& app);
std::string star_rating_range(App& app);
std::string minutes_range(App& app);
std::string last_seen_range(App& app);

}  // namespace entries
