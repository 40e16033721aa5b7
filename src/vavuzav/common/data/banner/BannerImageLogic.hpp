#pragma once
// The pictures of one banner image id at a time: the first of its rows (in
// table order) whose period holds the time answers. A row that inherits
// its period holds within the owner's display period, or always when the
// owner has none; a row with a range of its own holds within that range,
// compared at whole seconds. The rows are read once; every question walks
// them again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/banner/BannerImageValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::context::global {
class GlobalLogicForDataLogic;
}

namespace vavuzav::common::data::banner {

class BannerImageLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.banner.BannerImageLogic";
  // ClientError 2771: no row holds at the time, or the chosen row (the
  // first row, for the forms without period) lacks the asked path.
  static constexpr lang::Int NOT_FOUND = 2771;

  // ClientError 8601 when the id has no rows in the table.
  BannerImageLogic(lang::Int id, lang::Option<time::TimeRange> parentTimeRange,
                   std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic);

  lang::Int get_id() const noexcept { return id_; }
  const lang::Option<time::TimeRange>& get_parentTimeRange() const noexcept { return parentTimeRange_; }

  // Raises 2044 when the walk reaches a row whose own range ends before it
  // starts.
  const BannerImageValues& getValueAt(time::AppTime time) const;

  std::string getHomeBannerPathAt(time::AppTime time) const;
  std::string getHomeBannerPath() const;
  std::string getListBannerPathAt(time::AppTime time) const;
  std::string getListBannerPath() const;
  std::string getListBannerPathWithoutPeriod() const;
  std::string getHeaderMiniBannerPathAt(time::AppTime time) const;
  std::string getHeaderMiniBannerPath() const;
  std::string getHeaderMiniBannerPathWithoutPeriod() const;

 private:
  bool holds(const BannerImageValues& row, time::AppTime time) const;

  lang::Int id_;
  std::shared_ptr<const std::vector<BannerImageValues>> values_;
  lang::Option<time::TimeRange> parentTimeRange_;
  std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic_;
};

}  // namespace vavuzav::common::data::banner
