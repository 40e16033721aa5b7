/*
 * Parses a text with fields and conditionals between "::" marks into a tree of nodes, then fills
 * it from a context as often as needed. The constructor runs the parser, which calls itself for
 * each nested conditional; execute walks the finished tree. Syntax errors therefore appear at
 * construction, and a missing value appears only when rendering reaches its field or condition.
 */
#include "vavuzav/common/text/TextTemplate.hpp"

#include <cstddef>
#include <optional>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::text {

// A piece of text, a field, or a conditional with its branches (a branch
// with an empty condition is the "::else::").
struct TextTemplate::Node {
  enum class Kind { Text, Field, If } kind = Kind::Text;
  std::string text;  // the text, or the field's name
  struct Branch {
    std::string condition;
    std::vector<Node> body;
  };
  // In source order; rendering takes the first branch that holds.
  std::vector<Branch> branches;
};

namespace {

using Node = TextTemplate::Node;

[[noreturn]] void fail(std::string_view what, std::string_view tag) {
  throw lang::TextError("text template: " + std::string(what) + " \"::" + std::string(tag) + "::\"");
}

// ASCII only: "a1" and "_x" pass, while "1a", "a.b" and an empty name do not.
bool isName(std::string_view s) {
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!letter && !(i > 0 && c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Line breaks are kept, so a tag that begins or ends with one is refused later.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The field a condition reads: a name, parenthesised or not.
std::string conditionName(std::string_view rest, std::string_view tag) {
  rest = trim(rest);
  // Removes one pair of parentheses: "( vip )" gives "vip", but "((vip))" leaves "(vip)", which is
  // no name and fails.
  if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') rest = trim(rest.substr(1, rest.size() - 2));
  if (!isName(rest)) fail("unsupported condition in", tag);
  return std::string(rest);
}

struct Tag {
  enum class Kind { Field, If, ElseIf, Else, End } kind;
  std::string name;
};

Tag readTag(std::string_view raw) {
  const std::string_view t = trim(raw);
  // The word must be followed by a space or "(": "if vip" and "if(vip)" are conditionals, while
  // "iffy" and a bare "if" fall through to become field names.
  auto keyword = [&](std::string_view word) {
    return t.size() > word.size() && t.substr(0, word.size()) == word &&
           (t[word.size()] == ' ' || t[word.size()] == '(');
  };
  if (t == "else") return {Tag::Kind::Else, {}};
  if (t == "end") return {Tag::Kind::End, {}};
  if (keyword("elseif")) return {Tag::Kind::ElseIf, conditionName(t.substr(6), raw)};
  if (keyword("if")) return {Tag::Kind::If, conditionName(t.substr(2), raw)};
  if (isName(t)) return {Tag::Kind::Field, std::string(t)};
  fail("unsupported tag", raw);
}

class Parser {
 public:
  // Only a view is kept, so the text must outlive the parser; the nodes hold their own copies.
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<Node> parseAll() {
    std::vector<Node> nodes;
    // At the top level no conditional is open, so a returned branch tag has no owner.
    if (auto stop = parseUntilBranchEnd(nodes)) fail("a branch without its \"::if::\":", stop->second);
    return nodes;
  }

 private:
  // Appends nodes up to the end of the text, or up to an "::elseif::",
  // "::else::" or "::end::", which it returns (with its raw text).
  std::optional<std::pair<Tag, std::string>> parseUntilBranchEnd(std::vector<Node>& into) {
    while (pos_ < text_.size()) {
      // "Hi ::name::!" gives the text "Hi ", the field "name" and the text "!". There is no
      // escape: a "::" outside a tag opens one, and "::::" is an empty tag, which fails.
      const std::size_t open = text_.find("::", pos_);
      if (open == std::string_view::npos) {
        into.push_back(Node{Node::Kind::Text, std::string(text_.substr(pos_)), {}});
        pos_ = text_.size();
        break;
      }
      if (open > pos_) into.push_back(Node{Node::Kind::Text, std::string(text_.substr(pos_, open - pos_)), {}});
      const std::size_t close = text_.find("::", open + 2);
      if (close == std::string_view::npos) fail("an unclosed tag", text_.substr(open + 2));
      const std::string raw(text_.substr(open + 2, close - open - 2));
      // Moved past the tag first, since parseIf goes on reading from here.
      pos_ = close + 2;
      Tag tag = readTag(raw);
      switch (tag.kind) {
        case Tag::Kind::Field:
          into.push_back(Node{Node::Kind::Field, std::move(tag.name), {}});
          break;
        case Tag::Kind::If:
          into.push_back(parseIf(std::move(tag.name), raw));
          break;
        // An elseif, else or end belongs to the conditional being read by the caller, so it is
        // handed up.
        default:
          return std::make_pair(std::move(tag), raw);
      }
    }
    return std::nullopt;
  }

  Node parseIf(std::string condition, const std::string& raw) {
    // Templates come with the master data: a hostile one nested without end
    // would overflow the stack of the parser, the renderer and the destructor.
    if (depth_ == kMostNestedIfs) fail("more than 64 nested \"::if::\" at", raw);
    // Counts conditionals open at once, not in total, so any number may follow one another. A
    // throw skips the decrement, but it also ends the parse.
    ++depth_;
    Node node = parseBranches(std::move(condition), raw);
    --depth_;
    return node;
  }

  // "::if a::X::elseif b::Y::else::Z::end::" becomes three branches with the conditions "a", "b"
  // and an empty one.
  Node parseBranches(std::string condition, const std::string& raw) {
    Node node{Node::Kind::If, {}, {}};
    node.branches.push_back({std::move(condition), {}});
    bool sawElse = false;
    for (;;) {
      // The reference to the last body is used only during this call; the push_back below may move
      // the branches.
      auto stop = parseUntilBranchEnd(node.branches.back().body);
      if (!stop) fail("no \"::end::\" for", raw);
      const Tag& tag = stop->first;
      // Tested before sawElse, so an end may follow an else, while an elseif or a second else may
      // not.
      if (tag.kind == Tag::Kind::End) return node;
      if (sawElse) fail("a branch after \"::else::\":", stop->second);
      sawElse = tag.kind == Tag::Kind::Else;
      // An else tag has an empty name, which marks its branch as unconditional; conditionName
      // never lets an empty name through for the others.
      node.branches.push_back({tag.name, {}});
    }
  }

  static constexpr std::size_t kMostNestedIfs = 64;
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t depth_ = 0;
};

const TemplateValue& field(const TemplateContext& context, const std::string& name) {
  const TemplateValue* v = context.get(name);
  // A missing value is an error, in a condition as well: it does not count as false.
  if (v == nullptr) fail("no value in the context for", name);
  return *v;
}

void render(const std::vector<Node>& nodes, const TemplateContext& context, std::string& out) {
  for (const Node& n : nodes) {
    switch (n.kind) {
      case Node::Kind::Text:
        out += n.text;
        break;
      case Node::Kind::Field:
        out += TextTemplate::textOf(field(context, n.text));
        break;
      case Node::Kind::If:
        for (const Node::Branch& b : n.branches) {
          bool taken = b.condition.empty();
          if (!taken) {
            const TemplateValue& v = field(context, b.condition);
            const bool* flag = std::get_if<bool>(&v);
            // Only a bool can refuse a branch; a string or number takes it, even an empty string
            // or 0.
            taken = flag == nullptr || *flag;
          }
          if (taken) {
            render(b.body, context, out);
            // Leaves the loop over branches, so later conditions are not looked up and their
            // fields may be missing.
            break;
          }
        }
        break;
    }
  }
}

}  // namespace

TextTemplate::TextTemplate(std::string_view text) : nodes_(Parser(text).parseAll()) {}
// Defaulted here, where Node is a complete type, as destroying or moving the nodes requires.
TextTemplate::~TextTemplate() = default;
TextTemplate::TextTemplate(TextTemplate&&) noexcept = default;
TextTemplate& TextTemplate::operator=(TextTemplate&&) noexcept = default;

std::string TextTemplate::execute(const TemplateContext& context) const {
  // Local, so a failed render hands no partial text to the caller.
  std::string out;
  render(nodes_, context, out);
  return out;
}

std::string TextTemplate::run(std::string_view text, const TemplateContext& context) {
  return TextTemplate(text).execute(context);
}

std::string TextTemplate::textOf(const TemplateValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* d = std::get_if<double>(&value)) return lang::numberToText(*d);
  return std::get<bool>(value) ? "true" : "false";
}

}  // namespace vavuzav::common::text
