// The battle-statistics file: its name, the header of a new file (the 354
// columns of a single-player battle's records), a small file's bytes worked
// out by hand (quoting, the text forms, empty slots), the lines of a co-op
// battle, a header read back, lines as wide as their header whatever record
// begun the file, and the checks that run before a file exists.
#include "vavuzav/context/localStore/BattleStatsCsvLocalStore.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileUtil.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/context/support/SectionTree.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/quest/finish/BattlePlayStatistics.hpp"

namespace vavuzav::context::localStore {
namespace {

using Csv = BattleStatsCsvLocalStore;
using registry::ValueTree;
namespace finish = ::vavuzav::remote::quest::finish;

ValueTree obj(ValueTree::Object o) { return ValueTree::object(std::move(o)); }
ValueTree num(std::int64_t i) { return ValueTree::integer(i); }

// A registry-written record with `zones` zones of three member slots (the
// first filled) and the optional members as given.
ValueTree typedStatistics(int zones, bool coop, bool rtt, std::int64_t power = 1000) {
  finish::BattlePlayStatistics s;
  s.max_power = decltype(s.max_power){static_cast<lang::Int>(power)};
  for (int z = 0; z < zones; ++z) {
    finish::BattleZonePlayStatistics zone;
    zone.zone = z;
    // A new file needs three member slots with the first one filled, otherwise its checks raise
    // 6811. The two empty slots are the least a valid zone can do with.
    zone.members = {common::ds::Maybe<finish::BattleZoneMemberPlayStatistics>{finish::BattleZoneMemberPlayStatistics{}},
                    {}, {}};
    s.zones.push_back(zone);
  }
  // Optional members left unset add no column. With both groups unset the header has four
  // statistics columns, with both set it has eight, so these flags decide the width of a file
  // begun with the record.
  if (coop) {
    s.is_host = true;
    s.is_mvp = false;
  }
  if (rtt) {
    s.max_rtt = 80.0;
    s.average_rtt = 40.5;
  }
  return Csv::statisticsTree(s);
}

// Splits at each newline and leaves it out, so a text ending in one gives no empty last entry:
// "a\nb\n" becomes a and b.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Fields of a line whose quoted values hold no comma.
std::size_t width(const std::string& line) {
  // Starts at 1 because the last field has no comma after it. Commas inside quotes are not
  // counted, so 7,"[1,2]",0 has width 3, and a doubled quote flips the state twice and leaves it
  // as it was.
  std::size_t n = 1;
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) ++n;
  }
  return n;
}

// Each test gets its own file system in memory, so the CSV does not exist until the test writes
// it. The three shared values open every data line, ahead of the party and statistics columns.
struct CsvFile : ::testing::Test {
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>();
  platform::file::File file = platform::file::File(fs, "/storage/vz").resolvePath("2024_03_07_09_05.csv");
  Csv::Shared shared{"4_123_8", "Single(7)", "12345"};

  // The marker keeps a file that cannot be read apart from one that is empty.
  std::string text() { return asset::file::FileUtil::readFile(file).getOr(std::string("<none>")); }
};

TEST(CsvName, TheStartMinuteWithItsSeparatorsMadeUnderscores) {
  // Seconds and milliseconds are cut off, and the slashes and the colon left in the rest become
  // underscores. Battles under starts within the same minute therefore get the same name.
  EXPECT_EQ(Csv::get_BATTLE_STAT_CSV_PATH("2024/03/07_09:05:33.120"), "2024_03_07_09_05");
}

// The offsets follow from the group sizes. Three characters of seven fields fill 0 to 20, three
// equipments of two fields 21 to 26, and three unison characters 27 to 47. Four statistics follow,
// then 87 zone columns from 52, three members of 54 columns each from 139, and the multiball
// columns from 301 to 350.
TEST(CsvHeader, ASinglePlayerBattlesRecordsGive354ColumnsInTheirGroups) {
  const auto groups = Csv::createHeaderFromData(typedStatistics(1, false, false));
  // The groups leave out the three fixed columns, reproduce_log_id, quest_id and score, so 351
  // groups make 354 columns.
  ASSERT_EQ(groups.size() + 3, 354u);
  EXPECT_EQ(groups[0], "characters.0.ability_soul_slot");
  EXPECT_EQ(groups[20], "characters.2.over_limit_step");
  EXPECT_EQ(groups[21], "equipments.0.equipmentId");
  EXPECT_EQ(groups[26], "equipments.2.level");
  EXPECT_EQ(groups[27], "unison_characters.0.ability_soul_slot");
  EXPECT_EQ(std::vector<std::string>(groups.begin() + 48, groups.begin() + 52),
            (std::vector<std::string>{"clear_phase", "max_combo_count", "max_power", "max_skill_chain_count"}));
  EXPECT_EQ(groups[52], "zones.autoplay_frame");
  EXPECT_EQ(groups[52 + 86], "zones.zone");
  EXPECT_EQ(groups[52 + 87], "zones.member.0.a_nas");
  EXPECT_EQ(groups[52 + 87 + 54], "zones.member.1.a_nas");
  EXPECT_EQ(groups[52 + 87 + 162], "zones.multiball.a_nas");
  EXPECT_EQ(groups.back(), "zones.multiball.u_nas");
  // The optional statistics sort in among the others by name instead of being added at the end, so
  // they shift max_power from place 50 to 53.
  const auto coop = Csv::createHeaderFromData(typedStatistics(1, true, true));
  EXPECT_EQ(std::vector<std::string>(coop.begin() + 48, coop.begin() + 56),
            (std::vector<std::string>{"average_rtt", "clear_phase", "is_host", "is_mvp", "max_combo_count",
                                      "max_power", "max_rtt", "max_skill_chain_count"}));
}

// The whole file, worked out by hand: numbers bare, a list and a JSON
// object quoted with their quotes doubled, the empty slots empty.
TEST_F(CsvFile, ASmallFileByHand) {
  // The keys are given out of order on purpose: max_power stands before clear_phase and zone
  // before hf_nas, while the header below has them sorted. The zone's members and multiball do not
  // become plain zone columns but get groups of their own after them.
  const ValueTree stats = obj({{"max_power", num(900)},
                               {"clear_phase", num(1)},
                               {"zones", ValueTree::array({obj({{"zone", num(0)},
                                                                {"hf_nas", obj({{"a", num(1)}, {"b", ValueTree::text("x")}})},
                                                                {"members", ValueTree::array({obj({{"atk", num(5)}}),
                                                                                              ValueTree(), ValueTree()})},
                                                                {"multiball", obj({{"heal", num(2)}})}})})}});
  common::data::party::BattleParty party;
  common::data::party::BattleCharacterData c{};
  c.id = decltype(c.id){7};
  c.ability_soul_slot = lang::Some(decltype(c.ability_soul_slot)::value_type{3});
  c.mana_node_ids = {decltype(c.mana_node_ids)::value_type{1}, decltype(c.mana_node_ids)::value_type{2}};
  // Slot 0 is filled, slot 1 is present but empty, and slot 2 lies beyond the list. The last two
  // must both come out as seven empty fields.
  party.characters = {lang::Some(c), lang::None};
  Csv::write(file, shared, {{stats, party}});

  std::string header = "reproduce_log_id,quest_id,score";
  const char* character[] = {"ability_soul_slot", "episode_learn_count", "evolution_level", "exp",
                             "id", "mana_node_ids", "over_limit_step"};
  // Character and equipment columns are there for all three slots whatever the party holds, so
  // even an empty party leaves the header unchanged.
  for (const char* list : {"characters", "equipments", "unison_characters"})
    for (const char* slot : {"0", "1", "2"}) {
      if (std::string(list) == "equipments") {
        header += std::string(",equipments.") + slot + ".equipmentId,equipments." + slot + ".level";
      } else {
        for (const char* f : character) header += std::string(",") + list + "." + slot + "." + f;
      }
    }
  // Member slots 1 and 2 are empty in this record and still get an atk column, since their columns
  // follow the fields of the first member.
  header += ",clear_phase,max_power,zones.hf_nas,zones.zone,zones.member.0.atk,zones.member.1.atk,"
            "zones.member.2.atk,zones.multiball.heal";
  // An optional value is written in its shown form, Some(3), while fields left at their default
  // are written as 0. Each empty slot keeps all its commas: seven for a character, two for an
  // equipment. At the end, 5 is the first member's atk, the next two fields belong to the empty
  // members, and 2 is the multiball's heal.
  const std::string line = std::string("4_123_8,Single(7),12345,") + "Some(3),0,0,0,7,\"[1,2]\",0," +
                           ",,,,,,," + ",,,,,,," +  // characters 1 (empty) and 2 (beyond the list)
                           ",,,,,," +               // equipments
                           ",,,,,,,,,,,,,,,,,,,,," +  // unison characters
                           "1,900,\"{\"\"a\"\":1,\"\"b\"\":\"\"x\"\"}\",0,5,,,2";
  EXPECT_EQ(text(), header + "\n" + line + "\n");
}

TEST_F(CsvFile, ACoopBattleWritesEachPlayersZonesLocalFirstAndLaterBattlesReuseTheHeader) {
  Csv::write(file, shared,
             {{typedStatistics(3, true, true, 111), {}}, {typedStatistics(3, true, true, 222), {}},
              {typedStatistics(3, true, true, 333), {}}});
  auto got = lines(text());
  ASSERT_EQ(got.size(), 10u);  // the header and nine lines
  const auto header = got[0];
  for (std::size_t i = 1; i < got.size(); ++i) {
    const char* power = i <= 3 ? ",111," : i <= 6 ? ",222," : ",333,";
    EXPECT_NE(got[i].find(power), std::string::npos) << i;
  }
  // A narrower record appended to the same file adds its one line only; the columns stay those of
  // the first write.
  Csv::write(file, shared, {{typedStatistics(1, false, false), {}}});
  got = lines(text());
  ASSERT_EQ(got.size(), 11u);
  EXPECT_EQ(got[0], header);  // no second header
}

// A file begun by a co-op battle with round trips: a later single-player
// line has no round-trip, host or MVP values, and leaves their columns
// empty so that every later value stays under its own column.
TEST_F(CsvFile, EveryLineIsAsWideAsTheHeader) {
  Csv::write(file, shared, {{typedStatistics(1, true, true), {}}});
  Csv::write(file, shared, {{typedStatistics(1, false, false, 4242), {}}});
  const auto got = lines(text());
  ASSERT_EQ(got.size(), 3u);
  const std::size_t columns = width(got[0]);
  EXPECT_EQ(width(got[1]), columns);
  EXPECT_EQ(width(got[2]), columns);
  // Header columns 51.. are the statistics: average_rtt, clear_phase, is_host,
  // is_mvp, max_combo_count, max_power.
  auto fieldAt = [](const std::string& line, std::size_t index) {
    // The end of the line counts as a separator, so the last field is found as well. Quotes are
    // kept in the returned text, and an index past the last field gives the marker.
    std::size_t n = 0, start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
      if (i < line.size() && line[i] == '"') quoted = !quoted;
      if (i == line.size() || (line[i] == ',' && !quoted)) {
        if (n++ == index) return line.substr(start, i - start);
        start = i + 1;
      }
    }
    return std::string("<none>");
  };
  // Index 51 is the first statistic: three fixed columns and 48 party columns come before it.
  EXPECT_EQ(fieldAt(got[0], 51), "average_rtt");
  EXPECT_EQ(fieldAt(got[2], 51), "");
  EXPECT_EQ(fieldAt(got[0], 56), "max_power");
  // Without empty fields for average_rtt, is_host and is_mvp this value would slide three places
  // left, to index 53.
  EXPECT_EQ(fieldAt(got[2], 56), "4242");
  EXPECT_EQ(fieldAt(got[1], 51), "40.5");
}

// An existing file's first line is taken as its header even when it is empty, so no column groups
// are known and no new header is written. The two zones still give a line each, holding just the
// three shared values.
TEST_F(CsvFile, AFileWithAnEmptyFirstLineGetsTheFixedValuesOnly) {
  platform::file::File(fs, "/storage/vz").createDirectory();
  asset::file::FileUtil::writeFile(file, "\n");
  Csv::write(file, shared, {{typedStatistics(2, false, false), {}}});
  EXPECT_EQ(text(), "\n4_123_8,Single(7),12345\n4_123_8,Single(7),12345\n");
}

TEST_F(CsvFile, TheChecksOfANewFileRunBeforeItExists) {
  const ValueTree member = obj({{"atk", num(1)}});
  // The smallest member list that passes: three slots, the first filled.
  const ValueTree three = ValueTree::array({member, ValueTree(), ValueTree()});
  struct Row {
    ValueTree statistics;
    int code;
    std::string message;
  };
  // Each row gets past the checks of the rows before it where they apply and fails on one thing. A
  // value missing by name gives 6810; one that is there but has too little in it gives 6811. The
  // last row has two filled members and still fails, because the first slot must be the filled
  // one.
  const std::vector<Row> rows = {
      {obj({{"max_power", num(1)}}), 6810, "在战斗统计中找不到区域名称值"},
      {obj({{"zones", ValueTree::array()}}), 6811, "战斗统计中没有任何区域的统计信息"},
      {obj({{"zones", ValueTree::array({obj({{"multiball", obj({})}})})}}), 6810, "在战区统计中找不到带有Members名称的值"},
      {obj({{"zones", ValueTree::array({obj({{"members", three}})})}}), 6810, "在战区统计中找不到带有Multiball名称的值"},
      {obj({{"zones", ValueTree::array({obj({{"members", ValueTree::array({member, ValueTree()})},
                                               {"multiball", obj({})}})})}}),
       6811, "战斗统计中的成员不足"},
      {obj({{"zones", ValueTree::array({obj({{"members", ValueTree::array({ValueTree(), member, member})},
                                               {"multiball", obj({})}})})}}),
       6811, "战斗统计中没有队长"},
  };
  for (const Row& row : rows) {
    try {
      Csv::write(file, shared, {{row.statistics, {}}});
      ADD_FAILURE() << row.message << ": nothing raised";
    } catch (const error::ClientError& e) {
      EXPECT_EQ(e.code(), row.code) << row.message;
      EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
    }
    // The error has to come before the file is created, or a refused battle would leave a file
    // behind that later writes take as already begun.
    EXPECT_FALSE(file.exists()) << row.message;
  }
}

// No test step creates the file, so the read must raise instead of handing back an empty header,
// which would look like the empty first line above.
TEST_F(CsvFile, AHeaderReadFromAFileThatIsGoneIs8100) {
  try {
    Csv::readHeaderFromFile(file);
    ADD_FAILURE() << "nothing raised";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 8100);
    EXPECT_NE(std::string(e.what()).find("统计CSV文件不存在。"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vavuzav::context::localStore

namespace vavuzav::context::localStore {
namespace {

// The section names the file after the top object's start minute, in the
// storage directory, and the reproduce-log id after its device record.
TEST(CsvSection, TheFileOfTheStartAndTheReproduceLogId) {
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  // The seconds and milliseconds of this start are not part of the expected file name.
  auto store = std::make_shared<LocalStore>(fs, nullptr, "2024/03/07_09:05:33.120");
  vztest::SectionTree tree(store);
  tree.start();
  const auto file = store->battleStatCsvFile();
  EXPECT_EQ(file.name(), "2024_03_07_09_05.csv");
  EXPECT_EQ(file.parent().nativePath(), platform::file::File(fs, tree.config->getStorageDirectory().string()).nativePath());
  const std::string id = store->reproduceLogId();
  // The id joins the server id, the device id and the number after the last one stored, so with 4,
  // 123 and a stored 7 it would read 4_123_8.
  EXPECT_EQ(id, tree.config->getReproduceServerId().value + "_" +
                    std::to_string(static_cast<std::int64_t>(store->device().deviceId.value)) + "_" +
                    std::to_string(store->device().logSequenceNumber + 1));
}

}  // namespace
}  // namespace vavuzav::context::localStore
