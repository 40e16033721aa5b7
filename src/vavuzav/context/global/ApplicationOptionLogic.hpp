#pragma once
// The application options as the game logic reads and changes them: a view
// over the one options record in the logic status (a new view at every
// request; it keeps nothing of its own). Setters write the whole record
// through the local store before they return.
//
// Codes: auto skill 1 on, 0 off (unset reads on); weight saving 1 on, 0 off
// (unset reads off). The weight-saving mode is decided once, on the first
// setUnsetOption: on for a device model that the weight-saving table lists
// (co-op saving as its row says), off for any other.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredNotificationApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredSoundApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredWeightSavingModeApplicationOptionData.hpp"
#include "vavuzav/context/global/ApplicationOptionPeek.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/localStore/StoredRecordEdits.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::context::global {

class ApplicationOptionLogic final : public ApplicationOptionPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.ApplicationOptionLogic";
  using Record = common::data::localStore::StoredApplicationOptionData;

  // The record stays the logic status's; `device` tells the device model;
  // `store` null: changes are kept in memory only.
  ApplicationOptionLogic(Record& record, localStore::LocalStoreForLogic* store,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> assets,
                         remote::DeviceHeaderSource& device)
      : applicationOption(record), localStore(store), logicAssets(std::move(assets)), device_(device) {}

  bool shouldNotifyStamina() const override { return applicationOption.notification.stamina; }
  bool shouldNotifyServerPush() const override { return applicationOption.notification.serverPush; }
  lang::Int getWeightSavingMode() const override;

  const common::data::localStore::StoredSoundApplicationOptionData& getSound() const {
    return applicationOption.sound;
  }
  // The three volumes, each held to 0..1, into the stored sound record.
  void setSound(const common::data::localStore::StoredSoundApplicationOptionData& sound);
  const common::data::localStore::StoredNotificationApplicationOptionData& getNotification() const {
    return applicationOption.notification;
  }
  void setNotification(const common::data::localStore::StoredNotificationApplicationOptionData& notification);
  lang::Int getAutoSkillMode() const;
  // Code 1 on; every other code off.
  void setAutoSkillMode(lang::Int code);
  // The stored record; while the mode is unset, a record with both flags
  // false, which is not stored.
  common::data::localStore::StoredWeightSavingModeApplicationOptionData getWeightSavingModeOptionData() const;
  void setWeightSavingModeOptionData(
      const common::data::localStore::StoredWeightSavingModeApplicationOptionData& mode);
  // Decides the weight-saving mode when it is unset (and writes); else
  // nothing.
  void setUnsetOption();
  // Writes the whole record.
  void store();

  Record& applicationOption;
  localStore::LocalStoreForLogic* localStore;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;

 private:
  void save(const localStore::StoredRecordEdits& edits);
  remote::DeviceHeaderSource& device_;
};

}  // namespace vavuzav::context::global
