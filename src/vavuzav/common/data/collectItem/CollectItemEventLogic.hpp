#pragma once
// One collect-item event over its row: its period (bounds and tested times
// cut to whole seconds, both inclusive), its columns as stored, its title
// label (the name, for a special event only) and its quest relations in
// the relation table's order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventPeek.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventQuestRelationData.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::collectItem {

class CollectItemEventLogic final : public CollectItemEventPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.collectItem.CollectItemEventLogic";

  // 8601 without the row or a relation's reward rows; 2044 for an end
  // before the start.
  CollectItemEventLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  bool isWithinPeriod(time::AppTime time) const { return period.isWithin(time); }
  const time::TimeRange& getPeriod() const { return period; }
  time::AppTime get_startTime() const override { return period.startTime(); }
  time::AppTime get_endTime() const override { return period.endTime(); }
  std::string get_name() const { return values.name; }
  mission::MissionEventKind get_kind() const override { return values.kind; }
  lang::Option<lang::Int> get_maxPhase() const { return values.max_phase; }
  lang::Option<std::string> get_richText() const { return values.rich_text; }
  lang::Option<lang::Int> get_collectItemId() const { return values.collect_item_id; }
  lang::Option<std::string> get_collectItemIconImageId() const override { return values.collect_item_icon_image; }
  lang::Option<std::string> get_homeBannerImageId() const { return values.home_banner_image; }
  lang::Option<std::string> get_headerBannerImageId() const { return values.event_list_header_banner_image; }
  lang::Option<std::string> get_eventBackgroundImageId() const override { return values.event_background_image; }
  lang::Option<lang::Int> getFlashFrameReference() const override { return values.flash_frame_reference; }
  lang::Option<std::string> getTitleLabel() const override;
  const std::vector<CollectItemEventQuestRelationData>& getQuestRelationData() const { return questRelationData; }

  const lang::Int id;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const CollectItemEventValues values;
  const std::vector<CollectItemEventQuestRelationData> questRelationData;
  const time::TimeRange period;
};

}  // namespace vavuzav::common::data::collectItem
