#pragma once
// The field gimmicks an object group places: each object is one gimmick,
// its "name" the gimmick kind (a constructor name of YakumonoTmxSourceKind)
// and its "type" the object-type text. Nothing built yet reads where a
// gimmick stands, so the placements are carried empty.
#include <string_view>
#include <vector>

#include "lang/Option.hpp"

#include "vavuzav/common/data/battle/yakumono/YakumonoTmxSourceKind.hpp"

namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::common::data::battle::terrain {

class YakumonoParser final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.terrain.YakumonoParser";
  // In object order; lang::TextError for an object without a text kind
  // and type, or of a kind no gimmick has.
  static std::vector<yakumono::YakumonoTmxSourceKind> parseObjectGroup(const registry::ValueTree& layer);
  // The gimmick of one kind name and object-type text; None for an
  // unknown kind.
  static lang::Option<yakumono::YakumonoTmxSourceKind> make(std::string_view kind, std::string objectType);
};

}  // namespace vavuzav::common::data::battle::terrain
