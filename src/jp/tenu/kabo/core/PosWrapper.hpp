#pragma once
// One booking of a child: the booked holder, where it was booked, and the
// booking that follows it in its parent's list of bookings.
#include <memory>
#include <utility>

#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core {

class GearHolder;

struct PosWrapper {
  std::shared_ptr<GearHolder> value;
  lang::SourcePos pos;
  std::unique_ptr<PosWrapper> next;

  // Frees a list of bookings one by one, however long it is.
  static void release(std::unique_ptr<PosWrapper>& first) noexcept {
    while (first) first = std::move(first->next);
  }
};

}  // namespace jp::tenu::kabo::core
