#pragma once
// The root logic's current scene as the publisher channel and the idle
// watchdog see it: whether there is a state, the current scene's kind, the
// way back to the title scene. No logic scene opens an OK dialog yet: the
// dialogs the channel opens in the game are kept here, in order, until a
// scene takes them (tests and the developer read them, and may press OK).
#include <cstddef>
#include <string_view>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/channels/ChannelScenes.hpp"

namespace vavuzav::context {
class Logic;
}

namespace vavuzav::context::top {

class LogicChannelScenes final : public channels::ChannelLogicScenes {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.top.LogicChannelScenes";

  // The logic outlives this view (it owns it).
  explicit LogicChannelScenes(Logic& logic) : logic_(logic) {}

  bool hasState() const override;
  lang::Option<std::size_t> currentSceneKindIndex() const override;
  // Nothing without a current scene.
  void gotoTitleScene() override;
  void openDialog(const channels::ChannelOkDialog& dialog) override;

  const std::vector<channels::ChannelOkDialog>& openedDialogs() const noexcept { return dialogs_; }

 private:
  Logic& logic_;
  std::vector<channels::ChannelOkDialog> dialogs_;
};

}  // namespace vavuzav::context::top
