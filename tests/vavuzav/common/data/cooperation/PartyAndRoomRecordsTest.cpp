// The serialized forms of the party and co-op room records (the room
// server, scene values and stored logs depend on them), readiness
// switching and party comparison.
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/data/character/joinMovie/JoinMovieKind.hpp"
#include "vavuzav/common/data/cooperation/ReadyStateTools.hpp"
#include "vavuzav/common/data/cooperation/RoomContinuationData.hpp"
#include "vavuzav/common/data/party/PartyCharacterComparisonData.hpp"
#include "vavuzav/common/data/party/PartyPlace.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::common::data;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

// Takes one value through both enum modes: it finds the registered type by its key, writes the
// value to JSON, compares the whole text, then reads that text back and compares with ==. T
// therefore needs an equality operator, and the expected texts must match in key order and
// spacing.
template <class T>
void expectForms(std::string_view key, const T& value, const std::string& byName, const std::string& byIndex) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  // The descriptor is dereferenced below, so a missing key has to stop here. The assertion leaves
  // only this helper, so the calling test goes on to its next form.
  ASSERT_NE(d, nullptr) << key;
  for (const bool indexes : {false, true}) {
    SerializerSettings s;
    s.enumByIndex = indexes;
    const TypedSerializer ser(s);
    const std::string json = ser.toJsonText(*d, value);
    EXPECT_EQ(json, indexes ? byIndex : byName) << key;
    // The same serializer reads what it wrote, so a text by index is never read under the settings
    // for names.
    EXPECT_TRUE(ser.fromJsonText<T>(*d, json) == value) << key;
  }
}

TEST(PartyAndRoomRecords, SerializedForms) {
  cooperation::_RoomContinuationData_::RoomContinuationDataStruct room;
  // isHost is not set here, so the false in the expected texts is the struct's default.
  room.from = cooperation::MultiBattleRoomSceneFrom::AdventEvent{{7}};
  room.hasBeenSharedUrl = true;
  // The integer keys become the JSON strings "1" and "3" in both modes, because enumByIndex
  // changes enum constructors and leaves map keys alone.
  room.roomSharings = {{1, true}, {3, false}};
  expectForms("vavuzav.common.data.cooperation.RoomContinuationData", cooperation::RoomContinuationData{room},
              R"({"from":["AdventEvent",7],"hasBeenSharedUrl":true,"isHost":false,"roomSharings":{"1":true,"3":false}})",
              R"({"from":[1,7],"hasBeenSharedUrl":true,"isHost":false,"roomSharings":{"1":true,"3":false}})");

  // Parameters follow the constructor in one flat array: Party has index 0, so [0,1,2] is the
  // constructor and then its two values.
  expectForms("vavuzav.common.data.party.PartyPlace", party::PartyPlace{party::PartyPlace::Party{{1}, {2}}},
              R"(["Party",1,2])", "[0,1,2]");
  // An enum held by another enum keeps its own inner array, and the index mode reaches both
  // levels: Inventory becomes 1 and Character becomes 0.
  expectForms("vavuzav.common.data.party.PartyPlace",
              party::PartyPlace{party::PartyPlace::Inventory{party::InventoryPlaceKind::Character{{5}}}},
              R"(["Inventory",["Character",5]])", "[1,[0,5]]");
  // A constructor without parameters is still wrapped in an array, so index 3 is written [3] and
  // not as a bare 3.
  expectForms("vavuzav.common.data.character.joinMovie.JoinMovieKind", character::joinMovie::JoinMovieKind::TutorialLight,
              R"(["TutorialLight"])", "[3]");
}

TEST(PartyAndRoomRecords, SwitchingReadinessTwiceGivesItBack) {
  using cooperation::ReadyState;
  using cooperation::ReadyStateTools;
  EXPECT_EQ(ReadyStateTools::reversed(ReadyState::Preparation), ReadyState::Ready);
  EXPECT_EQ(ReadyStateTools::reversed(ReadyState::Ready), ReadyState::Preparation);
  for (const auto s : {ReadyState::Preparation, ReadyState::Ready}) {
    EXPECT_EQ(ReadyStateTools::reversed(ReadyStateTools::reversed(s)), s);
  }
}

TEST(PartyAndRoomRecords, PartiesCompareSlotBySlot) {
  using Id = vavuzav::master::generated::CharacterId;
  const party::PartyCharacterComparisonData a{{lang::Some(Id{1}), lang::None, lang::Some(Id{2})}, {lang::None, lang::None, lang::None}};
  party::PartyCharacterComparisonData same = a;
  // The same two ids stand in exchanged slots, so a comparison that ignored position would wrongly
  // find it equal to a.
  party::PartyCharacterComparisonData swapped{{lang::Some(Id{2}), lang::None, lang::Some(Id{1})}, {lang::None, lang::None, lang::None}};
  EXPECT_TRUE(a == same);
  EXPECT_FALSE(a == swapped);
}

}  // namespace
