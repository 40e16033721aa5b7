// The API contract against the type registry: every row names a request
// record and an outcome the registry knows, its outcome cases exist and
// carry nothing, and the one fixed endpoint keeps access-count mode 0.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vavuzav/context/remote/Remote.hpp"  // the operation interfaces compile with the table
#include "vavuzav/context/remote/api/RemoteApiTable.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypeDescriptor.hpp"

namespace {

using vavuzav::context::remote::api::RemoteApiRow;
using vavuzav::context::remote::api::RemoteApiTable;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::TypeDescriptor;

// Outcomes another area has not described yet.
const std::set<std::string> kStillPlaceholders = {"vavuzav.loading.item.useItem.ItemUseItemRemoteInput"};

TEST(RemoteApiTable, EveryRowNamesRegisteredTypesAndRealCases) {
  std::set<std::string> operations;
  for (const RemoteApiRow& r : RemoteApiTable::rows()) {
    EXPECT_TRUE(operations.insert(std::string(r.operation)).second) << r.operation;
    EXPECT_FALSE(r.endpoint.empty()) << r.operation;
    const TypeDescriptor* request = SerializedTypeRegistry::lookup(r.requestKey);
    ASSERT_NE(request, nullptr) << r.requestKey;
    EXPECT_TRUE(request->is<TypeDescriptor::AnonymousRecord>()) << r.requestKey;
    EXPECT_EQ(r.outcome.empty(), r.outcomeKey.empty()) << r.operation;
    if (r.outcomeKey.empty()) {
      EXPECT_TRUE(r.errorCases.empty()) << r.operation;
      continue;
    }
    const TypeDescriptor* outcome = SerializedTypeRegistry::lookup(r.outcomeKey);
    if (!outcome && kStillPlaceholders.count(std::string(r.outcomeKey))) continue;
    ASSERT_NE(outcome, nullptr) << r.outcomeKey;
    ASSERT_TRUE(outcome->is<TypeDescriptor::Enumeration>()) << r.outcomeKey;
    const auto& e = outcome->as<TypeDescriptor::Enumeration>();
    for (const auto& c : r.errorCases) {
      bool found = false;
      for (std::size_t i = 0; i < e.constructors.size(); ++i)
        if (e.constructors[i] == c.constructor) {
          found = true;
          EXPECT_TRUE(e.parameters[i].empty()) << r.operation << " " << c.constructor;
        }
      EXPECT_TRUE(found) << r.operation << " " << c.constructor;
    }
  }
}

TEST(RemoteApiTable, AssetPathIsTheFixedEndpointWithoutAccessCount) {
  const RemoteApiRow& r = RemoteApiTable::of("assetGetPath");
  EXPECT_EQ(r.endpoint, "asset/get_path");
  EXPECT_EQ(r.accessCountMode, 0);
  EXPECT_EQ(RemoteApiTable::of("questStart").accessCountMode, RemoteApiRow::kFromConfiguration);
  EXPECT_TRUE(RemoteApiTable::of("debugSetStamina").debug);
  EXPECT_EQ(RemoteApiTable::find("noSuchOperation"), nullptr);
}

}  // namespace
