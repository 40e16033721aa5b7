/*
 * Turns a battle action program into the asset paths its commands need and hands them to a path
 * collection builder. The static entry point creates a resolver that lives for one call, holds the
 * level, elements and container, and walks the program from its root. For each command the walk
 * picks a branch by type, gets paths from the static lookup functions or fixed names, and passes
 * them to the adding methods. A lookup that finds nothing to show yields None, which is dropped on
 * adding, so branches need no test of their own.
 */
#include "vavuzav/common/data/battle/action/ActionDslAssetResolver.hpp"

#include <string>
#include <type_traits>
#include <utility>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/battle/action/dsl/ActionDslWalk.hpp"
#include "vavuzav/battle/action/dsl/const/EffectTools.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelSource.hpp"
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoSource.hpp"

namespace vavuzav::common::data::battle::action {

namespace {

namespace dsl = vavuzav::battle::action::dsl;
namespace kinds = vavuzav::battle::action::dsl::const_;
using Command = dsl::ActionDslCommand;
using Expression = dsl::ActionDslExpression;
using kinds::EffectTools;
using FilePath = kinds::FilePath;

constexpr std::string_view kHit = "battle/effect/hit/";
constexpr std::string_view kBoss = "battle/boss/common/";

// Normal attack hit effects by index: a base path whose variant the attack
// element picks, or a fixed path; index 0 shows nothing and 14 names its
// effect directly.
struct NormalHit {
  // Relative to kHit; an empty path marks the row that has no effect.
  std::string_view path;
  // When true, path is just the base and must go through the element lookup before it is a usable
  // asset path.
  bool coloured;
};
// The row position is the alternative's index in AttackHitEffect, so the order must match that
// type. The rows cover 0 to 13; a new alternative needs its row at the same position.
constexpr NormalHit kNormalHits[] = {
    {"", false},
    {"normal_damage/fine", true},
    {"normal_damage/coarse", true},
    {"normal_damage/dark/dark", false},
    {"normal_damage/explosion/explosion", false},
    {"normal_damage/fire/fire", false},
    {"normal_damage/frozen/frozen", false},
    {"normal_damage/shine/shine", false},
    {"normal_damage/slash", true},
    {"normal_damage/slash_strong", true},
    {"normal_damage/splash/splash", false},
    {"normal_damage/thunder_light/thunder_light", false},
    {"normal_damage/thunder_small/thunder_small", false},
    {"normal_damage/tornado/tornado", false},
};

std::string hit(std::string_view rest) { return std::string(kHit) + std::string(rest); }

// The generic condition effects of the condition kinds that have their own.
std::vector<std::string> genericConditionEffects(const kinds::AdditionalConditionKind& kind) {
  using K = kinds::AdditionalConditionKind;
  // Stays empty for a kind without a branch below, so the caller then adds nothing.
  std::vector<std::string> out;
  if (kind.is<K::ACToleranceOfElement>()) {
    // Lists all 14 combinations of two signs and seven element names, whatever element or sign the
    // condition itself carries.
    for (std::string_view sign : {"buff", "debuff"}) {
      for (std::string_view e : {"all", "red", "blue", "yellow", "green", "white", "black"}) {
        const std::string name = std::string(sign == "buff" ? "buff" : "debuff") + "_defense_" + std::string(e);
        // The folder is spelled "defence" and the name "defense", and both must stay so for the
        // path to match. For "debuff" and "red" this gives
        // battle/effect/hit/condition/debuff_element_defence/debuff_defense_red/debuff_defense_red.
        out.push_back(hit("condition/" + std::string(sign) + "_element_defence/" + name + "/" + name));
      }
    }
  } else if (kind.is<K::ACRegeneration>()) {
    out.push_back(hit("condition/enhancing_regeneration/enhancing_regeneration"));
  } else if (kind.is<K::ACStun>()) {
    // Both directions are listed, because the kind alone is tested here and not whether it eases
    // or worsens the stun.
    out.push_back(hit("condition/buff_ease_stun/buff_ease_stun"));
    out.push_back(hit("condition/debuff_ease_stun/debuff_ease_stun"));
  }
  return out;
}

// A gauge command's two effects, converted and unconverted.
void gaugeEffects(std::string_view gauge, const std::function<void(std::string_view)>& addView) {
  // The name serves as folder, subfolder and file: "up_skill_gauge" gives
  // up_skill_gauge/up_skill_gauge/up_skill_gauge under the hit folder, and then the same with
  // "_unconverted" on the last two parts.
  const std::string g(gauge);
  addView(hit(g + "/" + g + "/" + g));
  addView(hit(g + "/" + g + "_unconverted/" + g + "_unconverted"));
}

}  // namespace

void ActionDslAssetResolver::resolve(vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, lang::Int level,
                                     ElementKind questsElement, ElementKind element, const dsl::ActionDsl& program,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                     bool withoutView) {
  // The resolver keeps a reference to the builder, so it must not outlive this call; as a local it
  // cannot.
  ActionDslAssetResolver resolver(paths, level, questsElement, element, std::move(logicAssets), withoutView);
  resolver.walk(program.as<dsl::ActionDsl::ActionDsl_>().root);
}

ActionDslAssetResolver::ActionDslAssetResolver(vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, lang::Int level,
                                               ElementKind questsElement, ElementKind element,
                                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                               bool withoutView)
    : paths_(paths),
      level_(level),
      questsElement_(questsElement),
      element_(element),
      logicAssets_(std::move(logicAssets)),
      withoutView_(withoutView) {}

lang::Option<ActionDslAssetResolver::ElementKind> ActionDslAssetResolver::resolveElement(dsl::UnevaluatedElement code,
                                                                                         ElementKind element) {
  return EffectTools::resolveElement(code, element);
}

lang::Option<FilePath> ActionDslAssetResolver::resolveEffect(const kinds::Effect& effect, ElementKind element) {
  return EffectTools::resolveEffect(effect, element);
}

lang::Option<FilePath> ActionDslAssetResolver::resolveNormalAttackHitEffect(ElementKind attackElement,
                                                                            const kinds::AttackHitEffect& hitEffect,
                                                                            ElementKind element) {
  // Must come before the table lookup: the direct alternative has index 14, one past the last row.
  if (const auto* direct = hitEffect.getIf<kinds::AttackHitEffect::SpecifyHitEffectDirectly>()) {
    return resolveEffect(direct->p0, element);
  }
  const NormalHit& row = kNormalHits[hitEffect.index()];
  if (row.path.empty()) return lang::None;
  const FilePath base{hit(row.path)};
  // The attack's element chooses the variant here, not the context element, which matters when an
  // attack names an element of its own.
  if (row.coloured) return EffectTools::resolveEffectByElement(base, attackElement);
  return lang::Some(base);
}

lang::Option<FilePath> ActionDslAssetResolver::resolveFixedAttackHitEffect(const kinds::FixedAttackHitEffect& hitEffect,
                                                                           ElementKind element) {
  if (const auto* specific = hitEffect.getIf<kinds::FixedAttackHitEffect::Specific>()) {
    return resolveEffect(specific->p0, element);
  }
  // Any alternative other than Specific shares this one path, so the result is None only when a
  // specific effect resolves to None.
  return lang::Some(FilePath{hit("fixed_damage/fixed")});
}

FilePath ActionDslAssetResolver::resolveRatioAttackHitEffect() { return FilePath{hit("ratio_damage/quotient")}; }

lang::Option<FilePath> ActionDslAssetResolver::resolveDecreaseCoffinCountHitEffect(
    const kinds::DecreaseCoffinCountHitEffect& hitEffect, ElementKind element) {
  // Serves both the coffin count and the revive commands, which carry the same effect type.
  if (const auto* specific = hitEffect.getIf<kinds::DecreaseCoffinCountHitEffect::Specific>()) {
    return resolveEffect(specific->value, element);
  }
  return lang::Some(FilePath{hit("heal/heal_decrease/heal_decrease")});
}

FilePath ActionDslAssetResolver::createPathFromElementSuffix(const FilePath& path, std::string_view suffix) {
  return EffectTools::createPathFromElementSuffix(path, suffix);
}

void ActionDslAssetResolver::walk(const Expression& root) {
  // Wraps the member function so that the free function gaugeEffects can call it; the wrapper is
  // used only during this walk.
  auto view = [this](std::string_view path) { addView(path); };
  // The lambda is instantiated once per command type, and the branches for other types are
  // discarded at compile time. That is why a branch may name fields such as p13 that other
  // commands lack. A command type without a branch adds nothing itself.
  dsl::walkCommands(root, [&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    if constexpr (std::is_same_v<C, Command::AddSkillPoint>) {
      gaugeEffects("up_skill_gauge", view);
    } else if constexpr (std::is_same_v<C, Command::SubtractSkillPoint>) {
      gaugeEffects("down_skill_gauge", view);
    } else if constexpr (std::is_same_v<C, Command::AddFeverPoint>) {
      gaugeEffects("up_fever_gauge", view);
    } else if constexpr (std::is_same_v<C, Command::SubtractFeverPoint>) {
      gaugeEffects("down_fever_gauge", view);
    } else if constexpr (std::is_same_v<C, Command::ShowEffect>) {
      add(resolveEffect(c.p1, element_));
    } else if constexpr (std::is_same_v<C, Command::CreateNormalAttack>) {
      const auto attackElement = resolveElement(c.p1, element_);
      // An unresolved element code becomes -1, which has no coloured variant. Index 1 (fine) then
      // adds nothing, while index 3 (dark) still adds its fixed path.
      add(resolveNormalAttackHitEffect(attackElement ? attackElement.get() : ElementKind{-1}, c.p13, element_));
    } else if constexpr (std::is_same_v<C, Command::CreateRatioAttack>) {
      add(resolveRatioAttackHitEffect().value);
    } else if constexpr (std::is_same_v<C, Command::CreateFixedAttack>) {
      add(resolveFixedAttackHitEffect(c.p2, element_));
    } else if constexpr (std::is_same_v<C, Command::CreateNormalHeal> || std::is_same_v<C, Command::CreateRatioHeal>) {
      // The two heal commands keep their hit effect in different fields, p4 and p5. The explicit
      // reference return type makes the lambda refer to the command's own field rather than a
      // copy.
      const kinds::HealHitEffect& heal = [&]() -> const kinds::HealHitEffect& {
        if constexpr (std::is_same_v<C, Command::CreateNormalHeal>) {
          return c.p4;
        } else {
          return c.p5;
        }
      }();
      // Other heal effects add no path here.
      if (const auto* direct = heal.template getIf<kinds::HealHitEffect::SpecifyHealEffectDirectly>()) {
        add(resolveEffect(direct->value, element_));
      }
    } else if constexpr (std::is_same_v<C, Command::CreateCondition>) {
      if (const auto* direct = c.p3.template getIf<kinds::ConditionHitEffect::SpecifyConditionHitEffectDirectly>()) {
        add(resolveEffect(direct->value, element_));
      } else if (c.p3.template is<kinds::ConditionHitEffect::GenericConditionHitEffect>()) {
        // One condition command can carry several kinds; each contributes its own paths, and
        // repeated kinds repeat their paths, as nothing is filtered here.
        for (const kinds::AdditionalConditionKind& kind : c.p1) {
          for (const std::string& path : genericConditionEffects(kind)) add(path);
        }
      }
    } else if constexpr (std::is_same_v<C, Command::CreateShockWaveAttack>) {
      add(resolveEffect(c.p7, element_));
    } else if constexpr (std::is_same_v<C, Command::CreateBombMultiball>) {
      // This field already holds a plain path, so it is added as it stands, while the effects
      // after it are resolved against the element.
      add(c.p1.value);
      addReadyEffects(c.p2);
      add(resolveEffect(c.p3, element_));
      add(resolveEffect(c.p4, element_));
    } else if constexpr (std::is_same_v<C, Command::CreateSummonsMultiball>) {
      // The animation path is not in the command but comes from the multiball's master row, so a
      // program with this command needs a container. An image_prefix of "abc" gives
      // character/abc/pixelart/pixelart.
      const auto table = logicAssets_->getMasterTable<multiball::MultiballTable>();
      const auto& row = table->get_data().get(c.p1);
      add("character/" + row->image_prefix + "/pixelart/pixelart");
      addReadyEffects(c.p3);
      add(resolveEffect(c.p4, element_));
      add(resolveEffect(c.p5, element_));
    } else if constexpr (std::is_same_v<C, Command::DecreaseCoffinCount>) {
      add(resolveDecreaseCoffinCountHitEffect(c.p2, element_));
    } else if constexpr (std::is_same_v<C, Command::Revive>) {
      add(resolveDecreaseCoffinCountHitEffect(c.p1, element_));
    } else if constexpr (std::is_same_v<C, Command::CreateWindAttack>) {
      addView(std::string(kBoss) + "boss_wind/boss_wind");
    } else if constexpr (std::is_same_v<C, Command::CreateGravitationalField>) {
      addView(std::string(kBoss) + "boss_gravity_field/boss_gravity_field");
    } else if constexpr (std::is_same_v<C, Command::CreateTornado>) {
      addView(std::string(kBoss) + "boss_tornado/boss_tornado");
    } else if constexpr (std::is_same_v<C, Command::CreateTargetAttack>) {
      addView(std::string(kBoss) + "boss_target_sight/boss_target_sight");
    } else if constexpr (std::is_same_v<C, Command::CreateShield>) {
      addView(std::string(kBoss) + "boss_shield/boss_shield");
    } else if constexpr (std::is_same_v<C, Command::CreateFlood>) {
      addView(std::string(kBoss) + "boss_flood/boss_flood");
    } else if constexpr (std::is_same_v<C, Command::CreateBarrier>) {
      // These four are listed for every barrier; a directly specified effect is added to them and
      // does not replace them.
      for (std::string_view name : {"barrier_ball", "barrier_ball_boss", "breaking_barrier", "breaking_barrier_boss"}) {
        add(hit("condition/barrier/" + std::string(name)));
      }
      if (const auto* direct = c.p2.template getIf<kinds::BarrierHitEffect::SpecifyBarrierEffectDirectly>()) {
        add(resolveEffect(direct->value, element_));
      }
    } else if constexpr (std::is_same_v<C, Command::SpawnFunnel>) {
      // The spawned enemy lists its own assets, with or without view.
      if (const auto* funnel = c.p0.template getIf<kinds::SpawnFunnelKind::Funnel>()) {
        // Takes the quest's element and not element_, which belongs to the program's key. The
        // builder is passed on directly, so these paths bypass add and its flag.
        funnel::FunnelSource(funnel->value.value, level_, questsElement_, false, 1, logicAssets_)
            .resolvePathCollection(paths_);
      } else if (const auto* zako = c.p0.template getIf<kinds::SpawnFunnelKind::Zako>()) {
        zako::ZakoSource(zako->value.value, level_, questsElement_, false, 1, logicAssets_)
            .resolvePathCollection(paths_);
      }
    }
  });
}

void ActionDslAssetResolver::addReadyEffects(const kinds::MultiballReadyEffect& ready) {
  if (const auto* one = ready.getIf<kinds::MultiballReadyEffect::E1>()) {
    add(resolveEffect(one->value, element_));
  } else {
    // Whatever is not E1 is read as E2, so a further alternative would need its own branch before
    // this one.
    const auto& three = ready.as<kinds::MultiballReadyEffect::E2>();
    add(resolveEffect(three.p0, element_));
    add(resolveEffect(three.p1, element_));
    add(resolveEffect(three.p2, element_));
  }
}

// The one place where None is dropped, which lets callers pass a lookup's result straight in.
void ActionDslAssetResolver::add(const lang::Option<FilePath>& path) {
  if (path) add(path.get().value);
}

// Callers may pass a view of a temporary string, as with hit(...), so the path is copied into a
// string of its own before the call returns.
void ActionDslAssetResolver::add(std::string_view path) {
  if (withoutView_) {
    paths_.timeline().add(std::string(path));
  } else {
    paths_.addAnimationLayout(std::string(path));
  }
}

void ActionDslAssetResolver::addView(std::string_view path) { paths_.addAnimationLayout(std::string(path)); }

}  // namespace vavuzav::common::data::battle::action
