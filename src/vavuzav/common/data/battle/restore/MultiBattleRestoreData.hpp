#pragma once
// The restore record of a co-op battle: the local player's commands and
// the connection's inputs, each with its frame. Built in code its
// actualContinueCount is None; read back from storage it is taken as
// stored.
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/battle/restore/BattleLogConfig.hpp"
#include "vavuzav/common/data/battle/restore/BattleSnapshotKind.hpp"
#include "vavuzav/common/data/battle/restore/IBattleRestoreData.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleLogPart.hpp"

namespace vavuzav::common::data::battle::restore {

class MultiBattleRestoreData final : public IBattleRestoreData {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.restore.MultiBattleRestoreData";

  BattleSnapshotKind snapshot = BattleSnapshotKind::Initial;
  std::vector<MultiBattleLogPart> logParts;
  lang::Option<BattleLogConfig> config;
  lang::Option<lang::Int> actualContinueCount;

  MultiBattleRestoreData() = default;
  MultiBattleRestoreData(BattleSnapshotKind snapshot, std::vector<MultiBattleLogPart> logParts,
                         lang::Option<BattleLogConfig> config)
      : snapshot(snapshot), logParts(std::move(logParts)), config(std::move(config)) {}

  lang::Int getLength() const override { return static_cast<lang::Int>(logParts.size()); }
  lang::Int getFrame(lang::Int index) const override {
    return logParts[checkedIndex(index, logParts.size(), kTypeName)].f;
  }
  // The entry's command itself.
  online::MultiBattleCommand getPart(lang::Int index) const override {
    return logParts[checkedIndex(index, logParts.size(), kTypeName)].c;
  }

  auto tie() const { return std::tie(snapshot, logParts, config, actualContinueCount); }
  static constexpr std::array<std::string_view, 4> kFieldNames{"snapshot", "logParts", "config",
                                                               "actualContinueCount"};
  bool operator==(const MultiBattleRestoreData& o) const { return tie() == o.tie(); }
  template <class = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie()); }
};

}  // namespace vavuzav::common::data::battle::restore
