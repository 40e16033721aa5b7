#pragma once
// The text templates of stored UI strings (and later the ability texts), run
// over a UiStringContext:
//
//   "::name::"                     the text form of the context field `name`
//   "::if x:: a ::elseif y:: b ::else:: c ::end::"
//                                  the first branch whose field is true;
//                                  a condition may be parenthesised: "::if (x)::"
//
// Conditions read a field: a boolean counts as itself, any text or number
// as true. Numbers print as the runtime prints them (lang::numberToText).
// A template is data: it can only read fields of the context it is run
// over, never evaluate anything. A malformed template (an unclosed "::", an
// unknown tag, a branch without its "::if::" or "::end::", more than 64
// "::if::" inside one another) and a field the
// context lacks are lang::TextError values naming the tag; nothing partial
// is returned.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vavuzav/common/tools/UiStringContext.hpp"

namespace vavuzav::common::text {

using TemplateContext = common::tools::UiStringContext;
using TemplateValue = common::tools::UiStringValue;

class TextTemplate {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.text.TextTemplate";

  // Parses once; lang::TextError when malformed.
  explicit TextTemplate(std::string_view text);
  ~TextTemplate();
  TextTemplate(TextTemplate&&) noexcept;
  TextTemplate& operator=(TextTemplate&&) noexcept;

  std::string execute(const TemplateContext& context) const;

  // Parses and runs in one go.
  static std::string run(std::string_view text, const TemplateContext& context);
  static std::string textOf(const TemplateValue& value);

  struct Node;

 private:
  std::vector<Node> nodes_;
};

}  // namespace vavuzav::common::text
