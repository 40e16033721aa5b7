#pragma once
// The two stored records as a device without them starts: the records the
// local store writes when a file is missing or broken, and the fake
// server's player holds in place of stored ones.
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"

namespace vavuzav::common::data::localStore {

struct LocalStoreDefaults {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.localStore.LocalStoreDefaults";
  static constexpr lang::Int kApplicationOptionVersion = 8;
  static constexpr lang::Int kMiscDataVersion = 20;
  static constexpr double kVolume = 0.7;

  // Version 8; music at the configuration's initial volume, effects and
  // voices at 0.7; both notifications and auto skill on; no weight saving
  // chosen yet.
  static StoredApplicationOptionData applicationOption(double initialBgmVolume = kVolume);
  // Version 20; tips at -1, nothing selected or shown, home state 0, three
  // room-share choices on, no device token ("noDeviceToken").
  static StoredMiscData miscData();
};

}  // namespace vavuzav::common::data::localStore
