/*
 * Checks searching within a text, matching the whole of it, taking a first match apart into groups
 * and surroundings, and the exception a malformed pattern raises at construction.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "lang/Regex.hpp"

namespace {

TEST(Regex, SearchesAnywhereWithTheCaseAsAsked) {
  struct Row {
    std::string_view pattern;
    bool ignoreCase;
    std::string_view text;
    bool matches;
  };
  // The explicit length 5 in the last row keeps the trailing zero byte in the view, where a plain
  // literal would stop before it.
  const Row rows[] = {
      {"[0-9]", false, "ab3c", true},         {"^[A-Z0-9]*$", true, "Ab3", true},
      {"^[A-Z0-9]*$", false, "Ab3", false},   {"[a-z]", false, "ABC", false},
      {"x", false, "", false},                {"", false, "", true},
      {"a\\.b", false, std::string_view("za.b\0", 5), true},
  };
  for (const Row& r : rows) {
    const lang::Regex re(r.pattern, r.ignoreCase);
    EXPECT_EQ(re.search(r.text), r.matches) << r.pattern << " in " << r.text;
  }
  EXPECT_TRUE(lang::Regex("[a-z]+[0-9]").matchesWhole("ab3"));
  EXPECT_FALSE(lang::Regex("[a-z]+[0-9]").matchesWhole("ab3 "));  // the whole text, not a part
}

TEST(Regex, FirstMatchGivesItsGroupsAndTheTextAroundIt) {
  const lang::Regex re("([a-z]+)-([0-9]+)?(x)?");
  // The leftmost match wins: "ab-" is taken although "cd-34x" further on would fill every group.
  const auto m = re.firstMatch("12 ab- cd-34x tail");
  ASSERT_TRUE(m.has_value());
  // The whole match at index 0 plus three groups; one that took no part keeps its place.
  ASSERT_EQ(m->groups.size(), 4u);
  EXPECT_EQ(m->groups[0], "ab-");
  EXPECT_EQ(m->groups[1], "ab");
  EXPECT_EQ(m->groups[2], "");  // took no part
  EXPECT_EQ(m->prefix, "12 ");
  EXPECT_EQ(m->suffix, " cd-34x tail");
  EXPECT_FALSE(re.firstMatch("12 34").has_value());
}

TEST(Regex, RefusesWhatIsNotAPattern) { EXPECT_THROW(lang::Regex("(a"), std::regex_error); }

}  // namespace
