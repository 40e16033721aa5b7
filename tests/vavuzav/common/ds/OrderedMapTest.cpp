/*
 * Exercises a map that remembers the order of its keys, by comparing its key list, its values and
 * its error texts after each change. Keys match by value for strings, integers and enumerations,
 * and by identity for shared objects. Failing reads go through errorOf, which turns the raised
 * ClientError into a value whose code and message can be checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/SampleEnums.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using vavuzav::common::ds::OrderedMap;
using vavuzav::error::ClientError;
using vztest::Shape;

// Runs f and returns a copy of the ClientError it raises. If nothing is raised, it records a
// failure without stopping the test and returns a default error, so the caller's own checks still
// run. Other exception types pass through.
template <class F>
ClientError errorOf(F&& f) {
  try {
    f();
  } catch (const ClientError& e) {
    return e;
  }
  ADD_FAILURE() << "no ClientError";
  return {};
}

TEST(OrderedMap, SetAndUnshiftKeepPlacesOfPresentKeys) {
  OrderedMap<std::string, int> m;
  m.set("a", 1);
  m.set("b", 2);
  EXPECT_EQ(m.set("a", 3), 3);
  EXPECT_THAT(m.keys(), ElementsAre("a", "b"));
  EXPECT_EQ(m.get("a"), 3);
  m.unshift("c", 4);
  EXPECT_THAT(m.keys(), ElementsAre("c", "a", "b"));
  // Unshifting a present key only replaces its value: "b" stays last and now holds 5, so the
  // values read 4, 3, 5.
  m.unshift("b", 5);
  EXPECT_THAT(m.keys(), ElementsAre("c", "a", "b"));
  EXPECT_THAT(m.toArray(), ElementsAre(4, 3, 5));
  EXPECT_EQ(m.length(), 3);
}

TEST(OrderedMap, RemovePopAndIndexReads) {
  OrderedMap<lang::Int, std::string> m;
  for (lang::Int k : {10, 20, 30}) m.set(k, "v" + std::to_string(k));
  EXPECT_FALSE(m.remove(99));
  EXPECT_TRUE(m.remove(20));
  EXPECT_THAT(m.rawKeys(), ElementsAre(10, 30));
  EXPECT_FALSE(m.exists(20));
  EXPECT_EQ(m.fastGet(20), nullptr);
  // Removing 20 closes the gap, so 30 moves to index 1 and index 2 is past the end. Indexes out of
  // range on either side give None and do not raise.
  EXPECT_EQ(m.getByIndex(1), lang::Some(std::string("v30")));
  EXPECT_TRUE(m.getByIndex(2).isNone());
  EXPECT_TRUE(m.getByIndex(-1).isNone());
  EXPECT_EQ(m.indexOfKey(30), 1);
  EXPECT_EQ(m.indexOfKey(30, -1), 1);
  EXPECT_EQ(m.pop(), lang::Some(std::string("v30")));
  EXPECT_EQ(m.pop(), lang::Some(std::string("v10")));
  EXPECT_TRUE(m.pop().isNone());
  EXPECT_TRUE(m.isEmpty());
}

TEST(OrderedMap, KeysIsACopyRawKeysIsLive) {
  OrderedMap<std::string, int> m;
  m.set("a", 1);
  auto copy = m.keys();
  // A reference to the map's own key list, so "b", set later, shows up in it. The "x" pushed into
  // the copy never reaches the map.
  const auto& live = m.rawKeys();
  copy.push_back("x");
  m.set("b", 2);
  EXPECT_THAT(live, ElementsAre("a", "b"));
  EXPECT_FALSE(m.exists("x"));
}

TEST(OrderedMap, MissingKeyNamesKeyAndExtraInfo) {
  OrderedMap<std::string, int> plain;
  auto e = errorOf([&] { plain.get("zz"); });
  EXPECT_EQ(e.code(), 8601);
  EXPECT_EQ(e.messageText(), "指定的Key不存在。key=zz, null");

  auto file = OrderedMap<std::string, int>::createWithExtraInfo("file:x");
  file.set("a", 1);
  EXPECT_THAT(errorOf([&] { file.get("q"); }).messageText(), EndsWith("key=q, file:x"));
  // The search starts at index 1, past "a" at index 0, so it raises the missing-key error although
  // the key is present.
  EXPECT_THAT(errorOf([&] { file.indexOfKey("a", 1); }).messageText(), EndsWith("key=a, file:x"));

  // The iterator keeps the keys it started with, so it still reports a next one after the removal.
  // The value is looked up only in next, which then raises.
  auto it = file.iterator();
  file.remove("a");
  EXPECT_TRUE(it.hasNext());
  auto ie = errorOf([&] { it.next(); });
  EXPECT_EQ(ie.code(), 8601);
  EXPECT_THAT(ie.messageText(), EndsWith("key=a, file:x"));
}

// Both ways of passing a store refuse one that already has entries, with code 8600 rather than the
// missing-key code 8601.
TEST(OrderedMap, StoreMustBeEmpty) {
  OrderedMap<std::string, int>::Store full{{"a", 1}};
  EXPECT_EQ(errorOf([&] { OrderedMap<std::string, int> m(full); }).messageText(), "OrderedMap在初始化时必须为空。");
  EXPECT_EQ(errorOf([&] { OrderedMap<std::string, int>::createWithExtraInfo(full, "file:x"); }).code(), 8600);
}

TEST(OrderedMap, IteratorWalksCopiedOrderWithCurrentValues) {
  OrderedMap<std::string, int> m;
  m.set("a", 1);
  m.set("b", 2);
  // The order is fixed here as "a", "b", but values are read at each step, so the walk sees the
  // new 20. The unordered walk below starts later and sees all three entries.
  auto it = m.iterator();
  m.set("c", 3);  // added after: not visited
  m.set("b", 20);
  std::vector<int> seen;
  while (it.hasNext()) seen.push_back(it.next());
  EXPECT_THAT(seen, ElementsAre(1, 20));
  std::vector<int> unordered;
  for (int v : m.unorderedIterator()) unordered.push_back(v);
  EXPECT_THAT(unordered, ::testing::UnorderedElementsAre(1, 20, 3));
}

TEST(OrderedMap, EnumerationKeysMatchByValue) {
  OrderedMap<Shape, int> m;
  m.set(Shape::Segment{1, "a"}, 1);
  m.set(Shape::Segment{1, "b"}, 2);
  // This key holds another Shape, so finding it again with a newly built equal value needs the
  // comparison to go into the nested value.
  m.set(Shape::Group{Shape(Shape::Dot{}), 2}, 3);
  m.set(Shape::Dot{}, 4);
  EXPECT_EQ(m.length(), 4);
  EXPECT_EQ(m.set(Shape::Segment{1, "a"}, 10), 10);  // an equal value is the same key
  EXPECT_EQ(m.length(), 4);
  EXPECT_EQ(m.get(Shape::Group{Shape(Shape::Dot{}), 2}), 3);
  EXPECT_EQ(m.indexOfKey(Shape::Group{Shape(Shape::Dot{}), 2}), 2);
  EXPECT_TRUE(m.remove(Shape::Segment{1, "a"}));
  EXPECT_EQ(m.length(), 3);
  EXPECT_EQ(m.keys().front(), Shape(Shape::Segment{1, "b"}));
  EXPECT_EQ(errorOf([&] { m.get(Shape::Segment{1, "a"}); }).messageText(), "指定的Key不存在。key=Segment(1,a), null");
}

struct Row {
  int id;
};
struct Named {
  std::string toString() const { return "Named!"; }
};

TEST(OrderedMap, ObjectKeysMatchByIdentity) {
  auto r1 = std::make_shared<Row>(Row{1});
  auto r2 = std::make_shared<Row>(Row{1});
  OrderedMap<std::shared_ptr<Row>, int> m;
  m.set(r1, 1);
  m.set(r2, 2);
  EXPECT_EQ(m.length(), 2);
  EXPECT_TRUE(m.remove(r1));
  EXPECT_EQ(m.rawKeys().front(), r2);
  // A key type without toString prints as [object]; Named below has one, and its text appears in
  // the message instead.
  EXPECT_EQ(errorOf([&] { m.get(r1); }).messageText(), "指定的Key不存在。key=[object], null");
  OrderedMap<std::shared_ptr<Named>, int> named;
  EXPECT_THAT(errorOf([&] { named.get(std::make_shared<Named>()); }).messageText(),
              ::testing::HasSubstr("key=Named!,"));
}

TEST(OrderedMap, SortReordersKeysStablyAndLeavesValues) {
  OrderedMap<std::string, int> m;
  for (auto [k, v] : std::vector<std::pair<std::string, int>>{{"bb", 1}, {"a", 2}, {"cc", 3}, {"d", 4}}) m.set(k, v);
  // The comparator returns a negative, zero or positive number. "a" and "d" (length 1) come before
  // "bb" and "cc" (length 2), and equal lengths keep their insertion order. Each value stays with
  // its key.
  m.sort([](const std::string& x, const std::string& y) {
    return static_cast<int>(x.size()) - static_cast<int>(y.size());
  });
  EXPECT_THAT(m.keys(), ElementsAre("a", "d", "bb", "cc"));
  EXPECT_THAT(m.toArray(), ElementsAre(2, 4, 1, 3));
}

TEST(OrderedMap, ReadsThroughTheMasterTableInterface) {
  auto m = OrderedMap<lang::Int, std::string>::createWithExtraInfo("file:chars");
  m.set(5, "five");
  // Read through the base reference, the map answers as a master table does: absent keys give the
  // default or None, and get still raises with the file name.
  const vavuzav::master::runtime::MasterMap<lang::Int, std::string>& table = m;
  EXPECT_EQ(table.getOrDefault(6, "none"), "none");
  EXPECT_EQ(table.getOrDefault(5, "none"), "five");
  EXPECT_TRUE(table.getOption(6).isNone());
  EXPECT_TRUE(table.exists(5));
  EXPECT_THAT(errorOf([&] { table.get(6); }).messageText(), EndsWith("key=6, file:chars"));
}

}  // namespace
