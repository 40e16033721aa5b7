// The facade's tutorial and home-screen services: the start tutorial's
// repository needs a loaded save record (2001), its steps record their
// restore state there; the town content is chosen for the present time,
// kept by id (8250 before one is chosen) and handed out with the particle
// override while one is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientErrorCode.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/town/TownContentTable.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialRepository.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForOperationLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::global {
namespace {

struct TutorialFacade {
  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
  std::shared_ptr<reproduce::LogicStatus> status = std::make_shared<reproduce::LogicStatus>();
  std::shared_ptr<GlobalLogic> global = std::make_shared<GlobalLogic>(status, assets);
};

TEST(GlobalLogicTutorialTest, StartTutorialNeedsTheLoadedRecord) {
  TutorialFacade f;
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getStartTutorialRepository(); }), 2001);
  f.status->loadedData = lang::Some(common::data::save::LoadedData{});
  using Position = common::data::tutorial::StartTutorialProgressKind;
  // The developer overlay reaches the same route through its view.
  GlobalLogicForOperationLogic& overlay = *f.global;
  overlay.getStartTutorialRepository()->nextStep(Position::Full{{3}});
  EXPECT_EQ(f.status->loadedData.get().restoreState,
            common::data::save::restore::RestoreState(
                common::data::save::restore::RestoreState::Tutorial{lang::Some(Position(Position::Full{{4}}))}));
}

TEST(GlobalLogicTutorialTest, TownContentIsKeptByIdWithTheOverride) {
  TutorialFacade f;
  namespace town = common::data::town;
  town::TownContentValues day;
  day.kind = town::TownContentKind::Normal{};
  day.string_id = "day";
  town::TownContentParticle particle;
  particle.animation = "snow";
  particle.emittion_rate = 30;
  particle.framerate_division = 2;
  day.particle = lang::Some(particle);
  f.assets->putById<town::TownContentTable>(std::vector<std::pair<lang::Int, town::TownContentValues>>{{7, day}});
  EXPECT_EQ(vztest::clientErrorCode([&] { f.global->getTownContent(); }), 8250);

  f.status->townContentId = lang::Some(master::generated::TownContentId{7});
  EXPECT_EQ(f.global->getTownContent().get_particle().get().emittion_rate, 30);
  f.global->overwriteTownContent(3, 9);
  EXPECT_EQ(f.global->getTownContent().get_particle().get().emittion_rate, 3);
  EXPECT_EQ(f.global->getTownContentById(7).get_particle().get().framerate_division, 9);
  f.global->resetTownContent();
  EXPECT_EQ(f.global->getTownContent().get_particle().get().framerate_division, 2);
}

}  // namespace
}  // namespace vavuzav::context::global
