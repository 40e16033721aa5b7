#pragma once
// The read view of an ability soul: its image, its rarity, the elements of
// the characters it fits and its ability's text.
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::common::data::item {

class GeneralAbilitySoulPeek {
 public:
  virtual ~GeneralAbilitySoulPeek() = default;
  virtual std::string get_thumbnailId() const = 0;
  virtual lang::Int get_rarity() const = 0;
  virtual std::vector<general::ElementKind> elements() const = 0;
  virtual std::string get_description() const = 0;
};

}  // namespace vavuzav::common::data::item
