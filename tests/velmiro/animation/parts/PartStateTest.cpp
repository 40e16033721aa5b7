// Part states: the packed words, the limits asserted in order, and chains
// that free themselves without recursion.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "vavuzav/error/ClientError.hpp"
#include "velmiro/animation/parts/MatrixHashTable.hpp"
#include "velmiro/animation/parts/PartState.hpp"
#include "velmiro/animation/parts/PartStateParametersHashTable.hpp"

namespace velmiro::animation::parts {
namespace {

// The numbers only need to be valid; the tests below compare against this object or its count, not
// against the matrix.
Ref<PartStateParameters> stateParameters() {
  return PartStateParametersHashTable::get(MatrixHashTable::get(4096, 0, 0, 4096, 3, 4), 0x2FF);
}

TEST(PartState, PacksKindFrameIdAndIndexForPath) {
  // The frame and the id are the largest that fit: 1073741823 is 2^30 - 1 and 65535 is 2^16 - 1.
  const PartState s(PartStateKind::Graphics, 65535, 1073741823, 7, stateParameters());
  EXPECT_EQ(s.get_kind(), PartStateKind::Graphics);
  EXPECT_EQ(s.get_referencingFrame(), 1073741823);
  EXPECT_EQ(s.get_id(), 65535);
  EXPECT_EQ(s.get_indexForPath(), 7);
  // The kind sits in the top two bits over a 30-bit frame: 0xBFFFFFFF is binary 10 followed by
  // thirty ones, so kind 2 and frame 0x3FFFFFFF.
  EXPECT_EQ(s.kindAndReferencingFrame, 0xBFFFFFFFu);
  // The id fills the high 16 bits and the index the low 16: 0xFFFF and 0x0007.
  EXPECT_EQ(s.idAndIndexForPath, 0xFFFF0007u);
  EXPECT_EQ(s.next(), nullptr);
  // Kind 3 names nothing but is taken.
  EXPECT_EQ(PartState(PartStateKind{3}, 0, 0, 0, stateParameters()).get_kind().value, 3);
}

TEST(PartState, AssertsIdThenIndexForPathThenReferencingFrame) {
  // Gives the text of the failed check, or an empty text when the state is accepted.
  const auto failure = [](lang::Int id, lang::Int frame, lang::Int index) -> std::string {
    try {
      PartState(PartStateKind::Image, id, frame, index, stateParameters());
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), 10000);
      return e.messageText();
    }
    return "";
  };
  // Each call mends the value the previous one failed on, so the check that fires moves on by one:
  // id, then index, then frame.
  const std::string id = failure(65536, 1073741824, 65536);
  const std::string index = failure(0, 1073741824, 65536);
  const std::string frame = failure(0, 1073741824, 0);
  EXPECT_NE(id, "");
  EXPECT_NE(index, "");
  EXPECT_NE(frame, "");
  EXPECT_EQ(id.find("\"true\" expected but \"false\" found. ("), 0u);
  // Three different checks, in that order.
  EXPECT_NE(id, index);
  EXPECT_NE(index, frame);
  // The largest accepted frame and index together; one more of either fails above.
  EXPECT_EQ(failure(0, 1073741823, 65535), "");
}

TEST(PartState, ALongChainIsFreedWithoutRecursion) {
  const Ref<PartStateParameters> p = stateParameters();
  // Counts are compared with this base, so other holders of the same parameters do not matter.
  const std::uint32_t before = p->referenceCount();
  {
    Ref<PartState> head;
    // Moving the head in leaves each state owned only by the one above it, so dropping the last
    // head releases the whole chain.
    for (int i = 0; i < 1000000; ++i) head = Ref<PartState>::make(PartStateKind::Image, 0, 0, 0, p, std::move(head));
    EXPECT_EQ(p->referenceCount(), before + 1000000);
    // A state another chain shares survives the release of the chain above it.
    Ref<PartState> shared = head->next()->next();
    head.reset();
    // Only the two states above the shared one are gone, each giving back its one reference to the
    // parameters.
    EXPECT_EQ(p->referenceCount(), before + 999998);
    // The local Ref is the sole owner left; leaving the block frees the remaining 999998 states in
    // one go.
    EXPECT_EQ(shared->referenceCount(), 1u);
  }
  EXPECT_EQ(p->referenceCount(), before);
}

}  // namespace
}  // namespace velmiro::animation::parts
