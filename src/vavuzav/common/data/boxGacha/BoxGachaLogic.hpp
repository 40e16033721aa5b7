#pragma once
// One box gacha: what a draw costs, its period and screen assets, and its
// boxes by id ascending, each in its starting server state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/boxGacha/BoxData.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaPeek.hpp"
#include "vavuzav/common/data/general/TradeCostKind.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::boxGacha {

class BoxLogic;

class BoxGachaLogic final : public BoxGachaPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxGachaLogic";

  // A repeated box id replaces the earlier box and keeps its place, before
  // the ids are sorted.
  BoxGachaLogic(lang::Int id, general::TradeCostKind costKind, lang::Int costNumber, time::AppTime startTime,
                time::AppTime endTime, const std::vector<BoxData>& boxes, std::string backgroundAnimation,
                lang::Option<std::string> changeBgm);
  // The boxes point back at their box gacha.
  BoxGachaLogic(const BoxGachaLogic&) = delete;
  BoxGachaLogic& operator=(const BoxGachaLogic&) = delete;

  // 8601 for an id that is no box of this box gacha.
  const std::shared_ptr<BoxLogic>& getBox(lang::Int boxId) const { return boxes.get(boxId); }
  std::vector<std::shared_ptr<BoxLogic>> getBoxesAll() const override { return boxes.toArray(); }
  std::vector<lang::Int> getBoxIdsAll() const { return boxes.keys(); }
  std::vector<std::shared_ptr<BoxLogic>> getBoxesWithinPeriod(time::AppTime now) const override;
  // The lowest-id box that requires boxId.
  lang::Option<std::shared_ptr<BoxLogic>> getNextBoxOf(lang::Int boxId) const;

  const lang::Int id;
  const general::TradeCostKind costKind;
  const lang::Int costNumber;
  const time::AppTime startTime;
  const time::AppTime endTime;
  const std::string backgroundAnimation;
  const lang::Option<std::string> changeBgm;
  common::ds::OrderedMap<lang::Int, std::shared_ptr<BoxLogic>> boxes;
};

}  // namespace vavuzav::common::data::boxGacha
