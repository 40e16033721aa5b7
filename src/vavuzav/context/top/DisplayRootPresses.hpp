#pragma once
// The presses the idle watchdog counts: the display root's press events
// (NodeEvent::kMouseDown), with their local position. A client without a
// display root hears none.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/display/DisplayNode.hpp"
#include "vavuzav/channels/ChannelScenes.hpp"

namespace vavuzav::context::top {

class DisplayRootPresses final : public channels::ChannelPressSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.top.DisplayRootPresses";

  // `root` may be null; it outlives the listeners added to it.
  explicit DisplayRootPresses(std::shared_ptr<platform::display::DisplayNode> root) : root_(std::move(root)) {}

  std::uint64_t addPressListener(Listener listener) override;
  void removePressListener(std::uint64_t id) override;

 private:
  std::shared_ptr<platform::display::DisplayNode> root_;
  // Ids handed out without a root, so that each is still one of its own.
  std::uint64_t nextDetached_ = 1;
};

}  // namespace vavuzav::context::top
