/*
 * Checks the small template language in which tags stand between double colons: fields of the
 * context and if, elseif, else and end. run parses and fills a text in one call, while a
 * TextTemplate object is parsed once and executed over several contexts. Malformed text,
 * unsupported tags and missing fields raise a lang::TextError, whose full message is compared.
 * Nesting has a fixed limit, tested on both sides.
 */
#include "vavuzav/common/text/TextTemplate.hpp"

#include <gtest/gtest.h>

#include <string>

#include "lang/TextError.hpp"

namespace {

using vavuzav::common::text::TemplateContext;
using vavuzav::common::text::TextTemplate;

// A field holds a text, a number or a boolean. The false boolean is what makes a condition fail;
// the empty text and the zero are here to show that they do not.
const TemplateContext kContext{{"name", std::string("Ann")}, {"count", 3.0},       {"percent", 12.5},
                               {"once", true},               {"omittable", false}, {"empty", std::string("")},
                               {"zero", 0.0}};

// A single colon is plain text, and four in a row close one tag and open the next. Whole numbers
// print without a fraction: 3.0 becomes 3.
TEST(TextTemplate, FillsPlaceholdersAndTakesTheFirstTrueBranch) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"no placeholders: a:b", "no placeholders: a:b"},
      {"", ""},
      {"::name:: has ::count:: at ::percent::%", "Ann has 3 at 12.5%"},
      {"::name::::name::", "AnnAnn"},
      {"[:: name ::]", "[Ann]"},
      {"::if once::yes::end::", "yes"},
      {"::if omittable::yes::end::", ""},
      {"::if (omittable)::a::elseif once::b::else::c::end::", "b"},
      {"::if omittable::a::elseif omittable::b::else::c::end::", "c"},
      // Texts and numbers count as true, even empty or zero.
      {"::if empty::e::end::::if zero::z::end::", "ez"},
      {"::if once::::if omittable::x::else::::name::::end::!::end::", "Ann!"},
      {"::once:: ::omittable::", "true false"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextTemplate::run(c.text, kContext), c.expected) << c.text;
}

// Messages rebuild the tag from its content, so the unclosed tag is quoted with closing colons. A
// missing field in a condition is quoted as the field alone, without the if.
TEST(TextTemplate, MalformedTemplatesAndMissingFieldsAreClearErrors) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"::missing::", "text template: no value in the context for \"::missing::\""},
      {"::if missing::x::end::", "text template: no value in the context for \"::missing::\""},
      {"an ::unclosed", "text template: an unclosed tag \"::unclosed::\""},
      {"::if once::x", "text template: no \"::end::\" for \"::if once::\""},
      {"x::end::", "text template: a branch without its \"::if::\": \"::end::\""},
      {"::else::", "text template: a branch without its \"::if::\": \"::else::\""},
      {"::if once::a::else::b::else::c::end::", "text template: a branch after \"::else::\": \"::else::\""},
      {"::(count + 1)::", "text template: unsupported tag \"::(count + 1)::\""},
      {"::if count > 1::x::end::", "text template: unsupported condition in \"::if count > 1::\""},
      {"::foreach list::x::end::", "text template: unsupported tag \"::foreach list::\""},
  };
  for (const Case& c : cases) {
    try {
      TextTemplate::run(c.text, kContext);
      // Without this line a template that wrongly runs would pass unnoticed; the failure is
      // recorded and the remaining cases still run.
      ADD_FAILURE() << c.text << " ran";
    } catch (const lang::TextError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

// Templates arrive with the master data: nesting is bounded, so a hostile
// one is an error, not a stack overflow.
TEST(TextTemplate, IfsNestSixtyFourDeepAndNoDeeper) {
  const auto nested = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "::if once::";
    t += "x";
    for (int i = 0; i < n; ++i) t += "::end::";
    return t;
  };
  EXPECT_EQ(TextTemplate::run(nested(64), kContext), "x");
  try {
    TextTemplate::run(nested(65), kContext);
    ADD_FAILURE() << "65 nested ifs ran";
  } catch (const lang::TextError& e) {
    EXPECT_EQ(std::string(e.what()), "text template: more than 64 nested \"::if::\" at \"::if once::\"");
  }
  // Far beyond the limit the error has to come from the depth count, before recursion can use up
  // the stack.
  EXPECT_THROW(TextTemplate::run(nested(100000), kContext), lang::TextError);
}

TEST(TextTemplate, AParsedTemplateRunsOverManyContexts) {
  const TextTemplate t("::if once::::name::::else::-::end::");
  EXPECT_EQ(t.execute(kContext), "Ann");
  // This context has no name field. That is no error, because a field is looked up only when its
  // branch is executed.
  TemplateContext other{{"once", false}};
  EXPECT_EQ(t.execute(other), "-");
}

}  // namespace
