#pragma once
// The restore record of a single battle: the snapshot the replay starts
// from, the logged inputs in recorded order, the clip settings of a
// prepared clip and the continues actually used. Every entry reads as
// MultiBattleCommand::User of its command, so single and co-op records
// replay through one path. The constructor stores its arguments unchanged.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogConfig.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogPart.hpp"
#include "vavuzav/common/data/battle/restore/BattleSnapshotKind.hpp"
#include "vavuzav/common/data/battle/restore/IBattleRestoreData.hpp"

namespace vavuzav::common::data::battle::restore {

class BattleRestoreData final : public IBattleRestoreData {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.restore.BattleRestoreData";

  BattleSnapshotKind snapshot = BattleSnapshotKind::Initial;
  std::vector<BattleLogPart> logParts;
  lang::Option<BattleLogConfig> config;
  lang::Option<lang::Int> actualContinueCount;

  BattleRestoreData() = default;
  BattleRestoreData(BattleSnapshotKind snapshot, std::vector<BattleLogPart> logParts,
                    lang::Option<BattleLogConfig> config, lang::Option<lang::Int> actualContinueCount)
      : snapshot(snapshot),
        logParts(std::move(logParts)),
        config(std::move(config)),
        actualContinueCount(std::move(actualContinueCount)) {}

  lang::Int getLength() const override { return static_cast<lang::Int>(logParts.size()); }
  lang::Int getFrame(lang::Int index) const override {
    return logParts[checkedIndex(index, logParts.size(), kTypeName)].f;
  }
  // A new User value wrapping the entry's command.
  online::MultiBattleCommand getPart(lang::Int index) const override {
    return online::MultiBattleCommand::User{logParts[checkedIndex(index, logParts.size(), kTypeName)].c};
  }

  auto tie() const { return std::tie(snapshot, logParts, config, actualContinueCount); }
  static constexpr std::array<std::string_view, 4> kFieldNames{"snapshot", "logParts", "config",
                                                               "actualContinueCount"};
  bool operator==(const BattleRestoreData& o) const { return tie() == o.tie(); }
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }
};

}  // namespace vavuzav::common::data::battle::restore
