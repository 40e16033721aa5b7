#pragma once
// The local store section: when it runs it reads its device record ("device",
// made once with a random device id), then loads "application_option" and
// "misc_data" from the configuration's storage directory and sends each
// record to the root logic as a LocalStoreLoad input (instant, through the
// gateway's root entrance); afterwards it writes the records the logic
// hands it. It keeps the account stored on the device ("account", read with
// the others; none until the player signs up), which the other sections
// read, and the server client stores, through LocalStoreForSection.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Option.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/random/UniformRandomSource.hpp"
#include "vavuzav/common/data/localStore/StoredDeviceData.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/remote/StoredAccount.hpp"
#include "vavuzav/context/localStore/LocalStoreForSection.hpp"

namespace vavuzav::context::localStore {

class LocalStore final : public jp::tenu::kabo::core::GearHolderImpl,
                         public LocalStoreForLogic,
                         public LocalStoreForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStore";

  // The files live in `fs` under the configuration's storage directory; a
  // new device id is drawn from `random` (none: the platform's unseeded
  // source).
  // `startDate`: the top object's start date, which names the battle
  // statistics file.
  explicit LocalStore(std::shared_ptr<platform::file::FileSystem> fs,
                      std::shared_ptr<platform::random::UniformRandomSource> random = nullptr,
                      std::string startDate = "1970/01/01_00:00:00.000");

  void saveMiscData(const common::data::localStore::StoredMiscData& record, const StoredRecordEdits& edits) override;
  void saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record,
                             const StoredRecordEdits& edits) override;
  lang::Option<common::data::player::ViewerId> getViewerId() const override;
  void saveBattleStatToCsv(const common::data::quest::battle::BattleQuestLogic& quest,
                           const common::data::quest::battle::BattleQuestClearParameter& result) override;
  // The battle statistics file of this start.
  platform::file::File battleStatCsvFile() const;
  // Server id "_" device id "_" the next log sequence number.
  std::string reproduceLogId() const;

  // The account the device keeps; storing one replaces the last and writes
  // it (before the section is prepared: kept in memory only).
  void storeAccount(remote::StoredAccount account) override;
  const lang::Option<remote::StoredAccount>& account() const noexcept override { return account_; }
  // Whether the stored records were read (the section ran), and whether
  // they came from an earlier run (its device record was there).
  bool loaded() const noexcept { return loaded_; }
  bool resumed() const noexcept { return resumed_; }

  // The device record, read when the section runs. Its log sequence number
  // stays 0 until a reproduce log is stored.
  const common::data::localStore::StoredDeviceData& device() const noexcept { return device_; }

  // Null before the section is prepared.
  LocalStoreFiles* files() noexcept { return files_.get(); }
  std::string name() const { return "LocalStore"; }
  std::string toString() const override { return "[LocalStore]"; }

 private:
  friend struct ApplicationOptionLocalStore;
  friend struct MiscLocalStore;
  void startLoad();

  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  std::shared_ptr<platform::file::FileSystem> fs_;
  std::shared_ptr<platform::random::UniformRandomSource> random_;
  std::string startDate_;
  std::unique_ptr<LocalStoreFiles> files_;
  common::data::localStore::StoredDeviceData device_;
  lang::Option<remote::StoredAccount> account_;
  bool loaded_ = false;
  bool resumed_ = false;
};

}  // namespace vavuzav::context::localStore
