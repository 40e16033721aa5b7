// Interning of matrices and part-state parameters: the hashes and slots,
// one object for equal values, replacement on a clash, and lifetimes that
// follow the holders.
#include <gtest/gtest.h>

#include <cstdint>

#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

namespace velmiro::animation::parts {
namespace {

// The tx of a matrix (a, 0, 0, d, tx, 0) in the same slot as tx = 0.
lang::Int clashingTx(lang::Int a = 4096, lang::Int d = 4096) {
  const lang::Int slot = MatrixHashTable::slotOf(MatrixHashTable::_calcurateHash(a, 0, 0, d, 0, 0));
  for (lang::Int tx = 1;; ++tx) {
    if (MatrixHashTable::slotOf(MatrixHashTable::_calcurateHash(a, 0, 0, d, tx, 0)) == slot) return tx;
  }
}

TEST(MatrixHashTable, HashesAndSlots) {
  struct Case {
    lang::Int a, b, c, d, tx, ty;
    lang::Int hash;
    lang::Int slot;
  };
  const Case cases[] = {
      {4096, 0, 0, 4096, 0, 0, -880302369, 2369},
      {0, 0, 0, 0, 0, 0, 1759, 1759},
      {1, 0, 0, 0, 0, 0, 5361992, 61992},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatrixHashTable::_calcurateHash(c.a, c.b, c.c, c.d, c.tx, c.ty), c.hash);
    EXPECT_EQ(MatrixHashTable::calcurateHash(c.a, c.b, c.c, c.d, c.tx, c.ty), c.hash < 0 ? -c.hash : c.hash);
    EXPECT_EQ(MatrixHashTable::slotOf(c.hash), c.slot);
  }
  // The absolute value is taken without overflow.
  EXPECT_EQ(MatrixHashTable::slotOf(-2147483647 - 1), 83648);
  EXPECT_EQ(MatrixHashTable::slotOf(2147483647), 83647);
  const Ref<IntMatrix> identity = IntMatrix::getIdentity();
  EXPECT_EQ(PartStateParametersHashTable::_calcurateHash(*identity, 255), -872812915);
  EXPECT_EQ(PartStateParametersHashTable::calcurateHash(*identity, 255), 872812915);
  EXPECT_EQ(MatrixHashTable::slotOf(-872812915), 12915);
}

// The slot is the magnitude's plain remainder everywhere, also around
// every multiple of the size and at both ends of the range.
TEST(MatrixHashTable, SlotIsTheRemainderOfTheMagnitude) {
  const auto plain = [](std::int64_t hash) {
    return static_cast<lang::Int>((hash < 0 ? -hash : hash) % MatrixHashTable::SIZE);
  };
  for (std::int64_t hash = INT32_MIN; hash <= INT32_MAX; hash += 65521) {
    ASSERT_EQ(MatrixHashTable::slotOf(static_cast<lang::Int>(hash)), plain(hash)) << hash;
  }
  for (std::int64_t multiple = 0; multiple <= INT32_MAX; multiple += MatrixHashTable::SIZE) {
    for (const std::int64_t hash : {multiple - 1, multiple, multiple + 1, -multiple - 1, -multiple, -multiple + 1}) {
      if (hash < INT32_MIN || hash > INT32_MAX) continue;
      ASSERT_EQ(MatrixHashTable::slotOf(static_cast<lang::Int>(hash)), plain(hash)) << hash;
    }
  }
  EXPECT_EQ(MatrixHashTable::slotOf(INT32_MIN + 1), plain(INT32_MIN + 1));
}

TEST(MatrixHashTable, EqualComponentsGiveOneObjectUntilAClashReplacesIt) {
  const lang::Int tx = clashingTx();
  const Ref<IntMatrix> first = MatrixHashTable::get(4096, 0, 0, 4096, 0, 0);
  EXPECT_EQ(MatrixHashTable::get(4096, 0, 0, 4096, 0, 0), first);
  EXPECT_EQ(MatrixHashTable::getByFloat(1, 0, 0, 1, 0, 0), first);
  const Ref<IntMatrix> other = MatrixHashTable::get(4096, 0, 0, 4096, tx, 0);
  EXPECT_NE(other, first);
  // The first values come back as a new object, equal in value.
  const Ref<IntMatrix> again = MatrixHashTable::get(4096, 0, 0, 4096, 0, 0);
  EXPECT_NE(again, first);
  EXPECT_TRUE(again->sameComponents(*first));
  // The displaced matrix is still whole for its holder.
  EXPECT_TRUE(first->sameComponents(4096, 0, 0, 4096, 0, 0));
}

TEST(MatrixHashTable, ASlotHoldsOneReferenceAndADisplacedEntryLivesWithItsHolders) {
  // The table is process-wide and other cases of the run hold the common
  // matrices (the identity above all): components no other case makes.
  constexpr lang::Int kA = 4093, kD = 4091;
  const lang::Int tx = clashingTx(kA, kD);
  Ref<IntMatrix> held = MatrixHashTable::get(kA, 0, 0, kD, 0, 0);
  EXPECT_EQ(held->referenceCount(), 2u);  // the slot and this handle
  MatrixHashTable::get(kA, 0, 0, kD, tx, 0);
  EXPECT_EQ(held->referenceCount(), 1u);  // the slot let go; this handle alone keeps it

  // A parameter record that only its slot holds keeps its matrix; once a
  // clashing record takes the slot, the record is gone and so is its hold.
  const Ref<IntMatrix> m = MatrixHashTable::get(4096, 0, 0, 4096, 0, 5);
  const std::int64_t slot = PartStateParametersHashTable::calcurateHash(*m, 255) % PartStateParametersHashTable::SIZE;
  lang::Int other = 6;
  Ref<IntMatrix> n;
  for (;; ++other) {
    n = MatrixHashTable::get(4096, 0, 0, 4096, 0, other);
    if (PartStateParametersHashTable::calcurateHash(*n, 255) % PartStateParametersHashTable::SIZE == slot) break;
  }
  const std::uint32_t before = m->referenceCount();
  PartStateParametersHashTable::get(m, 255);
  EXPECT_EQ(m->referenceCount(), before + 1);
  PartStateParametersHashTable::get(n, 255);
  EXPECT_EQ(m->referenceCount(), before);
}

TEST(MatrixHashTable, CountsLookupsAndHits) {
  const InternCounts before = MatrixHashTable::counts();
  MatrixHashTable::get(1, 2, 3, 4, 5, 6);
  MatrixHashTable::get(1, 2, 3, 4, 5, 6);
  const InternCounts after = MatrixHashTable::counts();
  EXPECT_EQ(after.lookups - before.lookups, 2u);
  EXPECT_EQ(after.hits - before.hits, 1u);
}

TEST(PartStateParametersHashTable, RecordsMatchByMatrixIdentity) {
  const Ref<IntMatrix> m = MatrixHashTable::get(4096, 0, 0, 4096, 7, 7);
  const Ref<PartStateParameters> p = PartStateParametersHashTable::get(m, 0x1FF);
  EXPECT_EQ(PartStateParametersHashTable::get(m, 0x1FF), p);
  EXPECT_EQ(p->get_intAlpha(), 255);
  EXPECT_EQ(p->get_blendMode(), 1);
  EXPECT_EQ(p->get_alpha(), 1.0);
  EXPECT_EQ(p->matrix, m);
  // Two matrix objects of equal components give two records.
  const Ref<IntMatrix> a = IntMatrix::getIdentity();
  const Ref<IntMatrix> b = IntMatrix::getIdentity();
  const Ref<PartStateParameters> pa = PartStateParametersHashTable::get(a, 255);
  const Ref<PartStateParameters> pb = PartStateParametersHashTable::get(b, 255);
  EXPECT_NE(pa, pb);
  EXPECT_EQ(pb->matrix, b);
  // A different alpha in the same matrix is another record.
  EXPECT_NE(PartStateParametersHashTable::get(m, 0x180), p);
}

}  // namespace
}  // namespace velmiro::animation::parts
