#pragma once
// Switching a member's readiness turns one state into the other.
#include <string_view>

#include "vavuzav/common/data/cooperation/ReadyState.hpp"

namespace vavuzav::common::data::cooperation {

struct ReadyStateTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.cooperation.ReadyStateTools";

  static constexpr ReadyState reversed(ReadyState state) noexcept {
    return state == ReadyState::Ready ? ReadyState::Preparation : ReadyState::Ready;
  }
};

}  // namespace vavuzav::common::data::cooperation
