#pragma once
// The application settings section as the root logic sees it: the player's
// viewer id as the contact number among the application's settings.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"

namespace vavuzav::context::preference {

class SettingsAndPreferencesForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.preference.SettingsAndPreferencesForLogic";
  virtual ~SettingsAndPreferencesForLogic() = default;
  virtual void setViewerIdForContactNumber(const lang::Option<common::data::player::ViewerId>& viewerId) = 0;
};

}  // namespace vavuzav::context::preference
