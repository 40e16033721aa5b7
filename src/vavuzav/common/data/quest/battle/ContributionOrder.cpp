/*
 * Ranks co-op entries by reducing each one to a comparison key, sorting positions instead of the
 * entries themselves, and then turning the sorted positions back into a place per entry. The input
 * is left untouched, and the result has the same length and order as the input.
 */
#include "vavuzav/common/data/quest/battle/ContributionOrder.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace vavuzav::common::data::quest::battle {

namespace {

struct Key {
  bool isNumber;
  double contribution;
  bool isHost;
  bool hasEntryTime;
  double entryTime;
  bool isMe;
  double viewerId;
};

// A NaN is replaced by 0 and remembered in its flag, so the flags must be compared before the
// values they guard; otherwise a NaN contribution would pass for a real 0.
Key keyOf(const ContributionEntry& e) {
  const bool hasTime = e.entryTime.isSome() && !std::isnan(e.entryTime.get());
  const bool isNumber = !std::isnan(e.contributionScore);
  return Key{isNumber,
             isNumber ? e.contributionScore : 0,
             e.isHost,
             hasTime,
             hasTime ? e.entryTime.get() : 0,
             e.isMe,
             e.viewerId};
}

// Whether a goes strictly before b.
bool before(const Key& a, const Key& b) {
  if (a.isNumber != b.isNumber) return a.isNumber;
  if (a.contribution != b.contribution) return a.contribution > b.contribution;
  if (a.isHost != b.isHost) return a.isHost;
  if (a.hasEntryTime != b.hasEntryTime) return a.hasEntryTime;
  // The flags are equal here, so testing one side shows that both times are known.
  if (a.hasEntryTime && a.entryTime != b.entryTime) return a.entryTime < b.entryTime;
  if (a.isMe && b.isMe) return false;
  return a.viewerId < b.viewerId;
}

}  // namespace

std::vector<lang::Int> ContributionOrder::ranks(const std::vector<ContributionEntry>& entries) {
  std::vector<Key> keys;
  keys.reserve(entries.size());
  for (const auto& e : entries) keys.push_back(keyOf(e));
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
  std::vector<lang::Int> out(entries.size());
  // Contributions 10, 30, 20 sort to positions 1, 2, 0, which gives the places 3, 1, 2 in input
  // order.
  for (std::size_t place = 0; place < order.size(); ++place) out[order[place]] = static_cast<lang::Int>(place + 1);
  return out;
}

}  // namespace vavuzav::common::data::quest::battle
