#pragma once
// One step of an asset group's contents as the generated row tables give it
// (data/asset_groups/, tools/constgen): a literal list of paths for one set
// of the builder, a sound booking, or the index of a step that reads the
// game state and so is code.
#include <cstdint>
#include <string_view>

namespace vavuzav::asset::builder {

enum class StepSet : std::uint8_t {
  Ui,
  SpriteSheet,
  AnimationLayout,
  Image,
  SoundEffect,
  Bgm,
  Movie,
  Timeline,
  Html,
  Css,
  GachaConfig,
  Terrain,
  BitmapFont,
  // number: the loading number booked.
  Booking,
  // number: the code step's index.
  Code,
  // number: the code that makes the whole builder.
  Returns,
  Empty,
};

struct GroupContentStep {
  StepSet set;
  // The step's paths: [first, first + count) of the table's paths.
  std::uint16_t first;
  std::uint16_t count;
  std::int16_t number;
  // 0: always; otherwise 1 + the condition that must hold.
  std::uint8_t condition;
};

// A row or collection: its steps [firstStep, firstStep + stepCount).
struct GroupContentRow {
  std::string_view name;
  std::uint16_t firstStep;
  std::uint16_t stepCount;
};

}  // namespace vavuzav::asset::builder
