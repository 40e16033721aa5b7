/*
 * Serves master tables that a test fills from typed rows, and pairs them with a player whose few
 * answers are plain fields. putRows writes into the AbilityAssets object that getMasterTable reads
 * from, so a table has to be put before the code under test asks for it.
 */
#pragma once
// Master tables for quests built over their rows (a table of rows written
// with every column of its record after the key), the ignore-period switch
// off, and a player answering progress, owned characters and rank.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vztest {

class QuestRowAssets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return tables->getMasterTable(table);
  }
  // Echoes the key, so a test can compare the resulting text with the key itself.
  std::string getUiString(std::string_view key) const override { return std::string(key); }
  bool getIgnoreQuestPeriod() const override { return false; }

  template <class Table, class Row>
  void putRows(const std::vector<std::pair<lang::Int, Row>>& rows) {
    // The single key column comes first, followed by the record's fields in the order of
    // kFieldNames. An id of 5 becomes the key text "5" beside its row.
    std::vector<std::string> names{"#id"};
    for (const auto name : Row::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, Row>> keyed;
    for (const auto& [id, row] : rows) keyed.push_back({{std::to_string(id)}, row});
    putTable<Table>(*tables, csvSource<Row>(names, keyed));
  }

  std::shared_ptr<AbilityAssets> tables = std::make_shared<AbilityAssets>();
};

// Questions other than the three overridden here still fail the test through PlayerPeekStub.
struct QuestRowPlayer final : PlayerPeekStub {
  lang::Option<vavuzav::common::data::save::QuestProgress> getQuestProgress(
      const vavuzav::common::data::quest::id::QuestIdGroupKind&) const override {
    // The same progress is given for whichever quest is asked about.
    return progress;
  }
  // Ownership is decided by the id being present as a key; the mapped bool is not read.
  bool hasCharacter(vavuzav::master::generated::CharacterId id) const override { return owned.count(id.value) > 0; }
  lang::Int get_rank() const override { return rank; }
  lang::Option<vavuzav::common::data::save::QuestProgress> progress;
  std::map<lang::Int, bool> owned;
  lang::Int rank = 1;
};

}  // namespace vztest
