// The game's logged inputs as the record/replay controller sees them: the
// table named by the registry key, equality against sameness, and which
// live inputs a replay still executes.
#include "vavuzav/context/reproduce/LogwayTools.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "support/ReproduceHarness.hpp"
#include "vavuzav/registry/Registry.hpp"

namespace vavuzav::context::reproduce {
namespace {

using jp::tenu::kabo::reproduce::Logway;

TEST(LogwayTools, TheTableIsNamedByTheRegistryKeyOfItsCppType) {
  const auto* d = registry::SerializedTypeRegistry::lookup(LogwayTools::type().key);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->cppType, registry::typeTag<jp::tenu::kabo::reproduce::LogwayKind>());
  const Logway l = vztest::ready(vztest::backButtonRecord(3, 2));
  EXPECT_EQ(l.kind(), Logway::Kind::Ready);
  EXPECT_EQ(LogwayTools::kindOf(l), vztest::ready(vztest::backButtonRecord(3, 2)));
}

TEST(LogwayTools, SnapshotsAreAlwaysTheSameButEqualOnlyWithEqualStates) {
  const Logway a = vztest::snapshot();
  const Logway b = vztest::snapshot();  // another logic status object
  EXPECT_TRUE(a.isSame(b));
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a == a);
  EXPECT_FALSE(Logway(vztest::instant(vztest::backButtonRecord(1))).isSame(vztest::ready(vztest::backButtonRecord(1))));
}

TEST(LogwayTools, AReplayStillExecutesOnlyLiveDeveloperCommands) {
  EXPECT_TRUE(LogwayTools::liveDuringReplay(vztest::instant(vztest::globalDebugRecord())));
  EXPECT_FALSE(LogwayTools::liveDuringReplay(vztest::ready(vztest::globalDebugRecord())));
  EXPECT_FALSE(LogwayTools::liveDuringReplay(vztest::instant(vztest::backButtonRecord(0))));
  EXPECT_FALSE(LogwayTools::liveDuringReplay(vztest::snapshot()));
}

}  // namespace
}  // namespace vavuzav::context::reproduce
