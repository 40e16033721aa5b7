/*
 * Turns the objects of a layer into gimmick values by looking up each object's kind name among the
 * constructors of YakumonoTmxSourceKind. TerrainParseTools supplies the objects and raises the
 * errors; make does the lookup and can also be called alone.
 */
#include "vavuzav/common/data/battle/terrain/YakumonoParser.hpp"

#include <cstddef>
#include <string>
#include <utility>

#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/terrain/TerrainParseTools.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::common::data::battle::terrain {

namespace {

using yakumono::YakumonoTmxSourceKind;
using registry::NodeKind;
using registry::ValueTree;

template <std::size_t I>
YakumonoTmxSourceKind withType(std::string objectType) {
  typename YakumonoTmxSourceKind::Variant::template Alternative<I> gimmick{};
  gimmick.p0 = std::move(objectType);
  return YakumonoTmxSourceKind(std::move(gimmick));
}

template <std::size_t... I>
lang::Option<YakumonoTmxSourceKind> byName(std::string_view kind, std::string& objectType,
                                           std::index_sequence<I...>) {
  lang::Option<YakumonoTmxSourceKind> out;
  ((out.isNone() && YakumonoTmxSourceKind::kConstructors[I] == kind ? (out = lang::Some(withType<I>(objectType)), 0)
                                                                   : 0),
   ...);
  return out;
}

const std::string* yakumonoTextMember(const ValueTree& object, std::string_view name) {
  const ValueTree* v = object.kind() == NodeKind::Object ? object.member(name) : nullptr;
  return v != nullptr && v->kind() == NodeKind::Text ? &v->asText() : nullptr;
}

}  // namespace

// The range of indices comes from the size of kConstructors, so a new constructor is covered
// without a change here.
lang::Option<YakumonoTmxSourceKind> YakumonoParser::make(std::string_view kind, std::string objectType) {
  return byName(kind, objectType, std::make_index_sequence<YakumonoTmxSourceKind::kConstructors.size()>());
}

std::vector<YakumonoTmxSourceKind> YakumonoParser::parseObjectGroup(const ValueTree& layer) {
  std::vector<YakumonoTmxSourceKind> gimmicks;
  for (const ValueTree* object : TerrainParseTools::objects(layer)) {
    const std::string* kind = yakumonoTextMember(*object, "name");
    const std::string* type = yakumonoTextMember(*object, "type");
    // One bad object fails the whole layer: the exception discards the gimmicks gathered so far.
    // An entry that is not an object ends here too, since both its texts are null.
    if (kind == nullptr || type == nullptr) TerrainParseTools::malformed("a gimmick without a kind or type");
    auto gimmick = make(*kind, *type);
    if (gimmick.isNone()) TerrainParseTools::malformed("no gimmick is of the kind " + *kind);
    gimmicks.push_back(gimmick.get());
  }
  return gimmicks;
}

}  // namespace vavuzav::common::data::battle::terrain
