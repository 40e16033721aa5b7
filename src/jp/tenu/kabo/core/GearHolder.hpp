#pragma once
// Every section, logic and view object: the owner of exactly one gear, its
// node in the component tree. Holders are always made with std::make_shared
// (the tree owns its children through shared pointers). Most derive from
// GearHolderImpl; one that derives from another base implements
// gearOutside() over a Gear member of its own, made with *this.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/AutoAbsorb.hpp"

namespace jp::tenu::kabo::core {

class GearOutside;

class GearHolder : public AutoAbsorb, public std::enable_shared_from_this<GearHolder> {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.GearHolder";

  GearHolder(const GearHolder&) = delete;
  GearHolder& operator=(const GearHolder&) = delete;

  virtual GearOutside& gearOutside() = 0;
  // The holder in messages; holders override it with something telling.
  virtual std::string toString() const;

 protected:
  GearHolder() = default;
};

}  // namespace jp::tenu::kabo::core
