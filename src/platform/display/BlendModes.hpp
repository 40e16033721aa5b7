#pragma once
// The display framework's blend modes: the names of its own modes, and its
// table of named modes that code registers with a source and a destination
// factor (each channel of a drawn pixel becomes source × source factor +
// destination × destination factor). Registering a name again replaces its
// factors. The table lives as long as the process; the frame thread alone
// uses it.
#include <string>
#include <string_view>

namespace platform::display {

enum class BlendFactor {
  Zero,
  One,
  SourceColor,
  OneMinusSourceColor,
  SourceAlpha,
  OneMinusSourceAlpha,
  DestinationColor,
  OneMinusDestinationColor,
  DestinationAlpha,
  OneMinusDestinationAlpha,
};

struct BlendModeEntry {
  std::string name;
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

  bool operator==(const BlendModeEntry&) const = default;
};

class BlendModes {
 public:
  // The framework's own modes: automatic (the display parent's mode
  // applies), additive, multiplying and screen.
  static constexpr std::string_view AUTO = "auto";
  static constexpr std::string_view ADD = "add";
  static constexpr std::string_view MULTIPLY = "multiply";
  static constexpr std::string_view SCREEN = "screen";

  // Records the mode under its name and gives the recorded entry.
  static const BlendModeEntry& register_(std::string_view name, BlendFactor source, BlendFactor destination);
  // The registered mode of that name, or nullptr.
  static const BlendModeEntry* find(std::string_view name);
};

}  // namespace platform::display
