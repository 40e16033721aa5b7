// The fake player's bond tokens of mana board 1: gettable once a character
// stands at its base level cap with every node of the board learned, a
// received token kept, other boards' entries left alone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/OwnedWorld.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/remote/common/character/CharacterBondTokenInfo.hpp"

namespace {

using lang::Int;
using vavuzav::context::remote::dummy::DummyPlayerCaps;
using vavuzav::context::remote::dummy::DummyPlayerLogic;
using Token = vavuzav::remote::common::character::CharacterBondTokenInfo;

class NoCaps final : public DummyPlayerCaps {
 public:
  Int maxVirtualMoney() const override { return 0; }
  Int maxMana() const override { return 0; }
  Int maxStarCrumb() const override { return 0; }
  Int maxRecuritMedal() const override { return 0; }
  Int maxBoostPoint() const override { return 0; }
  Int maxBossBoostPoint() const override { return 0; }
  Int maxBondToken() const override { return 0; }
  Int maxPoolExp() const override { return 0; }
  Int itemMaxCount(Int) const override { return 0; }
  Int equipmentMaxLevel(Int) const override { return 0; }
  Int craftPointItemId() const override { return 0; }
  Int pooledExpGainSeconds() const override { return 1; }
  Int pooledExpGainValue() const override { return 0; }
};

std::vector<Token> tokens(std::vector<std::pair<Int, Int>> boardAndStatus) {
  std::vector<Token> out;
  for (const auto& [board, status] : boardAndStatus) out.push_back({{board}, {status}});
  return out;
}

TEST(DummyPlayerLogic, BondTokensFollowTheBaseLevelCapAndTheFirstBoard) {
  struct Row {
    const char* name;
    Int character;
    Int exp;  // 50,000: at the base level cap (50, or 40 for rarity 4)
    std::vector<Int> learnedBoardOneNodes;
    std::vector<std::pair<Int, Int>> before, after;
  };
  const std::vector<Row> rows{
      {"capped, every node of board 1", 1001, 50000, {1, 2, 3, 4, 5, 6, 7}, {{1, 0}}, {{1, 1}}},
      {"capped, no node of board 1 learned", 2002, 50000, {}, {{1, 0}}, {{1, 0}}},
      {"below the cap, a stale gettable", 2003, 150, {1}, {{1, 1}}, {{1, 0}}},
      {"received stays received", 2001, 150, {}, {{1, 2}}, {{1, 2}}},
      {"no entry yet, another board kept", 2004, 50000, {1}, {{2, 1}}, {{2, 1}, {1, 1}}},
  };
  vztest::OwnedWorld w;
  for (const auto& row : rows) {
    const auto record = w.add(row.character);
    record->exp = {row.exp};
    for (const Int node : row.learnedBoardOneNodes) {
      record->mana_node_ids.push_back(vavuzav::common::data::ability::mana::ManaNodeMultipliedIdTools::create(
          row.character, 1, node));
    }
    record->bond_token_list = tokens(row.before);
    record->use_date = vavuzav::common::time::AppTime::make(1000);
  }
  const auto fake = std::make_shared<DummyPlayerLogic>(w.save, std::make_shared<NoCaps>(), [] { return 9000.0; },
                                                       w.assets, std::make_shared<vztest::TableConfig>(w.assets));
  fake->updateBondTokenList();
  for (const auto& row : rows) {
    const auto& record = *w.save->characters.at({row.character});
    EXPECT_EQ(record.bond_token_list, tokens(row.after)) << row.name;
    EXPECT_EQ(record.use_date.ms(), 1000.0) << row.name;  // nothing was used
  }
}

}  // namespace
