#pragma once
// One speech group of a talking gimmick: its reference record (group id,
// optional voice, shift kind) and the group's rows in table order. Lists
// its voice as a sound effect, when it has one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/yakumono/TalkyYakumonoSpeechGroupValues.hpp"
#include "vavuzav/common/data/battle/yakumono/TalkyYakumonoSpeechValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::battle::yakumono::talky {

class SpeechGroupSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.yakumono.talky.SpeechGroupSource";

  SpeechGroupSource(const TalkyYakumonoSpeechValues& values, const master::runtime::ILogicAssetContainer& logicAssets);

  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  const lang::Option<std::string>& get_voicePath() const noexcept { return values.voice_path; }
  lang::Int get_shiftKind() const noexcept { return values.shift_kind; }

  TalkyYakumonoSpeechValues values;
  std::vector<TalkyYakumonoSpeechGroupValues> speeches;
};

}  // namespace vavuzav::common::data::battle::yakumono::talky
