// Advice texts for a quest: the groups whose rows fit (play kind, then
// range; a row without range fits every quest of its kind; a group named
// twice counts once), one draw over their texts in table order and none
// when nothing fits; the same generator state gives the same text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/tips/AdviceTextRepository.hpp"
#include "vavuzav/common/data/tips/AdviceTextTables.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/common/random/Xorshift.hpp"

namespace {

namespace tips = vavuzav::common::data::tips;
namespace q = vavuzav::common::data::quest;
using lang::None;
using lang::Some;
using Play = tips::AdviceTextQuestPlayKind;

// Answers the last index of each draw's range and records the ranges.
class RecordingRandom final : public vavuzav::common::random::RandomNumberGenerator {
 public:
  double randomRangeFloat(double min, double) override { return min; }
  lang::Int randomRange(lang::Int min, lang::Int max) override {
    draws.push_back({min, max});
    return max;
  }
  double randomFloat() override { return 0; }
  std::vector<std::pair<lang::Int, lang::Int>> draws;
};

const q::id::QuestIdGroupKind kSingle = q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Practice{{5}}};
const q::id::QuestIdGroupKind kMulti = q::id::QuestIdGroupKind::Multi{q::id::MultiQuestIdKind::Normal{{1'001'001}}};

struct AdviceTextRepositoryTest : ::testing::Test {
  void SetUp() override {
    const auto group = [](Play play, lang::Option<q::id::QuestRangeReferenceIdKind> range, const char* id) {
      tips::AdviceTextQuestGroupValues v;
      v.play_kind = play;
      v.quest = std::move(range);
      v.group_id = id;
      return v;
    };
    const auto practiceOnly = Some(q::id::QuestRangeReferenceIdKind(
        q::id::QuestRangeReferenceIdKind::Practice{Some(std::vector<lang::Int>{5})}));
    const auto otherPractice = Some(q::id::QuestRangeReferenceIdKind(
        q::id::QuestRangeReferenceIdKind::Practice{Some(std::vector<lang::Int>{6})}));
    assets->putById<tips::AdviceTextQuestGroupTable>(std::vector<std::pair<lang::Int, tips::AdviceTextQuestGroupValues>>{
        {1, group(Play::Single, None, "single")},
        {2, group(Play::Both, None, "both")},
        {3, group(Play::Single, practiceOnly, "single")},
        {4, group(Play::Single, otherPractice, "elsewhere")},
        {5, group(Play::Multi, None, "multi")}});
    const auto text = [](const char* groupId, const char* t) {
      tips::AdviceTextValues v;
      v.group_id = groupId;
      v.text = t;
      return v;
    };
    assets->putById<tips::AdviceTextTable>(std::vector<std::pair<lang::Int, tips::AdviceTextValues>>{
        {10, text("both", "b1")}, {11, text("single", "s1")}, {12, text("elsewhere", "e1")},
        {13, text("multi", "m1")}, {14, text("single", "s2")}});
  }
  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
};

TEST_F(AdviceTextRepositoryTest, OneDrawOverTheFittingTexts) {
  RecordingRandom random;
  const tips::AdviceTextRepository repository(assets, random);
  // Single: "single" (named twice, counted once) and "both": b1, s1, s2.
  EXPECT_EQ(repository.getText(kSingle), Some(std::string("s2")));
  EXPECT_EQ(random.draws, (std::vector<std::pair<lang::Int, lang::Int>>{{0, 2}}));
  // Multi: "both" and "multi": b1, m1.
  EXPECT_EQ(repository.getText(kMulti), Some(std::string("m1")));
  EXPECT_EQ(random.draws.back(), (std::pair<lang::Int, lang::Int>{0, 1}));

  EXPECT_TRUE(tips::AdviceTextRepository::matchPlayKind(kSingle, Play::Both));
  EXPECT_FALSE(tips::AdviceTextRepository::matchPlayKind(kMulti, Play::Single));
}

TEST_F(AdviceTextRepositoryTest, NothingFitsNothingDrawn) {
  using G = tips::AdviceTextQuestGroupValues;
  G lonely;
  lonely.play_kind = Play::Multi;
  lonely.group_id = "empty";
  assets->putById<tips::AdviceTextQuestGroupTable>(std::vector<std::pair<lang::Int, G>>{{1, lonely}});
  RecordingRandom random;
  const tips::AdviceTextRepository repository(assets, random);
  EXPECT_EQ(repository.getText(kSingle), None);  // no group fits
  EXPECT_EQ(repository.getText(kMulti), None);   // a group without texts
  EXPECT_TRUE(random.draws.empty());
}

TEST_F(AdviceTextRepositoryTest, TheSameStateGivesTheSameText) {
  vavuzav::common::random::Xorshift first(12'345);
  vavuzav::common::random::Xorshift second(12'345);
  std::vector<lang::Option<std::string>> a, b;
  for (int i = 0; i < 8; ++i) {
    a.push_back(tips::AdviceTextRepository(assets, first).getText(kSingle));
    b.push_back(tips::AdviceTextRepository(assets, second).getText(kSingle));
  }
  EXPECT_EQ(a, b);
  EXPECT_EQ(first.randomNum(), second.randomNum());
}

}  // namespace
