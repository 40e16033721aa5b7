/*
 * A read-only interface to one town content, which lets a reader depend on these getters instead
 * of on the table row and the override state behind TownContentLogic.
 */
#pragma once
// What the home screen and the asset layer read of a town content.
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/town/TownContentKind.hpp"
#include "vavuzav/common/data/town/TownContentParticle.hpp"

namespace vavuzav::common::data::town {

class TownContentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.town.TownContentPeek";
  virtual ~TownContentPeek() = default;

  virtual std::string get_stringId() const = 0;
  // None for a content without a particle effect. TownContentLogic answers with its overrides
  // applied, so two reads can differ if overwriteValues or resetOverwrittenValues ran between
  // them.
  virtual lang::Option<TownContentParticle> get_particle() const = 0;
  virtual lang::Option<std::string> get_maskImage() const = 0;
  virtual TownContentKind get_kind() const = 0;
  virtual std::string get_bgm() const = 0;
  virtual std::string get_backgroundImage() const = 0;
  virtual std::string get_backgroundBluredImage() const = 0;
};

}  // namespace vavuzav::common::data::town
