#pragma once
// The read view of an item, which the facade hands out for an item id.
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/item/ItemEffectKind.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::item {

class ItemPeek {
 public:
  virtual ~ItemPeek() = default;
  virtual master::generated::ItemId get_id() const = 0;
  virtual std::string get_name() const = 0;
  virtual std::string get_description() const = 0;
  virtual lang::Int get_rarity() const = 0;
  virtual std::string get_thumbnailId() const = 0;
  virtual std::string get_stringId() const = 0;
  virtual lang::Option<std::string> get_smallVectorIconId() const = 0;
  virtual bool get_sellable() const = 0;
  virtual lang::Int get_maxCount() const = 0;
  virtual ItemEffectKind get_effect() const = 0;
};

}  // namespace vavuzav::common::data::item
