#pragma once
// The quest model over the fake player's save record: loaded data of its
// own (a copy of the record, which the repository reads the progress
// from) and the repository that builds the quests over it and the master
// data. Its own source keeps the loaded data's restore records apart from
// the battle definitions' headers.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/save/LoadedDataFwd.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataFwd.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::context::remote::dummy {

struct DummyQuestModel {
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.dummy.DummyQuestModel";

  static DummyQuestModel of(const common::data::save::PlayerSaveData& save,
                            std::shared_ptr<const master::runtime::ILogicAssetContainer> assets);

  // The repository holds the loaded data by reference: both live as long.
  std::shared_ptr<common::data::save::LoadedData> loaded;
  std::shared_ptr<common::data::quest::repository::QuestRepository> repository;
};

}  // namespace vavuzav::context::remote::dummy
