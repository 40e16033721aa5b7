/*
 * Finds the row of a banner image that answers for a given time and hands out one of its picture
 * paths. The constructor fetches the rows once; the timed getters go through getValueAt, which
 * tries them one by one with holds. The getters that take no time pass in the global logic's
 * current time, while the two WithoutPeriod getters skip the period check and read the first row.
 * A missing row or path ends in notFound, which throws ClientError with the NOT_FOUND code.
 */
#include "vavuzav/common/data/banner/BannerImageLogic.hpp"

#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::banner {

namespace {

std::string atText(lang::Int id, time::AppTime time) {
  return "[BannerImageId: " + lang::intToText(id) + ", Time: " + time::AppTime::toJapanStandardTimeString(time).value +
         "]";
}

std::string idText(lang::Int id) { return "[BannerImageId: " + lang::intToText(id) + "]"; }

[[noreturn]] void notFound(std::string message) {
  throw error::ClientError(BannerImageLogic::NOT_FOUND, std::move(message));
}

const std::string kNoListBanner = "列表浮窗信息不存在。";
const std::string kNoHeaderMiniBanner = "顶部浮窗信息不存在。";

}  // namespace

// values_ is declared before globalLogic_, so the rows are read while the parameter still holds
// its pointer. Moving globalLogic_ ahead of values_ in the class would leave a null pointer to
// read through.
BannerImageLogic::BannerImageLogic(lang::Int id, lang::Option<time::TimeRange> parentTimeRange,
                                   std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : id_(id),
      values_(globalLogic->getLogicAssets()->getMasterTable<BannerImageTable>()->get_data().get(id)),
      parentTimeRange_(std::move(parentTimeRange)),
      globalLogic_(std::move(globalLogic)) {}

bool BannerImageLogic::holds(const BannerImageValues& row, time::AppTime time) const {
  if (row.period_kind.is<BannerImagePeriodKind::Inherit>()) {
    return parentTimeRange_.isNone() || parentTimeRange_.get().isWithin(time);
  }
  const auto& own = row.period_kind.as<BannerImagePeriodKind::Overwrite>();
  // The range is built at each check, so an end before the start raises 2044 here, during the
  // walk, and not in the constructor.
  return time::TimeRange(own.start, own.end).isWithin(time);
}

const BannerImageValues& BannerImageLogic::getValueAt(time::AppTime time) const {
  for (const auto& row : *values_) {
    // The first match wins: if the second and third rows both hold, the second answers and the
    // third is not evaluated.
    if (holds(row, time)) return row;
  }
  notFound("在指定的时间未找到有效的浮窗信息。" + atText(id_, time));
}

std::string BannerImageLogic::getHomeBannerPathAt(time::AppTime time) const {
  return getValueAt(time).home_banner_path;
}

std::string BannerImageLogic::getHomeBannerPath() const { return getHomeBannerPathAt(globalLogic_->getTime()); }

std::string BannerImageLogic::getListBannerPathAt(time::AppTime time) const {
  const auto& path = getValueAt(time).list_banner_path;
  // The lookup does not go on to a later row that has a path; the chosen row alone decides.
  if (path.isNone()) notFound(kNoListBanner + atText(id_, time));
  return path.get();
}

std::string BannerImageLogic::getListBannerPath() const { return getListBannerPathAt(globalLogic_->getTime()); }

// An id whose rows are all gone has no first row: the path is missing.
std::string BannerImageLogic::getListBannerPathWithoutPeriod() const {
  if (values_->empty() || values_->front().list_banner_path.isNone()) notFound(kNoListBanner + idText(id_));
  return values_->front().list_banner_path.get();
}

std::string BannerImageLogic::getHeaderMiniBannerPathAt(time::AppTime time) const {
  const auto& path = getValueAt(time).header_mini_banner_path;
  if (path.isNone()) notFound(kNoHeaderMiniBanner + atText(id_, time));
  return path.get();
}

std::string BannerImageLogic::getHeaderMiniBannerPath() const {
  return getHeaderMiniBannerPathAt(globalLogic_->getTime());
}

std::string BannerImageLogic::getHeaderMiniBannerPathWithoutPeriod() const {
  // The empty test must come first, because front() on an empty vector is undefined.
  if (values_->empty() || values_->front().header_mini_banner_path.isNone()) {
    notFound(kNoHeaderMiniBanner + idText(id_));
  }
  return values_->front().header_mini_banner_path.get();
}

}  // namespace vavuzav::common::data::banner
