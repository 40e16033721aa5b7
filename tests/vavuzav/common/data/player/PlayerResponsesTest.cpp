// Server answers merged into the player's record: the common block's
// sections and their exceptions (removing items, appending bonus ids,
// combining quest progress), the operation appliers, and the whole-answer
// check: a refused answer raises its code and leaves the record unchanged,
// sections before the fault included.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/gacha/GachaInfo.hpp"
#include "vavuzav/remote/party/PartyInfo.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponse.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortResponse.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"
#include "vavuzav/remote/quest/finish/StoryQuestFinishResponse.hpp"

namespace playerResponsesTest {

namespace {

using lang::Int;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;
using vavuzav::master::generated::EquipmentId;
namespace save = vavuzav::common::data::save;
namespace rc = vavuzav::remote::common;
namespace qid = vavuzav::common::data::quest::id;
using Tools = save::PlayerSaveDataTools;
using RankingRecord = vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord;

// Ranks start at 10 points and the record holds exactly 10, the lowest total that still has a
// rank. The clock stands at 1000 s, between the two month card end times used below, and parties 1
// to 5 are stored.
struct World : vztest::PlayerWorld {
  World() {
    vztest::putRanks(*assets, {{1, 10, 10, 0}, {2, 100, 12, 0}});
    clock->set(1000 * 1000.0);
    save->userInfo.rank_point = {10};
    save->parties = Tools::createDummyParties();
  }
};

// The least a character entry carries: its id and two times. That is enough for a character
// already held but not for a new one.
rc::character::CommonResponseCharacterInfo characterInfo(Int id) {
  rc::character::CommonResponseCharacterInfo c;
  c.character_id = {id};
  c.create_time = {"2021-01-01 05:00:00"};
  c.update_time = {"2021-01-02 05:00:00"};
  return c;
}

// Adds the entry count and the bond tokens, which a character not yet held must bring. The refusal
// rows start from this and take one of them away.
rc::character::CommonResponseCharacterInfo newCharacterInfo(Int id) {
  auto c = characterInfo(id);
  c.entry_count = lang::Some(vavuzav::common::data::character::CharacterEntryCount{4});
  c.bond_token_list = lang::Some(vavuzav::common::data::character::CharacterBondTokenInfoTools::create(2, 1));
  return c;
}

// A complete party: three slots in each list and a leader in the first main slot. The refusal rows
// damage one part at a time.
vavuzav::remote::party::PartyInfo partyInfo(Int id) {
  vavuzav::remote::party::PartyInfo p;
  p.party_id = {id};
  p.character_ids = {lang::Some(CharacterId{311001}), lang::None, lang::Some(CharacterId{121001})};
  p.unison_character_ids = {lang::None, lang::Some(CharacterId{221001}), lang::None};
  p.equipment_ids = {lang::Some(EquipmentId{5}), lang::None, lang::None};
  p.party_edited = true;
  return p;
}

TEST(PlayerResponses, TheCommonBlockAnswersWhetherAnyPlayerSectionWasPresent) {
  World w;
  EXPECT_FALSE(w.player->applyCommonResponse({}));
  // This section is present but is not the player's, so the answer stays false. The return value
  // tells more than whether the block was empty.
  rc::CommonResponse configOnly;
  configOnly.over_max = lang::Some(std::vector<rc::overflow::CommonResponseOverflowInfo>{});
  EXPECT_FALSE(w.player->applyCommonResponse(configOnly));
  rc::CommonResponse mail;
  mail.mail_arrived = lang::Some(true);
  EXPECT_TRUE(w.player->applyCommonResponse(mail));
  // The mail flag goes to the status object, not into the saved record.
  EXPECT_TRUE(w.status->mailArrived);
  // A present but empty list still counts as a section; what matters is that it was sent.
  rc::CommonResponse emptyLists;
  emptyLists.fund_receive_list = lang::Some(std::vector<Int>{});
  EXPECT_TRUE(w.player->applyCommonResponse(emptyLists));
}

TEST(PlayerResponses, SectionsMergeByTheirOwnRules) {
  World w;
  w.save->items = {{{1}, 5}, {{2}, 5}, {{3}, 5}};
  w.save->fundReceiveList = {7};
  w.save->crazyGachaResultList = {{1, {CharacterId{9}}}, {2, {CharacterId{8}}}};
  rc::CommonResponse r;
  // Numbers are totals, not gains: item 3 goes from 5 to 8, not to 13. Both 0 and -1 remove a held
  // item, and a 0 for item 6, which is not held, must not create an entry.
  r.item_list = lang::Some(std::map<vavuzav::master::generated::ItemId, Int>{
      {{1}, 0}, {{2}, -1}, {{3}, 8}, {{4}, 2}, {{6}, 0}});
  // Two entries for one equipment: they are applied in list order, so the record ends with the
  // later one's level 5, no protection and stack 2.
  rc::equipment::CommonResponseEquipmentInfo first{{40}, {3}, true, {1}};
  rc::equipment::CommonResponseEquipmentInfo later{{40}, {5}, false, {2}};
  r.equipment_list = lang::Some(std::vector{first, later});
  // Ids already in the list are skipped, those appended by this same answer included: 5, 5, 7 onto
  // 7 gives 7, 5.
  r.fund_receive_list = lang::Some(std::vector<Int>{5, 5, 7});
  // Merged by key: the list under 2 is replaced as a whole, while key 1, not sent, keeps its own.
  r.crazy_gacha_result_list = lang::Some(std::map<Int, std::vector<CharacterId>>{{2, {CharacterId{3}}}});
  rc::user::CommonResponseUserInfo u;
  u.vmoney = lang::Some(vavuzav::common::data::player::PaidVirtualMoney{70});
  u.exp_pool = lang::Some(vavuzav::common::data::player::PooledExperience{33});
  u.is_bought_fund_ex_quest = lang::Some(true);
  r.user_info = lang::Some(u);
  // The answer carries paid money but no free money, so this 4 has to survive the merge.
  w.save->userInfo.free_vmoney = {4};

  EXPECT_TRUE(w.player->applyCommonResponse(r));
  EXPECT_EQ((std::map<vavuzav::master::generated::ItemId, Int>{{{3}, 8}, {{4}, 2}}), w.save->items);
  const auto& e = *w.save->equipments.at({40});
  EXPECT_EQ(e.level.value, 5);
  EXPECT_FALSE(e.protection);
  EXPECT_EQ(e.stack.value, 2);
  EXPECT_EQ(w.save->fundReceiveList, (std::vector<Int>{7, 5}));
  EXPECT_EQ(w.save->crazyGachaResultList.at(1), std::vector<CharacterId>{CharacterId{9}});
  EXPECT_EQ(w.save->crazyGachaResultList.at(2), std::vector<CharacterId>{CharacterId{3}});
  EXPECT_EQ(w.save->userInfo.vmoney.value, 70);
  EXPECT_EQ(w.save->userInfo.free_vmoney.value, 4);
  EXPECT_EQ(w.save->userInfo.pooled_exp.value, 33);
  EXPECT_TRUE(w.save->userInfo.is_bought_fund_ex_quest);
}

TEST(PlayerResponses, ANewCharacterGetsItsEntryAndTokensThenEveryPresentValue) {
  World w;
  Tools::addCharacter(*w.save, {200}, {1}, {}, vavuzav::common::time::AppTime::make(1));
  // Changed from the value the character was added with, so that the merge resetting the stack
  // would be noticed.
  w.save->characters.at({200})->stack = {3};
  auto fresh = newCharacterInfo(100);
  fresh.exp = lang::Some(vavuzav::common::data::character::CharacterExperience{250});
  fresh.ability_soul_slot_1 = lang::Some(vavuzav::common::data::ability::AbilitySoulId{77});
  // Sends neither entry count nor bond tokens, which is accepted because 200 is already held.
  auto held = characterInfo(200);
  held.protection = lang::Some(true);
  w.player->applyCommonResponseCharacterList({fresh, held});

  const auto& c = *w.save->characters.at({100});
  EXPECT_EQ(c.entry_count.value, 4);
  EXPECT_EQ(c.bond_token_list, vavuzav::common::data::character::CharacterBondTokenInfoTools::create(2, 1));
  EXPECT_EQ(c.exp.value, 250);
  EXPECT_EQ(c.ability_soul_slot, lang::Some(vavuzav::common::data::ability::AbilitySoulId{77}));
  // Not in the answer, so it keeps the value a new character starts with.
  EXPECT_EQ(c.mana_board_index.value, 1);
  // Server-zone texts: the zone is 8 hours ahead of UTC.
  EXPECT_EQ(c.join_date.ms(), 1609448400000.0);
  // The update time becomes the use date, as the create time became the join date. The two texts
  // are one day apart, so swapped fields would fail.
  EXPECT_EQ(c.use_date.ms(), 1609448400000.0 + 86400000);
  const auto& h = *w.save->characters.at({200});
  // Only the sent protection changes; the stack of 3 and the entry count of 1 stay as they were.
  EXPECT_TRUE(h.protection);
  EXPECT_EQ(h.stack.value, 3);
  EXPECT_EQ(h.entry_count.value, 1);
}

TEST(PlayerResponses, ARefusedAnswerRaisesItsCodeAndWritesNothing) {
  // A change that spoils an otherwise acceptable answer in one place, and the error code it must
  // raise.
  struct Case {
    const char* name;
    std::function<void(rc::CommonResponse&)> fault;
    Int code;
  };
  // The character faults are appended behind a good entry for 100, so a merge that wrote while it
  // checked would already have added that character.
  const std::vector<Case> cases{
      {"a new character without entry_count",
       [](rc::CommonResponse& r) {
         auto c = newCharacterInfo(101);
         c.entry_count = lang::None;
         r.character_list.get().push_back(c);
       },
       2274},
      {"a new character without bond tokens",
       [](rc::CommonResponse& r) {
         auto c = newCharacterInfo(101);
         c.bond_token_list = lang::None;
         r.character_list.get().push_back(c);
       },
       2280},
      {"a time text that does not read",
       [](rc::CommonResponse& r) {
         auto c = newCharacterInfo(101);
         // The date alone, without a time of day, is not accepted as a time text.
         c.update_time = {"2021-01-02"};
         r.character_list.get().push_back(c);
       },
       7100},
      {"a negative stack",
       [](rc::CommonResponse& r) {
         auto c = newCharacterInfo(101);
         c.stack = lang::Some(vavuzav::common::data::character::CharacterStack{-1});
         r.character_list.get().push_back(c);
       },
       2273},
      {"rank points below the rank table",
       [](rc::CommonResponse& r) {
         // One below the first rank's threshold of 10.
         r.user_info.get().rank_point = lang::Some(vavuzav::common::data::player::PlayerRankPoint{9});
       },
       7200},
  };
  for (const auto& c : cases) {
    World w;
    rc::CommonResponse r;
    rc::user::CommonResponseUserInfo u;
    // This stamina, character 100 and the mail flag are all valid and would be written if sections
    // were applied before the whole answer had been checked.
    u.stamina = lang::Some(vavuzav::common::data::player::Stamina{99});
    r.user_info = lang::Some(u);
    r.character_list = lang::Some(std::vector{newCharacterInfo(100)});
    r.mail_arrived = lang::Some(true);
    c.fault(r);
    // The comparison copy has to be taken before the call, and as separate objects, or it would
    // change along with the record.
    const auto before = Tools::copy(*w.save);
    const auto e = vztest::raised<ClientError>([&] { w.player->applyCommonResponse(r); });
    ASSERT_TRUE(e) << c.name;
    EXPECT_EQ(e->code(), c.code) << c.name;
    EXPECT_TRUE(Tools::sameValues(*before, *w.save)) << c.name;
    // The flag lies outside the saved record, so sameValues cannot cover it and it needs its own
    // check.
    EXPECT_FALSE(w.status->mailArrived) << c.name;
  }
  // A character added by an earlier entry of the same list needs no entry
  // count the second time.
  World w;
  // The second entry for 100 has no entry count. The check must count the character as held from
  // the first entry on, although nothing has been written at that point.
  rc::CommonResponse r;
  r.character_list = lang::Some(std::vector{newCharacterInfo(100), characterInfo(100)});
  EXPECT_TRUE(w.player->applyCommonResponse(r));
  EXPECT_EQ(w.save->characters.at({100})->entry_count.value, 4);
}

TEST(PlayerResponses, QuestProgressKeepsTheClearTheHigherScoreAndTheBetterRankingRecord) {
  using save::QuestProgress;
  // The records hold time, whether the goal was accomplished, and score. The slow one has the
  // higher score (90 against 10) and the failed one the best time and score, so neither score nor
  // time alone can give the expected results.
  const RankingRecord fast{vavuzav::common::time::TimeSpan::make(50000), true, {10}};
  const RankingRecord slow{vavuzav::common::time::TimeSpan::make(60000), true, {90}};
  const RankingRecord failed{vavuzav::common::time::TimeSpan::make(1000), false, {999}};
  // The progress already stored, the one that arrives, and what must be stored afterwards.
  struct Case {
    const char* name;
    QuestProgress held, given, merged;
  };
  const std::vector<Case> cases{
      {"keeps the clear and 900 against 800", {lang::Some(900.0), true, lang::None},
       {lang::Some(800.0), false, lang::None}, {lang::Some(900.0), true, lang::None}},
      {"a higher score replaces", {lang::Some(900.0), false, lang::None}, {lang::Some(950.0), true, lang::None},
       {lang::Some(950.0), true, lang::None}},
      {"a held score survives an absent one", {lang::Some(900.0), true, lang::None}, {lang::None, false, lang::None},
       {lang::Some(900.0), true, lang::None}},
      {"the faster accomplished record wins", {lang::None, true, lang::Some(slow)}, {lang::None, true, lang::Some(fast)},
       {lang::None, true, lang::Some(fast)}},
      {"an accomplished record stays against one that is not", {lang::None, true, lang::Some(fast)},
       {lang::None, true, lang::Some(failed)}, {lang::None, true, lang::Some(fast)}},
      {"a record given against none", {lang::None, true, lang::None}, {lang::None, true, lang::Some(slow)},
       {lang::None, true, lang::Some(slow)}},
  };
  const auto quest = qid::QuestIdGroupKindTools::fromMain(1001001);
  for (const auto& c : cases) {
    World w;
    // The first call meets an empty record and must store the progress unchanged. Only the second
    // call merges.
    w.player->applyQuestProgress(quest, c.held);
    EXPECT_EQ(w.save->questProgress.at({1}).at({1001001}), c.held) << c.name;
    w.player->applyQuestProgress(quest, c.given);
    EXPECT_EQ(w.save->questProgress.at({1}).at({1001001}), c.merged) << c.name;
  }
  // On a tie the given one is taken: an equal score, an equally fast record
  // with another score.
  World w;
  // The same 50,000 ms as the fast record but with score 11 in place of 10, so it shows which of
  // the two was kept.
  const RankingRecord tie{vavuzav::common::time::TimeSpan::make(50000), true, {11}};
  w.player->applyQuestProgress(quest, {lang::Some(900.0), true, lang::Some(fast)});
  w.player->applyQuestProgress(quest, {lang::Some(900.0), true, lang::Some(tie)});
  EXPECT_EQ(w.save->questProgress.at({1}).at({1001001}).ranking_event, lang::Some(tie));
}

TEST(PlayerResponses, TheMonthCardFlagRisesOnlyForANewFutureEnd) {
  // Ends at 2000 s while the clock stands at 1000 s, so the end lies in the future.
  rc::monthChargeBonusInfo::CommonResponseMonthChargeBonusInfo future{lang::Some(3), lang::Some(2000), lang::Some(1)};
  World w;
  w.player->applyCommonResponseMonthlyChargeBonusInfo(future);
  EXPECT_TRUE(w.player->get_minimonth_card_first_active());
  EXPECT_EQ(w.save->monthlyChargeBonusInfo, (save::MonthlyChargeBonusInfoSaveData{3, 2000, 1}));
  // A second player over the same record starts without the flag. The end it is given equals the
  // stored one, so the flag stays down although that end is in the future.
  const auto again = w.makePlayer();
  again->applyCommonResponseMonthlyChargeBonusInfo(future);
  EXPECT_FALSE(again->get_minimonth_card_first_active());
  // Here the end does change, from 2000 to 500, but it is already past at 1000 s. The absent first
  // and third values leave the stored 3 and 1 in place.
  const auto past = w.makePlayer();
  past->applyCommonResponseMonthlyChargeBonusInfo({lang::None, lang::Some(500), lang::None});
  EXPECT_FALSE(past->get_minimonth_card_first_active());
  EXPECT_EQ(w.save->monthlyChargeBonusInfo, (save::MonthlyChargeBonusInfoSaveData{3, 500, 1}));
}

TEST(PlayerResponses, APaymentAnswersWhetherTheStonesChanged) {
  World w;
  w.save->userInfo.vmoney = {10};
  w.save->userInfo.free_vmoney = {20};
  vavuzav::remote::payment::finish::PaymentFinishResponse p;
  // Both amounts equal the held ones, so the answer is false, yet the payment total must still be
  // stored.
  p.after_vmoney = {10};
  p.after_free_vmoney = {20};
  p.monthly_payment_total = 480;
  EXPECT_FALSE(w.player->applyPaymentFinish(p));
  EXPECT_EQ(w.save->userInfo.monthly_payment_total, 480);
  // One more free stone, 20 to 21, is enough for true even though the paid amount is unchanged.
  p.after_free_vmoney = {21};
  EXPECT_TRUE(w.player->applyPaymentFinish(p));
  EXPECT_EQ(w.save->userInfo.free_vmoney.value, 21);
}

TEST(PlayerResponses, NoticesOfAKindHeldAreUpdatedAndOthersAppended) {
  World w;
  w.save->noticeList = {{{3}, {0}}, {{4}, {0}}};
  // Kind 9 comes twice and is appended twice: entries are matched against the list as it was
  // before the call, not against those just added. Kind 3 is updated in its place and 4 stays.
  w.player->updateUserNoticeList(lang::Some(std::vector<save::UserNotice>{{{3}, {1}}, {{9}, {1}}, {{9}, {0}}}));
  EXPECT_EQ(w.save->noticeList,
            (std::vector<save::UserNotice>{{{3}, {1}}, {{4}, {0}}, {{9}, {1}}, {{9}, {0}}}));
}

TEST(PlayerResponses, APartyInfoReplacesItsStoredPartyOnlyWhenItIsWhole) {
  struct Case {
    const char* name;
    std::function<void(vavuzav::remote::party::PartyInfo&)> fault;
    Int code;
  };
  // Lists that are not three long raise 2334, an empty leader slot 2330, and an id without a
  // stored party 2335. The id 2000 can be selected but never stored into.
  const std::vector<Case> cases{
      {"two main slots", [](auto& p) { p.character_ids.pop_back(); }, 2334},
      {"four unison slots", [](auto& p) { p.unison_character_ids.push_back(lang::None); }, 2334},
      {"no leader", [](auto& p) { p.character_ids[0] = lang::None; }, 2330},
      {"the moderate-level party", [](auto& p) { p.party_id = {2000}; }, 2335},
      {"a party not stored", [](auto& p) { p.party_id = {6}; }, 2335},
  };
  for (const auto& c : cases) {
    World w;
    auto info = partyInfo(2);
    c.fault(info);
    vavuzav::remote::quest::abort::QuestAbortResponse abort;
    // The party travels inside a quest abort answer here, so the refusal is tested through an
    // applier and not only through updatePartyInfo.
    abort.party_info = lang::Some(info);
    const auto before = Tools::copy(*w.save);
    const auto e = vztest::raised<ClientError>([&] { w.player->applyBattleQuestAbort(abort); });
    ASSERT_TRUE(e) << c.name;
    EXPECT_EQ(e->code(), c.code) << c.name;
    EXPECT_TRUE(Tools::sameValues(*before, *w.save)) << c.name;
  }
  World w;
  // Copies the pointer, not the party. Index 1 holds party 2.
  const auto stored = w.save->parties[1];
  w.player->updatePartyInfo(lang::Some(partyInfo(2)));
  // The stored object is filled in place and not exchanged, so whoever already holds this pointer
  // sees the new members.
  EXPECT_EQ(w.save->parties[1], stored);
  EXPECT_EQ(*stored, *Tools::createPartyWithEquip(lang::Some(CharacterId{311001}), lang::None,
                                                  lang::Some(CharacterId{121001}), lang::None,
                                                  lang::Some(CharacterId{221001}), lang::None, true,
                                                  lang::Some(EquipmentId{5}), lang::None, lang::None));
}

TEST(PlayerResponses, GachaCountersUpdatePresentValuesOrStartAsGiven) {
  World w;
  // Three counters and two flags, all set, so any that is lost or reset shows.
  w.save->gachaStatus[{5}] = save::GachaSaveData{lang::Some(1), lang::Some(2), lang::Some(3), true, lang::Some(true)};
  // Gacha 5 is held: the absent counters keep 1 and 3, the present one becomes 7, and the plain
  // flag, which cannot be absent, is overwritten with false.
  vavuzav::remote::gacha::GachaInfo held{lang::None, lang::Some(7), lang::None, {5}, false, lang::None};
  // Gacha 6 is not held, so its absent counters are stored as none and not as 0.
  vavuzav::remote::gacha::GachaInfo fresh{lang::None, lang::Some(1), lang::None, {6}, true, lang::Some(false)};
  w.player->applyGachaResult(lang::Some(std::vector{held, fresh}));
  EXPECT_EQ(w.save->gachaStatus.at({5}),
            (save::GachaSaveData{lang::Some(1), lang::Some(7), lang::Some(3), false, lang::Some(true)}));
  EXPECT_EQ(w.save->gachaStatus.at({6}),
            (save::GachaSaveData{lang::None, lang::Some(1), lang::None, true, lang::Some(false)}));
  // The reader turns an absent counter into 0.
  EXPECT_EQ(w.player->getGachaTenDailyCount({6}), 0);
}

// A quest that answers its identity only.
class MainQuest final : public vztest::QuestLogicStub {
 public:
  qid::QuestIdGroupKind get_idGroup() const override { return qid::QuestIdGroupKindTools::fromMain(1001001); }
};

TEST(PlayerResponses, QuestAppliersRecordStartsFinishesAndTheirPartiesAndNotices) {
  World w;
  const MainQuest quest;
  // Looks the entry up anew on each call, so it shows the state after the latest applier. at()
  // throws if there is no entry yet.
  const auto progress = [&] { return w.save->questProgress.at({1}).at({1001001}); };
  // A start on a quest without progress creates an entry that is not cleared.
  w.player->applyQuestStart(quest);
  EXPECT_EQ(progress(), (save::QuestProgress{lang::None, false, lang::None}));

  vavuzav::remote::quest::finish::BattleQuestFinishResponse finish;
  finish.party_info = lang::Some(partyInfo(1));
  finish.user_notice_list = lang::Some(std::vector<save::UserNotice>{{{2}, {1}}});
  const RankingRecord best{vavuzav::common::time::TimeSpan::make(40000), true, {5}};
  // The first value of the history is the record that ends up in the progress.
  finish.ranking_event = lang::Some(vavuzav::remote::quest::finish::rankingEvent::RankingEventRecordHistory{
      lang::Some(best), true, lang::None});
  // One answer writes to three places: the score, clear and ranking record to the progress, the
  // party to its stored slot, and the notice to the list.
  w.player->applyBattleQuestFinish(quest, finish, 700);
  EXPECT_EQ(progress(), (save::QuestProgress{lang::Some(700.0), true, lang::Some(best)}));
  EXPECT_EQ(w.save->parties[0]->characters[0], lang::Some(save::PartyCharacterSaveData{CharacterId{311001}}));
  EXPECT_EQ(w.save->noticeList, (std::vector<save::UserNotice>{{{2}, {1}}}));
  // A start after the clear keeps it cleared.
  w.player->applyQuestStart(quest);
  EXPECT_TRUE(progress().is_cleared);

  // A finish whose party is refused changes neither the party nor the
  // progress.
  World refused;
  // Takes the leader out of the otherwise valid answer used above, which still carries its notice
  // and ranking record.
  finish.party_info.get().character_ids[0] = lang::None;
  const auto before = Tools::copy(*refused.save);
  EXPECT_TRUE(vztest::raised<ClientError>([&] { refused.player->applyBattleQuestFinish(quest, finish, 1); }));
  EXPECT_TRUE(Tools::sameValues(*before, *refused.save));

  World story;
  // A story finish takes the single quest id and has no score to give, so it leaves a cleared
  // entry without one.
  story.player->applyStoryQuestFinish(qid::QuestIdGroupKindTools::toSingleQuestIdKind(quest.get_idGroup()), {});
  EXPECT_EQ(story.save->questProgress.at({1}).at({1001001}), (save::QuestProgress{lang::None, true, lang::None}));
}

TEST(PlayerResponses, AnEvolutionOfACharacterNotOwnedRaises2262) {
  World w;
  Tools::addCharacter(*w.save, {5}, {1}, {}, vavuzav::common::time::AppTime::make(1));
  const auto e = vztest::raised<ClientError>([&] {
    w.player->applyCharacterEvolution(lang::Some(vavuzav::common::data::player::CharacterEvolution{{6}, {2}}));
  });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2262);
  // No evolution in the answer is a normal case: nothing is raised and the level stays 0.
  w.player->applyCharacterEvolution(lang::None);
  EXPECT_EQ(w.save->characters.at({5})->evolution_level.value, 0);
  // The same call for a held character stores the given level.
  w.player->applyCharacterEvolution(lang::Some(vavuzav::common::data::player::CharacterEvolution{{5}, {2}}));
  EXPECT_EQ(w.save->characters.at({5})->evolution_level.value, 2);
}

}  // namespace

}  // namespace playerResponsesTest
