#pragma once
// The town content for a time: the first event content of the table whose
// period holds the time, else the first normal content (7233 without one).
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/town/TownContentLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::town {

class TownContentTable;

class TownContentRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.town.TownContentRepository";
  static constexpr lang::Int NO_NORMAL_CONTENT = 7233;

  explicit TownContentRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  TownContentLogic getTownContentByTime(time::AppTime time) const;
  // A new object on every call.
  TownContentLogic getTownContentById(lang::Int id) const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<TownContentTable> townContentTable_;
};

}  // namespace vavuzav::common::data::town
