#pragma once
// The activity section: it follows the application's activate and
// deactivate events. Each event swaps the two marker files "active" and
// "deactive" in the storage directory (each holds the two bytes "{}"), so
// that exactly one says where the client was last sent; an activation marks
// the logic's server time as being verified and, unless deactivation
// handling is switched off (`disableApplicationDeactivate`, read at each
// event), corrects the clock, asks for a new verification and tells the
// logic; a deactivation tells the logic likewise. Nothing reads the
// markers, so a marker that cannot be written or deleted is logged as a
// warning and the event goes on: the clock and the logic must still hear
// of it. Disposal leaves neither marker.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Option.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/clock/ClockForActivity.hpp"

namespace vavuzav::context::activity {

class Activity final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.activity.Activity";
  static constexpr std::string_view kActiveMarker = "active";
  static constexpr std::string_view kDeactiveMarker = "deactive";
  static constexpr std::string_view kMarkerContent = "{}";

  // The markers live in `fs`; `events` raise activation and deactivation
  // (none: the section hears nothing).
  Activity(std::shared_ptr<platform::file::FileSystem> fs, platform::runtime::ApplicationEvents* events);

  bool enabled() const { return !devConfig->disableApplicationDeactivate; }
  void application_activate();
  void application_deactivate();
  std::string toString() const override { return "[Activity]"; }

 private:
  void run();
  void dispose();
  // A file error of either is logged, not raised.
  void deleteMarker(const platform::file::File& file);
  void writeMarker(const platform::file::File& file);

  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  jp::tenu::kabo::core::Absorb<clock::ClockForActivity> clock{gear};
  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  std::shared_ptr<platform::file::FileSystem> fs_;
  platform::runtime::ApplicationEvents* events_;
  lang::Option<jp::tenu::util::Note> note_;
  platform::file::File activeMarkerFile_;
  platform::file::File deactiveMarkerFile_;
  std::uint64_t activateListener_ = 0;
  std::uint64_t deactivateListener_ = 0;
};

}  // namespace vavuzav::context::activity
