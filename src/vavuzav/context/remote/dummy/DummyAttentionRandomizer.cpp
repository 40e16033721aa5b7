#include "vavuzav/context/remote/dummy/DummyAttentionRandomizer.hpp"

#include <cstdint>

namespace vavuzav::context::remote::dummy {

DummyAttentionRandomizerAction DummyAttentionRandomizer::draw(const DummyRemoteConfig::Weights& weights,
                                                              common::random::RandomNumberGenerator& random) {
  // Summed wide: the weights are the configuration's and may add up beyond
  // the integer range.
  std::int64_t total = 0;
  for (const auto& action : weights.rawKeys()) {
    const lang::Int w = weights.get(action);
    if (w > 0) total += w;
  }
  if (total <= 0) return DummyAttentionRandomizerAction::NotReceive;
  // A point in [0, total); each outcome owns a stretch as long as its weight.
  const double point = random.randomFloat() * static_cast<double>(total);
  std::int64_t end = 0;
  lang::Option<DummyAttentionRandomizerAction> last;
  for (const auto& action : weights.rawKeys()) {
    const lang::Int w = weights.get(action);
    if (w <= 0) continue;
    end += w;
    last = lang::Some(action);
    if (point < static_cast<double>(end)) return action;
  }
  // Only through rounding at the very end of the range: the last stretch.
  return last.get();
}

}  // namespace vavuzav::context::remote::dummy
