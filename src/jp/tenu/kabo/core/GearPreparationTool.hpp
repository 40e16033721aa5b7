#pragma once
// What a holder's preparation handlers receive: registering services for the
// descendants (and the holder itself) and booking children, both allowed only
// while the gear prepares. The tool lives for the preparation alone; after it
// every call is a plain text error.
//
//   gear.addPreparationHandler([this](GearPreparationTool& tool) {
//     tool.diffuse<ClockForShop>(clock_);            // under an interface
//     shop_ = tool.bookChild(std::make_shared<ShopSection>());
//   });
#include <memory>
#include <utility>

#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "jp/tenu/kabo/core/Gear.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core {

class GearPreparationTool {
 public:
  explicit GearPreparationTool(Gear& gear) noexcept : gear_(&gear) {}
  GearPreparationTool(const GearPreparationTool&) = delete;
  GearPreparationTool& operator=(const GearPreparationTool&) = delete;

  // Registers under T (the instance's own type when T is void): the
  // instance must be present and of the type. TenuError 2005 outside
  // Preparation, 4000 when this gear holds T already.
  template <class T = void, class U>
  void diffuse(const std::shared_ptr<U>& instance) {
    requireGear().diffuserAdd<T>(instance, false);
  }
  template <class T = void, class U>
  void diffuseWithKey(const std::shared_ptr<U>& instance, const EnumKey& key) {
    requireGear().diffuserAddWithKey<T>(instance, key, false);
  }
  // Books a child, added when the gear reaches Fulfill; gives the holder
  // back. TenuError 2006 outside Preparation.
  template <class H>
  std::shared_ptr<H> bookChild(std::shared_ptr<H> holder, lang::SourcePos pos = lang::SourcePos::here()) {
    requireGear().bookChildHolder(holder, std::move(pos));
    return holder;
  }

  void dispose() noexcept { gear_ = nullptr; }

 private:
  Gear& requireGear() const;
  Gear* gear_;
};

}  // namespace jp::tenu::kabo::core
