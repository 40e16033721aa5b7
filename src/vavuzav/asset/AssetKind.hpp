#pragma once
// The kinds of asset files: texture images, animation timelines, battle
// terrains, sprite-sheet atlases, sound effects, animation layouts, movies,
// background music, voices, bitmap fonts, battle replay logs, interface
// layouts, action programs and rich-text files. Not serialized; the path
// collection keeps its sets as separate fields. The order is fixed.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav::asset {

enum class AssetKind {
  Image,
  Timeline,
  Terrain,
  SpriteSheet,
  SoundEffect,
  AnimationLayout,
  Movie,
  Bgm,
  Voice,
  BitmapFont,
  BattleReplayLog,
  Ui,
  ActionDsl,
  Html,
};

}  // namespace vavuzav::asset

template <>
struct lang::EnumInfo<vavuzav::asset::AssetKind> {
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetKind";
  static constexpr std::array<std::string_view, 14> kConstructors = {
      "Image", "Timeline", "Terrain", "SpriteSheet", "SoundEffect", "AnimationLayout", "Movie",
      "Bgm",   "Voice",    "BitmapFont", "BattleReplayLog", "Ui", "ActionDsl", "Html"};
};
