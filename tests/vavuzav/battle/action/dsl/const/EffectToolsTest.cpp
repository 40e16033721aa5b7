// Effect paths: the element-suffix rule, the element of a code, and an
// effect's path for the element a program was loaded for.
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/battle/action/dsl/const/Effect.hpp"
#include "vavuzav/battle/action/dsl/const/EffectTools.hpp"
#include "vavuzav/battle/action/dsl/const/FilePathTools.hpp"

namespace {

namespace kinds = vavuzav::battle::action::dsl::const_;
using kinds::EffectTools;
using kinds::FilePath;
using vavuzav::battle::action::dsl::UnevaluatedElement;
using vavuzav::common::data::general::ElementKind;

// Lets present and absent paths be compared as strings. The check comes before get(), so an empty
// option is never opened.
std::string text(const lang::Option<FilePath>& p) { return p ? p.get().value : "(none)"; }

// The name is what follows the last slash: the whole path if there is none, and an empty string if
// the path ends in one.
TEST(FilePath, TheNameIsTheLastSegment) {
  EXPECT_EQ(kinds::FilePathTools::name(FilePath{"battle/effect/hit/normal_damage/fire"}), "fire");
  EXPECT_EQ(kinds::FilePathTools::name(FilePath{"fire"}), "fire");
  EXPECT_EQ(kinds::FilePathTools::name(FilePath{"battle/"}), "");
  // Only the round trip is checked, so the form of the asset path in between can change as long as
  // the two functions still undo each other.
  EXPECT_EQ(kinds::FilePathTools::fromAnimationLayoutAssetPath(
                kinds::FilePathTools::toAnimationLayoutAssetPath(FilePath{"a/b"})),
            FilePath{"a/b"});
}

// The rule is base, slash, name_suffix, slash, name_suffix, where the name is the base's last
// segment. With an empty name the rule still applies unchanged: "battle/" and "green" give
// "battle/" + "/_green" + "/_green", hence the double slash.
TEST(EffectTools, VariantsRepeatTheNameWithTheSuffixTwice) {
  const struct {
    const char* base;
    const char* suffix;
    const char* variant;
  } cases[] = {
      {"battle/effect/hit/normal_damage/fine", "blue", "battle/effect/hit/normal_damage/fine/fine_blue/fine_blue"},
      {"fine", "red", "fine/fine_red/fine_red"},
      {"battle/", "green", "battle//_green/_green"},
      {"", "x", "/_x/_x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EffectTools::createPathFromElementSuffix(FilePath{c.base}, c.suffix).value, c.variant) << c.base;
  }
  // The order matters, because the index is the element's number: element 2 must give
  // "h/coarse/coarse_yellow/coarse_yellow".
  const char* suffixes[] = {"red", "blue", "yellow", "green", "white", "black"};
  for (lang::Int e = 0; e < 6; ++e) {
    EXPECT_EQ(text(EffectTools::resolveEffectByElement(FilePath{"h/coarse"}, ElementKind{e})),
              "h/coarse/coarse_" + std::string(suffixes[e]) + "/coarse_" + suffixes[e]);
  }
  // 6 and -1 lie just outside the valid range of 0 to 5, and they give no path instead of the
  // plain base path.
  EXPECT_EQ(text(EffectTools::resolveEffectByElement(FilePath{"h/coarse"}, ElementKind{6})), "(none)");
  EXPECT_EQ(text(EffectTools::resolveEffectByElement(FilePath{"h/coarse"}, ElementKind{-1})), "(none)");
}

// Codes 1 to 6 stand for elements 0 to 5, so code 3 gives element 2 whatever the context. Code 255
// returns the context itself, and 0, 7 and 254 check the edges where no element results.
TEST(EffectTools, CodesNameElementsAnd255TheProgramsOwn) {
  const struct {
    lang::Int code;
    lang::Int context;
    lang::Int element;  // -1: none
  } cases[] = {{1, 4, 0},   {2, 4, 1},   {3, 0, 2},  {4, 5, 3},  {5, 0, 4},   {6, 0, 5},
               {255, 2, 2}, {255, 5, 5}, {0, 3, -1}, {7, 3, -1}, {254, 3, -1}};
  for (const auto& c : cases) {
    const auto e = EffectTools::resolveElement(UnevaluatedElement{c.code}, ElementKind{c.context});
    // An absent element is turned into -1, which is not among the valid element numbers and so
    // can't be confused with a real result.
    EXPECT_EQ(e ? e.get().value : -1, c.element) << c.code << " for " << c.context;
  }
}

// A directly given path ignores the element. One resolved by element first turns its code into an
// element and then adds that element's suffix; if the code names none, there is no path at all.
TEST(EffectTools, AnEffectsPathForTheProgramsElement) {
  using Effect = kinds::Effect;
  const Effect direct{Effect::SpecifyEffectDirectly{FilePath{"b/e"}}};
  const Effect own{Effect::ResolveByElement{FilePath{"b/e"}, UnevaluatedElement{255}}};
  const Effect red{Effect::ResolveByElement{FilePath{"b/e"}, UnevaluatedElement{1}}};
  const Effect unknown{Effect::ResolveByElement{FilePath{"b/e"}, UnevaluatedElement{9}}};
  // These three effects must not depend on the context, so each of the six gives the same answer.
  // Code 1 is element 0, which is red.
  for (lang::Int context = 0; context < 6; ++context) {
    EXPECT_EQ(text(EffectTools::resolveEffect(direct, ElementKind{context})), "b/e");
    EXPECT_EQ(text(EffectTools::resolveEffect(red, ElementKind{context})), "b/e/e_red/e_red");
    EXPECT_EQ(text(EffectTools::resolveEffect(unknown, ElementKind{context})), "(none)");
  }
  // Code 255 takes the context, so element 2 gives yellow here and element 5 gives black below.
  EXPECT_EQ(text(EffectTools::resolveEffect(own, ElementKind{2})), "b/e/e_yellow/e_yellow");
  EXPECT_EQ(text(EffectTools::resolveEffect(own, ElementKind{5})), "b/e/e_black/e_black");
}

}  // namespace
