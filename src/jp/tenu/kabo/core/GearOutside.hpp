#pragma once
// The face of a gear that code other than its holder uses. Gear is its only
// implementation; include "jp/tenu/kabo/core/Gear.hpp" to use it.
#include <functional>
#include <memory>

#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core {

class Diffuser;
class Gear;

class GearOutside {
 public:
  virtual ~GearOutside() = default;

  // Registers a task run once at disposal, before the earlier ones.
  // TenuError 1000 once disposal has begun.
  virtual handler::CancelKeyPtr disposeTask(std::function<void()> task,
                                            lang::SourcePos pos = lang::SourcePos::here()) = 0;
  // Disposes a root gear and its tree.
  virtual void disposeTop() = 0;
  virtual Gear& getImplement() = 0;
  // Initialises the gear as the root of a tree; lookups that find nothing in
  // the tree continue in `outer` when one is given (the tree keeps it alive).
  virtual void initializeTop(std::shared_ptr<Diffuser> outer = nullptr) = 0;
  virtual bool isDisposed() const = 0;

  // Register into this gear's registry while it is still in Create, that is
  // after it is booked and before it is added (TenuError 2004 otherwise).
  // The entry is found by this gear and its descendants only.
  template <class T = void, class U>
  void otherDiffuse(const std::shared_ptr<U>& instance);
  template <class T = void, class U>
  void otherDiffuseWithKey(const std::shared_ptr<U>& instance, const EnumKey& key);

 protected:
  GearOutside() = default;
  GearOutside(const GearOutside&) = default;
  GearOutside& operator=(const GearOutside&) = default;
};

}  // namespace jp::tenu::kabo::core
