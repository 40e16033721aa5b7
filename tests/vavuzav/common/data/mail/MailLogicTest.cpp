// The present box: reason texts, the kind of each type code, new, opened
// and received states, receivability by the player's caps, the receive
// history, and the bounded lists that leave out a mail of no kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/NotAskedGlobalLogic.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointData.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/mail/MailListTools.hpp"
#include "vavuzav/common/data/mail/MailLogic.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/data/mail/ReasonTable.hpp"
#include "vavuzav/common/data/mail/ReceiveHistoryRecordLogic.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::mail;
using vavuzav::common::time::AppTime;
using vavuzav::common::time::JapanStandardTimeString;
using vavuzav::remote::mail::Mail;
namespace item = vavuzav::common::data::item;

// Stands in for the game's data logic with a clock that stands still, so expected dates can be
// written as constants. Tests can change its public fields between calls.
class Facade final : public vztest::NotAskedDataLogic<> {
 public:
  explicit Facade(std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets) : assets(std::move(assets)) {}
  AppTime getTime() override { return now; }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override { return assets; }
  // Answers yes for whatever system is asked about, so no result in these tests depends on an
  // unlock.
  bool isGameSystemUnlocked(std::string_view) const override { return true; }
  const std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const override {
    return challengePoints;
  }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets;
  // Midnight UTC at the start of 2024, which is 08:00:00 in the server zone.
  AppTime now = AppTime::make(1'704'067'200'000);
  std::vector<vavuzav::common::data::challengePoint::DailyChallengePointData> challengePoints;
};

// Serves a settable total and maximum, and notes which id and time it was asked for, so a test can
// check what the mail logic passes on.
class ChallengePoints final : public DailyChallengePointForMail {
 public:
  lang::Int getTotalPoint(lang::Int id, AppTime time) override {
    asked.push_back(id);
    askedAt = time;
    return total;
  }
  // The maximum itself still fits. The value arrives in 64 bits, so a sum beyond the 32-bit range
  // can be compared without wrapping.
  bool withinMax(lang::Int, std::int64_t value) override { return value <= max; }
  lang::Int total = 90;
  std::int64_t max = 100;
  std::vector<lang::Int> asked;
  AppTime askedAt;
};

// Each row has the trade item effect and a maximum of 5; only category and sellability vary. Item
// 62 thus has the effect of a trade item but category 2, which separates a check on the category
// from one on the effect.
item::ItemValues itemOf(lang::Int category, bool sellable) {
  auto v = vztest::itemRow(item::ItemEffectKind::TradeItem{});
  v.category = {category};
  v.sellable = sellable;
  v.max_count = 5;
  v.start_time = AppTime::make(0);
  v.end_time = AppTime::make(1e13);
  return v;
}

// One player's world with low caps, ready to build mails against. The member order matters: facade
// is initialised from world.assets, so world has to be declared before it.
struct Box {
  Box() {
    // Caps are kept small so that the cases can step just over them, for example 100 and 101 star
    // crumbs.
    vztest::putConfig(*world.assets, {{"max_virtual_money", "1000"}, {"max_star_crumb", "100"}, {"max_mana", "1000"},
                                      {"max_bond_token", "100"}, {"max_boss_boost_point", "100"},
                                      {"max_boost_point", "100"}});
    vztest::putTable<item::ItemTable>(
        *world.assets,
        vztest::csvSource<item::ItemValues>(
            {"#id", "name", "description", "string_id", "thumbnail_id", "small_vector_icon_id", "rarity", "category",
             "effect_kind", "max_count", "sellable", "sale_price", "start_time", "end_time", "select_bonus_id"},
            {{{"60"}, itemOf(6, true)}, {{"61"}, itemOf(6, false)}, {{"62"}, itemOf(2, true)}}));
    // Only reason 5 has a row. Mails made by mail() carry reason 1 and so fall back on their own
    // texts.
    world.assets->put<ReasonTable>(vztest::csvSource<ReasonValues>({"#id", "subject", "description"},
                                                                   {{{"5"}, {"Row subject", "Row description"}}}));
    // 400 and 500 make 900 stones held against a maximum of 1,000, which leaves room for exactly
    // 100 more of either sort.
    world.save->userInfo.vmoney.value = 400;
    world.save->userInfo.free_vmoney.value = 500;
  }
  // A complete, unreceived mail with id 7. Tests that need a fault or another state change the
  // returned record before passing it to make().
  static Mail mail(lang::Int type, lang::Option<lang::Int> typeId, lang::Int number) {
    Mail m;
    m.id = {7};
    m.type = {type};
    if (typeId.isSome()) m.type_id = lang::Some(vavuzav::remote::mail::MailTypeId{typeId.get()});
    m.number = number;
    m.reason_id = {1};
    m.subject = lang::Some(std::string("Own subject"));
    m.description = lang::Some(std::string("Own description"));
    m.create_time = {"2024-01-01 12:00:00"};
    // The empty time text is what marks a mail as not yet received.
    m.receive_time = JapanStandardTimeString::empty();
    return m;
  }
  MailLogic make(const Mail& m) { return MailLogic(m, facade, points); }
  // Builds a fresh mail for each question, so opening or receiving in one case cannot leak into
  // the next.
  bool receivable(lang::Int type, lang::Option<lang::Int> typeId, lang::Int number) {
    return make(mail(type, typeId, number)).canBeReceived(*world.player);
  }

  vztest::OwnedWorld world;
  Facade facade{world.assets};
  std::shared_ptr<ChallengePoints> points = std::make_shared<ChallengePoints>();
};

TEST(MailReasons, RowWinsOverTheRecordsTexts) {
  Box b;
  auto m = Box::mail(MailTools::RANK_POINT, lang::None, 1);
  m.reason_id = {5};
  const auto withRow = b.make(m);
  EXPECT_EQ(withRow.get_subject(), "Row subject");
  EXPECT_EQ(withRow.get_description(), "Row description");
  const auto own = b.make(Box::mail(MailTools::RANK_POINT, lang::None, 1));
  EXPECT_EQ(own.get_subject(), "Own subject");
  EXPECT_EQ(own.get_description(), "Own description");
  // Reason 2 has no row, and the record has lost its description. The subject is still there, but
  // both texts are needed, so building the mail already fails with 2503.
  m.reason_id = {2};
  m.description = lang::None;
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { b.make(m); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2503);
  EXPECT_EQ(e->messageText(), "ReasonId：2的邮件接收理由subject、description或两者都未设置。");
}

// Kinds are compared by constructor name and carried id.
TEST(MailKinds, EveryTypeCodeAndItsId) {
  const std::vector<std::pair<lang::Int, std::string>> cases{
      {1, "FreeVirtualMoney"}, {2, "Item"},       {3, "PaidVirtualMoney"}, {4, "Character"},       {5, "Equipment"},
      {6, "StarCrumb"},        {7, "FreeMana"},   {8, "PooledExperience"}, {9, "BondToken"},       {10, "BossBoostPoint"},
      {11, "BoostPoint"},      {12, "Degree"},    {13, "DailyChallengePoint"}, {14, "RankPoint"},
  };
  // The id 9 is passed for all fourteen codes. Kinds that carry no id accept the call and ignore
  // it.
  for (const auto& [type, name] : cases) {
    const auto kind = MailTools::resolveKind(type, lang::Some(lang::Int{9}));
    EXPECT_EQ(std::string(lang::constructorName(kind)), name) << type;
  }
  // The id has to arrive in the kind itself; the loop above compares constructor names only.
  EXPECT_EQ(MailTools::resolveKind(2, lang::Some(lang::Int{9})).getIf<MailKind::Item>()->value.value, 9);
  EXPECT_EQ(MailTools::resolveKind(13, lang::Some(lang::Int{4})).getIf<MailKind::DailyChallengePoint>()->value.value, 4);
  // Codes just outside the range 1 to 14, and a negative one, raise an error instead of falling
  // back on some kind.
  for (const lang::Int bad : {0, 15, -1}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { MailTools::resolveKind(bad, lang::None); });
    ASSERT_TRUE(e) << bad;
    EXPECT_EQ(e->code(), 2504);
  }
  // A kind that needs an id fails without one under the same code as an unknown type, while type 1
  // resolves with no id at all.
  const auto noId = vztest::raised<vavuzav::error::ClientError>([&] { MailTools::resolveKind(2, lang::None); });
  ASSERT_TRUE(noId);
  EXPECT_EQ(noId->code(), 2504);
  EXPECT_TRUE(MailTools::resolveKind(1, lang::None).is<MailKind::FreeVirtualMoney>());
}

// Walks one mail through its life: new, then opened, then received. Opening ends only the new
// state; receiving sets the date and stops the mail from being receivable.
TEST(MailStates, NewOpenedAndReceived) {
  Box b;
  const auto record = Box::mail(MailTools::RANK_POINT, lang::None, 1);
  auto m = b.make(record);
  EXPECT_TRUE(m.isNew());
  EXPECT_FALSE(m.hasReceived());
  EXPECT_TRUE(m.get_receiveDate().isNone());
  EXPECT_TRUE(m.canBeReceived(*b.world.player));
  m.open();
  EXPECT_FALSE(m.isNew());
  EXPECT_FALSE(m.hasReceived());
  // The receive time keeps whole seconds, so the 789 ms given here are gone when the date is read
  // back: 1,704,067,200,789 becomes 1,704,067,200,000.
  m.receive(AppTime::make(1'704'067'200'789));
  EXPECT_TRUE(m.hasReceived());
  EXPECT_EQ(m.get_receiveDate().get(), AppTime::make(1'704'067'200'000));
  EXPECT_FALSE(m.canBeReceived(*b.world.player));
  // The logic changes a copy of its own. The record it was built from still has an empty receive
  // time after receive().
  EXPECT_TRUE(JapanStandardTimeString::isEmpty(record.receive_time));
  // 2024-01-01 12:00:00 in the server zone.
  EXPECT_EQ(m.get_createDate(), AppTime::make(1'704'081'600'000));
  EXPECT_EQ(m.get_id(), 7);
  EXPECT_EQ(m.get_number(), 1);
}

// A mail that arrives with a receive time counts as opened although open() was never called. For
// the reward limit, an absent option means no limit, whereas a present but empty text is an error.
TEST(MailStates, ReceivedRecordStartsOpenedAndEmptyLimitIsMalformed) {
  Box b;
  auto record = Box::mail(MailTools::RANK_POINT, lang::None, 1);
  record.receive_time = {"2024-01-01 09:00:00"};
  const auto received = b.make(record);
  EXPECT_FALSE(received.isNew());
  EXPECT_TRUE(received.hasReceived());
  EXPECT_FALSE(received.canBeReceived(*b.world.player));
  EXPECT_TRUE(received.get_rewardLimitTime().isNone());
  record.reward_limit_time = lang::Some(JapanStandardTimeString::empty());
  // Building the mail with the empty limit succeeds. The text is parsed only when the limit is
  // asked for, so the 7100 comes from the getter.
  const auto limited = b.make(record);
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { limited.get_rewardLimitTime(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 7100);
  record.reward_limit_time = lang::Some(JapanStandardTimeString{"2024-01-01 12:00:00"});
  // Noon in the server zone, which is eight hours ahead of UTC, is 04:00:00 UTC, or 14,400 seconds
  // after the facade's clock.
  EXPECT_EQ(b.make(record).get_rewardLimitTime().get(), AppTime::make(1'704'081'600'000));
}

// Runs each kind on both sides of its cap where that tells something. Kinds without a cap are
// tried with a million to show that the number does not matter to them.
TEST(MailReceivable, ByKindAndCap) {
  Box b;
  struct Case {
    lang::Int type;
    lang::Option<lang::Int> typeId;
    lang::Int number;
    bool receivable;
  };
  // With a maximum of 5, item 61 passes at 5 and fails at 6 because it cannot be sold. Item 62 can
  // be sold but is of category 2, so it fails at 6 as well, and only item 60 may go over.
  const std::vector<Case> cases{
      // Items above their maximum: only sellable trade items.
      {MailTools::ITEM, lang::Some(lang::Int{60}), 5, true},
      {MailTools::ITEM, lang::Some(lang::Int{60}), 6, true},
      {MailTools::ITEM, lang::Some(lang::Int{61}), 6, false},
      {MailTools::ITEM, lang::Some(lang::Int{62}), 6, false},
      {MailTools::ITEM, lang::Some(lang::Int{61}), 5, true},
      // Paid and free stones against the one combined maximum (900 held).
      {MailTools::PAID_VIRTUAL_MONEY, lang::None, 100, true},
      {MailTools::PAID_VIRTUAL_MONEY, lang::None, 101, false},
      {MailTools::FREE_VIRTUAL_MONEY, lang::None, 100, true},
      {MailTools::FREE_VIRTUAL_MONEY, lang::None, 101, false},
      {MailTools::STAR_CRUMB, lang::None, 101, false},
      {MailTools::STAR_CRUMB, lang::None, 100, true},
      {MailTools::FREE_MANA, lang::None, 1001, false},
      {MailTools::BOND_TOKEN, lang::None, 101, false},
      {MailTools::BOSS_BOOST_POINT, lang::None, 101, false},
      {MailTools::BOOST_POINT, lang::None, 100, true},
      {MailTools::CHARACTER, lang::Some(lang::Int{1}), 1'000'000, true},
      {MailTools::EQUIPMENT, lang::Some(lang::Int{1}), 1'000'000, true},
      {MailTools::POOLED_EXPERIENCE, lang::None, 1'000'000, true},
      {MailTools::DEGREE, lang::Some(lang::Int{1}), 1, true},
      {MailTools::RANK_POINT, lang::None, 1'000'000, true},
      // Challenge points: 90 now, at most 100, both ends included.
      {MailTools::DAILY_CHALLENGE_POINT, lang::Some(lang::Int{3}), 10, true},
      {MailTools::DAILY_CHALLENGE_POINT, lang::Some(lang::Int{3}), 11, false},
  };
  // The index is printed on failure, because a bare true or false would not tell which row went
  // wrong.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(b.receivable(c.type, c.typeId, c.number), c.receivable) << i;
  }
  // The first id asked for is the challenge point's own. Item, character, equipment and title
  // mails come earlier in the list with ids of their own, so asking for any of those would show up
  // here.
  EXPECT_EQ(b.points->asked.front(), 3);
  EXPECT_EQ(b.points->askedAt, b.facade.now);
  // The total and the mail together are compared in 64 bits.
  b.points->total = 2'147'483'600;
  b.points->max = 2'147'483'647;
  EXPECT_FALSE(b.receivable(MailTools::DAILY_CHALLENGE_POINT, lang::Some(lang::Int{3}), 100));
}

// A history entry needs neither the facade nor the points source, only the record and the tables
// for its reason text.
TEST(ReceiveHistory, AlwaysReceivedNeverNewReceivedWhenMade) {
  Box b;
  vavuzav::remote::history::receive::HistoryReceiveRecord r;
  r.type = {MailTools::ITEM};
  r.type_id = lang::Some(vavuzav::remote::mail::MailTypeId{60});
  r.reason_id = {5};
  r.number = 3;
  r.create_time = {"2024-01-01 12:00:00"};
  const ReceiveHistoryRecordLogic entry(r, b.world.assets);
  EXPECT_FALSE(entry.isNew());
  EXPECT_TRUE(entry.hasReceived());
  EXPECT_TRUE(entry.get_rewardLimitTime().isNone());
  // The entry is given a creation time only, and that one time answers for both dates.
  EXPECT_EQ(entry.get_receiveDate().get(), entry.get_createDate());
  EXPECT_EQ(entry.get_createDate(), AppTime::make(1'704'081'600'000));
  EXPECT_EQ(entry.get_subject(), "Row subject");
  // Compares the whole kind, including the item id 60, not just its constructor name.
  EXPECT_EQ(entry.get_kind(), MailKind(MailKind::Item{{60}}));
  EXPECT_EQ(entry.get_number(), 3);
}

TEST(MailLists, AMailOfNoKindIsLeftOutWithALogLine) {
  Box b;
  // Has to exist before buildMails runs, or the log line checked below would not be collected.
  vztest::NoteCapture capture;
  auto good = Box::mail(MailTools::RANK_POINT, lang::None, 1);
  // Type 99 resolves to no kind. It sits between two good mails so that the test shows both the
  // gap and the kept order.
  auto bad = Box::mail(99, lang::None, 1);
  bad.id = {8};
  auto other = good;
  other.id = {9};
  const auto mails = MailListTools::buildMails({good, bad, other}, b.facade, b.points);
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0]->get_id(), 7);
  EXPECT_EQ(mails[1]->get_id(), 9);
  // The captured lines are joined so that the check does not depend on how many there are or which
  // one holds the message.
  std::string logged;
  for (const auto& line : capture.texts()) logged += line + "\n";
  EXPECT_NE(logged.find("邮件类型 99 没有对应的奖励种类。"), std::string::npos) << logged;
  // Other failures of a mail still fail the list.
  auto noReason = good;
  // Reason 1 has no row, so a missing subject cannot be replaced. This error is not swallowed like
  // the unknown type: the caller gets the error and no list.
  noReason.subject = lang::None;
  EXPECT_TRUE(vztest::raised<vavuzav::error::ClientError>(
      [&] { MailListTools::buildMails({noReason}, b.facade, b.points); }));
}

TEST(MailLists, OnlyTheFirstEntriesOfALongListAreBuilt) {
  Box b;
  vztest::NoteCapture capture;
  // Five more than the limit, all valid, so nothing but the bound can shorten the result.
  const std::vector<Mail> many(MailListTools::MAX_LISTED + 5, Box::mail(MailTools::RANK_POINT, lang::None, 1));
  EXPECT_EQ(MailListTools::buildMails(many, b.facade, b.points).size(), MailListTools::MAX_LISTED);
  vavuzav::remote::history::receive::HistoryReceiveRecord r;
  r.type = {MailTools::RANK_POINT};
  r.reason_id = {5};
  r.create_time = {"2024-01-01 12:00:00"};
  // One entry too many is enough to show that the history list is cut at the same limit.
  const std::vector<vavuzav::remote::history::receive::HistoryReceiveRecord> history(MailListTools::MAX_LISTED + 1, r);
  EXPECT_EQ(MailListTools::buildHistory(history, b.world.assets).size(), MailListTools::MAX_LISTED);
}

}  // namespace
