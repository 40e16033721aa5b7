#pragma once
// What the channels and the idle watchdog reach of the scenes, as narrow
// interfaces the shell implements: the title scene (instant messages and
// dialogs during the login) and the current logic scene (its kind, the way
// back to the title scene, dialogs in the game) and the presses on the
// display root. So the channel library names no scene of its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::channels {

enum class InstantMessagePosition { Center };

enum class DialogTextAlign { Head, Center };

// An OK dialog holding one custom text block.
struct ChannelOkDialog {
  std::string title;
  std::string text;
  // The text colour's name in the dialog vocabulary.
  std::string textColor = "Normal";
  lang::Int textSize = 0;
  std::vector<DialogTextAlign> alignments;
  std::function<void()> onOk;
};

class ChannelTitleScene {
 public:
  virtual ~ChannelTitleScene() = default;
  virtual void showInstantMessage(const std::string& text, InstantMessagePosition position) = 0;
  virtual void openDialog(const ChannelOkDialog& dialog) = 0;
};

class ChannelLogicScenes {
 public:
  virtual ~ChannelLogicScenes() = default;
  // Whether the root logic has a state at all.
  virtual bool hasState() const = 0;
  // The current logic scene's kind as its constructor index in the scene
  // vocabulary (CompanyLogo 0, Title 1, the game scenes after them); none
  // without a current scene.
  virtual lang::Option<std::size_t> currentSceneKindIndex() const = 0;
  virtual void gotoTitleScene() = 0;
  virtual void openDialog(const ChannelOkDialog& dialog) = 0;
};

// Presses on the display root's stage, in the pressed object's local
// coordinates.
class ChannelPressSource {
 public:
  using Listener = std::function<void(double localX, double localY)>;
  virtual ~ChannelPressSource() = default;
  virtual std::uint64_t addPressListener(Listener listener) = 0;
  virtual void removePressListener(std::uint64_t id) = 0;
};

}  // namespace vavuzav::channels
