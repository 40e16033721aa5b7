// Titles: progress answers only once the server's record is attached, the
// rate within 0 and 1, the value texts, and the title worn now.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/degree/DegreeLogic.hpp"
#include "vavuzav/common/data/degree/DegreePeek.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::degree;
using vavuzav::common::data::item::DegreeProgressValues;
using vavuzav::common::data::mission::common::MissionPatternKind;
using vavuzav::error::ClientError;

// Builds the server's record for title 1 with the given progress and target. No mission pattern is
// set, so a test that needs one adds it to the result before applying it.
DegreeProgressValues progress(double value, double target) {
  DegreeProgressValues p;
  p.degreeId = {1};
  p.isNew = true;
  p.progressValue = value;
  p.targetValue = target;
  return p;
}

TEST(DegreeLogic, TheRateStaysWithinZeroAndOne) {
  vztest::OwnedWorld w;
  vztest::putItemTables(*w.assets);
  struct Case {
    double value, target, rate;
    bool completed;
  };
  // A target of 0: no division by it; a positive progress has reached it.
  const std::vector<Case> cases{{30, 50, 0.6, false}, {50, 50, 1, true},  {70, 50, 1, true},
                                {-5, 50, 0, false},   {0, 0, 0, true},    {3, 0, 1, true},
                                {-3, 0, 0, false}};
  // A new title for each row keeps an earlier record from answering for a later one. The raw
  // ratios are cut to the range: 70/50 is 1.4 and becomes 1, while -5/50 is -0.1 and becomes 0.
  for (const auto& c : cases) {
    DegreeLogic title(1, w.assets);
    title.applyProgress(progress(c.value, c.target));
    const double rate = title.getProgressRate();
    // In floating point 0/0 is NaN, which would get past a simple clamp by comparisons, so the
    // rows with a target of 0 are the ones this check matters for.
    EXPECT_FALSE(std::isnan(rate));
    EXPECT_DOUBLE_EQ(rate, c.rate) << c.value << "/" << c.target;
    // Completion follows the raw numbers and not the rate: 0 of 0 is complete at rate 0, because
    // the progress is not below the target, while -3 of 0 has the same rate and is not complete.
    EXPECT_EQ(title.isCompleted(), c.completed) << c.value << "/" << c.target;
  }
}

TEST(DegreeLogic, WithoutProgressOnlyTheRowAnswers) {
  vztest::OwnedWorld w;
  vztest::putItemTables(*w.assets);
  // No record is applied to this title, so the answers below come from its table row or from the
  // argument passed in.
  DegreeLogic title(2, w.assets);
  EXPECT_EQ(title.get_name(), "Second");
  EXPECT_EQ(title.get_kana(), "se");
  EXPECT_EQ(title.get_degreeImagePath(), "img/2");
  EXPECT_EQ(title.get_displayOrder(), 1);
  EXPECT_EQ(title.getCategory()->get_name(), "Feats");
  // The number to format is the argument, so this works without a record, unlike
  // getFormattedProgressValue, which raises an error in the list below.
  EXPECT_EQ(title.getFormattedValue(12), "12");
  struct Case {
    std::function<void()> ask;
    std::string field;
  };
  // isCompleted reads the target first, the rate the progress first.
  const std::vector<Case> cases{
      {[&] { title.isNew(); }, "isNew"},
      {[&] { title.getTargetValue(); }, "targetValue"},
      {[&] { title.isCompleted(); }, "targetValue"},
      {[&] { title.getProgressRate(); }, "progressValue"},
      {[&] { title.getFormattedProgressValue(); }, "progressValue"},
  };
  // The field named in the message shows which missing value was met first, so changing the order
  // of reads inside a getter changes the text expected here.
  for (const auto& c : cases) {
    const auto e = vztest::raised<ClientError>(c.ask);
    ASSERT_TRUE(e) << c.field;
    EXPECT_EQ(e->code(), 2540);
    EXPECT_EQ(e->messageText(), "称号进度信息未设置: " + c.field);
  }
}

TEST(DegreeLogic, ValuesShowByTheirMissionPattern) {
  vztest::OwnedWorld w;
  vztest::putItemTables(*w.assets);
  DegreeLogic title(1, w.assets);
  // Without a mission pattern the numbers are shown as they are: 1500 is not shortened and 2.5
  // keeps its fraction.
  title.applyProgress(progress(2.5, 1500));
  EXPECT_EQ(title.getFormattedTargetValue(), "1500");
  EXPECT_EQ(title.getFormattedProgressValue(), "2.5");
  auto counted = progress(12999, 15000);
  MissionPatternKind::battle_zone_statistics_count pattern;
  // With statistics 15 the texts count in thousands and drop the remainder: 12999 gives 12, not
  // 13, and 15000 gives 15.
  pattern.value.statistics = {15};
  counted.missionPattern = lang::Some(MissionPatternKind(pattern));
  // A second call replaces the record the title already holds, so the same object can be asked
  // again under another pattern.
  title.applyProgress(counted);
  EXPECT_EQ(title.getFormattedProgressValue(), "12");
  EXPECT_EQ(title.getFormattedTargetValue(), "15");
  // The pattern kind stays the same and only the statistics id changes, yet 12999 is now shown in
  // full. The shortening therefore depends on the id within the pattern and not on the kind alone.
  pattern.value.statistics = {14};
  counted.missionPattern = lang::Some(MissionPatternKind(pattern));
  title.applyProgress(counted);
  EXPECT_EQ(title.getFormattedProgressValue(), "12999");

  // The title worn now is the record's.
  w.save->userInfo.degree_id = {1};
  // Neither title has had a record applied, so this answer needs only the player's save and not
  // the progress.
  EXPECT_TRUE(DegreeLogic(1, w.assets).isCurrentDegree(*w.player));
  EXPECT_FALSE(DegreeLogic(2, w.assets).isCurrentDegree(*w.player));
}

// The title's and its category's views answer as the title does directly.
TEST(DegreePeeks, EachViewAnswersAsTheTitleDoes) {
  vztest::OwnedWorld w;
  vztest::putItemTables(*w.assets);
  DegreeLogic direct(1, w.assets);
  // The progress must be applied before the table is built, because its rows call the progress
  // getters at once and these raise an error on a title without a record.
  direct.applyProgress(progress(30, 50));
  // The const reference limits the calls to what the view declares, so each row compares the
  // title's own method with the one reached through the view.
  const DegreePeek& view = direct;
  struct Case {
    std::string what, direct, viewed;
  };
  // Turns flags and numbers into text so that one row type holds them next to the strings. Flags
  // become "1" or "0", and doubles are compared to six decimals.
  const auto str = [](auto v) { return std::to_string(v); };
  const std::vector<Case> cases{
      {"isNew", str(direct.isNew()), str(view.isNew())},
      {"isCurrentDegree", str(direct.isCurrentDegree(*w.player)), str(view.isCurrentDegree(*w.player))},
      {"isCompleted", str(direct.isCompleted()), str(view.isCompleted())},
      {"get_name", direct.get_name(), view.get_name()},
      {"get_kana", direct.get_kana(), view.get_kana()},
      {"get_iconDotImagePath", direct.get_iconDotImagePath(), view.get_iconDotImagePath()},
      {"get_iconBaseImagePath", direct.get_iconBaseImagePath(), view.get_iconBaseImagePath()},
      {"get_degreeImagePath", direct.get_degreeImagePath(), view.get_degreeImagePath()},
      {"get_condition", direct.get_condition(), view.get_condition()},
      {"get_categoryId", str(direct.get_categoryId()), str(view.get_categoryId())},
      {"getTargetValue", str(direct.getTargetValue()), str(view.getTargetValue())},
      {"getProgressValue", str(direct.getProgressValue()), str(view.getProgressValue())},
      {"getProgressRate", str(direct.getProgressRate()), str(view.getProgressRate())},
      {"getFormattedTargetValue", direct.getFormattedTargetValue(), view.getFormattedTargetValue()},
      {"getFormattedProgressValue", direct.getFormattedProgressValue(), view.getFormattedProgressValue()},
      {"getCategory", DegreeCategoryLogic(direct.get_categoryId(), w.assets).get_name(), view.getCategory()->get_name()},
  };
  for (const auto& c : cases) EXPECT_EQ(c.viewed, c.direct) << c.what;
}

}  // namespace
