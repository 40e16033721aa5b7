#pragma once
// Tools for development builds: the fake server's default settings (made in
// every build, at start-up), and quest ids and dummy records composed from
// their parts for developer start states.
//
// Composite ids are mixed-radix numbers in 32-bit integers, most
// significant part first: with a stage node (chapter x 1000 + stage) x 1000
// + node, without one event id x 1000 + quest number. Like every integer of
// the game rules they wrap instead of overflowing.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"

namespace vavuzav::config {

class DevConfigTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.config.DevConfigTools";

  // The fake server's settings: the numeric loopback address, port 9090.
  // Made by initStatic; the offline developer variant takes it.
  static inline std::shared_ptr<context::remote::dummy::DummyRemoteConfig> dummyRemoteConfig;
  static void initStatic();

  static lang::Int convertToQuestId(lang::Int chapter, lang::Int stage, lang::Int node);
  // The same composition, for co-op normal and boss-battle quests.
  static lang::Int convertToMultiNormalQuestId(lang::Int chapter, lang::Int stage, lang::Int node);
  static lang::Int convertToChallengeDungeonEventId(lang::Int id);
  static lang::Int convertToChallengeDungeonEventQuestCompositeId(lang::Int eventId, lang::Int questNumber);

  // Integers from min up to, not including, max.
  struct IntRange {
    lang::Int min = 0;
    lang::Int max = 0;
  };
  // The mana-node ids of a dummy character: for each range in order and
  // each n of it in ascending order, the id of node n on board 1 of the
  // character, (id x 10 + 1) x 200 + n.
  static std::vector<lang::Int> getDummyManaNodeIds(lang::Int characterId, const std::vector<IntRange>& abilities);
};

}  // namespace vavuzav::config
