#pragma once
// The columns every kind's event row has, as the common event logic reads
// them; `of` takes them from any kind's row by their names.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::event {

struct EventCommonValues {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.EventCommonValues";

  std::string string_id;
  std::string name;
  time::AppTime start_time;
  lang::Option<time::AppTime> playable_end_time;
  lang::Option<time::AppTime> exchangeable_end_time;
  lang::Option<lang::Int> how_to_play_content_id;
  lang::Int banner_image_id = 0;

  template <class Row>
  static EventCommonValues of(const Row& row) {
    EventCommonValues v;
    v.string_id = row.string_id;
    v.name = row.name;
    v.start_time = row.start_time;
    v.playable_end_time = row.playable_end_time;
    v.exchangeable_end_time = row.exchangeable_end_time;
    v.how_to_play_content_id = row.how_to_play_content_id;
    v.banner_image_id = row.banner_image_id;
    return v;
  }
};

}  // namespace vavuzav::common::data::quest::event
