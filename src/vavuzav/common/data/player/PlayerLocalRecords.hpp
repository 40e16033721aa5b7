#pragma once
// The two records the device keeps that the player model holds: the misc
// data (of which it reads the quest part) and the application options. It
// reads them through this view at the moment of use, since the logic keeps
// them in its status and a snapshot replaces them there.
#include <string_view>

#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"

namespace vavuzav::common::data::player {

class PlayerLocalRecords {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerLocalRecords";
  virtual ~PlayerLocalRecords() = default;
  virtual const localStore::StoredMiscData& getStoredMiscData() const = 0;
  virtual const localStore::StoredApplicationOptionData& getStoredApplicationOption() const = 0;

 protected:
  PlayerLocalRecords() = default;
  PlayerLocalRecords(const PlayerLocalRecords&) = default;
  PlayerLocalRecords& operator=(const PlayerLocalRecords&) = default;
};

}  // namespace vavuzav::common::data::player
