#include "vavuzav/asset/logic/MasterTableClasses.hpp"

#include <array>
#include <functional>

#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/common/data/asset/TrimmedImageTables.hpp"
#include "vavuzav/common/data/story/ScenarioCommandTable.hpp"
#include "vavuzav/master/generated/ServiceTables.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vavuzav::asset::logic {

namespace {

using vavuzav::master::runtime::MasterTableClass;
namespace data = common::data;
namespace gen = vavuzav::master::generated;

template <class... T>
std::array<MasterTableClass (*)(), sizeof...(T)> classes() {
  return {&MasterTableClass::of<T>...};
}

}  // namespace

std::optional<MasterTableClass> MasterTableClasses::find(std::string_view name) {
  static const auto kClasses =
      classes<gen::UiStringTable, gen::IconTagTable, gen::RoomConfigTable, gen::VoiceAssetTable,
              gen::SoundEffectAssetTable, gen::BgmAssetTable, gen::AdjustEventTable, gen::GameSystemUnlockTable,
              data::battle::yakumono::SkillInvokerTable, data::battle::yakumono::DirectInstantItemTable,
              data::battle::yakumono::breakableBlock::BreakableBlockTable, data::battle::assist::AssistYakumonoTable,
              data::battle::multiball::MultiballTable, data::skill::ActionSkillTable,
              data::battle::zako::GeneralZakoTable, data::battle::funnel::GeneralFunnelTable,
              data::item::ExecutableInstantItemTable, data::item::InstantItemOddsTable,
              data::asset::TrimmedImageTable, data::story::ScenarioCommandTable>();
  for (const auto make : kClasses) {
    MasterTableClass c = make();
    if (c.name == name) return c;
  }
  return std::nullopt;
}

}  // namespace vavuzav::asset::logic
