#pragma once
// The animation paths of effects. An effect coloured by element lives in a
// directory per colour under its base path:
//
//   base "battle/effect/hit/normal_damage/fine", suffix "blue"
//   -> "battle/effect/hit/normal_damage/fine/fine_blue/fine_blue"
//
// (base, "/", name, "_", suffix, "/", name, "_", suffix, where name is the
// base path's last segment). Element codes of programs: 1 to 6 are red to
// black (elements 0 to 5), 255 the element the program was loaded for.
// Codes and elements outside those sets give no path rather than an error:
// programs are data, and a bad code loses one animation, not the battle.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/battle/action/dsl/UnevaluatedElement.hpp"
#include "vavuzav/battle/action/dsl/const/FilePath.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::battle::action::dsl::const_ {

struct Effect;

struct EffectTools {
  static constexpr lang::Int kContextElementCode = 255;

  // The variant for elements 0 to 5 (suffixes red, blue, yellow, green,
  // white, black); None for any other element.
  static lang::Option<FilePath> resolveEffectByElement(const FilePath& path,
                                                       common::data::general::ElementKind element);
  static FilePath createPathFromElementSuffix(const FilePath& path, std::string_view suffix);

  // The element a code names for a program loaded for `context`; None for
  // a code outside 1 to 6 and 255.
  static lang::Option<common::data::general::ElementKind> resolveElement(UnevaluatedElement code,
                                                                         common::data::general::ElementKind context);
  // The path of an effect for a program loaded for `context`: a direct
  // path as it is, an element variant by its code.
  static lang::Option<FilePath> resolveEffect(const Effect& effect, common::data::general::ElementKind context);
};

}  // namespace vavuzav::battle::action::dsl::const_
