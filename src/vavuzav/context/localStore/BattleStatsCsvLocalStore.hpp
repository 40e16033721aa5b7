#pragma once
// The battle-statistics file, a developer aid: after a battle, one CSV line
// per zone of the battle for the local player and, in a co-op battle, for
// each other player (round trips -1, its host flag, whether it is the
// MVP), appended to "<start minute>.csv" in the storage directory, one file
// per start of the client. A new file begins with the header made from the
// first battle's records (the three fixed columns, then the party,
// statistics, zone, member and multiball groups, each sorted by UTF-16 code
// units); a later battle reads the header back.
//
// Every line is as wide as the header and each value sits under its own
// column: a column whose field a record lacks (a single-player line in a
// file begun by a co-op battle) is an empty field, not a gap that moves the
// later values left.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/File.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/remote/quest/finish/BattlePlayStatisticsFwd.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::localStore {

struct BattleStatsCsvLocalStore {
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.BattleStatsCsvLocalStore";
  using Columns = std::vector<std::string>;

  // One player's battle: its statistics record (as the registry writes it)
  // and its party.
  struct PlayerBattle {
    registry::ValueTree statistics;
    common::data::party::BattleParty party;
  };
  // What is the same on every line of one call.
  struct Shared {
    std::string reproduceLogId;
    std::string questId;
    std::string score;
  };

  // Appends the lines of the battles (the local player's first) to `file`,
  // creating it with its header first when it is missing. The header's
  // checks run before the file is made (ClientError 6810, 6811); a file
  // gone between the test and the read raises 8100.
  static void write(const platform::file::File& file, const Shared& shared, const std::vector<PlayerBattle>& battles);

  // The file name without ".csv": the start date cut before its last ":",
  // every ":" and "/" made "_".
  static std::string get_BATTLE_STAT_CSV_PATH(std::string_view startDate);
  static Columns readHeaderFromFile(const platform::file::File& file);
  // The five groups of a new file (without the fixed columns).
  static Columns createHeaderFromData(const registry::ValueTree& statistics);
  // A player's statistics record as its lines take it: the registry's
  // tree without the optional members the record does not hold (the round
  // trips, the host and MVP flags of a single-player battle).
  static registry::ValueTree statisticsTree(const ::vavuzav::remote::quest::finish::BattlePlayStatistics& statistics);
  // The 48 party columns, unsorted.
  static Columns getBattlePartyFields();
  static common::data::party::BattleParty getDummyBattleParty();
  // The lines of one player's battle, each ending with a line feed.
  static std::string stringify(const Columns& columns, const Shared& shared, const registry::ValueTree& statistics,
                               const common::data::party::BattleParty& party);
  // The party columns' values by column name; an empty or missing slot
  // gives "" for each of its columns.
  static std::map<std::string, std::string> battlePartyToArray(const common::data::party::BattleParty& party);
  // -1, 0 or 1 by UTF-16 code units.
  static int compare(std::string_view a, std::string_view b);
};

}  // namespace vavuzav::context::localStore
