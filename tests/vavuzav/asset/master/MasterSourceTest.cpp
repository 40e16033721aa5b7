/*
 * Loads tables whose data is split over several part files and checks how the parts merge into one
 * root, which errors they raise and when inputs are opened and closed. The Sources fixture encodes
 * files into an in-memory reader, load returns the finished table, and the table builds its data
 * from its source's root when get_data is called. Files must be put before the load that reads
 * them.
 */
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/asset/master/MasterReader.hpp"
#include "vavuzav/asset/master/MasterSource.hpp"
#include "vavuzav/asset/master/RootMasterBinary.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/MasterTable.hpp"

namespace {

using namespace vavuzav::asset::master;
using vavuzav::error::ClientError;
using vavuzav::master::runtime::MasterTable;
using vavuzav::master::runtime::MasterTableClass;
using vavuzav::master::runtime::MasterTableOf;

// A table keyed by integer whose rows are their first cell.
class SampleTable final : public MasterTableOf<SampleTable, lang::Int, std::string> {
 public:
  static constexpr std::string_view kTypeName = "vztest.SampleTable";
  using MasterTableOf::MasterTableOf;
  // Counts the runs of buildData, so that a test can tell a cached answer from a rebuild.
  int builds = 0;

 protected:
  // Pairs each key with the first cell of the row at the same index. The fixture writes the key
  // itself into that cell, so key 3 maps to the text "3".
  Data buildData(IMasterBinary& root) override {
    ++builds;
    auto map = root.getIntMap();
    auto data = Data::createWithExtraInfo("vztest.SampleTable");
    for (lang::Int i = 0; i < map->length(); ++i) data.set(map->keys()[i], map->getByIndex(i)->getRow().at(0));
    return data;
  }
};

struct Sources : ::testing::Test {
  vztest::FakeMasterFileReader reader;
  // The path begins with a slash: "/a" is stored as "master/a.orderedmap", the name the fake
  // reader looks up once it has reduced double slashes.
  void put(const std::string& path, const std::vector<std::string>& keys) {
    reader.files["master" + path + ".orderedmap"] = encodeMasterFile(vztest::keysNode(keys));
  }
  // Works only while the reader is not deferred. The handler writes to a local by reference, so it
  // has to run before this returns.
  std::shared_ptr<SampleTable> load(const std::vector<std::string>& paths) {
    std::shared_ptr<MasterTable> got;
    reader.readMasterFiles(MasterTableClass::of<SampleTable>(), paths, [&](auto t) { got = std::move(t); });
    return std::static_pointer_cast<SampleTable>(got);
  }
  // Gives 0 when nothing is thrown. An exception of another type passes through and fails the
  // test.
  static int codeOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const ClientError& e) {
      return e.code();
    }
    return 0;
  }
};

TEST_F(Sources, PartsMergeInPartOrder) {
  put("/character/character", {"1", "2"});
  put("/character/character_iosbundled", {"3"});
  auto table = load({"/character/character", "/character/character_iosbundled"});
  ASSERT_TRUE(table);
  EXPECT_EQ(reader.opened, (std::vector<std::string>{"master/character/character.orderedmap",
                                                     "master/character/character_iosbundled.orderedmap"}));
  EXPECT_EQ(table->get_data().keys(), (std::vector<lang::Int>{1, 2, 3}));
  EXPECT_EQ(table->get_data().get(3), "3");
  // The merged map's missing-key text names the parts, joined.
  try {
    table->source()->getBinary()->getIntMap()->getIndex(9);
    ADD_FAILURE();
  } catch (const ClientError& e) {
    EXPECT_EQ(e.messageText(),
              "指定的Key不存在。key=9, master/character/character.orderedmapmaster/character/character_iosbundled.orderedmap");
  }
}

TEST_F(Sources, AKeyInTwoPartsAndLeavesAcrossPartsRaise7051) {
  put("/a", {"1", "2"});
  put("/a_bundled", {"2"});
  auto table = load({"/a", "/a_bundled"});
  // The load itself succeeds; key 2, present in both parts, is noticed only when the data is
  // built.
  EXPECT_EQ(codeOf([&] { table->get_data(); }), 7051);
  // A leaf cannot span parts, and the two ways of asking for one fail with different texts.
  auto root = table->source()->getBinary();
  try {
    root->getTable();
    ADD_FAILURE();
  } catch (const ClientError& e) {
    EXPECT_EQ(e.messageText(), "マスターのプライマリーキーが、ファイルを横断しています。");
  }
  try {
    root->getRow();
    ADD_FAILURE();
  } catch (const ClientError& e) {
    EXPECT_EQ(e.messageText(), "マスターのプライマリーキーが重複しています");
  }
}

TEST_F(Sources, NoPartsOrMissingPartsStillComplete) {
  auto none = load({});
  ASSERT_TRUE(none);  // completed inside the call
  // Without parts the root reads as an empty map and also as an empty table, so no caller needs a
  // special case.
  EXPECT_EQ(none->get_data().length(), 0);
  EXPECT_TRUE(none->source()->getBinary()->getTable().empty());
  put("/b", {"7"});
  auto some = load({"/b", "/b_bundled"});  // the bundled part is missing and skipped
  EXPECT_EQ(some->get_data().keys(), std::vector<lang::Int>{7});
}

TEST_F(Sources, OpeningTwiceWhileOpeningRaises8210AndTellsWhatItWaitsFor) {
  put("/c", {"1"});
  put("/c_bundled", {"2"});
  reader.deferred = true;
  auto source = MasterSource::create(reader, "master", {"/c", "/c_bundled"});
  int completions = 0;
  source->open([&] { ++completions; });
  // Both answers are held back until flush, which keeps the source in its opening state for the
  // checks below.
  EXPECT_EQ(source->state(), MasterSource::kOpening);
  EXPECT_EQ(source->waitingFor(), (std::vector<std::string>{"/c", "/c_bundled"}));
  EXPECT_EQ(codeOf([&] { source->open(); }), 8210);
  reader.flush();
  // One completion for two parts, and the refused second open has not disturbed the first.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(source->state(), MasterSource::kOpen);
  EXPECT_TRUE(source->waitingFor().empty());
  EXPECT_EQ(source->getBinary()->getIntMap()->length(), 2);
}

TEST_F(Sources, ReopeningAfterCompletionBuildsANewRoot) {
  put("/d", {"1"});
  auto source = MasterSource::create(reader, "master", {"/d"});
  int first = 0, second = 0;
  source->open([&] { ++first; });
  auto oldRoot = source->getBinary();
  oldRoot->getIntMap();  // opens the part's input
  source->open([&] { ++second; });
  EXPECT_EQ(first, 1);
  // Opening again is allowed once the earlier open has completed, and it calls only the new
  // handler.
  EXPECT_EQ(second, 1);
  EXPECT_NE(source->getBinary(), oldRoot);
  // The first root was closed: its in-memory input was emptied.
  EXPECT_EQ(codeOf([&] { oldRoot->getIntMap(); }), 7052);
  EXPECT_EQ(source->getBinary()->getIntMap()->length(), 1);
}

TEST_F(Sources, DroppedDataIsRebuiltAndDisposalClosesTheSource) {
  put("/e", {"4", "5"});
  auto table = load({"/e"});
  table->get_data();
  table->get_data();
  EXPECT_EQ(table->builds, 1);
  // Only the built data goes; the source stays open, so the next get_data can build again from the
  // same root. After dispose that is no longer possible and get_data throws.
  table->dropData();
  EXPECT_EQ(table->get_data().length(), 2);
  EXPECT_EQ(table->builds, 2);
  table->dispose();
  EXPECT_THROW(table->get_data(), lang::TextError);
}

}  // namespace
