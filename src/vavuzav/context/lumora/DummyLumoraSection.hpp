#pragma once
// The push section of a build without push (no `lumoraMode`): every
// operation does nothing.
#include <string>
#include <string_view>

#include "vavuzav/context/lumora/LumoraSection.hpp"

namespace vavuzav::context::lumora {

class DummyLumoraSection final : public LumoraSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.lumora.DummyLumoraSection";
  void notifyGlobalLoaded() override {}
  void notifyNotificationApplicationOptionChanged() override {}
  void notifyActivated() override {}
  void notifyUnActivated() override {}
  void deleteAppViewerId() override {}
  void cancelLocalNotification(const std::string&) override {}
  void cancelAllLocalNotification() override {}
  void asyncUpdate() override {}
};

}  // namespace vavuzav::context::lumora
