#pragma once
// The animations one loaded program may show, listed before the battle:
// the hit effects of its attacks, heals, barriers, conditions and coffin
// commands, its gauge, shockwave and boss effects, its multiball animations
// and the assets of the enemies it spawns. It lists no programs (those a
// program names are requested while programs load).
//
// The walk is the one every reader of programs shares (walkCommands): a
// command's own additions come before its sub-programs'. A path goes through the
// builder's animation layouts, or only to its timelines when the program
// is listed without view; the gauge and boss effects always go to the
// animation layouts, and a spawned enemy's source lists its own assets
// whatever the flag. Element codes resolve
// against the element of the program's key (255 is that element).
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/battle/action/dsl/UnevaluatedElement.hpp"
#include "vavuzav/battle/action/dsl/const/FilePath.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::battle::action::dsl {
struct ActionDsl;
struct ActionDslExpression;
}  // namespace vavuzav::battle::action::dsl
namespace vavuzav::battle::action::dsl::const_ {
struct AttackHitEffect;
struct DecreaseCoffinCountHitEffect;
struct Effect;
struct FixedAttackHitEffect;
struct MultiballReadyEffect;
}  // namespace vavuzav::battle::action::dsl::const_

namespace vavuzav::common::data::battle::action {

class ActionDslAssetResolver final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.action.ActionDslAssetResolver";
  using FilePath = vavuzav::battle::action::dsl::const_::FilePath;
  using ElementKind = general::ElementKind;

  // Walks the program and adds its assets to `paths`. `level` and
  // `questsElement` are the quest's, for spawned enemies; `element` is the
  // element of the program's key.
  static void resolve(vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, lang::Int level, ElementKind questsElement,
                      ElementKind element, const vavuzav::battle::action::dsl::ActionDsl& program,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets, bool withoutView);

  // Codes 1 to 6 name red to black, 255 the context element; None for
  // any other code.
  static lang::Option<ElementKind> resolveElement(vavuzav::battle::action::dsl::UnevaluatedElement code,
                                                  ElementKind element);
  static lang::Option<FilePath> resolveEffect(const vavuzav::battle::action::dsl::const_::Effect& effect,
                                              ElementKind element);
  // The colour kinds take the attack element's variant (none for an
  // element outside 0 to 5); a direct effect resolves with the context
  // element.
  static lang::Option<FilePath> resolveNormalAttackHitEffect(
      ElementKind attackElement, const vavuzav::battle::action::dsl::const_::AttackHitEffect& hitEffect,
      ElementKind element);
  static lang::Option<FilePath> resolveFixedAttackHitEffect(
      const vavuzav::battle::action::dsl::const_::FixedAttackHitEffect& hitEffect, ElementKind element);
  static FilePath resolveRatioAttackHitEffect();
  static lang::Option<FilePath> resolveDecreaseCoffinCountHitEffect(
      const vavuzav::battle::action::dsl::const_::DecreaseCoffinCountHitEffect& hitEffect, ElementKind element);
  static FilePath createPathFromElementSuffix(const FilePath& path, std::string_view suffix);

 private:
  ActionDslAssetResolver(vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, lang::Int level, ElementKind questsElement,
                         ElementKind element, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                         bool withoutView);

  // Each command's own additions, then its sub-programs'.
  void walk(const vavuzav::battle::action::dsl::ActionDslExpression& root);
  void add(const lang::Option<FilePath>& path);
  void add(std::string_view path);
  void addView(std::string_view path);
  void addReadyEffects(const vavuzav::battle::action::dsl::const_::MultiballReadyEffect& ready);

  vavuzav::asset::logic::IAssetPathCollectionBuilder& paths_;
  lang::Int level_;
  ElementKind questsElement_;
  ElementKind element_;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  bool withoutView_;
};

}  // namespace vavuzav::common::data::battle::action
