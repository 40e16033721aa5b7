/*
 * Builds the boxes of one box gacha from their table data and answers searches over them. The
 * constructor fills the map and then sorts it by id, and getNextBoxOf relies on that order to find
 * the lowest id first.
 */
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"

#include <utility>

#include "vavuzav/common/data/boxGacha/BoxLogic.hpp"

namespace vavuzav::common::data::boxGacha {

BoxGachaLogic::BoxGachaLogic(lang::Int boxGachaId, general::TradeCostKind kind, lang::Int number,
                             time::AppTime start, time::AppTime end, const std::vector<BoxData>& boxList,
                             std::string background, lang::Option<std::string> bgm)
    : id(boxGachaId),
      costKind(std::move(kind)),
      costNumber(number),
      startTime(start),
      endTime(end),
      backgroundAnimation(std::move(background)),
      changeBgm(std::move(bgm)) {
  // The boxes receive *this before construction has ended; that works because the BoxLogic
  // constructor stores the reference without reading through it.
  for (const auto& box : boxList) boxes.set(box.id, std::make_shared<BoxLogic>(*this, box));
  // Compares instead of subtracting, since a - b can overflow for ids of opposite sign.
  boxes.sort([](lang::Int a, lang::Int b) { return a < b ? -1 : (a > b ? 1 : 0); });
}

std::vector<std::shared_ptr<BoxLogic>> BoxGachaLogic::getBoxesWithinPeriod(time::AppTime now) const {
  std::vector<std::shared_ptr<BoxLogic>> out;
  for (auto& box : getBoxesAll()) {
    // getBoxesAll returns its own array, so moving a pointer out of it leaves the one in the map
    // untouched.
    if (box->isWithinPeriod(now)) out.push_back(std::move(box));
  }
  return out;
}

lang::Option<std::shared_ptr<BoxLogic>> BoxGachaLogic::getNextBoxOf(lang::Int boxId) const {
  for (auto& box : getBoxesAll()) {
    if (box->get_requiredBoxId() == lang::Some(boxId)) return lang::Some(std::move(box));
  }
  return lang::None;
}

}  // namespace vavuzav::common::data::boxGacha
