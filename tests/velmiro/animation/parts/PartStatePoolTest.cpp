// Where part states live: chunks that go back once their states are gone,
// and a state held on that keeps its place and its values.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartState.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"
#include "velmiro/animation/parts/PartStatePool.hpp"

namespace velmiro::animation::parts {
namespace {

Ref<PartStateParameters> someParameters() {
  return PartStateParametersHashTable::get(MatrixHashTable::get(4096, 0, 0, 4096, 5, 6), 0x1FF);
}

Ref<PartState> chainOf(int length, const Ref<PartStateParameters>& p) {
  Ref<PartState> head;
  for (int i = 0; i < length; ++i)
    head = Ref<PartState>::make(PartStateKind::Image, i % 1000, 0, 0, p, std::move(head));
  return head;
}

TEST(PartStatePool, ChunksGoBackWithTheirStates) {
  const Ref<PartStateParameters> p = someParameters();
  const std::size_t before = PartStatePool::chunksInUse();
  {
    // About ten chunks' worth.
    const Ref<PartState> head = chainOf(20000, p);
    EXPECT_GE(PartStatePool::chunksInUse(), before + 9);
  }
  // At most the chunk being cut stays in use.
  EXPECT_LE(PartStatePool::chunksInUse(), before + 1);
  EXPECT_GE(PartStatePool::spareChunks(), 8u);
  // The kept chunks serve the next states.
  const std::size_t spare = PartStatePool::spareChunks();
  const Ref<PartState> again = chainOf(6000, p);
  EXPECT_LT(PartStatePool::spareChunks(), spare);
}

TEST(PartStatePool, AStateHeldOnKeepsItsPlaceAndItsValues) {
  const Ref<PartStateParameters> p = someParameters();
  Ref<PartState> below = chainOf(3000, p);
  const Ref<PartState> kept = Ref<PartState>::make(PartStateKind::Graphics, 4321, 77, 9, p);
  Ref<PartState> above = chainOf(3000, p);
  below.reset();
  above.reset();
  // Many more states, none of them in the kept state's place.
  std::set<const PartState*> made;
  const Ref<PartState> more = chainOf(10000, p);
  for (const PartState* st = more.get(); st != nullptr; st = st->next().get()) made.insert(st);
  EXPECT_EQ(made.count(kept.get()), 0u);
  EXPECT_EQ(kept->get_kind(), PartStateKind::Graphics);
  EXPECT_EQ(kept->get_id(), 4321);
  EXPECT_EQ(kept->get_referencingFrame(), 77);
  EXPECT_EQ(kept->get_indexForPath(), 9);
  EXPECT_EQ(kept->parameters(), p);
}

}  // namespace
}  // namespace velmiro::animation::parts
