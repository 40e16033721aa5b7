// The fake server section in a small tree with the real gateway: answers
// one frame after the call, the news flag and the common block of what
// changed before the outcome, failures as RemoteCommon with the fake
// player's codes and nothing changed, neutral answers for the rest; and
// the empty server client, which answers nothing.
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "support/HookHarness.hpp"
#include "vavuzav/common/data/mail/MailKind.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/context/SectionCommand_/Attention.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaGetBoxListRemote.hpp"
#include "vavuzav/context/SectionCommand_/LoadRemote.hpp"
#include "vavuzav/context/SectionCommand_/MailRemote.hpp"
#include "vavuzav/context/SectionCommand_/ProfileRenameRemote.hpp"
#include "vavuzav/context/SectionCommand_/QuestFinishRemote.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/mainrun/ReplayCheck.hpp"
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {
namespace {

namespace SC = SectionCommand_;
using Record = common::data::save::PlayerSaveData;

struct Fixture : vztest::DummyServer {
  explicit Fixture(lang::Int seed = 1) : DummyServer([seed](DummyRemoteConfig& c) { c.randomSeed = seed; }) {}
  // An entrance whose outcomes go to `out`.
  template <class C>
  auto entrance(std::vector<input::DispatcherInput<C>>& out) {
    return DummyServer::entrance<C>([&out](const auto& v) { out.push_back(v); });
  }
};

// A character joins as the player data makes a record (entry count 1,
// board 1, joined at the fake server's time); a duplicate stacks; a lost
// one's record is kept, and when it joins again it gets the next entry
// count and the bond tokens it had.
TEST(DummyRemote, CharactersJoinStackAndComeBackWithTheirBondTokens) {
  Fixture f;
  f.remote->addCharacter(1001);
  f.remote->addCharacter(1001);
  const auto& c = *f.remote->player().characters.at({1001});
  EXPECT_EQ(c.entry_count.value, 1);
  EXPECT_EQ(c.stack.value, 1);
  EXPECT_EQ(c.mana_board_index.value, 1);
  EXPECT_EQ(common::time::AppTime::getTime(c.join_date), DummyRemoteWorld::kServerEpochSeconds * 1000);
  EXPECT_TRUE(f.remote->getBondTokenListOfLostCharacter(1001).empty());

  const std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo> tokens = {{{1}, {2}}};
  f.remote->player().characters.at({1001})->bond_token_list = tokens;
  f.remote->deleteCharacter(1001);
  EXPECT_FALSE(f.remote->player().characters.contains({1001}));
  ASSERT_TRUE(f.remote->lostCharacters().contains(1001));
  EXPECT_EQ(f.remote->getBondTokenListOfLostCharacter(1001), tokens);
  f.remote->addCharacter(1001);
  const auto& back = *f.remote->player().characters.at({1001});
  EXPECT_EQ(back.entry_count.value, 2);
  EXPECT_EQ(back.stack.value, 0);
  EXPECT_EQ(back.bond_token_list, tokens);
}

// The load answer is the loaded state a client builds for itself around a
// copy of the fake's player, and a snapshot's loaded state gives the fake a
// copy in turn: neither side's record is the other's.
TEST(DummyRemote, LoadHandsOutACopyOfThePlayerAndASnapshotGivesOneBack) {
  Fixture f;
  using Load = ::vavuzav::remote::initialize::LoadRemoteInput;
  std::vector<Load> outcomes;
  auto d = f.entrance<SC::LoadRemote>(outcomes);
  f.h->frame();
  f.remote->addCharacter(1001);
  f.remote->load(d);
  f.h->frame();
  ASSERT_EQ(outcomes.size(), 1u);
  const auto& loaded = outcomes[0].getIf<Load::Loaded>()->value;
  ASSERT_NE(loaded.player, nullptr);
  EXPECT_EQ(loaded.assetVersion.get().value, "0.0.0");
  EXPECT_EQ(loaded.player->userInfo.free_mana.value, DummyRemoteWorld::freshPlayer()->userInfo.free_mana.value);
  ASSERT_TRUE(loaded.player->characters.contains({1001}));
  EXPECT_NE(loaded.player->characters.at({1001}), f.remote->player().characters.at({1001}));
  loaded.player->userInfo.free_mana = {1};
  EXPECT_NE(f.remote->player().userInfo.free_mana.value, 1);

  auto snapshot = loaded;
  snapshot.player = std::make_shared<Record>(*loaded.player);
  snapshot.player->userInfo.free_vmoney = {77};
  f.remote->applyLoadedData(snapshot);
  EXPECT_EQ(f.remote->player().userInfo.free_vmoney.value, 77);
  EXPECT_NE(&f.remote->player(), snapshot.player.get());
  EXPECT_EQ(f.playerLogicRecord(), &f.remote->player());
}

// Every answer hands the fake server's time to the server clock it was
// handed, as a reply's server time reaches the clock before its handlers.
TEST(DummyRemote, EveryAnswerGivesTheServerClockItsTime) {
  struct RecordingClock final : clock::ClockForRemote {
    std::vector<double> seconds;
    void applyServerTime(double s) override { seconds.push_back(s); }
  };
  auto config = std::make_shared<DummyRemoteConfig>(online::socket::SocketConfig("127.0.0.1", 9090));
  auto timer = std::make_shared<lang::VirtualClock>(0, 5000);
  auto remote = std::make_shared<DummyRemote>(config, nullptr, timer);
  auto recorder = std::make_shared<RecordingClock>();
  remote->gearOutside().otherDiffuse<clock::ClockForRemote>(recorder);
  vztest::HookHarness h(nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{remote});
  h.perFrame = [&] { remote->asyncUpdate(); };
  h.begin();
  remote->toolGetHeaderResponse();
  h.frame();
  ASSERT_EQ(recorder->seconds.size(), 1u);
  EXPECT_EQ(recorder->seconds[0], DummyRemoteWorld::kServerEpochSeconds + 5);
  EXPECT_EQ(remote->nowMs(), DummyRemoteWorld::kServerEpochSeconds * 1000 + 5000);
  // The world's start is the records' server time.
  EXPECT_EQ(common::time::AppTime::toJapanStandardTimeString(
                common::time::AppTime::make(DummyRemoteWorld::kServerEpochSeconds * 1000))
                .value,
            DummyRemoteWorld::kServerTime);
}

TEST(DummyRemote, AQuestRewardComesInTheCommonBlockBeforeTheOutcomeOneFrameLater) {
  Fixture f;
  using Finish = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  std::vector<Finish> outcomes;
  auto d = f.entrance<SC::QuestFinishRemote>(outcomes);
  f.h->frame();  // frame 1: the dispatcher runs
  f.remote->questFinish(d, {}, {});
  EXPECT_EQ(f.deliveredCount(), 0u) << "nothing within the frame of the call";
  f.h->frame();  // frame 2
  ASSERT_EQ(f.kinds, (std::vector<std::string>{"NewsInterruptFlag", "ReceiveCommonResponse", "QuestFinishRemote"}));
  EXPECT_EQ(f.frames, (std::vector<int>{2, 2, 2}));
  const auto block = f.blocks().at(0);
  ASSERT_TRUE(block.user_info.isSome());
  const lang::Int mana = DummyRemoteWorld::freshPlayer()->userInfo.free_mana.value + DummyRemoteWorld::kQuestRewardMana;
  EXPECT_EQ(block.user_info.get().free_mana.get().value, mana);
  EXPECT_EQ(block.user_info.get().exp_pool.get().value, DummyRemoteWorld::kQuestRewardPooledExp);
  EXPECT_TRUE(block.item_list.isNone());
  EXPECT_EQ(f.remote->player().userInfo.free_mana.value, mana);
  ASSERT_EQ(outcomes.size(), 1u);
  const auto& finished = outcomes[0].getIf<Finish::Finished>()->p0;
  EXPECT_EQ(finished.rewards.reward_mana.value, DummyRemoteWorld::kQuestRewardMana);
  EXPECT_EQ(finished.rewards.overflow_pool_exp.value, 0);
}

TEST(DummyRemote, OperationsChangeTheFakePlayerOrFailWithItsCodesChangingNothing) {
  using World = DummyRemoteWorld;
  const struct {
    const char* name;
    void (*call)(Fixture&);
    std::vector<lang::Int> failures;
    void (*check)(const Record&);
  } cases[] = {
      {"ten gacha draws take ten prices", [](Fixture& f) { f.remote->gachaExec(nullptr, 1, World::kGachaTenDrawKind, 0); },
       {},
       [](const Record& s) {
         EXPECT_EQ(s.userInfo.free_vmoney.value, World::freshPlayer()->userInfo.free_vmoney.value - 10 * World::kGachaPrice);
         lang::Int owned = 0;
         for (const auto& [id, c] : s.characters) owned += 1 + c->stack.value;
         EXPECT_EQ(owned, 10);
       }},
      {"draws beyond the stones fail with 2363",
       [](Fixture& f) {
         for (int i = 0; i < 2; ++i) f.remote->gachaExec(nullptr, 1, World::kGachaTenDrawKind, 0);
       },
       {2363}, [](const Record& s) { EXPECT_EQ(s.userInfo.free_vmoney.value, 500); }},
      {"a purchase, then a sale of what was bought",
       [](Fixture& f) {
         using P = common::data::shop::ProductIdKind;
         f.remote->shopBuy(nullptr, P{P::GeneralShopProduct{}}, 3);  // product 0: item 0
         f.remote->itemSell(nullptr, 0, 2);
       },
       {},
       [](const Record& s) {
         EXPECT_EQ(s.userInfo.free_vmoney.value, World::freshPlayer()->userInfo.free_vmoney.value - 3 * World::kShopPrice);
         EXPECT_EQ(s.items.at({0}), 1);
         EXPECT_EQ(s.userInfo.free_mana.value, World::freshPlayer()->userInfo.free_mana.value + 2 * World::kItemSalePrice);
       }},
      {"selling an item not held fails with 2366", [](Fixture& f) { f.remote->itemSell(nullptr, 42, 1); }, {2366},
       [](const Record& s) { EXPECT_EQ(s.userInfo.free_mana.value, World::freshPlayer()->userInfo.free_mana.value); }},
      {"using items tests them all before taking any",
       [](Fixture& f) {
         f.remote->mailReceive(nullptr, 2);  // three of item 11
         f.remote->itemUseItem(nullptr, {{11, 2}, {12, 1}}, {});
       },
       {2366}, [](const Record& s) { EXPECT_EQ(s.items.at({11}), 3); }},
      {"over-limit of 0 steps fails with 10000", [](Fixture& f) { f.remote->characterOverLimit(nullptr, 1001, true, 0, lang::None); },
       {10000}, [](const Record& s) { EXPECT_TRUE(s.characters.empty()); }},
      {"over-limit without stack or item fails with 5062",
       [](Fixture& f) { f.remote->characterOverLimit(nullptr, 1001, false, 1, lang::None); }, {5062},
       [](const Record&) {}},
      {"mail: received once, then gone",
       [](Fixture& f) {
         f.remote->mailReceive(nullptr, 1);
         f.remote->mailReceive(nullptr, 1);
       },
       {2001}, [](const Record& s) { EXPECT_EQ(s.userInfo.free_vmoney.value, World::freshPlayer()->userInfo.free_vmoney.value + 500); }},
      {"without the box reward table a box draw gives nothing and fails with 10000",
       [](Fixture& f) { f.remote->boxGachaExec(nullptr, 20, 3, 100); }, {10000},
       [](const Record& s) { EXPECT_TRUE(s.items.empty()); }},
      {"a box gacha id the composite id cannot hold fails with 10000",
       [](Fixture& f) { f.remote->boxGachaExec(nullptr, 12000, 1, 1); }, {10000},
       [](const Record& s) { EXPECT_TRUE(s.items.empty()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.call(f);
    f.h->frame();
    EXPECT_EQ(f.failures(), c.failures);
    c.check(f.remote->player());
    // Every answer opens with the news flag; a failure sends no block.
    lang::Int flags = 0;
    for (const auto& k : f.kinds) flags += k == "NewsInterruptFlag";
    EXPECT_EQ(static_cast<std::size_t>(flags), f.blocks().size() + c.failures.size());
  }
}

// A purchase's price and a sale's proceeds at the ends of the integer
// range: the price is taken whole (a price past the largest integer is
// short when the stones do not cover it, and paid when two stored parts
// do), the proceeds are held to the integer's range and never wrap to an
// amount that takes mana away.
TEST(DummyRemote, PricesAndProceedsAtTheIntegersLimits) {
  using World = DummyRemoteWorld;
  using P = common::data::shop::ProductIdKind;
  static constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  const struct {
    const char* name;
    void (*setUp)(Record&);
    void (*call)(Fixture&);
    std::vector<lang::Int> failures;
    void (*check)(const Record&);
  } cases[] = {
      {"the largest number of a product is short of the stones", [](Record&) {},
       [](Fixture& f) { f.remote->shopBuy(nullptr, P{P::GeneralShopProduct{}}, kMax); }, {2363},
       [](const Record& s) {
         EXPECT_EQ(s.userInfo.free_vmoney.value, World::freshPlayer()->userInfo.free_vmoney.value);
         EXPECT_TRUE(s.items.empty());
       }},
      {"a price past the largest integer is paid by two stored parts at the largest",
       [](Record& s) { s.userInfo.vmoney = {kMax}, s.userInfo.free_vmoney = {kMax}; },
       [](Fixture& f) { f.remote->shopBuy(nullptr, P{P::GeneralShopProduct{}}, 21'474'837); }, {},
       [](const Record& s) {
         // 2,147,483,700 stones: the free part, then 53 of the paid one.
         EXPECT_EQ(s.userInfo.free_vmoney.value, 0);
         EXPECT_EQ(s.userInfo.vmoney.value, kMax - 53);
         EXPECT_EQ(s.items.at({0}), World::Caps().itemMaxCount(0));
       }},
      {"a negative upgrade of equipment not held fails with 10000 and gives back no items",
       [](Record& s) { s.items[{30}] = 3; },
       [](Fixture& f) { f.remote->equipmentUpgrade(nullptr, 7, false, lang::Some(lang::Int{30}), -5); }, {10000},
       [](const Record& s) {
         EXPECT_EQ(s.items.at({30}), 3);
         EXPECT_TRUE(s.equipments.empty());
       }},
      {"the largest count sold fills the mana to its cap", [](Record& s) { s.items[{0}] = kMax; },
       [](Fixture& f) { f.remote->itemSell(nullptr, 0, kMax); }, {},
       [](const Record& s) {
         EXPECT_EQ(s.items.at({0}), 0);
         EXPECT_EQ(s.userInfo.free_mana.value, World::Caps().maxMana());
         EXPECT_EQ(s.userInfo.paid_mana.value, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.setUp(*f.remote->playerLogic().saveData);
    c.call(f);
    f.h->frame();
    EXPECT_EQ(f.failures(), c.failures);
    c.check(f.remote->player());
  }
}

TEST(DummyRemote, TheBoxShuffleAndTheDrawsFollowTheConfiguredSeed) {
  auto firstCapsules = [](lang::Int seed) {
    Fixture f(seed);
    using Out = ::vavuzav::remote::boxGacha::getBoxList::BoxGachaGetBoxListRemoteInput;
    std::vector<Out> outcomes;
    auto d = f.entrance<SC::BoxGachaGetBoxListRemote>(outcomes);
    f.h->frame();
    f.remote->boxGachaGetBoxList(d, 7);
    f.h->frame();
    std::vector<lang::Int> ids;
    for (const auto& id : outcomes.at(0).getIf<Out::Finished>()->value.all_box_info.at(0).coming_next_reward_list) {
      ids.push_back(id.value);
    }
    return ids;
  };
  EXPECT_EQ(firstCapsules(5), firstCapsules(5));
  EXPECT_EQ(firstCapsules(5).size(), 3u);
  bool differs = false;
  for (lang::Int seed = 6; seed < 12 && !differs; ++seed) differs = firstCapsules(seed) != firstCapsules(5);
  EXPECT_TRUE(differs);
}

// The fresh mailbox speaks the client's mail model: not yet received, with
// texts of its own, and type codes of the client's table.
TEST(DummyRemote, FreshMailsAreUnreceivedWithTextsAndKnownKinds) {
  Fixture f;
  using Out = ::vavuzav::remote::mail::MailRemoteInput;
  std::vector<Out> outcomes;
  auto d = f.entrance<SC::MailRemote>(outcomes);
  f.h->frame();
  f.remote->mailIndex(d);
  f.h->frame();
  ASSERT_EQ(outcomes.size(), 1u);
  const auto& mails = outcomes[0].getIf<Out::IndexFinished>()->value.mail;
  ASSERT_EQ(mails.size(), 2u);
  using ::vavuzav::common::data::mail::MailKind;
  using ::vavuzav::common::data::mail::MailTools;
  for (const auto& m : mails) {
    EXPECT_TRUE(common::time::JapanStandardTimeString::isEmpty(m.receive_time));
    EXPECT_TRUE(m.subject.isSome() && m.description.isSome());
  }
  EXPECT_EQ(MailTools::resolveKind(mails[0].type.value, lang::None), MailKind(MailKind::FreeVirtualMoney{}));
  EXPECT_EQ(MailTools::resolveKind(mails[1].type.value, lang::Some(mails[1].type_id.get().value)),
            MailKind(MailKind::Item{{11}}));
}

TEST(DummyRemote, OperationsWithoutRulesAnswerTheirNeutralCaseAndAResetDropsWhatIsPending) {
  Fixture f;
  using Rename = ::vavuzav::remote::profile::rename::ProfileRenameRemoteInput;
  std::vector<Rename> renamed;
  auto d = f.entrance<SC::ProfileRenameRemote>(renamed);
  f.h->frame();
  f.remote->profileRename(d, "name");
  std::string url = "unset";
  f.remote->getBugReportUrl([&](const std::string& u) { url = u; });
  f.h->frame();
  ASSERT_EQ(renamed.size(), 1u);
  EXPECT_TRUE(renamed[0].is<Rename::Finished>());
  EXPECT_EQ(url, "");
  EXPECT_EQ(f.kinds, (std::vector<std::string>{"NewsInterruptFlag", "ReceiveCommonResponse", "ProfileRenameRemote"}));
  const auto block = f.blocks().at(0);
  EXPECT_TRUE(block.user_info.isNone() && block.item_list.isNone() && block.character_list.isNone());

  f.remote->profileRename(d, "again");
  f.remote->reset();
  f.h->frames(2);
  EXPECT_EQ(renamed.size(), 1u);
}

TEST(DummyRemote, ARecordedQuestFinishReplaysOnTheEmptyServerClientWithTheRewardBeforeTheOutcome) {
  using Finish = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  Fixture f;
  std::vector<Finish> outcomes;
  auto d = f.entrance<SC::QuestFinishRemote>(outcomes);
  f.h->frame();
  f.remote->questFinish(d, {}, {});
  f.h->frames(2);
  ASSERT_EQ(outcomes.size(), 1u);
  const std::string stored = f.h->r().getDataString();
  const auto parsed = reproduce::ReproduceLogEntryTools::parseText(stored);
  ASSERT_TRUE(parsed.defect.isNone()) << parsed.defect.get().toString();
  // Everything the answer sent is in the stored log, in its order.
  ASSERT_EQ(parsed.log->getLength(), 3) << stored;
  EXPECT_NE(jp::tenu::kabo::reproduce::logwayText(parsed.log->list->at(1)->logway).find("ReceiveCommonResponse"),
            std::string::npos);
  EXPECT_NE(jp::tenu::kabo::reproduce::logwayText(parsed.log->list->at(2)->logway).find("QuestFinishRemote"),
            std::string::npos);

  // Replayed on the empty server client: the scene's dispatcher gets the
  // logged outcome, with the same reward.
  auto empty = std::make_shared<empty::EmptyRemote>();
  vztest::HookHarness replay(nullptr, {empty});
  std::vector<Finish> replayed;
  auto again = replay.provider().createHookDispatcher<SC::QuestFinishRemote>([&](const Finish& v) { replayed.push_back(v); });
  replay.logic().add(again);
  replay.begin();
  replay.r().startReplay(parsed.log->convertReplay(), 0);
  replay.frame();
  empty->questFinish(again, {}, {});
  replay.frames(2);
  ASSERT_EQ(replayed.size(), 1u);
  EXPECT_EQ(replayed[0].getIf<Finish::Finished>()->p0.rewards.reward_mana.value, DummyRemoteWorld::kQuestRewardMana);
  const auto check = mainrun::ReplayCheck::compare(stored, replay.r().getDataString());
  EXPECT_TRUE(check.identical()) << check.toString();
}

TEST(EmptyRemote, SendsNothingAndCallsNoCallback) {
  auto remote = std::make_shared<empty::EmptyRemote>();
  vztest::HookHarness h(nullptr, {remote});
  h.perFrame = [&] { remote->asyncUpdate(); };
  h.begin();
  bool called = false;
  remote->initialize([&] { called = true; }, [&] { called = true; }, [&] { called = true; }, nullptr, nullptr);
  remote->getBugReportUrl([&](const std::string&) { called = true; });
  remote->questFinish(nullptr, {}, {});
  h.frames(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(h.deliveries.empty());
}

// A check answers one frame later with an invitation into one of the
// fake's rooms, or with nothing, as the seeded draw says.
TEST(DummyRemote, AnAttentionCheckAnswersAnInvitationOrNothingOneFrameLater) {
  using A = DummyAttentionRandomizerAction;
  for (const A only : {A::ReceiveMulti, A::NotReceive}) {
    vztest::DummyServer f([only](DummyRemoteConfig& config) {
      config.attentionActionWeights = DummyRemoteConfig::Weights{};
      config.attentionActionWeights.set(only, 1);
    });
    const auto& remote = f.remote;
    std::vector<attention::AttentionInput> inputs;
    f.onCommand = [&](const SectionCommand& c) {
      if (const auto* a = SC::Attention::in(c)) inputs.push_back(a->value);
    };
    std::vector<std::string> told;
    remote->setAnswerListener([&](const std::string& op, const std::string& outcome) { told.push_back(op + " " + outcome); });
    remote->attentionCheck();
    EXPECT_TRUE(inputs.empty()) << "nothing within the frame of the call";
    f.h->frame();
    // Twice: the line stays the same from one check to the next.
    remote->attentionCheck();
    f.h->frame();
    const std::string line = only == A::NotReceive ? "attentionCheck answered NotReceive" : "attentionCheck answered ReceiveMulti";
    EXPECT_EQ(told, (std::vector<std::string>{line, line}));
    if (only == A::NotReceive) {
      EXPECT_TRUE(inputs.empty());
      continue;
    }
    ASSERT_EQ(inputs.size(), 2u);
    const auto& invitation = inputs.back().as<attention::AttentionInput::ReceiveMulti>();
    EXPECT_EQ(invitation.p0.value.rfind("attention_", 0), 0u);
    EXPECT_EQ(invitation.p0.value.size(), 16u);
    const lang::Int number = std::stoi(invitation.p1.roomNumber.value);
    EXPECT_GE(number, DummyRemote::kAttentionRoomNumberBase);
    EXPECT_LT(number, DummyRemote::kAttentionRoomNumberBase + 8);
    EXPECT_EQ(invitation.p3.seconds * 1000, std::floor(remote->nowMs() / 1000) * 1000) << "the host came in now";
  }
}

}  // namespace

// The two developer commands the fake applies reach its player and come
// back in a common block (a negative stamina as 0, zero items as nothing).
// An injected fault answers the operation's next call through the error
// path and changes nothing: a time-out, or the reply of a result code as
// the client reads it (101: the whole service in maintenance); the call
// after it is answered as usual.
TEST(DummyRemote, DeveloperStaminaAndItemsReachThePlayerAndInjectedFaultsChangeNothing) {
  Fixture f;
  std::vector<std::string> told;
  f.remote->setAnswerListener([&](const std::string& op, const std::string& outcome) { told.push_back(op + " " + outcome); });
  f.h->frame();
  f.remote->injectFault({"debugSetStamina", lang::None});
  f.remote->injectFault({"debugAddItem", lang::Some(lang::Int{101})});
  const lang::Int before = f.remote->player().userInfo.stamina.value;
  f.remote->debugSetStamina(-5);
  f.remote->debugAddItem(31, 2);
  f.h->frame();
  EXPECT_EQ(told, (std::vector<std::string>{"debugSetStamina failed: time-out (injected)",
                                            "debugAddItem failed: 101 (injected)"}));
  EXPECT_EQ(f.remote->player().userInfo.stamina.value, before);
  EXPECT_EQ(f.remote->player().items.count(master::generated::ItemId{31}), 0u);
  std::vector<std::string> errors;
  for (const auto& e : f.errors()) errors.emplace_back(RemoteErrorKind::kConstructors[e->kind.index()]);
  EXPECT_EQ(errors, (std::vector<std::string>{"Timeout", "WholeMaintenanceError"}));
  EXPECT_TRUE(f.blocks().empty());

  f.remote->debugSetStamina(-5);
  f.remote->debugAddItem(31, 0);
  f.remote->debugAddItem(32, 2);
  f.h->frame();
  EXPECT_EQ(f.remote->player().userInfo.stamina.value, 0);
  EXPECT_EQ(f.remote->player().items.count(master::generated::ItemId{31}), 0u);
  EXPECT_EQ(f.remote->player().items.at(master::generated::ItemId{32}), 2);
  ASSERT_EQ(f.blocks().size(), 3u);
  ASSERT_TRUE(f.blocks()[0].user_info.isSome());
  EXPECT_EQ(f.blocks()[0].user_info.get().stamina, lang::Some(common::data::player::Stamina{0}));
  EXPECT_TRUE(f.blocks()[1].item_list.isNone());
  EXPECT_TRUE(f.blocks()[2].item_list.isSome());
}

}  // namespace
