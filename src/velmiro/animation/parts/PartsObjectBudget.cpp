/*
 * Works out how many display objects an animation would make and refuses it above the limit. count
 * first finds the cost of one slot of each clip, innermost clips first, using its own stack, then
 * weighs those costs by the animation's counts. Sums stop growing just past the limit, which is
 * all check needs to decide.
 */
#include "velmiro/animation/parts/PartsObjectBudget.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace velmiro::animation::parts {

namespace {

// One above the limit is enough to tell too many from exactly the limit.
constexpr std::uint64_t kCap = PartsObjectBudget::kMostDisplayObjects + 1;

// Capping after each step rules out overflow: a 32-bit count times at most 65537 fits easily in 64
// bits.
std::uint64_t capped(std::uint64_t v) { return v > kCap ? kCap : v; }

std::uint64_t sumOf(const std::vector<lang::Int>& counts) {
  std::uint64_t total = 0;
  for (const lang::Int c : counts) {
    if (c > 0) total = capped(total + static_cast<std::uint64_t>(c));
  }
  return total;
}

}  // namespace

std::uint64_t PartsObjectBudget::count(const std::vector<lang::Int>& imageMaxNumbers,
                                       const std::vector<lang::Int>& movieMaxNumbers,
                                       const std::vector<movie::MovieSource>& movieClips) {
  // What one slot of each clip makes (itself included), worked out clip by
  // clip without recursion: a clip is finished once all the clips it
  // makes are. The layout reader refused nesting cycles.
  const std::size_t n = movieClips.size();
  std::vector<std::uint64_t> perSlot(n, 0);
  std::vector<char> done(n, 0);
  std::vector<std::size_t> stack;
  for (std::size_t start = 0; start < n; ++start) {
    if (done[start]) continue;
    stack.push_back(start);
    while (!stack.empty()) {
      const std::size_t j = stack.back();
      const movie::MovieSource& clip = movieClips[j];
      bool ready = true;
      for (std::size_t k = 0; k < clip.movieMaxNumbers.size() && k < n; ++k) {
        // Only one unfinished clip is pushed at a time; this clip stays below it and is looked at
        // again afterwards.
        if (clip.movieMaxNumbers[k] > 0 && !done[k] && k != j) {
          stack.push_back(k);
          ready = false;
          break;
        }
      }
      if (!ready) {
        // A chain deeper than the clips are many can only be a cycle.
        if (stack.size() > n + 1) throw lang::TextError("the movie clips make instances of themselves");
        continue;
      }
      stack.pop_back();
      if (done[j]) continue;
      // The 1 is the clip itself. With 3 images and 2 slots of a clip costing 5, it makes 1 + 3 +
      // 10 = 14.
      std::uint64_t made = 1 + sumOf(clip.imageMaxNumbers);
      for (std::size_t k = 0; k < clip.movieMaxNumbers.size() && k < n; ++k) {
        if (clip.movieMaxNumbers[k] <= 0) continue;
        // A clip that makes itself has no finished cost, so it weighs in above the limit.
        const std::uint64_t unit = k == j ? kCap : perSlot[k];
        made = capped(made + capped(static_cast<std::uint64_t>(clip.movieMaxNumbers[k]) * unit));
      }
      perSlot[j] = made;
      done[j] = 1;
    }
  }
  std::uint64_t total = sumOf(imageMaxNumbers);
  for (std::size_t j = 0; j < movieMaxNumbers.size() && j < n; ++j) {
    if (movieMaxNumbers[j] <= 0) continue;
    total = capped(total + capped(static_cast<std::uint64_t>(movieMaxNumbers[j]) * perSlot[j]));
  }
  return total;
}

void PartsObjectBudget::check(std::string_view path, const std::vector<lang::Int>& imageMaxNumbers,
                              const std::vector<lang::Int>& movieMaxNumbers,
                              const std::vector<movie::MovieSource>& movieClips) {
  // Exactly 65536 objects still pass.
  if (count(imageMaxNumbers, movieMaxNumbers, movieClips) <= kMostDisplayObjects) return;
  throw lang::TextError(std::string(path) + ": the animation would make more than " +
                        lang::intToText(static_cast<std::int64_t>(kMostDisplayObjects)) + " display objects");
}

}  // namespace velmiro::animation::parts
