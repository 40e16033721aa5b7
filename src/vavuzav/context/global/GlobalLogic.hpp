#pragma once
// The facade through which sections, scenes and game rules read the state
// of the game logic: the application time, the stored records, the screen
// rectangles, the toast queue and the status tests. It keeps no state of
// its own beyond what it is built over: the root logic's status (never
// replaced; a snapshot overwrites it in place).
//
// What is here is what the status and the configuration answer; the
// getters over master data and the player, payment and quest logics grow
// with those subsystems.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKind.hpp"
#include "vavuzav/context/global/MiscDataLogic.hpp"
#include "vavuzav/context/global/MissionToastSource.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"

namespace vavuzav::context::reproduce {
struct LogicStatus;
}
namespace vavuzav::common::data::localStore {
struct StoredApplicationOptionData;
}
namespace vavuzav::ui::component::toast {
struct ToastKind;
}

namespace vavuzav::context::global {

class GlobalLogic final : public jp::tenu::kabo::core::GearHolderImpl, public common::time::AppTimeProvider {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogic";
  // The design screen the rectangles are measured on.
  static constexpr double kDesignWidth = 1080;
  static constexpr double kDesignHeight = 1920;

  explicit GlobalLogic(std::shared_ptr<reproduce::LogicStatus> logicStatus);

  // --- Time: the logic's running time (server time plus elapsed time).
  // ClientError 2025 "无法获取应用内时刻表" while there is none.
  common::time::AppTime getTime() override;
  lang::Option<common::time::AppTime> getOptionTime() override;
  // NaN while there is no running time.
  double getElapsedTime() override;

  // --- Status tests.
  bool isApplicationActive() const;
  // Whether server data has been loaded.
  bool hasLoaded() const;
  // The tutorial's progress lives in the server data, which is not
  // described yet: no tutorial runs.
  bool isDuringTutorial() const { return false; }
  bool isBeforeTutorialDownload() const { return !hasLoaded(); }
  bool needsDownloadAsset() const;

  // --- Stored records: a new logic over the record on each call.
  // ClientError 6501 "非重要繁杂信息尚未加载。" before the record is loaded.
  MiscDataLogic getMiscData();
  // ClientError 6503 "应用设定尚未加载。" before the record is loaded.
  common::data::localStore::StoredApplicationOptionData& getApplicationOption();

  // --- Screen, over the margins in the status: the whole screen and the
  // part not covered by the device's insets.
  common::geom::Rectangle getMaxRect() const;
  common::geom::Rectangle getSafeArea() const;

  // --- Toasts.
  void queueToast(const ui::component::toast::ToastKind& toast);
  void pauseToast();
  void unpauseToast();
  void clearToast();
  // The toasts of a response's mission rewards, in the order of their sort
  // key (daily, event, regular, collect-item event, title; each by reward
  // id); ten title rewards or more give one gathered toast, queued last.
  void applyMissionToToast(std::vector<common::data::mission::id::MissionRewardIdKind> ids,
                           MissionToastSource& source);

  // A UI string of the master UI-string table; the table is not read yet,
  // so the key stands for its text.
  std::string uiString(std::string_view key) const { return std::string(key); }
  // The server-zone time text: "2021-01-01 05:00:00".
  static std::string serverZoneText(common::time::AppTime t);

  reproduce::LogicStatus& getLogicStatus() { return *logicStatus_; }
  std::string toString() const override { return "[GlobalLogic]"; }

 private:
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<localStore::LocalStoreForLogic> localStore{gear};
  std::shared_ptr<reproduce::LogicStatus> logicStatus_;
};

}  // namespace vavuzav::context::global
