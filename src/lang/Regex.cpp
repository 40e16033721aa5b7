/*
 * Keeps std::regex behind a pointer to a struct defined only here; the constructor compiles the
 * pattern, and every lookup runs that one compiled form over the caller's text.
 */
#include "lang/Regex.hpp"

#include <regex>
#include <utility>

namespace lang {

struct Regex::Compiled {
  std::regex re;
};

Regex::Regex(std::string_view pattern, bool ignoreCase)
    : compiled_(std::make_unique<const Compiled>(Compiled{
          std::regex(std::string(pattern), ignoreCase ? std::regex::ECMAScript | std::regex::icase
                                                      : std::regex::ECMAScript)})) {}

// Defaulted here because unique_ptr can delete Compiled only where it is complete. A moved-from
// Regex holds null and must be assigned again before any lookup.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

bool Regex::search(std::string_view text) const { return std::regex_search(text.begin(), text.end(), compiled_->re); }

bool Regex::matchesWhole(std::string_view text) const {
  return std::regex_match(text.begin(), text.end(), compiled_->re);
}

std::optional<Regex::Match> Regex::firstMatch(std::string_view text) const {
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_search(text.begin(), text.end(), m, compiled_->re)) return std::nullopt;
  Match out;
  out.groups.reserve(m.size());
  // str() copies each group, so the result stays valid after text is gone.
  for (std::size_t i = 0; i < m.size(); ++i) out.groups.push_back(m[i].str());
  out.prefix = m.prefix().str();
  out.suffix = m.suffix().str();
  return out;
}

}  // namespace lang
