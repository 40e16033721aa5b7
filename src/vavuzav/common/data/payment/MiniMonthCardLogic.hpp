#pragma once
// The mini month card's fixed display: whether it runs comes from the
// player's monthly charge bonus record.
#include <string_view>

namespace vavuzav::common::data::payment {

class MiniMonthCardPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.payment.MiniMonthCardPeek";
  virtual ~MiniMonthCardPeek() = default;
  virtual std::string_view get_thumbnail_id() const = 0;
};

class MiniMonthCardLogic final : public MiniMonthCardPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.payment.MiniMonthCardLogic";
  std::string_view get_thumbnail_id() const override { return "scene/general/sprite_sheet/stone"; }
  std::string_view get_name() const { return "xxxxx"; }
};

}  // namespace vavuzav::common::data::payment
