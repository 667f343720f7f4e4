/*
 * Turns the typed criteria lines into lists of terms and reject texts, then judges an entry by
 * looking for them in its text as plain substrings. prepare_keywords must run before any match,
 * because keywords_match reads the prepared lists and not the typed lines. Neither step changes
 * case, so lines and entry text must already agree in it.
 */
#include "search/keyword_rules.h"

#include "search/criteria_match.h"
#include "search/entry_text.h"
#include "text/text.h"

namespace search {
namespace {

// The line without the blanks before and after each "+".
std::string without_plus_blanks(const std::string& line) {
  std::string out;
  for (char c : line) {
    // Blanks after a "+" are skipped here, those before it are taken back off the end of out
    // below: "A  + B" becomes "A+B".
    if (c == ' ' && !out.empty() && out.back() == '+') continue;
    if (c == '+')
      while (!out.empty() && out.back() == ' ') out.pop_back();
    out += c;
  }
  return out;
}

// The terms of a Select line; none for a line that is only a "+".
std::vector<std::string> terms_of(std::string line, PlusBlanks blanks) {
  if (blanks == PlusBlanks::kDropped) line = without_plus_blanks(line);
  if (!line.empty() && line.front() == '+') line.erase(0, 1);
  // The size test spares a lone "+", so "++" is cut to "+" and gives no terms.
  if (line.size() > 1 && line.back() == '+') line.pop_back();
  std::vector<std::string> terms;
  if (line.empty() || line == "+") return terms;
  std::size_t from = 0;
  for (;;) {
    const std::size_t plus = line.find('+', from);
    // On the last term plus is npos, and substr cuts the huge length down to the rest of the line.
    terms.push_back(line.substr(from, plus - from));
    if (plus == std::string::npos) return terms;
    from = plus + 1;
  }
}

bool all_occur(const std::vector<std::string>& terms, std::string_view text) {
  for (const std::string& t : terms)
    if (text.find(t) == std::string_view::npos) return false;
  return true;
}

}  // namespace

bool keyword_tag(const std::string& kind_tag) {
  return kind_tag == "KEYWORD" || kind_tag == "STARMM" || kind_tag == "STARFF";
}

void prepare_keywords(Keywords& k, PlusBlanks blanks) {
  k.any_select = false;
  k.select.clear();
  k.reject.clear();
  for (int n = 1; n <= kKeywordLines; ++n) {
    const std::string& line = k.lines[n];
    if (text::is_blank(line)) continue;
    if (n > kSelectLines) {
      k.reject.push_back(line);
      continue;
    }
    // Set before the terms are cut: a line of just "+" counts as a Select line that nothing can
    // meet.
    k.any_select = true;
    std::vector<std::string> terms = terms_of(line, blanks);
    if (!terms.empty()) k.select.push_back(std::move(terms));
  }
}

bool keywords_match(const Keywords& k, std::string_view entry_text) {
  if (k.any_select) {
    bool selected = false;
    for (const std::vector<std::string>& terms : k.select)
      if ((selected = all_occur(terms, entry_text))) break;
    if (!selected) return false;
  }
  for (const std::string& line : k.reject)
    if (entry_text.find(line) != std::string_view::npos) return false;
  return true;
}

bool keyword_test(const app::Tables& tables, const Criteria& c, Keywords& k,
                  const store::RecordView& r) {
  if (!filters_pass(c, r)) return false;
  build_entry_text(tables, r, k.entry_text);
  return keywords_match(k, k.entry_text);
}

}  // namespace search
