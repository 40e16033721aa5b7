/*
 * Keeps a copy of a speech reference and of the rows its group_id points to, so the asset
 * container is needed only during construction.
 */
#include "vavuzav/common/data/battle/yakumono/talky/SpeechGroupSource.hpp"

#include "vavuzav/asset/logic/IAssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"

namespace vavuzav::common::data::battle::yakumono::talky {

SpeechGroupSource::SpeechGroupSource(const TalkyYakumonoSpeechValues& values,
                                     const master::runtime::ILogicAssetContainer& logicAssets)
    : values(values) {
  const auto groups = logicAssets.getMasterTable<TalkyYakumonoSpeechGroupTable>();
  speeches = *groups->get_data().get(values.group_id);
}

void SpeechGroupSource::resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
  // The voice is optional, and the speech rows themselves book nothing here.
  if (values.voice_path.isSome()) builder.addSoundEffect(values.voice_path.get());
}

}  // namespace vavuzav::common::data::battle::yakumono::talky
