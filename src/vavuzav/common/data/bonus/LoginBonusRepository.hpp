#pragma once
// The normal and limited login bonus days: which day follows a day, the
// normal days to come from a day, the pages of a group and the normal
// groups running at a time. It holds the table read when built.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bonus/LoginBonusDivision.hpp"
#include "vavuzav/common/data/bonus/LoginBonusKey.hpp"
#include "vavuzav/common/data/bonus/LoginBonusLogic.hpp"
#include "vavuzav/common/data/bonus/LoginBonusTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::bonus {

class LoginBonusRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.LoginBonusRepository";
  static constexpr lang::Int LIMITED_AS_NORMAL = 3302;
  static constexpr lang::Int NO_NORMAL_GROUP = 2030;
  static constexpr lang::Int INDEX_NOT_IN_GROUP = 3303;
  static constexpr double ONE_DAY = 86'400'000;

  explicit LoginBonusRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets);

  LoginBonusLogic get(const std::string& groupId, lang::Int index) const;
  LoginBonusLogic getByKey(const LoginBonusKey& key) const { return get(key.groupId.value, key.index_.value); }
  // Each group's first day in table order.
  std::vector<LoginBonusLogic> getBonusGroups() const;
  bool isLastIndex(const std::string& groupId, lang::Int index) const;
  static time::AppTime getNextDayDate(time::AppTime time);
  // index + 1 when the group has the index, else 1.
  static lang::Int getNextIndex(const LoginBonusGroupRows& rows, lang::Int index);
  // The day after the key in its group, unless that day ended before the
  // time (an end equal to the time still counts).
  lang::Option<LoginBonusKey> getNextDayBonusKey(time::AppTime time, const LoginBonusGroupRows& rows,
                                                 const LoginBonusKey& key) const;
  // The key's day and the days of the next dayCount days: within its group
  // while a day runs, then day 1 of the normal group running then that
  // started first. A limited key fails first (3302); no normal group on a
  // day to fill fails with 2030.
  std::vector<LoginBonusLogic> getNormalBonusesWithNextDays(const LoginBonusKey& key, time::AppTime time,
                                                            lang::Int dayCount) const;
  // The page of `days` days that holds the key (3303 when the group lacks
  // its index); a page length below 1 is refused with lang::TextError.
  LoginBonusDivision getBonusDivisionByDays(const LoginBonusKey& key, lang::Int days) const;
  // Normal groups whose day 1 runs at the time (start included, end not),
  // earliest start first, table order among equal starts.
  std::vector<std::string> findNormalBonusGroupIdsFrom(time::AppTime time) const;

 private:
  const LoginBonusGroupRows& rowsOf(const std::string& groupId) const;

  std::shared_ptr<const master::runtime::ILogicAssetContainer> assets;
  std::shared_ptr<LoginBonusTable> master;
};

}  // namespace vavuzav::common::data::bonus
