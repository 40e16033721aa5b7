/*
 * Turns a CSS text into rules in two passes: the first replaces comments with spaces, the second
 * cuts the result at braces and semicolons. Both track the open quote character, so separators
 * inside quoted values are plain text. Any error throws, so a caller gets either every rule or
 * none.
 */
#include "vavuzav/ui/richText/RichTextStyleParser.hpp"

#include <string>
#include <utility>

#include "lang/TextError.hpp"

namespace vavuzav::ui::richText {

namespace {

[[noreturn]] void fail(const char* what, std::size_t offset) {
  throw lang::TextError(std::string("invalid CSS: ") + what + " at offset " + std::to_string(offset));
}

std::string_view trim(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The text with its comments replaced by one space each; offsets keep
// pointing into the original where no comment came before.
std::string withoutComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The quote character now open, or 0 outside quotes; only the same character closes it.
  char quote = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      out += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      out += c;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      if (end == std::string_view::npos) fail("unclosed comment", i);
      out += ' ';
      // Stops on the closing slash, which the loop's own increment then passes.
      i = end + 1;
    } else {
      out += c;
    }
  }
  if (quote != 0) fail("unclosed quote", text.size());
  return out;
}

void addDeclaration(std::string_view part, std::size_t offset, RichTextStyle& into) {
  const std::string_view d = trim(part);
  // Lets through an empty block, doubled semicolons and the empty piece after a last semicolon.
  if (d.empty()) return;
  // Splits at the first colon only, so "src: a:b" gives the name "src" and the value "a:b".
  const std::size_t colon = d.find(':');
  if (colon == std::string_view::npos) fail("declaration without a colon", offset);
  const std::string_view name = trim(d.substr(0, colon));
  if (name.empty()) fail("declaration without a name", offset);
  into.declarations.push_back({std::string(name), std::string(trim(d.substr(colon + 1)))});
}

}  // namespace

std::vector<RichTextStyle> RichTextStyleParser::getStyleData(std::string_view source) const {
  const std::string text = withoutComments(source);
  std::vector<RichTextStyle> rules;
  std::size_t i = 0;
  while (true) {
    const std::size_t open = text.find('{', i);
    if (open == std::string::npos) {
      // Only white space may follow the last rule.
      if (!trim(std::string_view(text).substr(i)).empty()) fail("rule without a block", i);
      return rules;
    }
    RichTextStyle rule;
    rule.selector = std::string(trim(std::string_view(text).substr(i, open - i)));
    if (rule.selector.empty()) fail("rule without a selector", open);
    // A surplus "}" after a block lands in the next selector, as in "a{}} b{}".
    if (rule.selector.find('}') != std::string::npos) fail("stray closing brace", i);
    std::size_t start = open + 1;
    char quote = 0;
    std::size_t j = start;
    for (; j < text.size(); ++j) {
      const char c = text[j];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == ';') {
        addDeclaration(std::string_view(text).substr(start, j - start), start, rule);
        start = j + 1;
      } else if (c == '{') {
        fail("brace inside a block", j);
      } else if (c == '}') {
        break;
      }
    }
    if (j >= text.size()) fail("block without a closing brace", open);
    // The last declaration needs no semicolon. In "a{x:1;y:2}" the loop adds "x:1" at offset 5 and
    // stops at 9, and this adds "y:2".
    addDeclaration(std::string_view(text).substr(start, j - start), start, rule);
    rules.push_back(std::move(rule));
    i = j + 1;
  }
}

}  // namespace vavuzav::ui::richText
