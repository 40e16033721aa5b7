// The town content for a time: an event content wins within its period
// (to its last millisecond) wherever it stands in the table, the earlier
// of overlapping events wins, else the first normal content, else 7233;
// the particle override changes the emission rate and frame-rate division
// only, and only of a content that has a particle effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/town/TownContentRepository.hpp"
#include "vavuzav/common/data/town/TownContentTable.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace town = vavuzav::common::data::town;
using lang::None;
using lang::Some;
using vavuzav::common::time::AppTime;

// Writes small hand-made rows into a master table and asks a repository which town content belongs
// to a time in milliseconds. A row starts as a plain normal content, and an event is the same row
// with its kind replaced by a period. The fixture puts the rows first and then builds a new
// repository for each question, so a test can change the table between two questions. The second
// test keeps one repository instead and works on the content objects it hands out.
town::TownContentValues normal(const char* id) {
  town::TownContentValues v;
  v.kind = town::TownContentKind::Normal{};
  v.string_id = id;
  return v;
}
// Both bounds belong to the period: with 1'000 to 2'000 the cases below still get the content at
// 2'000 and lose it at 2'001.
town::TownContentValues event(const char* id, double start, double end) {
  auto v = normal(id);
  town::TownContentKind::Event period;
  period.start = AppTime::make(start);
  period.end = AppTime::make(end);
  v.kind = period;
  return v;
}

struct TownContentRepositoryTest : ::testing::Test {
  void contents(const std::vector<std::pair<lang::Int, town::TownContentValues>>& rows) {
    assets->putById<town::TownContentTable>(rows);
  }
  // Builds the repository anew on each call, so the answer comes from the rows put last;
  // `contents` has to run before it.
  std::string at(double time) {
    return town::TownContentRepository(assets).getTownContentByTime(AppTime::make(time)).get_stringId();
  }
  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
};

TEST_F(TownContentRepositoryTest, EventsWinWithinTheirPeriod) {
  // The events overlap from 1'500 to 2'000. At 1'700 both periods hold and "fair" wins; at 2'001
  // it is over and "late" follows; at 3'001 both are over and "day" answers, not "night", which
  // stands after it.
  contents({{1, normal("day")}, {2, normal("night")}, {3, event("fair", 1'000, 2'000)}, {4, event("late", 1'500, 3'000)}});
  const struct {
    double time;
    const char* content;
  } cases[] = {{999, "day"}, {1'000, "fair"}, {1'700, "fair"}, {2'000, "fair"}, {2'001, "late"}, {3'001, "day"}};
  for (const auto& c : cases) EXPECT_EQ(at(c.time), c.content) << c.time;

  // Without events the time plays no part, so the smallest and a very distant time give the same
  // content.
  contents({{1, normal("only")}});
  EXPECT_EQ(at(0), "only");
  EXPECT_EQ(at(1e13), "only");

  // Two ways to be left without a normal content: an empty table, and a lone event whose period of
  // 0 to 10 is over at 50. Both must end in the same error.
  for (const auto& rows : {std::vector<std::pair<lang::Int, town::TownContentValues>>{},
                           std::vector<std::pair<lang::Int, town::TownContentValues>>{{1, event("fair", 0, 10)}}}) {
    contents(rows);
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { at(50); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 7233);
    EXPECT_EQ(e->messageText(), "TownContent主数据中没有目录种类: Normal ");
  }
}

TEST_F(TownContentRepositoryTest, OverridesTouchOnlyTheTwoParticleValues) {
  auto sparkling = normal("sparkling");
  town::TownContentParticle particle;
  particle.animation = "town/snow";
  particle.emittion_rate = 30;
  particle.vx = 1.5;
  particle.vy = -2;
  particle.framerate_division = 2;
  sparkling.particle = Some(particle);
  contents({{1, sparkling}, {2, normal("plain")}});
  const town::TownContentRepository repository(assets);

  auto content = repository.getTownContentById(1);
  // Emission rate first, then frame-rate division. The two numbers differ from each other and from
  // the row's 30 and 2, so swapped or ignored arguments would show.
  content.overwriteValues(5, 4);
  // Starting from a copy of the row's particle makes the comparison cover the animation and the
  // velocities too.
  auto expected = particle;
  expected.emittion_rate = 5;
  expected.framerate_division = 4;
  EXPECT_EQ(content.get_particle(), Some(expected));
  content.resetOverwrittenValues();
  EXPECT_EQ(content.get_particle(), Some(particle));
  // A new object carries no override.
  EXPECT_EQ(repository.getTownContentById(1).get_particle(), Some(particle));

  auto plain = repository.getTownContentById(2);
  // The override must not bring a particle into being: the content stays without one.
  plain.overwriteValues(5, 4);
  EXPECT_EQ(plain.get_particle(), None);
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { repository.getTownContentById(3); })->code(), 8601);
}

}  // namespace
