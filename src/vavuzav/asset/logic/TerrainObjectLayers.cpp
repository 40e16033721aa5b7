/*
 * Flattens a terrain's object-group layers into zone numbers with the kind and type texts of their
 * objects, passing over other layers. Groups sharing a number are all kept, in layer order, so the
 * caller decides which one counts.
 */
#include "vavuzav/asset/logic/TerrainObjectLayers.hpp"

#include <string>

#include "vavuzav/common/data/battle/terrain/TerrainParseTools.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::logic {

namespace {

using common::data::battle::terrain::TerrainParseTools;
using registry::NodeKind;
using registry::ValueTree;

// Gives null alike for a non-object, an absent member and a member that is not text, so callers
// need one test. The pointer refers into the tree and lasts only as long as it.
const std::string* textMember(const ValueTree& object, std::string_view name) {
  const ValueTree* v = object.kind() == NodeKind::Object ? object.member(name) : nullptr;
  return v != nullptr && v->kind() == NodeKind::Text ? &v->asText() : nullptr;
}

}  // namespace

bool TerrainObjectLayers::isObjectGroup(const ValueTree& layer) { return TerrainParseTools::isObjectGroup(layer); }

TerrainObjectGroup TerrainObjectLayers::parseObjectGroup(const ValueTree& layer) {
  TerrainObjectGroup group;
  group.number = TerrainParseTools::zoneNumber(layer);
  for (const ValueTree* object : TerrainParseTools::objects(layer)) {
    const std::string* kind = textMember(*object, "name");
    const std::string* type = textMember(*object, "type");
    // The dereferences below rely on malformed not returning. Empty text passes, since only
    // absence or a wrong node kind gives null.
    if (kind == nullptr || type == nullptr) {
      TerrainParseTools::malformed("an object of group " + std::to_string(group.number) + " without a kind or type");
    }
    group.gimmicks.push_back({*kind, *type});
  }
  return group;
}

std::vector<TerrainObjectGroup> TerrainObjectLayers::objectGroups(const ValueTree& terrain) {
  std::vector<TerrainObjectGroup> groups;
  for (const ValueTree* layer : TerrainParseTools::layers(terrain)) {
    if (isObjectGroup(*layer)) groups.push_back(parseObjectGroup(*layer));
  }
  return groups;
}

}  // namespace vavuzav::asset::logic
