// A headless load of one battle group through the real file reader (local
// files in memory), one frame at a time, with a render context that is lost
// every third frame: master tables, a terrain whose breakable block names
// enemy programs, and programs that name further programs three levels
// deep. Prints the progress per frame and the closure of program keys.
#include <gtest/gtest.h>

#include <cstdio>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/RenderContext.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/asset/logic/FileReaderForLogic.hpp"
#include "vavuzav/asset/logic/BasicLogicAssetContainer.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"

namespace {

using jp::tenu::util::Delay;
using vavuzav::asset::group::AssetPathCollectionBuilder;
using vavuzav::asset::logic::MasterGroupAssetPath;
using vavuzav::asset::master::encodeMasterFile;
using vztest::keyed;
using vztest::rowNode;
namespace data = vavuzav::common::data;
namespace dsl = vztest::logic::dsl;

struct Kind {
  std::string name;
  bool operator==(const Kind&) const = default;
  std::string toString() const { return name; }
};
struct Group {
  Kind kind;
  std::shared_ptr<AssetPathCollectionBuilder> builder;
};

TEST(LoadingDemo, AFrameLoopLoadsABattleGroupAndItsProgramClosure) {
  Delay::resetForTesting();
  vztest::assetfile::ReaderSetup s(0);
  auto fileReader = s.make();
  auto put = [&](const std::string& path, const std::string& ext, const std::string& body) {
    s.fs->putFile(fileReader->resolveFiles(path, ext + fileReader->dataFileExtension())[0],
                  std::vector<std::uint8_t>(body.begin(), body.end()));
  };
  auto putMaster = [&](std::string_view path, const vavuzav::asset::master::MasterNode& root) {
    const auto bytes = encodeMasterFile(root);
    s.fs->putFile(fileReader->resolveFiles("master/" + std::string(path), ".orderedmap")[0], bytes);
  };

  using Element = data::battle::enemy::EnemyElementKind;
  vavuzav::master::generated::BreakableBlockValues block{};
  block.element = Element{Element::Inherit{"r", "b", "y", "g", "w", "k"}};
  block.enemy_action101 = {"enemy/block"};
  putMaster(data::battle::yakumono::breakableBlock::BreakableBlockTable::kMasterPath, keyed({{"bb1", rowNode(block)}}));
  data::battle::zako::GeneralZakoValues low{}, high{};
  low.enemy_action101 = {"enemy/zako_low"};
  high.enemy_action101 = {"enemy/zako_high"};
  putMaster(data::battle::zako::GeneralZakoTable::kMasterPath,
            keyed({{"z1", keyed({{"10", rowNode(low)}, {"40", rowNode(high)}})}}));
  put("terrain/stage1", "",
      R"({"layers":[{"type":"objectgroup","name":"0","objects":[{"name":"BreakableBlock","type":"bb1_always"},)"
      R"({"name":"Bumper","type":"big_always"}]}]})");
  // Level 1: the block's program; 2: the tornado's; 3: the spawned enemy's;
  // 4: the enemy's bomb, which names the block's program again.
  put("enemy/block", ".action.dsl", dsl::program(dsl::tornado("enemy/tornado")));
  put("enemy/tornado", ".action.dsl", dsl::program(dsl::repeat(dsl::spawn("Zako", "z1"))));
  put("enemy/zako_high", ".action.dsl", dsl::program(dsl::bomb("enemy/bomb")));
  put("enemy/bomb", ".action.dsl", dsl::program(dsl::block({dsl::shake(), dsl::targetAttack("enemy/block")})));

  using Container = vavuzav::asset::logic::BasicLogicAssetContainer<Kind, Group>;
  Container::Wiring w;
  w.fileReader = std::make_shared<vavuzav::asset::logic::FileReaderForLogic>(fileReader);
  w.clock = std::make_shared<lang::VirtualClock>();
  w.isGlobalGroup = [](const Kind&) { return false; };
  w.isAfterGlobal = [](const Kind&) { return true; };
  Container assets(std::move(w));

  auto builder = std::make_shared<AssetPathCollectionBuilder>(vavuzav::asset::logic::ActionDslContext(25, 4));
  builder->addMaster(MasterGroupAssetPath::of<data::battle::yakumono::breakableBlock::BreakableBlockTable>());
  builder->addMaster(MasterGroupAssetPath::of<data::battle::zako::GeneralZakoTable>());
  builder->terrain().add("terrain/stage1");
  auto progress = assets.addLeadingGroups({Group{Kind{"Battle"}, builder}});

  std::vector<double> shown;
  for (int frame = 0; frame < 40 && !progress->get_completed(); ++frame) {
    const bool valid = frame % 3 != 1;
    platform::display::RenderContext::setValid(valid);
    s.events->pump();
    Delay::step();
    std::printf("frame %2d  context %-5s  progress %.2f\n", frame, valid ? "valid" : "lost", progress->rate());
    if (shown.empty() || shown.back() != progress->rate()) shown.push_back(progress->rate());
  }
  platform::display::RenderContext::setValid(true);
  Delay::resetForTesting();

  std::printf("program keys:");
  for (const auto& key : builder->action().toArray()) std::printf(" %s", key.c_str());
  std::printf("\n");
  ASSERT_TRUE(progress->get_completed());
  EXPECT_EQ(shown.back(), 1.0);
  // The block is of inherited element in a quest of element 4: element 5
  // for the whole closure; the enemy of level 25 takes the level-40 row.
  EXPECT_EQ(builder->action().toArray(), (std::vector<std::string>{"enemy/block:5", "enemy/tornado:5", "enemy/zako_high:5",
                                                             "enemy/bomb:5"}));
  for (const char* path : {"enemy/block", "enemy/tornado", "enemy/zako_high", "enemy/bomb"}) {
    EXPECT_NE(assets.getActionDsl(path), nullptr) << path;
  }
  EXPECT_NE(assets.getTerrain("terrain/stage1"), nullptr);
}

}  // namespace
