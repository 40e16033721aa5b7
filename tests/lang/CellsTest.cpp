// Cells of one size: every value keeps its own bytes
// while others are made and freed around it, across blocks, threads and
// alignments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "lang/Cells.hpp"

namespace {

using lang::CellAllocator;

struct Value {
  std::array<std::uint32_t, 20> words{};
  explicit Value(std::uint32_t seed) {
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = seed * 31u + static_cast<std::uint32_t>(i);
  }
  bool holds(std::uint32_t seed) const { return *this == Value(seed); }
  bool operator==(const Value&) const = default;
};

struct alignas(64) Wide {
  std::uint64_t word = 0;
};

std::shared_ptr<const Value> make(std::uint32_t seed) {
  return std::allocate_shared<const Value>(CellAllocator<Value>(), seed);
}

TEST(Cells, ValuesKeepTheirBytesWhileOthersAreMadeAndFreedAcrossBlocks) {
  std::vector<std::shared_ptr<const Value>> kept;
  for (std::uint32_t i = 0; i < 300; ++i) kept.push_back(make(i));  // several blocks
  // Every other one freed, then as many made again into the freed cells.
  for (std::size_t i = 0; i < kept.size(); i += 2) kept[i].reset();
  for (std::size_t i = 0; i < kept.size(); i += 2) kept[i] = make(static_cast<std::uint32_t>(1000 + i));
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const auto seed = static_cast<std::uint32_t>(i % 2 == 0 ? 1000 + i : i);
    EXPECT_TRUE(kept[i]->holds(seed)) << i;
  }
  // No two live values share a cell.
  for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_NE(kept[i].get(), kept[i - 1].get());
}

TEST(Cells, AValueFreedOnAnotherThreadLeavesEveryValueIntact) {
  std::vector<std::shared_ptr<const Value>> made;
  for (std::uint32_t i = 0; i < 100; ++i) made.push_back(make(i));
  std::vector<std::shared_ptr<const Value>> there;
  std::thread other([&] {
    made.resize(50);  // the last fifty freed on this thread
    for (std::uint32_t i = 0; i < 80; ++i) there.push_back(make(500 + i));
  });
  other.join();
  for (std::uint32_t i = 0; i < 100; ++i) made.push_back(make(900 + i));
  for (std::uint32_t i = 0; i < 50; ++i) EXPECT_TRUE(made[i]->holds(i));
  for (std::uint32_t i = 0; i < 100; ++i) EXPECT_TRUE(made[50 + i]->holds(900 + i));
  for (std::uint32_t i = 0; i < 80; ++i) EXPECT_TRUE(there[i]->holds(500 + i));
}

TEST(Cells, CellsFreedOnAnotherThreadAreReusedByTheThreadThatMakesValues) {
  // One thread making values and another freeing them (a producer and its
  // consumer) must not pile the freed cells up where the maker never looks.
  // Under the address sanitizer every cell is the heap's, reused or not.
  if constexpr (!lang::cells::kPooled) GTEST_SKIP() << "cells are the heap's under the sanitizer";
  std::vector<std::shared_ptr<const Value>> made;
  for (std::uint32_t i = 0; i < 40; ++i) made.push_back(make(i));
  std::vector<const void*> freed;
  for (const auto& v : made) freed.push_back(v.get());
  std::thread([&] { made.clear(); }).join();
  for (std::uint32_t i = 0; i < 40; ++i) {
    made.push_back(make(100 + i));
    EXPECT_NE(std::find(freed.begin(), freed.end(), made.back().get()), freed.end()) << i;
  }
}

TEST(Cells, ThreadsMakingAndFreeingAtOnceKeepEveryValueIntact) {
  const auto work = [](std::uint32_t base, bool* intact) {
    std::vector<std::shared_ptr<const Value>> kept;
    for (std::uint32_t round = 0; round < 200; ++round) {
      for (std::uint32_t i = 0; i < 30; ++i) kept.push_back(make(base + round * 30 + i));
      for (std::uint32_t i = 0; i < 30; ++i) *intact = *intact && kept[i]->holds(base + round * 30 + i);
      kept.clear();
    }
  };
  bool intact[4] = {true, true, true, true};
  std::vector<std::thread> threads;
  for (std::uint32_t t = 0; t < 4; ++t) threads.emplace_back(work, t * 1000000u, &intact[t]);
  for (auto& t : threads) t.join();
  for (bool b : intact) EXPECT_TRUE(b);
}

TEST(Cells, CellsKeepTheValuesAlignment) {
  std::vector<std::shared_ptr<const Wide>> kept;
  for (int i = 0; i < 70; ++i) {
    kept.push_back(std::allocate_shared<const Wide>(CellAllocator<Wide>()));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(kept.back().get()) % alignof(Wide), 0u) << i;
  }
}

}  // namespace
