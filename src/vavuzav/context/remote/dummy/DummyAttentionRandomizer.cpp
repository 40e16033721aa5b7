#include "vavuzav/context/remote/dummy/DummyAttentionRandomizer.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/remote/dummy/DummyAttentionRandomizerAction.hpp"

namespace vavuzav::context::remote::dummy {

DummyAttentionRandomizerAction DummyAttentionRandomizer::draw(const DummyRemoteConfig::Weights& weights,
                                                              common::random::RandomNumberGenerator& random) {
  // The positive weights are read once, in key order: a check may come every
  // second, and each read is a lookup in the map. Keys beyond the outcomes'
  // count (values cast from other numbers) are read again from the map.
  constexpr std::size_t kOutcomes =
      lang::EnumInfo<DummyAttentionRandomizerAction>::kConstructors.size();
  const auto& keys = weights.rawKeys();
  std::array<DummyAttentionRandomizerAction, kOutcomes> actions{};
  std::array<lang::Int, kOutcomes> held{};
  std::size_t count = 0;
  const bool kept = keys.size() <= kOutcomes;
  // Summed wide: the weights are the configuration's and may add up beyond
  // the integer range.
  std::int64_t total = 0;
  for (const auto& action : keys) {
    const lang::Int w = weights.get(action);
    if (w <= 0) continue;
    total += w;
    if (kept) {
      actions[count] = action;
      held[count] = w;
      ++count;
    }
  }
  if (total <= 0) return DummyAttentionRandomizerAction::NotReceive;
  // A point in [0, total); each outcome owns a stretch as long as its weight.
  const double point = random.randomFloat() * static_cast<double>(total);
  std::int64_t end = 0;
  DummyAttentionRandomizerAction last{};
  if (kept) {
    for (std::size_t i = 0; i < count; ++i) {
      end += held[i];
      last = actions[i];
      if (point < static_cast<double>(end)) return last;
    }
    // Only through rounding at the very end of the range: the last stretch.
    return last;
  }
  for (const auto& action : keys) {
    const lang::Int w = weights.get(action);
    if (w <= 0) continue;
    end += w;
    last = action;
    if (point < static_cast<double>(end)) return action;
  }
  // Only through rounding at the very end of the range: the last stretch.
  return last;
}

}  // namespace vavuzav::context::remote::dummy
