/*
 * Picks layers, object groups and their objects out of a decoded terrain tree. The lists returned
 * hold pointers into that tree, so it must outlive them and stay unchanged meanwhile. A missing
 * list counts as empty, while a list or zone name of the wrong shape goes to malformed, which
 * throws.
 */
#include "vavuzav/common/data/battle/terrain/TerrainParseTools.hpp"

#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/asset/master/KeyText.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::common::data::battle::terrain {

namespace {

using registry::NodeKind;
using registry::ValueTree;

// Null stands for both a missing member and one that is not text. Callers make sure first that the
// node is an object.
const std::string* textMember(const ValueTree& object, std::string_view name) {
  const ValueTree* v = object.member(name);
  return v != nullptr && v->kind() == NodeKind::Text ? &v->asText() : nullptr;
}

// A node that is not an object also gives an empty result. The argument what is a plural phrase
// that begins the error message, as in "terrain: the layers are not a list".
std::vector<const ValueTree*> listMember(const ValueTree& object, std::string_view name, std::string_view what) {
  std::vector<const ValueTree*> out;
  const ValueTree* list = object.kind() == NodeKind::Object ? object.member(name) : nullptr;
  if (list == nullptr) return out;
  if (list->kind() != NodeKind::Array) TerrainParseTools::malformed(std::string(what) + " are not a list");
  for (const ValueTree& v : list->asArray()) out.push_back(&v);
  return out;
}

}  // namespace

void TerrainParseTools::malformed(std::string_view what) { throw lang::TextError("terrain: " + std::string(what)); }

// Other shapes are answered with false, not an error, so this can be asked of any layer.
bool TerrainParseTools::isObjectGroup(const ValueTree& layer) {
  if (layer.kind() != NodeKind::Object) return false;
  const std::string* type = textMember(layer, "type");
  return type != nullptr && *type == "objectgroup";
}

// The name "0" gives zone 0. Since malformed never returns, name and number are set wherever they
// are dereferenced.
lang::Int TerrainParseTools::zoneNumber(const ValueTree& layer) {
  const std::string* name = layer.kind() == NodeKind::Object ? textMember(layer, "name") : nullptr;
  if (name == nullptr) malformed("an object group without a text name");
  const auto number = ::vavuzav::asset::master::parseIntKey(*name);
  if (!number) malformed("object group name is not a zone number: " + *name);
  return *number;
}

std::vector<const ValueTree*> TerrainParseTools::layers(const ValueTree& terrain) {
  return listMember(terrain, "layers", "the layers");
}

std::vector<const ValueTree*> TerrainParseTools::objects(const ValueTree& layer) {
  return listMember(layer, "objects", "the objects of an object group");
}

}  // namespace vavuzav::common::data::battle::terrain
