/*
 * Loads a talking gimmick's row by id and expands its optional speech references into
 * SpeechGroupSource objects. Booking assets follows the same shape, with each present group adding
 * its own.
 */
#include "vavuzav/common/data/battle/yakumono/talky/TalkyYakumonoSource.hpp"

#include <utility>

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"

namespace vavuzav::common::data::battle::yakumono::talky {

TalkyYakumonoSource::TalkyYakumonoSource(const std::string& id, YakumonoAvailableTime availableTime,
                                         std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
    : id(id), availableTime(std::move(availableTime)), logicAssets(std::move(assets)) {
  // The container is read through the member because the parameter has been moved from.
  const auto table = logicAssets->getMasterTable<TalkyYakumonoTable>();
  values = *table->get_data().get(id);
  // The values row must be loaded before this point, as it decides which groups exist. A missing
  // reference leaves the option as it was default-built.
  if (values.activated_speech.isSome()) activatedSpeech = lang::Some(SpeechGroupSource(values.activated_speech.get(), *logicAssets));
  if (values.cooldown_speech.isSome()) cooldownSpeech = lang::Some(SpeechGroupSource(values.cooldown_speech.get(), *logicAssets));
}

void TalkyYakumonoSource::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  builder.addAnimationLayout(values.animation_path_foreground);
  if (activatedSpeech.isSome()) activatedSpeech.get().resolvePathCollection(builder);
  if (cooldownSpeech.isSome()) cooldownSpeech.get().resolvePathCollection(builder);
}

}  // namespace vavuzav::common::data::battle::yakumono::talky
