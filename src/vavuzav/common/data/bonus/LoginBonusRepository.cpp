/*
 * Answers calendar and paging questions about login bonuses from group rows keyed by day index.
 * The constructor keeps the asset container, from which each returned day looks up its own row,
 * and the table, whose key lists drive the searches. The forecast of coming days moves its clock
 * one day at a time, asks for the next key in the current group, and turns to the search for
 * running normal groups once that day has ended. Paging counts rows by position in table order, so
 * it does not need indexes that start at 1 or have no gaps.
 */
#include "vavuzav/common/data/bonus/LoginBonusRepository.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::bonus {

// master is read through the member assets, so assets must stay declared before it in the class.
LoginBonusRepository::LoginBonusRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : assets(std::move(logicAssets)), master(assets->getMasterTable<LoginBonusTable>()) {}

const LoginBonusGroupRows& LoginBonusRepository::rowsOf(const std::string& groupId) const {
  return *master->get_data().get(groupId);
}

LoginBonusLogic LoginBonusRepository::get(const std::string& groupId, lang::Int index) const {
  return LoginBonusLogic(groupId, index, assets);
}

std::vector<LoginBonusLogic> LoginBonusRepository::getBonusGroups() const {
  std::vector<LoginBonusLogic> groups;
  const auto& data = master->get_data();
  for (const auto& groupId : data.rawKeys()) {
    const auto& rows = *data.get(groupId);
    // A group without rows is skipped, as front() needs at least one key. The first key in table
    // order is taken, whether or not it is 1.
    if (!rows.rawKeys().empty()) groups.push_back(get(groupId, rows.rawKeys().front()));
  }
  return groups;
}

// Compares with the highest index, not the last in table order, so the rows may be stored in any
// order. An empty group gives false.
bool LoginBonusRepository::isLastIndex(const std::string& groupId, lang::Int index) const {
  const auto& keys = rowsOf(groupId).rawKeys();
  return !keys.empty() && index == *std::max_element(keys.begin(), keys.end());
}

time::AppTime LoginBonusRepository::getNextDayDate(time::AppTime time) {
  return time::AppTime::make(time.ms() + ONE_DAY);
}

// The test is on the given index, not the following one: with rows 1 to 7, index 7 gives 8 and
// index 8 gives 1, so the result may name no row.
lang::Int LoginBonusRepository::getNextIndex(const LoginBonusGroupRows& rows, lang::Int index) {
  return rows.exists(index) ? lang::wrapAdd(index, 1) : 1;
}

lang::Option<LoginBonusKey> LoginBonusRepository::getNextDayBonusKey(time::AppTime time, const LoginBonusGroupRows& rows,
                                                                     const LoginBonusKey& key) const {
  // Past its last row a group starts over: with rows 1 to 7, key 3 leads to 4 and key 7 to 1. The
  // rows passed in must be those of the key's group, since the bonus is then looked up by group
  // id.
  const lang::Int following = lang::wrapAdd(key.index_.value, 1);
  const lang::Int candidate = rows.exists(following) ? following : 1;
  const auto bonus = get(key.groupId.value, candidate);
  if (bonus.get_endTime() < time) return lang::None;
  return lang::Some(LoginBonusKey{key.groupId, {candidate}});
}

std::vector<LoginBonusLogic> LoginBonusRepository::getNormalBonusesWithNextDays(const LoginBonusKey& key,
                                                                                time::AppTime time,
                                                                                lang::Int dayCount) const {
  std::vector<LoginBonusLogic> result{getByKey(key)};
  const auto type = result.front().get_groupType();
  if (type.isSome() && type.get().value == LoginBonusLogic::LIMITED) {
    throw error::ClientError(LIMITED_AS_NORMAL, "试图按普通登录奖励方式处理限时登录奖励");
  }
  // A day of neither known type is returned alone, whatever dayCount is.
  if (type.isNone()) return result;
  time::AppTime t = time;
  const LoginBonusGroupRows* rows = &rowsOf(key.groupId.value);
  LoginBonusKey current = key;
  // The key's own day is already in the result, so a dayCount of 3 gives four entries and 0 gives
  // one.
  for (lang::Int day = 0; day < dayCount; ++day) {
    t = getNextDayDate(t);
    const auto next = getNextDayBonusKey(t, *rows, current);
    if (next.isSome()) {
      current = next.get();
    } else {
      const auto running = findNormalBonusGroupIdsFrom(t);
      if (running.empty()) {
        throw error::ClientError(NO_NORMAL_GROUP,
                                 "发放期间无普通奖励 时间" + time::AppTime::toJapanStandardTimeString(t).value);
      }
      // rows and current change together; otherwise the next round would test the new group's
      // index against the old group's rows.
      rows = &rowsOf(running.front());
      current = LoginBonusKey{{running.front()}, {1}};
    }
    result.push_back(getByKey(current));
  }
  return result;
}

LoginBonusDivision LoginBonusRepository::getBonusDivisionByDays(const LoginBonusKey& key, lang::Int days) const {
  // A page length of 0 would divide by zero below.
  if (days < 1) throw lang::TextError("a login bonus page holds at least one day: " + lang::intToText(days));
  const auto& indexes = rowsOf(key.groupId.value).rawKeys();
  LoginBonusDivision division;
  bool found = false;
  bool collectingNext = false;
  lang::Int n = 0;
  for (const lang::Int index : indexes) {
    // A page starts at each multiple of days. If the key was found, this opens the next page, and
    // the boundary after that ends the loop; if not, the page gathered so far lacks the key and is
    // dropped.
    if (n % days == 0) {
      if (collectingNext) break;
      if (found) {
        collectingNext = true;
      } else {
        division.bonusList.clear();
        division.nextBonusList.clear();
      }
    }
    auto bonus = get(key.groupId.value, index);
    if (collectingNext) {
      division.nextBonusList.push_back(std::move(bonus));
    } else {
      division.bonusList.push_back(std::move(bonus));
      if (index == key.index_.value) {
        found = true;
        // n is the position from 0, not the index: with 7 days a page, the tenth row has n = 9 and
        // gives page 1, slot 2.
        division.divisionIndex = math::tolerantFloor(static_cast<double>(n) / days);
        division.indexFoundInDivision = n % days;
      }
    }
    ++n;
  }
  if (!found) {
    throw error::ClientError(INDEX_NOT_IN_GROUP, "登录分组 \"" + key.groupId.value + "\" 内，未发现index \"" +
                                                     lang::intToText(key.index_.value) + "\" 。");
  }
  // Rounded up exactly: the row count plus a page length near the largest
  // integer passes 32 bits; the quotient is at most the row count.
  const auto count = static_cast<std::int64_t>(indexes.size());
  // Ten rows at 7 days a page give (10 + 6) / 7 = 2 pages.
  division.divisionTotal = static_cast<lang::Int>((count + days - 1) / days);
  return division;
}

std::vector<std::string> LoginBonusRepository::findNormalBonusGroupIdsFrom(time::AppTime time) const {
  std::vector<std::pair<std::string, time::AppTime>> running;
  const auto& data = master->get_data();
  for (const auto& groupId : data.rawKeys()) {
    // Row 1 stands for the whole group. It is read before the type is tested, so limited groups
    // need an index 1 as well.
    const auto& first = *data.get(groupId)->get(1);
    if (first.bonus_group_type == 0 && first.start_time <= time && time < first.end_time) {
      running.emplace_back(groupId, first.start_time);
    }
  }
  std::stable_sort(running.begin(), running.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  std::vector<std::string> ids;
  for (auto& [id, start] : running) ids.push_back(std::move(id));
  return ids;
}

}  // namespace vavuzav::common::data::bonus
