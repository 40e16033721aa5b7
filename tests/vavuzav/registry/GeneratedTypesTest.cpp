// The generated types against the registry's tables: the input
// enumeration's constructors and parameters, the shapes of the generated
// enumerations and records, and the split input enumeration's payloads,
// which wrap and find themselves. These name the input enumeration and the
// logic status themselves; the registry's own tables are in RegistryTest.cpp.
#include "vavuzav/registry/Registry.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "vavuzav/context/LogicReadyInput.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/registry/support/PayloadChecks.hpp"

namespace generatedTypesTest {
namespace {

using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::TypeDescriptor;

const TypeDescriptor& typeEntry(std::string_view key) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  if (!d) throw std::runtime_error("not registered: " + std::string(key));
  return *d;
}

TEST(SerializedTypeRegistry, InputEnumerationTables) {
  const auto& sc = typeEntry("vavuzav.context.SectionCommand").as<TypeDescriptor::Enumeration>();
  ASSERT_EQ(sc.constructors.size(), 184u);
  EXPECT_EQ(sc.constructors[123], "BackButton");
  EXPECT_EQ(sc.parameters[123][0].key, "vavuzav.context.BackButtonInput");
  // Two constructors share a parameter type; each keeps its own index.
  EXPECT_EQ(sc.parameters[174][0].key, sc.parameters[175][0].key);
  for (std::size_t i = 0; i < sc.constructors.size(); ++i) EXPECT_EQ(sc.parameters[i].size(), 1u) << i;
  // The name table finds every constructor's index.
  ASSERT_EQ(sc.byName.size(), 184u);
  for (const auto& ci : sc.byName) EXPECT_EQ(sc.constructors[ci.index], ci.name);
  using vavuzav::context::SectionCommand;
  static_assert(SectionCommand::kCount == 184);
  EXPECT_EQ(SectionCommand(SectionCommand::BackButton{}).index(), 123u);
  static_assert(std::is_enum_v<vavuzav::context::LogicReadyInput>, "parameterless enumerations are enum classes");
  EXPECT_EQ(typeEntry("jp.tenu.kabo.reproduce.LogwayKind").as<TypeDescriptor::Enumeration>().constructors[2],
            "Snapshot");
}

TEST(GeneratedTypes, HaveTheEnumerationAndRecordShapes) {
  using jp::tenu::kabo::reproduce::LogwayKind;
  using vavuzav::context::reproduce::LogPartStruct;
  LogPartStruct a{120, LogwayKind::Instant{}, {0}};
  LogPartStruct b = a;
  EXPECT_EQ(a, b);
  b.k = LogwayKind::Ready{};
  EXPECT_FALSE(a == b);
  EXPECT_EQ(lang::typeNameOf<LogPartStruct>, "vavuzav.context.reproduce.LogPartStruct");
  EXPECT_EQ(lang::typeNameOf<vavuzav::context::LogicReadyInput>, "vavuzav.context.LogicReadyInput");
  // The logic's status is one object shared by reference.
  static_assert(std::is_same_v<decltype(vavuzav::context::reproduce::SnapshotImpl{}.logicStatus),
                               std::shared_ptr<vavuzav::context::reproduce::LogicStatus>>);
}

// The input enumeration is split into one header per constructor: each
// payload knows its place and name, and wrapping a payload and finding it
// again agree with the enumeration's own walks (support/PayloadChecks.hpp,
// the first half of the constructors checked here, the second half in
// PayloadChecks.cpp).
TEST(GeneratedTypes, PayloadsOfASplitEnumerationWrapAndFindThemselves) {
  auto misplaced = vztest::misplacedPayloads<0>(std::make_index_sequence<vztest::kPayloadHalf>{});
  for (const auto name : vztest::misplacedPayloadsOfTheSecondHalf()) misplaced.push_back(name);
  EXPECT_EQ(misplaced, std::vector<std::string_view>{});
}

}  // namespace
}  // namespace generatedTypesTest
