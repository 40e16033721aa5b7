// A skill preview: viewable exactly within its period and selectable by
// anyone (it has no conditions), the SkillPreview identity whether opened
// from a gacha banner or not, the gacha origin carried in its battle kind
// alone, and no story (2361).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestLogic.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestTables.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using q::skillPreview::SkillPreviewQuestLogic;
using q::skillPreview::SkillPreviewQuestTable;
using q::skillPreview::SkillPreviewQuestValues;
using vavuzav::common::data::battle::restore::SkillPreviewBattleValues;
using vavuzav::common::time::AppTime;

// The single row sits under key 5 and is open from 1,000 to 2,000. The members declared below are
// initialised before the constructor body runs, so the body can already write to the assets and
// the preview.
struct SkillPreviews : ::testing::Test {
  SkillPreviews() {
    SkillPreviewQuestValues v;
    // The row is a battle one because the tests expect isBattle to hold and read the factory's
    // values as a Battle kind.
    v.kind = vavuzav::common::data::skill_preview::SkillPreviewQuestKind::Battle{{}};
    v.start_time = AppTime::make(1'000);
    v.end_time = lang::Some(AppTime::make(2'000));
    v.name = "Preview";
    assets->putRows<SkillPreviewQuestTable>(std::vector<std::pair<lang::Int, SkillPreviewQuestValues>>{{5, v}});
    // The same 5 is the row's key, the id that make passes on and the id expected back in the
    // quest's identity, so the three have to change together.
    preview.questId = {5};
    preview.log = {"preview/log"};
  }
  // Each call builds a new logic over the same assets, repository and preview. Only the flag
  // differs between two results, so a difference in behaviour comes from the flag.
  SkillPreviewQuestLogic make(bool fromGacha) {
    return SkillPreviewQuestLogic(lang::Some(preview), 5, repository, fromGacha, assets);
  }
  std::shared_ptr<vztest::QuestRowAssets> assets = std::make_shared<vztest::QuestRowAssets>();
  std::shared_ptr<vztest::QuestRepositoryStub> repository = std::make_shared<vztest::QuestRepositoryStub>();
  SkillPreviewBattleValues preview;
};

TEST_F(SkillPreviews, OpenToAnyPlayerWithinItsPeriod) {
  const SkillPreviewQuestLogic quest = make(false);
  // A player of rank 1 who owns nothing: no condition asks.
  const vztest::QuestRowPlayer player;
  // Both ends of the period are included: 1,000 and 2,000 are viewable, while 999 and 2,001, one
  // step outside, are not.
  for (const double at : {999.0, 2'001.0}) EXPECT_FALSE(quest.isViewable(player, AppTime::make(at))) << at;
  for (const double at : {1'000.0, 1'500.0, 2'000.0}) EXPECT_TRUE(quest.isViewable(player, AppTime::make(at))) << at;
  EXPECT_TRUE(quest.isSelectable(player));
  EXPECT_FALSE(quest.shouldShowWarningSpoiler(player));
  EXPECT_TRUE(quest.getViewableConditions().empty());
  EXPECT_TRUE(quest.getSelectableConditions().empty());
  EXPECT_TRUE(quest.getWarningSpoilerConditions().empty());
  EXPECT_EQ(quest.getName(player), "Preview");
  EXPECT_EQ(quest.get_formattedQuestNumber(), "");
  EXPECT_TRUE(quest.isBattle());
  const auto story = vztest::raised<vavuzav::error::ClientError>([&] { quest.getStoryDetail(); });
  ASSERT_TRUE(story);
  EXPECT_EQ(story->code(), 2361);
}

TEST_F(SkillPreviews, TheGachaOriginTravelsInTheBattleKindAlone) {
  for (const bool fromGacha : {false, true}) {
    const SkillPreviewQuestLogic quest = make(fromGacha);
    const auto id = quest.get_idGroup();
    // The loop runs this comparison for both flags against one expected value, so an identity that
    // depended on the gacha origin would fail in one of the two rounds. The preview itself is part
    // of the identity.
    EXPECT_EQ(id, (q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::SkillPreview{{5}, lang::Some(preview)}}));
    EXPECT_EQ(q::common::QuestCategoryTools::fromQuestIdGroupKind(id), 16);
    // The cast gives null for any other factory type, and the assertion after it ends the test
    // before valuesKind is read through a null pointer.
    const auto* factory = dynamic_cast<const q::common::SingleQuestDetailFactory*>(quest.detailFactory.get());
    ASSERT_NE(factory, nullptr);
    // The values are unwrapped in two steps, first as a battle and then as the skill preview's
    // battle kind. p2 carries the flag given to make, and p1 the same preview that the identity
    // holds.
    const auto& battle = factory->valuesKind.as<q::common::QuestValuesKind::Battle>().value;
    const auto& kind = battle.as<q::common::BattleQuestKind::SkillPreview>();
    EXPECT_EQ(kind.p2, fromGacha);
    EXPECT_EQ(kind.p1, lang::Some(preview));
  }
}

}  // namespace
