#pragma once
// A stand-in for the battle setup's terrain parser, reading only what the
// battle definition hands on of a decoded terrain map (a TMX map as JSON):
//
//   { "layers": [ { "type": "objectgroup", "name": "0",
//                   "objects": [ { "name": "Bumper", "type": "big_always" }, ... ] },
//                 { "type": "tilelayer", ... } ] }
//
// A layer is an object group when its "type" is "objectgroup"; its "name"
// is the zone number in decimal. A terrain is outside input: a layer of
// another shape is a lang::TextError naming it, never a crash.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::common::data::battle::terrain {

class TerrainParseTools final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.terrain.TerrainParseTools";
  static bool isObjectGroup(const registry::ValueTree& layer);
  // The zone number an object group's name gives (lang::TextError for a
  // name that is not a decimal integer).
  static lang::Int zoneNumber(const registry::ValueTree& layer);
  // The map's layers in order: none without a layer list, lang::TextError
  // for a layer list that is not a list.
  static std::vector<const registry::ValueTree*> layers(const registry::ValueTree& terrain);
  // The objects of an object group in order: none without an object list.
  static std::vector<const registry::ValueTree*> objects(const registry::ValueTree& layer);
  [[noreturn]] static void malformed(std::string_view what);
};

}  // namespace vavuzav::common::data::battle::terrain
