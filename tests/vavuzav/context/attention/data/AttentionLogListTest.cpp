// The waiting invitation log entries: dropping the oldest, copies, the
// hand-over of a batch, and the written form, which is the plain list of
// the live entries however the ring of them lies.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "vavuzav/context/attention/data/AttentionLogList.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::context::attention::data {
namespace {

using Entry = AttentionLogList::value_type;

Entry entry(int n) {
  Entry e;
  e.attention_key = {std::to_string(n)};
  e.log_type = "Receive";
  e.room_number = {"5000" + std::to_string(n)};
  e.scene_view = "Home";
  e.timestamp = {1700000000.0 + n};
  return e;
}

std::vector<std::string> keysOf(const AttentionLogList& list) {
  std::vector<std::string> out;
  for (const Entry& e : list) out.push_back(e.attention_key.value);
  return out;
}

TEST(AttentionLogList, DroppingTheOldestKeepsTheNewestInOrder) {
  // Entries pushed and dropped in turns, against the same done on a plain
  // list: up to and past the point where the gone entries are moved out.
  struct Case {
    int pushed;
    std::vector<std::size_t> drops;  // after each of the last pushes, in turn
  };
  const Case cases[] = {
      {1, {1}},              // all gone
      {2, {1}},              // as many gone as live
      {4, {1}},              // fewer gone than live
      {10, {1, 1, 1}},       // fewer gone than live, in turns
      {12, {5}},             // many at once, fewer than live
      {12, {4, 3}},          // past as many as live in the second turn
      {3, {5}},              // more than there are
      {100, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    AttentionLogList list;
    std::vector<Entry> plain;
    const int dropsFrom = c.pushed - static_cast<int>(c.drops.size());
    for (int n = 0; n < c.pushed; ++n) {
      list.push_back(entry(n));
      plain.push_back(entry(n));
      if (n < dropsFrom) continue;
      const std::size_t drop = c.drops[static_cast<std::size_t>(n - dropsFrom)];
      list.dropOldest(drop);
      plain.erase(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(std::min(drop, plain.size())));
      ASSERT_EQ(list.size(), plain.size()) << c.pushed << " after " << n;
      ASSERT_EQ(list.empty(), plain.empty());
      if (!plain.empty()) {
        EXPECT_EQ(list.front(), plain.front()) << c.pushed << " after " << n;
        EXPECT_EQ(list.back(), plain.back());
        EXPECT_EQ(list[list.size() / 2], plain[plain.size() / 2]);
      }
    }
    EXPECT_EQ(list, AttentionLogList(plain)) << c.pushed;
    EXPECT_TRUE(std::equal(list.begin(), list.end(), plain.begin(), plain.end())) << c.pushed;
  }
}

// An entry pushed over the oldest one: the list reads as a push and a drop
// of one on a plain list, at every point of the gone entries' count
// (including where they are moved out), and the entry handed back is the
// newest.
TEST(AttentionLogList, PushingOverTheOldestIsAPushAndADropOfOne) {
  for (const int size : {1, 2, 5}) {
    AttentionLogList list;
    std::vector<Entry> plain;
    for (int n = 0; n < size; ++n) {
      list.push_back(entry(n));
      plain.push_back(entry(n));
    }
    for (int n = size; n < size + 3 * size + 1; ++n) {
      Entry& made = list.pushOverOldest();
      made = entry(n);
      plain.push_back(entry(n));
      plain.erase(plain.begin());
      ASSERT_EQ(&made, &list.back()) << size << " at " << n;
      EXPECT_EQ(list, AttentionLogList(plain)) << size << " at " << n;
    }
    Entry& empty = list.pushEmpty();
    EXPECT_EQ(empty, Entry{});
    EXPECT_EQ(list.size(), plain.size() + 1) << size;
  }
}

TEST(AttentionLogList, CopiesComparisonsAndTheHandOverSeeOnlyTheLiveEntries) {
  AttentionLogList list;
  for (int n = 0; n < 8; ++n) list.push_back(entry(n));
  // Two made over the oldest: the ring wraps.
  list.pushOverOldest() = entry(8);
  list.pushOverOldest() = entry(9);
  const AttentionLogList copy = list;
  EXPECT_EQ(keysOf(copy), (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(copy, list);
  AttentionLogList assigned;
  assigned.push_back(entry(99));
  assigned = list;
  EXPECT_EQ(keysOf(assigned), keysOf(list));
  // The same entries with none gone compare equal; one entry more does not.
  AttentionLogList fresh;
  for (int n = 2; n < 10; ++n) fresh.push_back(entry(n));
  EXPECT_EQ(fresh, list);
  fresh.push_back(entry(10));
  EXPECT_FALSE(fresh == list);

  AttentionLogList moved = std::move(assigned);
  EXPECT_EQ(keysOf(moved), keysOf(list));

  const std::vector<Entry> batch = list.take();
  ASSERT_EQ(batch.size(), 8u);
  EXPECT_EQ(batch.front().attention_key.value, "2");
  EXPECT_EQ(batch.back().attention_key.value, "9");
  EXPECT_TRUE(list.empty());
  list.push_back(entry(20));
  EXPECT_EQ(keysOf(list), (std::vector<std::string>{"20"}));
}

// The store written and read with entries dropped and with the ring
// wrapped: the same text as the store holding the live entries in plain
// order, and that text worked out by hand for the list itself.
TEST(AttentionLogList, TheWrittenFormIsThePlainListOfTheLiveEntries) {
  using registry::SerializedTypeRegistry;
  using registry::TypedSerializer;
  const TypedSerializer s{registry::SerializerSettings{}};
  const auto* listType = SerializedTypeRegistry::lookup(AttentionLogList::kTypeName);
  const auto* storeType = SerializedTypeRegistry::lookup(AttentionStore::kTypeName);
  ASSERT_NE(listType, nullptr);
  ASSERT_NE(storeType, nullptr);

  AttentionStore dropped;
  for (int n = 0; n < 12; ++n) dropped.attentionLogs.push_back(entry(n));
  dropped.attentionLogs.dropOldest(1);
  dropped.attentionLogs.dropOldest(1);
  dropped.attentionLogs.dropOldest(8);
  dropped.attentionLogs.pushOverOldest() = entry(12);
  AttentionStore plain;
  plain.attentionLogs.push_back(entry(11));
  plain.attentionLogs.push_back(entry(12));
  ASSERT_EQ(dropped.attentionLogs.size(), 2u);
  EXPECT_EQ(s.toJsonText(*storeType, dropped), s.toJsonText(*storeType, plain));

  // "2" made over the oldest: the ring holds "3" before it, the oldest.
  AttentionLogList two;
  two.push_back(entry(1));
  two.push_back(entry(2));
  two.pushOverOldest() = entry(3);
  ASSERT_EQ(&two.back(), &two.serialElements().second.front());
  const std::string text = s.toJsonText(*listType, two);
  EXPECT_EQ(text,
            R"([{"attention_key":"2","category_id":0,"log_type":"Receive","quest_id":0,"room_number":"50002",)"
            R"("scene_view":"Home","timestamp":1700000002},)"
            R"({"attention_key":"3","category_id":0,"log_type":"Receive","quest_id":0,"room_number":"50003",)"
            R"("scene_view":"Home","timestamp":1700000003}])");

  // Read into a wrapped list of its own: the text's entries alone.
  AttentionLogList read;
  for (int n = 0; n < 8; ++n) read.push_back(entry(100 + n));
  for (int n = 8; n < 11; ++n) read.pushOverOldest() = entry(100 + n);
  s.readJson(*listType, &read, text);
  EXPECT_EQ(read, two);
  EXPECT_EQ(s.fromJsonText<AttentionStore>(*storeType, s.toJsonText(*storeType, dropped)), plain);
}

}  // namespace
}  // namespace vavuzav::context::attention::data
