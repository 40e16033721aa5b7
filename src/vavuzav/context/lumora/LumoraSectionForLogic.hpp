/*
 * Lets the logic report loading, option changes and activation without knowing which section is
 * behind it: DummyLumoraSection ignores them all, RealLumoraSection acts on all but
 * deleteAppViewerId.
 */
#pragma once
// The logic side's view of the push section.
#include <string_view>

namespace vavuzav::context::lumora {

class LumoraSectionForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.lumora.LumoraSectionForLogic";
  virtual ~LumoraSectionForLogic() = default;
  virtual void notifyGlobalLoaded() = 0;
  virtual void notifyNotificationApplicationOptionChanged() = 0;
  virtual void notifyActivated() = 0;
  virtual void notifyUnActivated() = 0;
  virtual void deleteAppViewerId() = 0;
};

}  // namespace vavuzav::context::lumora
