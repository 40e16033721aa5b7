/*
 * Writes master files in memory, with the encoder or word by word, and reads them back through
 * MasterBinary. A keyed node is opened as a map by integer, text or enumeration key; getByIndex on
 * the map leads to a child, which is either another keyed node or a leaf of CSV rows. Faults are
 * told apart by code: 7051 for a repeated key, 7052 for a broken file, 8601 for a key that is not
 * there. Other tests cover the zlib helpers beneath and the byte budget shared by what is read
 * from one root. A map needs its input open for as long as its children are read.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "platform/file/File.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "support/SampleEnums.hpp"
#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/asset/master/MasterBinarySlice.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/MasterWalkBudget.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/asset/master/Zlib.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::asset::master;
using vavuzav::error::ClientError;
using vztest::Bytes;

// Each call makes a new root over the bytes, with nothing spent of its walk budget. A test about
// reading again has to keep one root or map and not call this for each read.
std::shared_ptr<IMasterBinary> root(const Bytes& b) { return std::make_shared<MasterBinary>(vztest::wholeFile(b)); }

// 0 means that no ClientError came. Other exceptions, such as a TextError, are not caught here and
// fail the test.
int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ClientError& e) {
    return e.code();
  }
  return 0;
}

TEST(MasterFile, NestedNodesOfEveryKeyTypeReadBackInStoredOrder) {
  auto byName = MasterNode::keyed();
  byName.add("b", MasterNode::leaf({{"1", "one"}}));
  byName.add("a", MasterNode::leaf({{"2", "two"}, {"3", "three"}}));
  auto byColour = MasterNode::keyed();
  byColour.add("2", MasterNode::leaf({{"blue"}}));
  byColour.add("0", MasterNode::leaf({{"red"}}));
  auto top = MasterNode::keyed();
  // The keys are added out of numeric order on purpose: positions follow the order of adding, so
  // 40 is at index 1 although it is the largest.
  top.add(-7, std::move(byName));
  top.add(40, std::move(byColour));
  top.add(0, MasterNode::keyed());  // count 0
  top.add(5, MasterNode::leaf({}));  // a leaf of no rows
  Bytes file = encodeMasterFile(top);

  auto ints = root(file)->getIntMap();
  EXPECT_EQ(ints->keys(), (std::vector<lang::Int>{-7, 40, 0, 5}));
  EXPECT_EQ(ints->getIndex(40), 1);

  auto names = ints->getByIndex(0)->getStringMap();
  EXPECT_EQ(names->keys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(names->getIndex("a"), 1);
  EXPECT_EQ(names->getByIndex(0)->getRow(), (Row{"1", "one"}));
  EXPECT_EQ(names->getByIndex(1)->getTable(), (Table{{"2", "two"}, {"3", "three"}}));
  EXPECT_EQ(names->getByIndex(1)->getRow(), (Row{"2", "two"}));  // rows after the first are ignored

  // The file stores keys as text, and the caller's choice of map decides how they are read. Here
  // "2" and "0" are constructor indexes, which give Blue and Red in stored order.
  auto colours = ints->getByIndex(1)->getEnumValueMap<vztest::Colour>();
  EXPECT_EQ(colours->keys(), (std::vector<vztest::Colour>{vztest::Colour::Blue, vztest::Colour::Red}));
  EXPECT_TRUE(colours->exists(vztest::Colour::Red));
  EXPECT_FALSE(colours->exists(vztest::Colour::Green));

  auto empty = ints->getByIndex(2)->getStringMap();
  EXPECT_EQ(empty->length(), 0);
  // A node of no keys still opens as a map; it is the lookup that raises the error.
  EXPECT_EQ(codeOf([&] { empty->getIndex("x"); }), 8601);

  auto noRows = ints->getByIndex(3);
  EXPECT_TRUE(noRows->getTable().empty());
  // A leaf of no rows gives an empty table, but its row is one empty field, so a caller asking for
  // a row gets at least one cell.
  EXPECT_EQ(noRows->getRow(), Row{""});

  // The map has four children, so 4 is the first position past the end. A bad position raises a
  // TextError, unlike a key that is not there, which raises a ClientError.
  EXPECT_THROW(ints->getByIndex(4), lang::TextError);
  EXPECT_THROW(ints->getByIndex(-1), lang::TextError);
}

TEST(MasterFile, TaggedUnionKeysSelectConstructorsWithoutArguments) {
  Bytes file = encodeMasterFile(vztest::keysNode({"0"}));
  auto m = root(file)->getEnumValueMap<vztest::Shape>();
  // Stops the test here if the map has another length, because the next line takes the first key
  // without a check.
  ASSERT_EQ(m->length(), 1);
  EXPECT_TRUE(m->keys()[0].is<vztest::Shape::Dot>());
  // Segment (index 1) takes arguments and cannot be a key.
  EXPECT_EQ(codeOf([&] { root(encodeMasterFile(vztest::keysNode({"1"})))->getEnumValueMap<vztest::Shape>(); }),
            7052);
}

TEST(MasterFile, LeavesKeepEveryCsvRowEndVariant) {
  for (const char* text : {"a,b\r\nc,d\r\n", "a,b\r\nc,d", "a,b\nc,d\n", "a,b\rc,d\r"}) {
    Bytes file = encodeMasterFile(MasterNode::leafText(text));
    EXPECT_EQ(root(file)->getTable(), (Table{{"a", "b"}, {"c", "d"}})) << text;
  }
  // This leaf is built from rows, so the writer has to quote the comma, the line break and the
  // quote itself; the leaves above give their CSV text directly.
  Bytes quoted = encodeMasterFile(MasterNode::leaf({{"x,\ny\"z", "w"}}, "\r\n"));
  EXPECT_EQ(root(quoted)->getRow(), (Row{"x,\ny\"z", "w"}));
  EXPECT_THROW(root(encodeMasterFile(MasterNode::leafText("a,b\nc,d,e\n")))->getTable(), lang::TextError);
}

TEST(MasterFile, DuplicateKeysRaise7051WhateverTheKeyType) {
  Bytes dupText = encodeMasterFile(vztest::keysNode({"k", "j", "k"}));
  Bytes dupInt = encodeMasterFile(vztest::keysNode({"1", "2", "1"}));
  // No key is looked up in these calls: opening the map is enough to raise the error.
  EXPECT_EQ(codeOf([&] { root(dupText)->getStringMap(); }), 7051);
  EXPECT_EQ(codeOf([&] { root(dupInt)->getIntMap(); }), 7051);
  // 1 and 2 are both valid constructor indexes, so the repeat is the only fault in this file.
  EXPECT_EQ(codeOf([&] { root(dupInt)->getEnumValueMap<vztest::Colour>(); }), 7051);
  try {
    root(dupText)->getStringMap();
  } catch (const ClientError& e) {
    EXPECT_EQ(e.messageText(), "マスターのプライマリーキーが重複しています");
  }
}

TEST(MasterFile, KeysAreFoundInAnyStoredOrderAndRepeatsRaise7051) {
  // Keys in increasing order are searched in their list; any other order
  // through a store, from the first key out of order on.
  struct Case {
    std::vector<std::string> keys;
    bool duplicate;
  };
  // The repeats come both ways: "2", "2" are neighbours while the order still holds, and in the
  // fourth case the order breaks at "1" before the second "30" arrives, whose first copy lies
  // ahead of the break. In each case text order and number order agree on where the break is.
  const std::vector<Case> cases{{{"1", "2", "30"}, false}, {{"30", "1", "2"}, false}, {{"1", "30", "2"}, false},
                                {{"1", "2", "2"}, true},   {{"2", "30", "1", "30"}, true}, {{"-5"}, false}};
  for (const Case& c : cases) {
    const Bytes file = encodeMasterFile(vztest::keysNode(c.keys));
    if (c.duplicate) {
      EXPECT_EQ(codeOf([&] { root(file)->getIntMap(); }), 7051);
      EXPECT_EQ(codeOf([&] { root(file)->getStringMap(); }), 7051);
      continue;
    }
    auto ints = root(file)->getIntMap();
    auto texts = root(file)->getStringMap();
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      const lang::Int key = std::stoi(c.keys[i]);
      EXPECT_EQ(ints->keys()[i], key);
      EXPECT_EQ(ints->getIndex(key), static_cast<lang::Int>(i));
      EXPECT_EQ(texts->getIndex(c.keys[i]), static_cast<lang::Int>(i));
      // Each leaf from keysNode holds its own key as its one cell, so the row proves that the
      // position led to the right child.
      EXPECT_EQ(ints->getByIndex(static_cast<lang::Int>(i))->getRow(), Row{c.keys[i]});
    }
    // For the keys 1, 2 and 30 these fall below, between and above; for the single key -5 they
    // fall on both sides.
    for (const lang::Int absent : {-6, 0, 3, 31}) {
      EXPECT_FALSE(ints->exists(absent)) << absent;
      EXPECT_EQ(codeOf([&] { ints->getIndex(absent); }), 8601);
    }
    // As text "10" belongs between "1" and "2", as a number between 2 and 30, so it lies inside
    // the range in either order.
    EXPECT_FALSE(texts->exists("10"));
  }
}

TEST(MasterFile, MissingKeysNameTheFile) {
  Bytes file = encodeMasterFile(vztest::keysNode({"3"}));
  auto m = root(file)->getIntMap();
  try {
    m->getIndex(4);
    ADD_FAILURE();
  } catch (const ClientError& e) {
    EXPECT_EQ(e.code(), 8601);
    EXPECT_EQ(e.messageText(), "指定的Key不存在。key=4, file:/t.orderedmap");
  }
  // The missing key is one level down, and the message still gives the file's path and only the
  // key that was asked for, not the way to the node.
  auto nested = root(encodeMasterFile(MasterNode::keyed().add("a", vztest::keysNode({"x"}))))->getStringMap();
  try {
    nested->getByIndex(0)->getStringMap()->getIndex("y");
    ADD_FAILURE();
  } catch (const ClientError& e) {
    EXPECT_EQ(e.messageText(), "指定的Key不存在。key=y, file:/t.orderedmap");
  }
}

TEST(MasterFile, EveryMapCallGivesANewMapWithItsOwnCache) {
  Bytes file = encodeMasterFile(vztest::keysNode({"10", "20"}));
  auto node = root(file);
  auto first = node->getIntMap();
  auto second = node->getIntMap();
  // Counts how often the decoder runs. Two calls for index 1 leave it at 1: the second is answered
  // from the map's cache.
  int builds = 0;
  auto decode = [&] {
    ++builds;
    return std::string("row");
  };
  EXPECT_EQ(first->cached<std::string>(1, decode), "row");
  EXPECT_EQ(first->cached<std::string>(1, decode), "row");
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(first->hasCache(1));
  EXPECT_FALSE(first->hasCache(0));
  // Both maps come from the same node, so an entry shared through the node would show up here.
  EXPECT_FALSE(second->hasCache(1));
  // setCache hands back the stored value as a std::any, which has to be cast to the exact type
  // that was put in.
  EXPECT_EQ(std::any_cast<int>(second->setCache(0, 5)), 5);
  // Two keys give the positions 0 and 1; 2 is refused and does not grow the cache.
  EXPECT_THROW(second->setCache(2, 1), lang::TextError);
}

// Hostile files: each fails with the coded error of a broken master file,
// never a crash or an unbounded allocation.
// One room kept for many streams: each stream's bytes are the room's first,
// whatever an earlier, longer stream left after them; a room too small is
// grown; a fault is the fault of a fresh buffer.
TEST(MasterFile, StreamsInflatedIntoOneRoomGiveTheirOwnBytes) {
  std::vector<std::uint8_t> room;
  // The order matters: a short and an empty text follow a long one, so older bytes are still in
  // the room, and the last text, of 70000 bytes, needs more room than any before it.
  std::string texts[] = {std::string(5000, 'x') + "end", "short", "", std::string(70000, 'y')};
  for (const auto& t : texts) {
    const auto z = deflateZlib(reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
    // The returned count, not room.size(), says where this stream's bytes end.
    const std::size_t n = inflateZlibInto(room, z.data(), z.size(), kMaxInflatedBytes, "f");
    ASSERT_EQ(n, t.size());
    EXPECT_EQ(std::string(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(n)), t);
    EXPECT_EQ(inflateZlib(z.data(), z.size(), kMaxInflatedBytes, "f"), std::vector<std::uint8_t>(t.begin(), t.end()));
  }
  const auto z = deflateZlib(reinterpret_cast<const std::uint8_t*>(texts[3].data()), texts[3].size());
  // A zlib stream ends with a four-byte check value, so three bytes less cut into that and not
  // into the data.
  EXPECT_EQ(codeOf([&] { inflateZlibInto(room, z.data(), z.size() - 3, kMaxInflatedBytes, "f"); }), 7052);
  // The room already holds 70000 bytes from the last text, yet the cap of 1000 still decides.
  EXPECT_EQ(codeOf([&] { inflateZlibInto(room, z.data(), z.size(), 1000, "f"); }), 7052);
}

// A broken stream is named by its fault whether it ends within the room,
// fills it exactly or needs it grown, in a fresh room or a kept one.
TEST(MasterFile, ZlibFaultsKeepTheirTextsWhateverRoomTheyFill) {
  auto messageOf = [](const std::function<void()>& f) -> std::string {
    try {
      f();
    } catch (const ClientError& e) {
      return e.what();
    }
    return "";
  };
  const std::string fault = "[ClientError]:7052:" + std::string(kCorruptFile);
  // One MiB is more than the longest text here, so this room never has to grow, while a fresh one
  // starts with nothing.
  std::vector<std::uint8_t> kept(1 << 20);
  for (std::size_t size : {std::size_t{10}, std::size_t{256}, std::size_t{1000}, std::size_t{70000}}) {
    std::string text;
    // The numbers run 0, 919, 838 and so on, which makes ten bytes exactly with their commas; for
    // other sizes the resize below cuts off what is over.
    for (std::size_t i = 0; text.size() < size; ++i) text += std::to_string(i * 7919 % 1000) + ",";
    text.resize(size);
    const auto z = deflateZlib(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const Bytes cut(z.begin(), z.end() - 4);  // without its check value
    Bytes badCheck = z;
    // Flips one bit of the check value alone: the data still inflates in full, and the fault shows
    // only when the sums are compared.
    badCheck.back() ^= 0x01;
    for (bool fresh : {true, false}) {
      auto inflate = [&](const Bytes& s, std::size_t cap) {
        std::vector<std::uint8_t> room;
        // A fresh room is new for each call. The kept one is shared by all sizes and faults, so a
        // failed call must not spoil the next.
        return inflateZlibInto(fresh ? room : kept, s.data(), s.size(), cap, "f");
      };
      EXPECT_EQ(inflate(z, kMaxInflatedBytes), size);
      EXPECT_EQ(inflate(z, size), size) << "a stream exactly at the cap";
      EXPECT_EQ(messageOf([&] { inflate(z, size - 1); }),
                fault + "zlib stream inflates past " + std::to_string(size - 1) + " bytes (f)");
      // All the data bytes come out, but without the check value the stream has not ended; as
      // there is room left under the cap, the fault is the early end.
      EXPECT_EQ(messageOf([&] { inflate(cut, kMaxInflatedBytes); }), fault + "zlib stream ends early (f)") << size;
      // Cut, and full at the cap before its end is known.
      EXPECT_EQ(messageOf([&] { inflate(cut, size); }),
                fault + "zlib stream inflates past " + std::to_string(size) + " bytes (f)");
      EXPECT_EQ(messageOf([&] { inflate(badCheck, kMaxInflatedBytes); }),
                fault + "invalid zlib stream: incorrect data check (f)");
    }
  }
  // The first two bytes of a zlib stream, read as one big-endian number, must be a multiple of 31.
  // 0x1234 is 4660, which leaves 10.
  const Bytes notZlib{0x12, 0x34, 0x56};
  std::vector<std::uint8_t> room;
  EXPECT_EQ(messageOf([&] { inflateZlibInto(room, notZlib.data(), notZlib.size(), kMaxInflatedBytes, "f"); }),
            fault + "invalid zlib stream: incorrect header check (f)");
}

TEST(MasterFile, HostileFilesFailWithACodedError) {
  Bytes good = encodeMasterFile(MasterNode::keyed().add("1", MasterNode::leaf({{"a"}})).add("2", MasterNode::leaf({{"b"}})));
  // Wraps the given index bytes as a keyed node: the compressed size in four bytes, lowest first,
  // then the compressed block, then the children's values. The outer layers are sound, so a case
  // fails on what its index says.
  auto withIndex = [](const Bytes& inflatedIndex, const Bytes& values = {}) {
    Bytes z = deflateZlib(inflatedIndex.data(), inflatedIndex.size());
    Bytes out;
    auto put = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(z.size()));
    out.insert(out.end(), z.begin(), z.end());
    out.insert(out.end(), values.begin(), values.end());
    return out;
  };
  // Writes the index words, lowest byte first, and the key text after them. The words are the
  // count, then a key end and a value end for each child: {2, 1, 4, 2, 2} with "12" is two keys of
  // one character, whose values end at 4 and then at 2, which goes backwards.
  auto le = [](std::initializer_list<std::int32_t> words, std::string keys = "") {
    Bytes b;
    for (auto w : words)
      for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(std::uint32_t(w) >> (8 * i)));
    b.insert(b.end(), keys.begin(), keys.end());
    return b;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  Bytes bomb;
  {
    // Inflates to 1024 bytes more than the cap, while level 9 keeps the stored file small.
    std::vector<std::uint8_t> zeros(kMaxInflatedBytes + 1024, 0);
    Bytes z = deflateZlib(zeros.data(), zeros.size(), 9);
    // Four bytes are held for the length word, which is filled in once the compressed size is
    // known.
    bomb = Bytes{0, 0, 0, 0};
    std::uint32_t n = static_cast<std::uint32_t>(z.size());
    for (int i = 0; i < 4; ++i) bomb[i] = std::uint8_t(n >> (8 * i));
    bomb.insert(bomb.end(), z.begin(), z.end());
  }
  struct Case {
    const char* name;
    Bytes file;
  };
  // The cases go from the outside in: the length word, the compressed block, the count, the key
  // ends, the child ranges, and at the end the key text as an integer.
  std::vector<Case> cases = {
      {"empty file", {}},
      {"cut inside the index length", Bytes(good.begin(), good.begin() + 2)},
      {"cut inside the index block", Bytes(good.begin(), good.begin() + 10)},
      {"index length past the end", le({1000000})},
      {"negative index length", le({-5})},
      {"index block that is not zlib", le({4, 1})},
      {"zlib bomb", bomb},
      {"index without a count", withIndex({1, 2})},
      {"negative count", withIndex(le({-1}))},
      {"count larger than the block", withIndex(le({1000, 1, 1}))},
      {"key text shorter than its ends", withIndex(le({1, 5, 0}, "ab"))},
      {"key text longer than its ends", withIndex(le({1, 1, 0}, "ab"))},
      {"key ends going backwards", withIndex(le({2, 2, 0, 1, 0}, "ab"))},
      {"child past the end of the file", withIndex(le({1, 1, 999}, "1"))},
      {"child ends going backwards", withIndex(le({2, 1, 4, 2, 2}, "12"), Bytes(8, 0))},
      // The stored words at the 32-bit limits: every range and count is
      // checked in 64 bits before it is used as a size or an offset.
      {"index length of the largest word", le({kMax})},
      {"index length of the smallest word", le({kMin})},
      {"index length of -1", le({-1})},
      {"index length of 0", le({0})},
      {"count of the largest word", withIndex(le({kMax}))},
      {"count of the smallest word", withIndex(le({kMin}))},
      {"key end of the largest word", withIndex(le({1, kMax, 0}, "1"))},
      {"key end of the smallest word", withIndex(le({1, kMin, 0}, "1"))},
      {"key end of -1", withIndex(le({1, -1, 0}, "1"))},
      {"child of the largest length", withIndex(le({1, 1, kMax}, "1"), Bytes(8, 0))},
      {"child ending at the smallest word", withIndex(le({1, 1, kMin}, "1"), Bytes(8, 0))},
      {"child ending at -1", withIndex(le({1, 1, -1}, "1"), Bytes(8, 0))},
      {"child starting at the largest word", withIndex(le({2, 1, kMax, 2, kMax}, "12"), Bytes(8, 0))},
      {"integer key with a leading zero", encodeMasterFile(vztest::keysNode({"01"}))},
      {"integer key with a plus sign", encodeMasterFile(vztest::keysNode({"+1"}))},
      {"integer key with a blank", encodeMasterFile(vztest::keysNode({" 1"}))},
      {"integer key with a tail", encodeMasterFile(vztest::keysNode({"1a"}))},
      {"integer key past 32 bits", encodeMasterFile(vztest::keysNode({"2147483648"}))},
      {"integer key below 32 bits", encodeMasterFile(vztest::keysNode({"-2147483649"}))},
      {"minus zero", encodeMasterFile(vztest::keysNode({"-0"}))},
  };
  for (const auto& c : cases) {
    int code = codeOf([&] {
      auto m = root(c.file)->getIntMap();
      // Opening the map does not have to touch the children, so each is read as a table too;
      // otherwise a bad child range could go unnoticed.
      for (lang::Int i = 0; i < m->length(); ++i) m->getByIndex(i)->getTable();
    });
    EXPECT_EQ(code, 7052) << c.name;
  }
  // A leaf whose stream is broken or cut.
  Bytes leaf = encodeMasterFile(MasterNode::leaf({{"abc", "def"}}));
  EXPECT_EQ(codeOf([&] { root(Bytes(leaf.begin(), leaf.end() - 3))->getTable(); }), 7052);
  Bytes flipped = leaf;
  flipped[0] ^= 0xFF;
  EXPECT_EQ(codeOf([&] { root(flipped)->getTable(); }), 7052);
  // Enumeration keys beyond the declared constructors.
  EXPECT_EQ(codeOf([&] { root(encodeMasterFile(vztest::keysNode({"3"})))->getEnumValueMap<vztest::Colour>(); }),
            7052);
  EXPECT_EQ(codeOf([&] { root(encodeMasterFile(vztest::keysNode({"-1"})))->getEnumValueMap<vztest::Colour>(); }),
            7052);
  // The limits themselves are integer keys.
  EXPECT_EQ(root(encodeMasterFile(vztest::keysNode({"-2147483648", "-1", "0", "2147483647"})))->getIntMap()->keys(),
            (std::vector<lang::Int>{kMin, -1, 0, kMax}));
}

// A keyed node as stored: children as (key, valueEnd), then the values.
Bytes keyedOf(std::initializer_list<std::pair<std::string, std::int32_t>> children, const Bytes& values) {
  auto word = [](Bytes& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
  };
  Bytes index;
  std::string keys;
  word(index, static_cast<std::int32_t>(children.size()));
  // Key ends are running totals: keys "a" and "bc" would give 1 and 3.
  std::int32_t keyEnd = 0;
  for (const auto& [k, valueEnd] : children) {
    keyEnd += static_cast<std::int32_t>(k.size());
    keys += k;
    word(index, keyEnd);
    word(index, valueEnd);
  }
  index.insert(index.end(), keys.begin(), keys.end());
  const Bytes z = deflateZlib(index.data(), index.size());
  Bytes out;
  word(out, static_cast<std::int32_t>(z.size()));
  out.insert(out.end(), z.begin(), z.end());
  out.insert(out.end(), values.begin(), values.end());
  return out;
}

TEST(MasterFile, ANodesOwnLengthIsNotConsultedWhenItsChildrenAreLocated) {
  const Bytes leaf = encodeMasterFile(MasterNode::leaf({{"secret"}}));
  const auto leafSize = static_cast<std::int32_t>(leaf.size());
  const Bytes inner = keyedOf({{"a", leafSize}}, leaf);
  const auto innerSize = static_cast<std::int32_t>(inner.size());
  // The nested node declares a length of its own bytes, of less, or of
  // none: its child is found all the same, wherever it lies in the file.
  for (std::int32_t declared : {innerSize, 1, 0, 3, 4}) {
    const Bytes top = keyedOf({{"1", declared}}, inner);
    auto topMap = root(top)->getIntMap();
    auto innerMap = topMap->getByIndex(0)->getStringMap();
    ASSERT_EQ(innerMap->keys(), std::vector<std::string>{"a"}) << declared;
    EXPECT_EQ(innerMap->getByIndex(0)->getRow(), Row{"secret"}) << declared;
  }
  // A child that lies past its parent's end, in its parent's next
  // sibling's bytes, is read from there.
  Bytes values = keyedOf({{"1", leafSize}}, {});
  const auto greedySize = static_cast<std::int32_t>(values.size());
  values.insert(values.end(), leaf.begin(), leaf.end());
  const Bytes top = keyedOf({{"1", greedySize}, {"2", greedySize + leafSize}}, values);
  auto topMap = root(top)->getIntMap();
  EXPECT_EQ(topMap->getByIndex(1)->getTable(), (Table{{"secret"}}));
  // Reaches the same leaf bytes as the line above, once as the sibling and once as the first
  // node's child.
  EXPECT_EQ(topMap->getByIndex(0)->getIntMap()->getByIndex(0)->getRow(), Row{"secret"});
  // Only the file's bounds limit a read.
  const auto in = SeekableDataInput::fromBytes(inner);
  for (lang::Int length : {0, 3, 4, 12}) {
    EXPECT_EQ(MasterBinarySlice({in, 0, length, "/t.orderedmap"}).readIndex().children.size(), 1u) << length;
  }
  // These offsets lie before the file, three bytes from its end, where a four-byte length word
  // does not fit, and at the end itself.
  for (lang::Int at : {-1, innerSize - 3, innerSize}) {
    EXPECT_EQ(codeOf([&] { (void)MasterBinarySlice({in, at, 4, "/t.orderedmap"}).readIndex(); }), 7052) << at;
  }
}

// Children of no length at one offset: each node's two children are the
// next node, down to a node of no keys, so that 40 levels would expand to
// 2^40 visits.
TEST(MasterFile, AWalkReadsNoMoreThanItsFileHolds) {
  Bytes fan = keyedOf({}, {});
  // Each round puts a new node in front of the earlier bytes. Both its children end at 0 and so
  // start at 0, the first byte of the node made in the round before.
  for (int i = 0; i < 40; ++i) fan = keyedOf({{"x", 0}, {"y", 0}}, fan);
  long visits = 0;
  std::function<void(IMasterBinary&)> walk = [&](IMasterBinary& node) {
    ++visits;
    auto m = node.getStringMap();
    for (lang::Int i = 0; i < m->length(); ++i) walk(*m->getByIndex(i));
  };
  try {
    walk(*root(fan));
    // Reached only if nothing stopped the walk, which would mean that the nodes were not charged
    // again on each visit.
    ADD_FAILURE() << "the walk ended";
  } catch (const ClientError& e) {
    EXPECT_EQ(e.code(), 7052);
    EXPECT_NE(e.messageText().find("visited again"), std::string::npos) << e.messageText();
    EXPECT_NE(e.messageText().find("file:/t.orderedmap"), std::string::npos) << e.messageText();
  }
  // Each visit takes a length word and an index block of the budget.
  EXPECT_LT(visits, static_cast<long>(fan.size() + MasterWalkBudget::kSlackBytes) / 8);
  // A second walk from the root starts afresh.
  EXPECT_EQ(root(fan)->getStringMap()->length(), 2);
}

// Reading a leaf again is a plain read: a leaf that is most of its file,
// read by table and then by row, several times over, stays within the walk.
TEST(MasterFile, ALeafReadAgainIsChargedOnce) {
  // Text that does not compress, so that the leaf's bytes are well past the
  // budget's slack.
  std::string cell;
  // A fixed start value gives the same text on every run. The letters come from the upper bits,
  // since the low bits of such a generator repeat after few steps; unsigned overflow simply wraps.
  std::uint32_t x = 12345;
  // Five times the slack leaves enough after compression: 26 letters carry about 4.7 bits in each
  // 8-bit character, so roughly three times the slack remains.
  while (cell.size() < 5 * static_cast<std::size_t>(MasterWalkBudget::kSlackBytes)) {
    x = x * 1103515245u + 12345u;
    cell += static_cast<char>('a' + (x >> 16) % 26);
  }
  const Bytes leaf = encodeMasterFile(MasterNode::leaf({{cell}, {"b"}}));
  const auto leafSize = static_cast<std::int32_t>(leaf.size());
  // If the leaf were smaller, a second charge could fit into the slack and the test would pass
  // without proving anything.
  ASSERT_GT(leafSize, 2 * MasterWalkBudget::kSlackBytes);
  const Bytes file = keyedOf({{"1", leafSize}}, leaf);
  auto map = root(file)->getIntMap();
  auto child = map->getByIndex(0);
  // Twelve reads in all, some through the child that was kept and some through a child fetched
  // anew, so the charge has to be remembered beyond a single child object.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(child->getTable().size(), 2u);
    EXPECT_EQ(child->getRow(), Row{cell});
    EXPECT_EQ(map->getByIndex(0)->getRow(), Row{cell});
  }
  // Each of the sound file's leaves once, then any of them again.
  const Bytes small = encodeMasterFile(MasterNode::leaf({{"a"}}));
  Bytes values;
  for (int i = 0; i < 3; ++i) values.insert(values.end(), small.begin(), small.end());
  const auto smallSize = static_cast<std::int32_t>(small.size());
  // The three leaves have the same bytes at different offsets, so each is a place of its own to
  // charge, and later rounds return to places already paid for.
  auto sound = root(keyedOf({{"1", smallSize}, {"2", 2 * smallSize}, {"3", 3 * smallSize}}, values))->getIntMap();
  for (int round = 0; round < 3; ++round) {
    for (lang::Int i = 0; i < 3; ++i) EXPECT_EQ(sound->getByIndex(i)->getRow(), Row{"a"});
  }
}

TEST(MasterFile, LeavesReadOutOfStoredOrderAreChargedOnceToo) {
  // Three leaves each larger than the budget's slack: charging any of them
  // twice would spend more than the file holds.
  Bytes values;
  std::vector<std::int32_t> ends;
  std::vector<std::string> cells;
  // The generator runs on from one leaf to the next, so the three cells differ and a row read from
  // the wrong leaf is noticed.
  std::uint32_t x = 777;
  for (int k = 0; k < 3; ++k) {
    std::string cell;
    // Twice the slack in letters compresses to a little more than the slack, by the same 4.7 bits
    // a character.
    while (cell.size() < 2 * static_cast<std::size_t>(MasterWalkBudget::kSlackBytes)) {
      x = x * 1103515245u + 12345u;
      cell += static_cast<char>('a' + (x >> 16) % 26);
    }
    const Bytes leaf = encodeMasterFile(MasterNode::leaf({{cell}}));
    values.insert(values.end(), leaf.begin(), leaf.end());
    // Taken after the leaf is added, so each entry is the offset just past that leaf, as keyedOf
    // expects.
    ends.push_back(static_cast<std::int32_t>(values.size()));
    cells.push_back(std::move(cell));
  }
  auto map = root(keyedOf({{"1", ends[0]}, {"2", ends[1]}, {"3", ends[2]}}, values))->getIntMap();
  // The last leaf is read first and each leaf three times, so remembering just the furthest offset
  // reached would not tell which leaves have been charged.
  for (const lang::Int i : {2, 0, 1, 0, 1, 2, 2, 1, 0}) EXPECT_EQ(map->getByIndex(i)->getRow(), Row{cells[i]});
}

}  // namespace

namespace {

TEST(MasterFile, NodesAreReadBySeekingInTheFileUntilItIsClosed) {
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  auto top = MasterNode::keyed();
  top.add("1", MasterNode::leaf({{"first"}}));
  top.add("2", MasterNode::leaf({{"second"}}));
  fs->putFile("/app/master/t.orderedmap", encodeMasterFile(top));
  auto input = SeekableDataInput::fromFile(platform::file::File(fs, "/app/master/t.orderedmap"));
  // The slice covers the whole file from offset 0; the last argument is only the name used for it.
  MasterBinary node(MasterBinarySlice{input, 0, static_cast<lang::Int>(input->length()), "t"});
  auto map = node.getIntMap();
  // Children read in any order: every read sets the shared position first.
  EXPECT_EQ(map->getByIndex(1)->getRow(), Row{"second"});
  EXPECT_EQ(map->getByIndex(0)->getRow(), Row{"first"});
  input->close();
  // The map was opened and this very row read before the close, yet it fails now: a leaf's rows
  // are read from the file again each time and not kept.
  EXPECT_EQ(codeOf([&] { map->getByIndex(0)->getRow(); }), 7052);
}

}  // namespace
