// The save records as the record log and snapshots hold them, worked out by
// hand: the owned records are written with their names in ascending order
// like every anonymous record, maps keyed by ids take integer keys only
// (the purchase counts text keys), the restore state's None is its
// constructor alone; and the loaded state the client builds for itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/save/simple/LoadedSimpleDataTool.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

namespace save = vavuzav::common::data::save;
using save::restore::RestoreState;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::TypedSerializer;

// Writes save records to JSON through the type registry and compares the text with expected
// strings, then reads text back and compares values. type() turns a registered name into its
// descriptor and throws if the name is unknown, so a missing registration stops the test instead
// of passing a null on. json() uses it for every write, while reads call the serializer directly.
// Since whole texts are compared, a renamed, added or reordered field shows up as a failure.
const vavuzav::registry::TypeDescriptor& type(std::string_view key) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  if (d == nullptr) throw std::logic_error("not registered: " + std::string(key));
  return *d;
}

// With byIndex on, enum constructors are written as their index instead of their name; otherwise
// the serializer keeps its default settings.
std::string json(std::string_view key, const auto& value, bool byIndex = false) {
  vavuzav::registry::SerializerSettings s;
  s.enumByIndex = byIndex;
  return TypedSerializer(s).toJsonText(type(key), value);
}

// These keys must equal the registered names exactly, because type() looks them up as text.
constexpr std::string_view kRestore = "vavuzav.common.data.save.restore.RestoreState";
constexpr std::string_view kPlayer = "vavuzav.common.data.save.PlayerSaveData";
constexpr std::string_view kLoaded = "vavuzav.common.data.save.LoadedData";

// The user info of a player that nobody has filled in, spliced into two longer texts below. A
// field added to that record has to be entered here too, at its place in name order.
const std::string kBlankUserInfo =
    R"({"bond_token":0,"boost_point":0,"boss_boost_point":0,"comment":"","current_party":0,)"
    R"("current_quest":["None"],"degree_id":0,"free_mana":0,"free_vmoney":0,"is_bought_fund_ex_quest":false,)"
    R"("is_bought_fund_laite":false,"is_bought_fund_main_quest":false,"month_card_remain_days":0,)"
    R"("monthly_payment_total":0,"name":"","paid_mana":0,"pooled_exp":0,"pooled_exp_gain_time":0,"rank_point":0,)"
    R"("recurit_medal":0,"roleKind":0,"stamina":0,"stamina_heal_time":0,"star_crumb":0,"transition_state":0,)"
    R"("vmoney":0,"weekly_bonus_remain_days":0})";

// Two things that both look empty must stay apart: the state None, and the state Tutorial holding
// an empty option.
TEST(SaveRecords, RestoreStateNoneIsItsConstructorAloneAndTutorialKeepsItsOption) {
  const RestoreState none{RestoreState::None{}};
  EXPECT_EQ(json(kRestore, none), R"(["None"])");
  // None carries no payload, so by index only its number 5 remains in the array.
  EXPECT_EQ(json(kRestore, none, true), "[5]");
  const RestoreState tutorialNone{RestoreState::Tutorial{lang::None}};
  const RestoreState tutorialStep{
      RestoreState::Tutorial{lang::Some(vavuzav::common::data::tutorial::StartTutorialProgressKind{
          vavuzav::common::data::tutorial::StartTutorialProgressKind::Full{{4}}})}};
  EXPECT_EQ(json(kRestore, tutorialNone), R"(["Tutorial",["None"]])");
  EXPECT_EQ(json(kRestore, tutorialStep), R"(["Tutorial",["Some",["Full",4]]])");
  // Read from the outside in: 0 is Tutorial, the next 0 is Some, 1 is Full, and 4 is Full's own
  // value.
  EXPECT_EQ(json(kRestore, tutorialStep, true), "[0,[0,[1,4]]]");
  const TypedSerializer s;
  EXPECT_TRUE(s.fromJsonText<RestoreState>(type(kRestore), R"(["None"])") == none);
  // Reading has to keep the nesting: the inner None belongs to the option and must not turn the
  // whole state into None.
  EXPECT_FALSE(s.fromJsonText<RestoreState>(type(kRestore), R"(["Tutorial",["None"]])") == none);
}

// By index, BattleAbort is 3 and Multi is 1. The play id is written as a bare string, without a
// record around it.
TEST(SaveRecords, AnAbortedBattleKeepsItsPlayIdAndGroup) {
  using vavuzav::common::data::quest::id::QuestGroupKind;
  const RestoreState abort{RestoreState::BattleAbort{{"play-7"}, QuestGroupKind::Multi}};
  EXPECT_EQ(json(kRestore, abort), R"(["BattleAbort","play-7",["Multi"]])");
  EXPECT_EQ(json(kRestore, abort, true), R"([3,"play-7",[1]])");
  const TypedSerializer s;
  const auto back = s.fromJsonText<RestoreState>(type(kRestore), R"(["BattleAbort","play-7",["Multi"]])");
  EXPECT_TRUE(back == abort);
  // The play id is the same and only the group differs, so this proves that equality looks at the
  // group as well.
  EXPECT_FALSE(back == (RestoreState{RestoreState::BattleAbort{{"play-7"}, QuestGroupKind::Single}}));
}

// Fills one character, one equipment, one party and one item, and leaves the rest at defaults. The
// text must come out as expected, and reading it must give equal records held in new objects.
TEST(SaveRecords, TheOwnedRecordsAreWrittenByNameAndReadIntoNewObjects) {
  auto player = std::make_shared<save::PlayerSaveData>();
  auto character = std::make_shared<save::CharacterSaveData>();
  character->id = {1001};
  character->entry_count = {2};
  character->bond_token_list = {{{1}, {0}}};
  character->join_date = vavuzav::common::time::AppTime::make(1000);
  character->use_date = vavuzav::common::time::AppTime::make(2000);
  character->exp = {5};
  character->stack = {1};
  character->mana_board_index = {1};
  // The map holds a pointer to the same object, so the local variable can serve as the reference
  // value after the read.
  player->characters[{1001}] = character;
  auto equipment = std::make_shared<save::EquipmentSaveData>();
  equipment->equipmentId = {40};
  equipment->level = {3};
  player->equipments[{40}] = equipment;
  auto party = std::make_shared<save::PartySaveData>();
  // All three slots are written, the empty ones as None. The unison list is never filled and so
  // appears as an empty array.
  party->characters = {lang::Some(save::PartyCharacterSaveData{{1001}}), lang::None, lang::None};
  party->equipmentIds = {lang::Some(vavuzav::master::generated::EquipmentId{40}), lang::None, lang::None};
  player->parties.push_back(party);
  player->items[{7}] = 3;
  player->viewerId = {123456789};
  // Ids used as map keys become quoted text, such as "1001" and "40", while the same ids inside
  // the records stay numbers. The times 1000 and 2000 appear unchanged.
  const std::string text =
      R"({"birthDay":["None"],"characters":{"1001":{"ability_soul_slot":["None"],)"
      R"("bond_token_list":[{"mana_board_index":1,"status":0}],"entry_count":2,"episode_learn_count":0,)"
      R"("evolution_level":0,"exp":5,"id":1001,"join_date":1000,"mana_board_index":1,"mana_node_ids":[],)"
      R"("over_limit_step":0,"protection":false,"stack":1,"use_date":2000}},"crazyGachaResultList":{},)"
      R"("equipments":{"40":{"equipmentId":40,"level":3,"protection":false,"stack":0}},"fundReceiveList":[],)"
      R"("gachaStatus":{},"items":{"7":3},"lastCrazyGachaDrawResult":[],)"
      R"("monthlyChargeBonusInfo":{"bonus_days":0,"expired_time":0,"init_time":0},"noticeList":[],)"
      R"("parties":[{"characters":[["Some",{"id":1001}],["None"],["None"]],)"
      R"("equipmentIds":[["Some",40],["None"],["None"]],"party_edited":false,)"
      R"("unison_characters":[]}],"questProgress":{},"stage":["None"],"triggeredTutorials":{},)"
      R"("userInfo":)" +
      kBlankUserInfo + R"(,"viewerId":123456789})";
  EXPECT_EQ(json(kPlayer, player), text);

  const TypedSerializer s;
  const auto back = s.fromJsonText<std::shared_ptr<save::PlayerSaveData>>(type(kPlayer), text);
  ASSERT_NE(back, nullptr);
  // This compares the pointers, not the contents: the reader must build its own player.
  EXPECT_NE(back, player);
  ASSERT_EQ(back->characters.size(), 1u);
  const auto& read = back->characters.at({1001});
  EXPECT_NE(read, character);  // a new object, equal in every field
  EXPECT_TRUE(*read == *character);
  EXPECT_TRUE(*back->equipments.at({40}) == *equipment);
  ASSERT_EQ(back->parties.size(), 1u);
  EXPECT_TRUE(*back->parties[0] == *party);
  // Writing the read copy again must give the same text, which also covers the fields that are not
  // compared one by one above.
  EXPECT_EQ(json(kPlayer, back), text);
}

// The player text is cut open inside crazyGachaResultList, so that the good and the bad input
// differ in a single key.
TEST(SaveRecords, IdKeyedMapsTakeIntegerKeysAndThePurchaseCountsTextKeys) {
  const TypedSerializer s;
  const std::string before = R"({"birthDay":["None"],"characters":{},"crazyGachaResultList":{)";
  const std::string after =
      R"(},"equipments":{},"fundReceiveList":[],"gachaStatus":{},"items":{},"lastCrazyGachaDrawResult":[],)"
      R"("monthlyChargeBonusInfo":{"bonus_days":0,"expired_time":0,"init_time":0},"noticeList":[],"parties":[],)"
      R"("questProgress":{},"stage":["None"],"triggeredTutorials":{},"userInfo":)" +
      kBlankUserInfo + R"(,"viewerId":1})";
  // The key "3" is read as the integer 3, and its list holds one entry.
  const auto good =
      s.fromJsonText<std::shared_ptr<save::PlayerSaveData>>(type(kPlayer), before + R"("3":[1001])" + after);
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->crazyGachaResultList.at(3).size(), 1u);
  // "x3" is not an integer, so the whole read fails with a SerialError; the entry is not skipped.
  EXPECT_THROW(s.fromJsonText<std::shared_ptr<save::PlayerSaveData>>(type(kPlayer), before + R"("x3":[1001])" + after),
               vavuzav::registry::SerialError);

  // The player is null here, which both the write and the read below have to cope with.
  auto loaded = save::LoadedDataTools::createDummyWithPlayer(nullptr);
  std::map<vavuzav::master::generated::StoreProductId, lang::Int> counts;
  counts[{"com.vavuzav.stone_60"}] = 2;
  // The counts sit inside an option, so the text wraps the map in "Some".
  loaded.purchasedTimesList = lang::Some(counts);
  loaded.clearedRegularMissions[{12}] = {3};
  const std::string text = json(kLoaded, loaded);
  EXPECT_NE(text.find(R"("purchasedTimesList":["Some",{"com.vavuzav.stone_60":2}])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("clearedRegularMissions":{"12":3})"), std::string::npos) << text;
  // Reading back shows that a product key survives as text, dots and underscore included, where an
  // id key would have to be a number.
  const auto back = s.fromJsonText<save::LoadedData>(type(kLoaded), text);
  EXPECT_EQ(back.purchasedTimesList.get().at({"com.vavuzav.stone_60"}), 2);
}

TEST(SaveRecords, TheLocallyBuiltLoadedStateHoldsTheGivenPlayerAndTheNewAccountsOptions) {
  auto player = std::make_shared<save::PlayerSaveData>();
  const auto loaded = save::LoadedDataTools::createDummyWithPlayer(player);
  // The state keeps the very pointer it was given and does not copy the player.
  EXPECT_EQ(loaded.player, player);
  // Passing no player reduces that part to null, so the expected text covers the loaded state's
  // own defaults alone.
  const std::string text = json(kLoaded, save::LoadedDataTools::createDummyWithPlayer(nullptr));
  EXPECT_EQ(text,
            R"({"abortedQuestWithAttentionInfo":["None"],"abortedQuests":[],"assetVersion":["Some","0.0.0"],)"
            R"("bonusStatus":["None"],"boxGachaSummaryMap":{},"clearedRegularMissions":{},)"
            R"("dailyChallengePointList":[],"drawnQuestList":{},"gachaCampaignList":[],"mailArrived":false,)"
            R"("player":null,"purchasedTimesList":["None"],"randomSeed":0,"rankingEventRewards":[],)"
            R"("recurit_medal_open_time":["None"],"restoreState":["None"],"rightAfterSignUp":false,)"
            R"("shouldPromptTakeoverRegistration":false,"specialExchangeCampaignList":[],"towerDungeonList":[],)"
            R"("tutorialGachaCharacterId":["None"],"unfinishedQuests":[],"userOption":{)"
            R"("attention_enable_in_battle":true,"attention_sound_effect":true,"attention_vibration":false,)"
            R"("auto_battle_control":true,"auto_battle_multi":false,"auto_battle_single":false,"auto_play":false,)"
            R"("number_notation_symbol":true,"payment_alert":true,"room_number_hidden":false,"server_push":true,)"
            R"("simple_ability_description":false,"stamina":true}})");
}

// The name is set to "x" and still must not appear: the simple form keeps the nesting of player
// and user info but writes none of their fields.
TEST(SaveRecords, TheSimpleDataIsTheNestedRecordsAlone) {
  auto loaded = save::LoadedDataTools::createDummyWithPlayer(std::make_shared<save::PlayerSaveData>());
  loaded.player->userInfo.name = "x";
  const auto simple = save::simple::LoadedSimpleDataTool::getSimpleData(loaded);
  EXPECT_EQ(json("vavuzav.common.data.save.simple.LoadedSimpleData", simple), R"({"player":{"userInfo":{}}})");
}

}  // namespace
