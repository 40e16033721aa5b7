/*
 * Holds MasterLevelMap to the behaviour of OrderedMap by applying the same sets to both and
 * comparing their reads through the shared MasterMap interface. The comparison covers key order,
 * access by index, present and absent keys, and the text of the missing-key error. It is run once
 * with a class name as extra info and once without.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/MasterLevelMap.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace masterLevelMapTest {
namespace {

using ::testing::ElementsAre;
using vavuzav::common::ds::OrderedMap;
using vavuzav::error::ClientError;
using vavuzav::master::runtime::MasterLevelMap;
using vavuzav::master::runtime::MasterMap;

// Runs the read, checks the error code and hands back the message for comparison. If nothing is
// thrown the test is already marked as failed, so the empty text returned cannot hide that.
template <class F>
std::string missingKeyText(F&& f) {
  try {
    f();
  } catch (const ClientError& e) {
    EXPECT_EQ(e.code(), 8601);
    return e.what();
  }
  ADD_FAILURE() << "no ClientError";
  return {};
}

// A level answers every read as the ordered map it stands for, after the
// same sets (a present key keeps its place and takes the new value).
template <class K>
void expectSameReads(const MasterMap<K, std::string>& level, const MasterMap<K, std::string>& ordered,
                     const std::vector<K>& probes) {
  EXPECT_EQ(level.rawKeys(), ordered.rawKeys());
  EXPECT_EQ(level.keys(), ordered.keys());
  EXPECT_EQ(level.toArray(), ordered.toArray());
  EXPECT_EQ(level.length(), ordered.length());
  // Runs one step past both ends: for two entries the indexes are -1, 0, 1 and 2, so the answers
  // for out-of-range indexes have to agree too.
  for (lang::Int i = -1; i <= ordered.length(); ++i) EXPECT_EQ(level.getByIndex(i), ordered.getByIndex(i)) << i;
  for (const K& k : probes) {
    EXPECT_EQ(level.exists(k), ordered.exists(k));
    EXPECT_EQ(level.getOption(k), ordered.getOption(k));
    EXPECT_EQ(level.getOrDefault(k, "fallback"), ordered.getOrDefault(k, "fallback"));
    // get() throws for an absent key, so there the two messages are compared in place of values.
    if (ordered.exists(k))
      EXPECT_EQ(level.get(k), ordered.get(k));
    else
      EXPECT_EQ(missingKeyText([&] { level.get(k); }), missingKeyText([&] { ordered.get(k); }));
  }
}

TEST(MasterLevelMap, ReadsAsTheOrderedMapAfterTheSameSets) {
  auto ordered = OrderedMap<std::string, std::string>::createWithExtraInfo("vavuzav.master.generated.T");
  MasterLevelMap<std::string, std::string> level("vavuzav.master.generated.T");
  // The second set of "b" must replace "1" by "3" without moving the key, which leaves the order
  // b, a.
  for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{{"b", "1"}, {"a", "2"}, {"b", "3"}}) {
    ordered.set(k, v);
    level.set(k, v);
  }
  EXPECT_THAT(level.rawKeys(), ElementsAre("b", "a"));
  expectSameReads<std::string>(level, ordered, {"a", "b", "c", ""});
  EXPECT_EQ(*level.fastGet("b"), "3");
  // fastGet gives a pointer and reports an absent key as null, where get() throws.
  EXPECT_EQ(level.fastGet("c"), nullptr);

  // Without a name, as a default-made ordered map: the error says null.
  OrderedMap<lang::Int, std::string> unnamed;
  MasterLevelMap<lang::Int, std::string> unnamedLevel;
  EXPECT_TRUE(unnamedLevel.isEmpty());
  // The repeated 10 leaves three entries in the order 10, -5, 7. That order is not sorted, so a
  // level that sorted its integer keys would fail.
  for (const lang::Int k : {10, -5, 10, 7}) {
    unnamed.set(k, "v" + std::to_string(k));
    unnamedLevel.set(k, "v" + std::to_string(k));
  }
  expectSameReads<lang::Int>(unnamedLevel, unnamed, {10, -5, 7, 0});
  EXPECT_EQ(unnamedLevel.extraInfo(), unnamed.extraInfo());
}

}  // namespace
}  // namespace masterLevelMapTest
