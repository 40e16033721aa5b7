#pragma once
// The title scene as the login channel reaches it, while the title scene
// itself is not built: what it is asked to show (instant messages with
// their position, OK dialogs) is kept in order, so that whoever drives the
// login (tests, the developer) sees it and may press a dialog's OK.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/channels/ChannelScenes.hpp"

namespace vavuzav::context::standin {

class TitleSceneStandIn final : public channels::ChannelTitleScene {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.TitleSceneStandIn";

  struct InstantMessage {
    std::string text;
    channels::InstantMessagePosition position;
  };

  void showInstantMessage(const std::string& text, channels::InstantMessagePosition position) override {
    messages_.push_back({text, position});
  }
  void openDialog(const channels::ChannelOkDialog& dialog) override { dialogs_.push_back(dialog); }

  const std::vector<InstantMessage>& messages() const noexcept { return messages_; }
  const std::vector<channels::ChannelOkDialog>& dialogs() const noexcept { return dialogs_; }

 private:
  std::vector<InstantMessage> messages_;
  std::vector<channels::ChannelOkDialog> dialogs_;
};

}  // namespace vavuzav::context::standin
