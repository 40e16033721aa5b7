/*
 * Packs CSV text into a node tree, encodes it and reads the bytes back through MasterBinary, so
 * the packer is checked together with the encoder and the reader. Header columns marked with #
 * become nested integer key levels, and the other columns become the cells of the rows.
 */
#include <gtest/gtest.h>

#include "lang/TextError.hpp"
#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/asset/master/MasterSourcePacker.hpp"

namespace {

using namespace vavuzav::asset::master;

TEST(MasterSourcePacker, KeyColumnsBecomeKeyLevelsInFirstAppearanceOrder) {
  const char* source =
      "#quest,#wave,enemy,count\r\n"
      "20,2,slime,3\r\n"
      "10,1,bat,1\r\n"
      "20,1,\"orc, big\",2\r\n"
      "20,2,golem,1\r\n";
  auto bytes = encodeMasterFile(packCsvSource(source, "\r\n"));
  MasterBinary root(vztest::wholeFile(bytes));
  auto quests = root.getIntMap();
  // Key 20 comes before 10 because its row comes first; the keys are not sorted.
  EXPECT_EQ(quests->keys(), (std::vector<lang::Int>{20, 10}));
  auto waves = quests->getByIndex(0)->getIntMap();
  EXPECT_EQ(waves->keys(), (std::vector<lang::Int>{2, 1}));
  // Both rows keyed 20,2 share one leaf although a 20,1 row stands between them.
  EXPECT_EQ(waves->getByIndex(0)->getTable(), (Table{{"slime", "3"}, {"golem", "1"}}));
  EXPECT_EQ(waves->getByIndex(1)->getRow(), (Row{"orc, big", "2"}));
}

TEST(MasterSourcePacker, WithoutKeysTheRowsAreOneLeaf) {
  auto bytes = encodeMasterFile(packCsvSource("a,b\n1,2\n3,4\n"));
  MasterBinary root(vztest::wholeFile(bytes));
  EXPECT_EQ(root.getTable(), (Table{{"1", "2"}, {"3", "4"}}));
  // Refused in turn: text without a header, a row whose key cell is empty, and a header of key
  // columns only.
  EXPECT_THROW(packCsvSource(""), lang::TextError);
  EXPECT_THROW(packCsvSource("#id,v\n,1\n"), lang::TextError);
  EXPECT_THROW(packCsvSource("#id\n1\n"), lang::TextError);
}

}  // namespace
