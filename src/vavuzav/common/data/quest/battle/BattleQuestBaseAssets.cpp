// The battle quest's gimmicks from their terrain types, its assist
// character, and the paths its floors book for loading: compiled apart from
// the quest's rules, which need none of the gimmicks' sources.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lang/NumberText.hpp"
#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/path/ActionDslAssetKey.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/common/data/battle/action/ActionDslAssetResolver.hpp"
#include "vavuzav/common/data/battle/assist/AssistYakumonoSource.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"
#include "vavuzav/common/data/battle/yakumono/ObjectTypeTools.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTmxSourceKind.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockSource.hpp"
#include "vavuzav/common/data/battle/yakumono/directInstantItem/DirectInstantItemSource.hpp"
#include "vavuzav/common/data/battle/yakumono/skillInvoker/SkillInvokerSource.hpp"
#include "vavuzav/common/data/battle/yakumono/talky/TalkyYakumonoSource.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/quest/battle/BattleAssistCharacterValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestBaseImpl.hpp"
#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactory.hpp"
#include "vavuzav/common/data/quest/battle/assist/SummonsMultiball.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::battle {

// The master-backed gimmicks read their master id, then their availability.
std::shared_ptr<const data::battle::yakumono::talky::TalkyYakumonoSource> BattleQuestBaseImpl::resolveTalkyYakumono(
    std::string_view objectType) const {
  using data::battle::yakumono::ObjectTypeTools;
  // The id and the availability are both read from the object type text, so that text alone names
  // the gimmick. Unlike the sources below, this one gets neither a level nor an element.
  const std::string id = ObjectTypeTools::decode(objectType);
  return std::make_shared<const data::battle::yakumono::talky::TalkyYakumonoSource>(
      id, ObjectTypeTools::getAvailableTime(objectType), logicAssets);
}

// The level is the caller's, not the quest's: resolveYakumonoPathCollection hands in the level of
// the zone that holds the gimmick. The element is the quest's recommendedElement, with an override
// already applied.
std::shared_ptr<const data::battle::yakumono::skillInvoker::SkillInvokerSource>
BattleQuestBaseImpl::resolveSkillInvoker(std::string_view objectType, lang::Int level) const {
  using data::battle::yakumono::ObjectTypeTools;
  const std::string id = ObjectTypeTools::decode(objectType);
  return std::make_shared<const data::battle::yakumono::skillInvoker::SkillInvokerSource>(
      id, ObjectTypeTools::getAvailableTime(objectType), level, recommendedElement, logicAssets);
}

std::shared_ptr<const data::battle::yakumono::directInstantItem::DirectInstantItemSource>
BattleQuestBaseImpl::resolveDirectInstantItem(std::string_view objectType, lang::Int level) const {
  using data::battle::yakumono::ObjectTypeTools;
  const std::string id = ObjectTypeTools::decode(objectType);
  return std::make_shared<const data::battle::yakumono::directInstantItem::DirectInstantItemSource>(
      id, ObjectTypeTools::getAvailableTime(objectType), level, recommendedElement, logicAssets);
}

// Beyond level and element this source takes singlePlayerBossBattle. In resolvePathCollection it
// is the same flag that getZoneMasterSources gets, so a block and its zone are built under one
// setting.
std::shared_ptr<const data::battle::yakumono::breakableBlock::BreakableBlockSource>
BattleQuestBaseImpl::resolveBreakableBlock(std::string_view objectType, lang::Int level,
                                           bool singlePlayerBossBattle) const {
  using data::battle::yakumono::ObjectTypeTools;
  const std::string id = ObjectTypeTools::decode(objectType);
  return std::make_shared<const data::battle::yakumono::breakableBlock::BreakableBlockSource>(
      id, ObjectTypeTools::getAvailableTime(objectType), level, singlePlayerBossBattle, recommendedElement,
      logicAssets);
}

std::shared_ptr<const data::battle::assist::AssistYakumonoSource> BattleQuestBaseImpl::resolveAssistYakumono(
    std::string_view objectType, lang::Int level) const {
  using data::battle::yakumono::ObjectTypeTools;
  // An assist object type holds two ids, one for the cut-in and one for the character, so it needs
  // decodeAssist in place of decode.
  const auto assist = ObjectTypeTools::decodeAssist(objectType);
  return std::make_shared<const data::battle::assist::AssistYakumonoSource>(
      assist.cutinId, assist.assistCharacterId, ObjectTypeTools::getAvailableTime(objectType), level,
      recommendedElement, logicAssets, 0);
}

// Points record at the assist column inside questKind, without a copy, and converts it only when
// it is filled. Tower and ranking quests carry the same type of row, but their assist column is
// not read: like tutorials and skill previews they leave record null and give None.
lang::Option<std::shared_ptr<const assist::SummonsMultiball>> BattleQuestBaseImpl::getAssistCharacter() const {
  const lang::Option<BattleAssistCharacterValues>* record = nullptr;
  using Kind = common::BattleQuestKind;
  if (const auto* k = questKind.getIf<Kind::Normal>()) record = &k->value.battle_assist_character;
  if (const auto* k = questKind.getIf<Kind::LoseBattle>()) record = &k->value.battle_assist_character;
  // The constructor has refused a daily event without its odds row.
  if (const auto* k = questKind.getIf<Kind::DailyEvent>()) record = &k->p1.get().battle_assist_character;
  if (record == nullptr || record->isNone()) return lang::None;
  return lang::Some(convertAssistCharacterToMultiballSource(record->get()));
}

// The record's level is used twice, as it is and turned into a skill level by EnemyStrength. The
// ready effect is given as E2 with three paths, which resolvePathCollection books one by one.
std::shared_ptr<const assist::SummonsMultiball> BattleQuestBaseImpl::convertAssistCharacterToMultiballSource(
    const BattleAssistCharacterValues& record) const {
  const std::string effect = "battle/effect/skill_general/multiball/multiball_assist_effect/";
  return assistCharacterFactory->createSummonsMultiball(
      assist::SquadSpawnerKind::AssistCharacter, record.cutin_id, record.character_id, record.level,
      data::battle::enemy::EnemyStrength::skillLevel(record.level), lang::None,
      assist::MultiballReadyEffectKind::E2{effect + "multiball_assist_effect_ready_generation",
                                           effect + "multiball_assist_effect_ready_left",
                                           effect + "multiball_assist_effect_ready_right"},
      effect + "multiball_assist_effect_appear", effect + "multiball_assist_effect_disappear", logicAssets);
}

// The first of two passes. It books the action programs and the terrains themselves;
// resolvePathCollection then reads the programs from the builder and opens the floor's terrain to
// book what these refer to, so it has to come second, with this pass's programs on its builder.
void BattleQuestBaseImpl::leadingResolvePathCollection(const player::PlayerPeek& player,
                                                       ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                                       lang::Int floor) const {
  // The assist character's program and what its joining and skill say.
  if (const auto assist = getAssistCharacter(); assist.isSome()) {
    using ::vavuzav::asset::view::BattleDynamicTextureKind;
    const assist::SummonsMultiball& a = *assist.get();
    if (a.b.action.isSome()) {
      // The key joins the program's path and the character's element with a colon, as in p:2 for
      // path p and element 2. resolvePathCollection takes it apart again through
      // ActionDslAssetKey, so both sides must keep this form.
      builder.addActionDsl(a.b.action.get().path + ":" + lang::intToText(a.m.element.value));
      builder.addDynamicTexture(BattleDynamicTextureKind::ActionSkillName{a.b.action.get().name, "100", 1},
                                *logicAssets);
    }
    // The joining cut-in is optional, and its voices, name and word are booked only with it; the
    // skill voices after this block do not depend on it.
    if (a.b.joiningCutinInfo.isSome()) {
      const JoiningCutinInfo& joining = a.b.joiningCutinInfo.get();
      for (const std::string& voice : joining.voices) builder.addSoundEffect(voice);
      builder.addDynamicTexture(BattleDynamicTextureKind::AssistCharacterName{0, joining.name}, *logicAssets);
      builder.addDynamicTexture(BattleDynamicTextureKind::AssistCharacterWord{0, joining.word}, *logicAssets);
    }
    for (const std::string& voice : a.b.skillCutinVoicePaths) builder.addSoundEffect(voice);
  }
  // The first argument keeps the movie dialogs for a player who has not cleared the quest.
  // getZoneMasterSources derives it in the same way, so both passes work on the same zones as long
  // as the progress does not change in between.
  const auto zones = getZoneValues(!isCleared(player), floor);
  for (const lang::Int index : zones.rawKeys()) zones.get(index).leadingResolvePathCollection(builder, *logicAssets);
  const FieldValues field = getFieldValues(floor);
  builder.addAnimationLayout(field.background_animation);
  // These six layers are optional, unlike the background and the fever gauge, which are booked
  // without a test. The loop holds pointers into the local field, which therefore has to stay
  // alive until it ends.
  for (const auto* layer : {&field.foreground_animation, &field.foreground_added_animation,
                            &field.foreground_fixed_animation, &field.foreground_tiled_animation,
                            &field.foreground_multiply_animation, &field.foreground_overlay_animation}) {
    if (layer->isSome()) builder.addAnimationLayout(layer->get());
  }
  builder.addAnimationLayout(field.fever_gauge_animation);
  // The gate and the transit pod carry the ball from one zone to the next.
  if (zones.length() > 1) {
    builder.addAnimationLayout(field.gate_animation);
    builder.addAnimationLayout(field.transit_pod_animation);
    builder.addAnimationLayout("battle/common/layer0/transit_pod_open");
    builder.addAnimationLayout("battle/common/layer0/transit_pod_absorb");
  }
  // The earlier floors' terrains number this floor's zones among all zones.
  for (lang::Int f = 0; f <= floor; ++f) builder.terrain().add(getTerrainId(f));
}

// The second pass goes from the assist character through music, zones, gimmicks and thumbnails to
// the action programs. The programs come late, so that any program the zones and gimmicks put on
// the builder is already in the lists when they are copied.
void BattleQuestBaseImpl::resolvePathCollection(const player::PlayerPeek& player,
                                                ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder, lang::Int floor,
                                                bool singlePlayerBossBattle) const {
  if (const auto assist = getAssistCharacter(); assist.isSome()) {
    const assist::SummonsMultiball& a = *assist.get();
    builder.addAnimationLayout(a.m.pixelArtAnimationPath);
    if (const auto* one = a.b.effect1.getIf<assist::MultiballReadyEffectKind::E1>()) {
      builder.addAnimationLayout(one->value);
    } else {
      // Not E1, so taken as E2 without a test; a third alternative of the effect would need a
      // branch of its own before this one.
      const auto& three = a.b.effect1.as<assist::MultiballReadyEffectKind::E2>();
      builder.addAnimationLayout(three.p0);
      builder.addAnimationLayout(three.p1);
      builder.addAnimationLayout(three.p2);
    }
    builder.addAnimationLayout(a.b.effect2);
    builder.addAnimationLayout(a.b.effect3);
    builder.addCharacter(a.b.skillCutinImagePath, "100", 1, "bilinear");
    builder.addAnimationLayout("battle/common/layer1/cutin_action_skill_assist_character_single");
  }
  getBgmGroup(floor).resolvePathCollection(builder);
  const auto zones = getZoneMasterSources(player, floor, singlePlayerBossBattle);
  // Terrain groups and master zones are matched by number. The terrain leads the loop, so a zone
  // books its own paths only when a group of its number exists.
  for (const auto& [number, gimmicks] : getYakumonoTmxSources(floor)) {
    // A group numbering no zone of the floor is bad terrain data; the
    // gimmicks it places are still booked, at the quest's own level.
    lang::Int level = enemyLevel;
    if (const auto zone = zones.find(number); zone != zones.end()) {
      zone->second.resolvePathCollection(builder);
      // Replaces the quest's level for this group only, as level is declared anew on each turn. In
      // a quest of level 30 with a zone at 35, the gimmicks of that zone are booked at 35.
      level = zone->second.enemyLevel;
    }
    for (const auto& gimmick : gimmicks) resolveYakumonoPathCollection(builder, gimmick, level, singlePlayerBossBattle);
  }
  // Goes over the whole battle, not just the floor asked for, so the thumbnails of all floors are
  // booked together. Only the two tower kinds give their floors a thumbnail.
  for (const BattleQuestSafeFloorValues& f : floorValues) {
    if (f.battleThumbnailImage.isSome()) builder.addImage(f.battleThumbnailImage.get().value);
  }
  // The program lists as they stand now: a walk may book further programs,
  // whose assets are the next loading's to list.
  const auto walk = [&](const std::vector<std::string>& keys, bool withoutView) {
    for (const std::string& key : keys) {
      using ::vavuzav::asset::path::ActionDslAssetKey;
      const auto program = logicAssets->getActionDsl(ActionDslAssetKey::path(key));
      // A key carries a path and an element but no level, so the quest's enemyLevel is used here
      // and not a zone's. The key's element is handed on next to the quest's recommended one.
      data::battle::action::ActionDslAssetResolver::resolve(builder, enemyLevel, recommendedElement,
                                                            general::ElementKind{ActionDslAssetKey::element(key)},
                                                            *program, logicAssets, withoutView);
    }
  };
  // Both lists are copied before either walk starts. With the second copy taken after the first
  // walk, programs which that walk booked without view would be opened in this pass too.
  const std::vector<std::string> withView = builder.action().toArray();
  const std::vector<std::string> withoutView = builder.actionWithoutView().toArray();
  walk(withView, false);
  walk(withoutView, true);
  const auto features = getFeatureValues(floor);
  if (features.values.title_image.isSome()) builder.addImage(features.values.title_image.get().value);
}

// Sends one gimmick to its booking by kind, in one of three ways: fixed paths shared by the whole
// kind, as for bumpers; a single layout looked up from the object type, as for blocks; or a source
// built just to list its own paths, as for skill invokers. Only the last way makes use of level
// and singlePlayerBossBattle.
void BattleQuestBaseImpl::resolveYakumonoPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                                        const data::battle::yakumono::YakumonoTmxSourceKind& gimmick,
                                                        lang::Int level, bool singlePlayerBossBattle) const {
  using G = data::battle::yakumono::YakumonoTmxSourceKind;
  gimmick.visit([&](const auto& g) {
    using C = std::decay_t<decltype(g)>;
    const std::string_view type = g.p0;
    if constexpr (std::is_same_v<C, G::Bumper>) {
      resolvePathCollectionForBumper(builder);
    } else if constexpr (std::is_same_v<C, G::Block>) {
      builder.addAnimationLayout(resolveBlock(type).animationPath);
    } else if constexpr (std::is_same_v<C, G::Slingshot>) {
      resolvePathCollectionForSlingshot(builder);
    } else if constexpr (std::is_same_v<C, G::Decoration>) {
      builder.addAnimationLayout(resolveDecoration(type).animationPath);
    } else if constexpr (std::is_same_v<C, G::OneWayWall>) {
      resolvePathCollectionForOneWayWall(builder);
    } else if constexpr (std::is_same_v<C, G::Yuremono>) {
      builder.addAnimationLayout(resolveYuremono(type).animationPath);
    } else if constexpr (std::is_same_v<C, G::SkillInvoker>) {
      resolveSkillInvoker(type, level)->resolvePathCollection(builder);
    } else if constexpr (std::is_same_v<C, G::TalkyYakumono>) {
      resolveTalkyYakumono(type)->resolvePathCollection(builder);
    } else if constexpr (std::is_same_v<C, G::AssistYakumono>) {
      resolveAssistYakumono(type, level)->resolvePathCollection(builder);
    } else if constexpr (std::is_same_v<C, G::DirectInstantItem>) {
      resolveDirectInstantItem(type, level)->resolvePathCollection(builder);
    } else if constexpr (std::is_same_v<C, G::WarpHole>) {
      resolvePathCollectionForWarp(builder);
    } else if constexpr (std::is_same_v<C, G::BreakableBlock>) {
      resolveBreakableBlock(type, level, singlePlayerBossBattle)->resolvePathCollection(builder);
    } else if constexpr (std::is_same_v<C, G::BreakableDecoration>) {
      builder.addAnimationLayout(resolveBreakableDecoration(type).animationPath);
    } else {
      // Leaves the last branch to the four dash panel kinds alone: a new alternative without a
      // branch of its own stops the build here instead of being booked as a dash panel.
      static_assert(std::is_same_v<C, G::DashPanelFixed> || std::is_same_v<C, G::DashPanelSmart> ||
                    std::is_same_v<C, G::DashPanelSerial> || std::is_same_v<C, G::DashPanelRotating>);
      resolvePathCollectionForDashPanel(builder);
    }
  });
}

// Books both sizes whatever the object type says, since the call gets only the builder.
void BattleQuestBaseImpl::resolvePathCollectionForBumper(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  builder.addSoundEffect("sound_effect/yakumono/se_bumper");
  builder.addAnimationLayout("battle/field_object/common/yakumono/bumper/bumper_big/bumper_big");
  builder.addAnimationLayout("battle/field_object/common/yakumono/bumper/bumper_small/bumper_small");
}

void BattleQuestBaseImpl::resolvePathCollectionForSlingshot(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  builder.addSoundEffect("sound_effect/yakumono/se_slingshot");
  builder.addAnimationLayout("battle/field_object/common/yakumono/slingshot/slingshot_left_side");
  builder.addAnimationLayout("battle/field_object/common/yakumono/slingshot/slingshot_right_side");
}

void BattleQuestBaseImpl::resolvePathCollectionForOneWayWall(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  builder.addSoundEffect("sound_effect/yakumono/se_one_way_wall");
  // Eight walls, one for every 45 degrees of a full turn, all booked whichever angles the terrain
  // uses.
  for (const char* angle : {"0", "45", "90", "135", "180", "225", "270", "315"}) {
    // The name is used twice, as a directory and as the last part of the path: for 45 the path
    // ends in one_way_wall_fixed_45/one_way_wall_fixed_45.
    const std::string name = std::string("one_way_wall_fixed_") + angle;
    builder.addAnimationLayout("battle/field_object/common/yakumono/one_way_wall/" + name + "/" + name);
  }
}

// Runs once for each warp hole, so a floor with two holes hands the builder the same five paths
// twice.
void BattleQuestBaseImpl::resolvePathCollectionForWarp(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  builder.addSoundEffect("sound_effect/yakumono/se_warp");
  builder.addAnimationLayout("battle/field_object/common/yakumono/warp_hole/warp_begin");
  builder.addAnimationLayout("battle/field_object/common/yakumono/warp_hole/warp_end");
  builder.addAnimationLayout("battle/field_object/common/yakumono/warp_hole/warp_hole_entrance");
  builder.addAnimationLayout("battle/field_object/common/yakumono/warp_hole/warp_hole_exit");
}

// A dash panel of any of the four kinds books its sound and no layout.
void BattleQuestBaseImpl::resolvePathCollectionForDashPanel(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) {
  builder.addSoundEffect("sound_effect/yakumono/se_dash_panel");
}

}  // namespace vavuzav::common::data::quest::battle
