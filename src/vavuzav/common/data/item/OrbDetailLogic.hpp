/*
 * Answers the orb's images and flavour text out of its own orb row.
 */
#pragma once
// What the orb detail screen shows of an orb.
#include <string>
#include <string_view>
#include <utility>

#include "vavuzav/common/data/item/OrbDetailPeek.hpp"
#include "vavuzav/common/data/item/OrbValues.hpp"

namespace vavuzav::common::data::item {

class OrbDetailLogic final : public OrbDetailPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.OrbDetailLogic";

  OrbDetailLogic(std::string stringId, OrbValues orb) : stringId(std::move(stringId)), orb(std::move(orb)) {}

  // The reference points into orb, so it must not outlive this object.
  const std::string& thumbnail() const override { return orb.orb_thumbnail_image; }
  const std::string& fullSize() const override { return orb.orb_full_size_image; }
  // Built at each call, hence returned by value: an image "a/b" gives "a/b_small".
  std::string fullSizeSmall() const override { return orb.orb_full_size_image + "_small"; }
  const std::string& flavorText() const override { return orb.orb_flavor_text; }

  std::string stringId;
  OrbValues orb;
};

}  // namespace vavuzav::common::data::item
