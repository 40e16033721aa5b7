/*
 * Turns an effect description into the path of its animation. resolveEffect is the entry: it
 * returns a direct path untouched, or takes an element code through resolveElement and then
 * resolveEffectByElement to a suffixed path. The functions keep no state, and None from either
 * step becomes the result.
 */
#include "vavuzav/battle/action/dsl/const/EffectTools.hpp"

#include <array>
#include <string>

#include "vavuzav/battle/action/dsl/const/Effect.hpp"
#include "vavuzav/battle/action/dsl/const/FilePathTools.hpp"

namespace vavuzav::battle::action::dsl::const_ {

namespace {
// The index is the element value, so the order must match the elements: 0 is red, 5 is black.
constexpr std::array<std::string_view, 6> kSuffixes{"red", "blue", "yellow", "green", "white", "black"};
}

lang::Option<FilePath> EffectTools::resolveEffectByElement(const FilePath& path,
                                                           common::data::general::ElementKind element) {
  // The check must come before the cast, since a negative value would turn into a huge index. 5
  // passes, 6 gives None.
  if (element.value < 0 || element.value >= static_cast<lang::Int>(kSuffixes.size())) return lang::None;
  return lang::Some(createPathFromElementSuffix(path, kSuffixes[static_cast<std::size_t>(element.value)]));
}

FilePath EffectTools::createPathFromElementSuffix(const FilePath& path, std::string_view suffix) {
  // The name is a view into the path, so it is copied before being extended. A base ending in "/"
  // has an empty name and yields the variant "_red".
  std::string variant(FilePathTools::name(path));
  variant.append("_").append(suffix);
  return FilePath{path.value + "/" + variant + "/" + variant};
}

lang::Option<common::data::general::ElementKind> EffectTools::resolveElement(
    UnevaluatedElement code, common::data::general::ElementKind context) {
  // The context is passed on unchecked; an element outside 0 to 5 is turned down later by
  // resolveEffectByElement.
  if (code.value == kContextElementCode) return lang::Some(context);
  // Codes count from 1 and elements from 0: code 4 becomes element 3, green. Code 0 gives None.
  if (code.value >= 1 && code.value <= 6) return lang::Some(common::data::general::ElementKind{code.value - 1});
  return lang::None;
}

lang::Option<FilePath> EffectTools::resolveEffect(const Effect& effect, common::data::general::ElementKind context) {
  if (const auto* direct = effect.getIf<Effect::SpecifyEffectDirectly>()) return lang::Some(direct->value);
  // Any effect that is not a direct path is read as ResolveByElement, so a third alternative would
  // need its own branch before this.
  const auto& byElement = effect.as<Effect::ResolveByElement>();
  const auto element = resolveElement(byElement.p1, context);
  if (!element) return lang::None;
  return resolveEffectByElement(byElement.p0, element.get());
}

}  // namespace vavuzav::battle::action::dsl::const_
