#pragma once
// An ECMAScript regular expression, compiled from its pattern once. The
// standard library's regular expressions are templates whose compiler and
// matcher every user instantiates again (one construction and one search
// cost a source about five seconds of compile time at -O2); behind this
// type they are instantiated in Regex.cpp alone.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

class Regex {
 public:
  // Throws std::regex_error for a pattern that is not a regular expression.
  explicit Regex(std::string_view pattern, bool ignoreCase = false);
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  ~Regex();

  // The first match in text: the groups (0 the whole match; a group that
  // took no part is ""), and the text before and after the whole match.
  struct Match {
    std::vector<std::string> groups;
    std::string prefix;
    std::string suffix;
  };

  // Whether the pattern matches anywhere in text; the whole of it.
  bool search(std::string_view text) const;
  bool matchesWhole(std::string_view text) const;
  std::optional<Match> firstMatch(std::string_view text) const;

 private:
  struct Compiled;
  std::unique_ptr<const Compiled> compiled_;
};

}  // namespace lang
