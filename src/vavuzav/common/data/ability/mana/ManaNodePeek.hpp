#pragma once
// The mana board screen's view of one node of an owned character: its
// images, its cost, its texts for its state, whether it is learned, and its
// effect.
#include <memory>
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodePedestalKind.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"

namespace vavuzav::common::data::ability::mana {

class ManaNodeContentLogic;

class ManaNodePeek {
 public:
  virtual ~ManaNodePeek() = default;
  virtual lang::Option<std::string> get_statueImagePath() const = 0;
  virtual lang::Option<std::string> get_roadImagePath() const = 0;
  virtual lang::Int get_requiredMana() const = 0;
  virtual ManaNodePedestalKind get_pedestalKind() const = 0;
  virtual std::string get_name() const = 0;
  virtual bool get_hasLearned() const = 0;
  virtual std::string get_description() const = 0;
  virtual lang::Option<std::string> get_color() const = 0;
  virtual std::shared_ptr<const ManaNodeContentLogic> get_ability() const = 0;
  // Item id to count, in the board's order.
  virtual common::ds::OrderedMap<lang::Int, lang::Int> getRequiredItems() const = 0;
};

}  // namespace vavuzav::common::data::ability::mana
