/*
 * Builds a quest repository over a copy of the given save record, so that quests and the player's
 * progress in them can be read together.
 */
#include "vavuzav/context/remote/dummy/DummyQuestModel.hpp"

#include <utility>

#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"

namespace vavuzav::context::remote::dummy {

DummyQuestModel DummyQuestModel::of(const common::data::save::PlayerSaveData& save,
                                    std::shared_ptr<const master::runtime::ILogicAssetContainer> assets) {
  DummyQuestModel model;
  // On the heap, so that the reference the repository keeps still holds once the model is returned
  // or moved.
  model.loaded = std::make_shared<common::data::save::LoadedData>();
  model.loaded->player = std::make_shared<common::data::save::PlayerSaveData>(save);
  model.repository =
      common::data::quest::repository::model::QuestModelRepository::create(*model.loaded, std::move(assets));
  return model;
}

}  // namespace vavuzav::context::remote::dummy
