// The condition presentation: selectable conditions and a battle's item
// conditions sorted together by display order, each met condition with its
// describing texts and each unmet one with its missing texts, never both;
// story quests and battles without a startable logic have no item or party
// conditions; the party list depends on the party alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/condition/QuestConditionPresentationTranslator.hpp"
#include "vavuzav/common/data/quest/condition/QuestSelectableCondition.hpp"
#include "vavuzav/common/data/quest/support/QuestFacade.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/skill_preview/SkillPreviewQuestBattleRecord.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using Translator = q::condition::QuestConditionPresentationTranslator;
using Kind = q::common::BattleQuestKind;
using G = q::id::QuestIdGroupKind;
using Strings = std::vector<std::string>;

// A condition with a preset answer: the constructor sets the order, the result and the name that
// its texts start with. It gives one text when met and two when unmet, so a translator that took
// the wrong list would show in both the wording and the count.
struct Fixed final : q::condition::QuestSelectableCondition {
  Fixed(lang::Int order, bool met, std::string name) : order(order), met(met), name(std::move(name)) {}
  bool satisfied(const vavuzav::common::data::player::PlayerPeek&) const override { return met; }
  Strings getReadableMessages(vavuzav::context::global::GlobalLogicForSection&) const override {
    return {name + " full"};
  }
  // Two texts, so the tests also see that one condition can add several lines and that they stay
  // together in their own order.
  Strings getReadableMessagesWhenUnselectable(vavuzav::context::global::GlobalLogicForSection&) const override {
    return {name + " missing", name + " missing too"};
  }
  lang::Int getDisplayOrder() const override { return order; }
  lang::Int order;
  bool met;
  std::string name;
};

// The kind alone decides what this quest is: with a kind it is a battle, without one a story. The
// tests switch between the two by setting the field, with no second type.
struct Quest final : vztest::QuestLogicStub {
  Quest(std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets) : assets(std::move(assets)) {}
  bool isBattle() const override { return kind.isSome(); }
  bool isStory() const override { return kind.isNone(); }
  G get_idGroup() const override { return G::Single{q::id::SingleQuestIdKind::Practice{{1}}}; }
  Ptrs<Condition> getSelectableConditions() const override { return selectable; }
  // Builds a new detail from the current kind on each call, so a kind set between two checks takes
  // effect at once. The kind must be set by then, as a story quest has none to hand over.
  Ptr<q::battle::BattleQuestLogic> getBattleDetail() const override {
    return std::make_shared<q::battle::BattleQuestLogicImpl>(*this, kind.get(), assets);
  }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets;
  lang::Option<Kind> kind;
  Ptrs<Condition> selectable;
};

// A party with no members, for conditions that read the member number. The power and battle party
// getters throw, so a translation that began to use them would fail the test and not run on
// invented values.
struct NoParty final : vavuzav::common::data::party::PartyPeek {
  std::string get_name() const override { return {}; }
  lang::Int get_memberNumber() const override { return 0; }
  CharacterIds get_mainCharacterIds() const override { return {}; }
  CharacterIds get_unisonCharacterIds() const override { return {}; }
  Owned getMainCharacter(lang::Int) const override { return nullptr; }
  Owned getUnisonCharacter(lang::Int) const override { return nullptr; }
  Owned getLeaderCharacter() const override { return nullptr; }
  vavuzav::common::data::party::BattlePower getBattlePower() const override { throw lang::TextError("not asked"); }
  vavuzav::common::data::party::BattleParty getBattleParty() const override { throw lang::TextError("not asked"); }
  std::shared_ptr<const vavuzav::common::data::party::BattlePartyLogic> getBattlePartyPeek() const override {
    throw lang::TextError("not asked");
  }
};

struct Presentation : ::testing::Test {
  // The body runs after the fields below are built. The quest already holds the asset container by
  // then, and the table put here reaches it because both share that container.
  Presentation() {
    q::battle::FieldDataValues field;
    field.zone = "z";
    vztest::putTable<q::battle::FieldDataTable>(
        *world.assets,
        vztest::csvSource<q::battle::FieldDataValues>({"#id", "field", "terrain", "zone"}, {{{"fd"}, field}}));
    row.battle_field_data_id.value = "fd";
    // Ids and counts pair by position: item 10 is needed once.
    row.battle_startable_use_item_ids = {{10}};
    row.battle_startable_use_item_counts = {1};
    // A minimum of 1 with no maximum, which a party of 0 members fails.
    row.battle_startable_party_limit_member_min = lang::Some(1);
    // Listed as 140, 110, 120 on purpose out of order: the expected texts come out right only if
    // the translator sorts by display order.
    quest.selectable = {std::make_shared<Fixed>(140, true, "rank"), std::make_shared<Fixed>(110, true, "clear"),
                        std::make_shared<Fixed>(120, false, "owned")};
  }
  // Keep this order of fields: the facade is built from the world, the translator from the facade,
  // and the quest from the world's assets.
  vztest::OwnedWorld world;
  vztest::QuestFacade facade{world};
  Translator translator{facade};
  q::battle::BattleQuestValues row;
  Quest quest{world.assets};
};

TEST_F(Presentation, SelectableAndItemConditionsTogether) {
  quest.kind = lang::Some(Kind{Kind::Normal{row}});
  const std::string item = "quest_unselectable_reason_message_own_items itemName='item' number=1";
  // The first list holds the met texts, the second the unmet ones. Among the met, 110 comes before
  // 140; among the unmet, the item condition follows the two texts of 120.
  EXPECT_EQ(translator.translateSelectableAndStartableConditions(*world.player, quest),
            (Translator::Messages{{"clear full", "rank full"}, {"owned missing", "owned missing too", item}}));
  // One item held meets the count of 1. The item text moves to the met list with its wording
  // unchanged, and lands after the rank text of 140.
  world.save->items[{10}] = 1;
  EXPECT_EQ(translator.translateSelectableAndStartableConditions(*world.player, quest),
            (Translator::Messages{{"clear full", "rank full", item}, {"owned missing", "owned missing too"}}));
  // The item translation leaves the selectable conditions out, even the unmet one.
  EXPECT_EQ(translator.translateItemStartableConditions(*world.player, quest), (Translator::Messages{{item}, {}}));
  // The party conditions: an empty party has too few members.
  EXPECT_EQ(translator.translatePartyStartableConditions(*world.player, quest, NoParty{}),
            (Translator::Messages{{}, {"quest_startable_condition_party_number_min number=1"}}));
}

TEST_F(Presentation, StoriesAndBattlesWithoutStartableLogic) {
  // A story quest: its selectable conditions alone.
  EXPECT_EQ(translator.translateSelectableAndStartableConditions(*world.player, quest),
            (Translator::Messages{{"clear full", "rank full"}, {"owned missing", "owned missing too"}}));
  // The fixture's row asks for an item and a member, but no kind was set, so neither demand
  // reaches the quest.
  EXPECT_EQ(translator.translateItemStartableConditions(*world.player, quest), Translator::Messages{});
  EXPECT_EQ(translator.translatePartyStartableConditions(*world.player, quest, NoParty{}), Translator::Messages{});
  // A skill preview's battle has no startable logic.
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  // The preview names the same field row as the normal battle does.
  preview.battle_field_data_id.value = "fd";
  quest.kind = lang::Some(Kind{Kind::SkillPreview{preview, lang::None, false}});
  EXPECT_EQ(translator.translateItemStartableConditions(*world.player, quest), Translator::Messages{});
  // With the selectable conditions gone too, neither source gives a text and both lists are empty.
  quest.selectable.clear();
  EXPECT_EQ(translator.translateSelectableAndStartableConditions(*world.player, quest), Translator::Messages{});
}

}  // namespace
