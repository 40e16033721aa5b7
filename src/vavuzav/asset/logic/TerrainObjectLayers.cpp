#include "vavuzav/asset/logic/TerrainObjectLayers.hpp"

#include "lang/TextError.hpp"
#include "vavuzav/asset/master/KeyText.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::logic {

namespace {

using registry::NodeKind;
using registry::ValueTree;

const std::string* textMember(const ValueTree& object, std::string_view name) {
  const ValueTree* v = object.member(name);
  return v != nullptr && v->kind() == NodeKind::Text ? &v->asText() : nullptr;
}

[[noreturn]] void malformed(std::string_view what) { throw lang::TextError("terrain: " + std::string(what)); }

}  // namespace

bool TerrainObjectLayers::isObjectGroup(const ValueTree& layer) {
  if (layer.kind() != NodeKind::Object) return false;
  const std::string* type = textMember(layer, "type");
  return type != nullptr && *type == "objectgroup";
}

TerrainObjectGroup TerrainObjectLayers::parseObjectGroup(const ValueTree& layer) {
  const std::string* name = textMember(layer, "name");
  if (name == nullptr) malformed("an object group without a text name");
  const auto number = master::parseIntKey(*name);
  if (!number) malformed("object group name is not a zone number: " + *name);
  TerrainObjectGroup group;
  group.number = *number;
  const ValueTree* objects = layer.member("objects");
  if (objects == nullptr) return group;
  if (objects->kind() != NodeKind::Array) malformed("the objects of group " + *name + " are not a list");
  for (const ValueTree& object : objects->asArray()) {
    const std::string* kind = object.kind() == NodeKind::Object ? textMember(object, "name") : nullptr;
    const std::string* type = object.kind() == NodeKind::Object ? textMember(object, "type") : nullptr;
    if (kind == nullptr || type == nullptr) malformed("an object of group " + *name + " without a kind or type");
    group.gimmicks.push_back({*kind, *type});
  }
  return group;
}

std::vector<TerrainObjectGroup> TerrainObjectLayers::objectGroups(const ValueTree& terrain) {
  std::vector<TerrainObjectGroup> groups;
  const ValueTree* layers = terrain.kind() == NodeKind::Object ? terrain.member("layers") : nullptr;
  if (layers == nullptr) return groups;
  if (layers->kind() != NodeKind::Array) malformed("the layers are not a list");
  for (const ValueTree& layer : layers->asArray()) {
    if (isObjectGroup(layer)) groups.push_back(parseObjectGroup(layer));
  }
  return groups;
}

}  // namespace vavuzav::asset::logic
