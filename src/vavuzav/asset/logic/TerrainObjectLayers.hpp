#pragma once
// What the terrain walk of the leading loading needs of a decoded terrain
// map (a TMX map as JSON), read through the battle setup's terrain parser
// (vavuzav::common::data::battle::terrain):
//
//   { "layers": [ { "type": "objectgroup", "name": "0",
//                   "objects": [ { "name": "SkillInvoker", "type": "si01_always" }, ... ] },
//                 { "type": "tilelayer", ... } ] }
//
// A layer is an object group when its "type" is "objectgroup"; its "name"
// is the zone number in decimal. Each object is one gimmick: "name" is its
// gimmick kind (the constructor name of the battle's gimmick kinds) and
// "type" its object-type text. A terrain is outside input: a layer list, an
// object group or an object of another shape is a lang::TextError naming
// the layer, never a crash.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::asset::logic {

struct TerrainGimmick {
  std::string kind;
  std::string objectType;
};

struct TerrainObjectGroup {
  lang::Int number = 0;
  std::vector<TerrainGimmick> gimmicks;
};

class TerrainObjectLayers final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.TerrainObjectLayers";
  static bool isObjectGroup(const registry::ValueTree& layer);
  static TerrainObjectGroup parseObjectGroup(const registry::ValueTree& layer);
  // The object groups of the map's "layers", in order (none without layers).
  static std::vector<TerrainObjectGroup> objectGroups(const registry::ValueTree& terrain);
};

}  // namespace vavuzav::asset::logic
