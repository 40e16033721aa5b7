// The developer commands the fake server applies: each changes the fake
// player within the caps and answers the common block of what it changed
// one frame later; the all-items commands take the item table's maximum
// counts when the master data holds it (the offline set here), the items
// held when it does not; the gacha command draws for a banner of the gacha
// table and fails for one it lacks; completed missions send a present.
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/HookHarness.hpp"
#include "vavuzav/asset/master/MasterFixtures.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/mail/MailTools.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/context/SectionCommand_/MailRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyFallbackCaps.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"
#include "vavuzav/context/remote/dummy/support/OfflineTables.hpp"
#include "vavuzav/context/standin/OfflineMasterEncode.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/mail/MailRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {
namespace {

namespace SC = SectionCommand_;
using master::generated::ItemId;
using master::runtime::MasterTable;
using master::runtime::MasterTableClass;

// The tables of the offline master data set, read as the client reads
// them; any other table is not loaded.
class OfflineTables final : public master::runtime::ILogicAssetContainer {
 public:
  template <class T>
  void load() {
    if (auto t = vztest::readOfflineTable(MasterTableClass::of<T>(), T::kMasterPath)) {
      tables[std::string(T::kTypeName)] = std::move(t);
    }
  }
  // A table of our own rows, encoded as the offline set encodes its own.
  template <class T, class R>
  void put(const std::vector<std::pair<std::string, R>>& rows) {
    vztest::FakeMasterFileReader reader;
    reader.files["master" + std::string(T::kMasterPath) + ".orderedmap"] =
        standin::encodeOfflineTable<R>(standin::offlineColumns<R>(), rows);
    reader.readMasterFiles(MasterTableClass::of<T>(), {std::string(T::kMasterPath)},
                           [&](auto t) { tables[std::string(T::kTypeName)] = std::move(t); });
  }
  std::shared_ptr<MasterTable> getMasterTable(const MasterTableClass& table) const override {
    const auto it = tables.find(std::string(table.name));
    if (it == tables.end() || !it->second) throw error::ClientError(8013, "not loaded: " + std::string(table.name));
    return it->second;
  }
  std::map<std::string, std::shared_ptr<MasterTable>> tables;
};

struct Fixture : vztest::DummyServer {
  std::vector<std::string> told;

  explicit Fixture(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets = nullptr)
      : DummyServer({}, std::move(assets)) {
    remote->setAnswerListener([this](const std::string& op, const std::string& outcome) {
      told.push_back(op + " " + outcome.substr(0, outcome.find(' ', outcome.find(' ') + 1)));
    });
    h->frame();
  }
  const common::data::save::UserInfoSaveData& user() const { return remote->player().userInfo; }
  lang::Int item(lang::Int id) const {
    const auto it = remote->player().items.find(ItemId{id});
    return it == remote->player().items.end() ? -1 : it->second;
  }
};

// A fresh fake player (3,000 free stones, 10,000 free mana, stamina 100)
// under the world's caps (stones 999,999 and mana 99,999,999 on paid +
// free, star crumbs 99,999, items 9,999), worked by hand.
TEST(DummyRemoteDeveloper, AccountCommandsSetThePlayerWithinTheCapsAndAnswerTheChange) {
  Fixture f;
  auto& r = *f.remote;
  // Bought, paid first: 3,000 held + 998,000 passes the cap by 1,001, so
  // 996,999 go in and the total stands at the cap; the 500 free find no
  // room.
  r.debugPurchaseVmoney(500, 998'000);
  f.h->frame();
  EXPECT_EQ(f.user().vmoney.value, 996'999);
  EXPECT_EQ(f.user().free_vmoney.value, 3'000);
  ASSERT_EQ(f.blocks().size(), 1u);
  ASSERT_TRUE(f.blocks()[0].user_info.isSome());
  EXPECT_EQ(f.blocks()[0].user_info.get().vmoney, lang::Some(common::data::player::PaidVirtualMoney{996'999}));

  // Set: paid first up to the cap, free what is left; a part of the mana
  // not given is kept, the given one fits beside it.
  r.debugSetVmoney(10, 2'000'000);
  r.debugSetMana(lang::Some(lang::Int{5}), lang::None);
  r.debugSetMana(lang::None, lang::Some(lang::Int{99'999'999}));
  r.debugSetStarCrumb(100'000);
  r.debugSetBoostPoint(-3);
  r.debugSetPooledExp(1'234);
  r.debugSpendAllStamina();
  f.h->frame();
  EXPECT_EQ(f.user().vmoney.value, 999'999);
  EXPECT_EQ(f.user().free_vmoney.value, 0);
  EXPECT_EQ(f.user().free_mana.value, 5);
  EXPECT_EQ(f.user().paid_mana.value, 99'999'994);
  EXPECT_EQ(f.user().star_crumb.value, 99'999);
  EXPECT_EQ(f.user().boost_point.value, 0);
  EXPECT_EQ(f.user().pooled_exp.value, 1'234);
  EXPECT_EQ(f.user().stamina.value, 0);
  // Every one answered; the boost point did not change (0 to 0), so its
  // block carries no account.
  EXPECT_EQ(f.told.size(), 8u);
  ASSERT_EQ(f.blocks().size(), 8u);
  EXPECT_TRUE(f.blocks()[5].user_info.isNone());
  EXPECT_TRUE(f.blocks()[7].user_info.isSome());
  EXPECT_EQ(r.developerRequests().front(), "debugPurchaseVmoney(500,998000)");
}

// Without an item table the all-items commands set the items held; a
// deleted item comes back as a count of 0; an added character is in the
// block; a completed mission's present says it arrived and can be taken
// from the box.
TEST(DummyRemoteDeveloper, ItemsCharactersAndAMissionPresentReachThePlayer) {
  Fixture f;
  auto& r = *f.remote;
  r.debugAddItem(31, 2);
  r.debugAddItem(32, 9'999);
  r.debugSetHalfAllItem();
  f.h->frame();
  EXPECT_EQ(f.item(31), 4'999);
  EXPECT_EQ(f.item(32), 4'999);
  r.debugSetFullAllItem();
  r.debugDeleteItem(31);
  f.h->frame();
  EXPECT_EQ(f.item(31), -1);
  EXPECT_EQ(f.item(32), 9'999);
  ASSERT_EQ(f.blocks().size(), 5u);
  EXPECT_EQ(f.blocks()[4].item_list, lang::Some(std::map<ItemId, lang::Int>{{ItemId{31}, 0}}));
  r.debugDeleteAllItem();
  r.debugAddCharacterByCharacterId(7);
  f.h->frame();
  EXPECT_TRUE(f.remote->player().items.empty());
  EXPECT_TRUE(f.remote->owns(7));
  ASSERT_TRUE(f.blocks().back().character_list.isSome());
  EXPECT_EQ(f.blocks().back().character_list.get().at(0).character_id.value, 7);
  EXPECT_TRUE(f.blocks().back().mail_arrived.isNone());
  // Without master data there is no character to give.
  r.debugAddAllCharacter();
  f.h->frame();
  EXPECT_EQ(f.remote->player().characters.size(), 1u);

  r.debugChangeMissionComplete("all");
  f.h->frame();
  ASSERT_EQ(f.blocks().back().mail_arrived, lang::Some(true));
  std::vector<::vavuzav::remote::mail::MailRemoteInput> mails;
  auto entrance = f.entrance<SC::MailRemote>([&](const auto& v) { mails.push_back(v); });
  r.mailIndex(entrance);
  f.h->frame();
  ASSERT_EQ(mails.size(), 1u);
  const auto& box = mails[0].getIf<::vavuzav::remote::mail::MailRemoteInput::IndexFinished>()->value.mail;
  ASSERT_EQ(box.size(), 3u);  // the two of a fresh player, then the present
  EXPECT_EQ(box[2].id.value, 3);
  EXPECT_EQ(box[2].type.value, common::data::mail::MailTools::FREE_VIRTUAL_MONEY);
  EXPECT_EQ(box[2].number, DummyRemoteWorld::kMissionRewardStones);
  const lang::Int stones = f.user().free_vmoney.value;
  r.mailReceive(entrance, 3);
  f.h->frame();
  EXPECT_EQ(f.user().free_vmoney.value, stones + DummyRemoteWorld::kMissionRewardStones);
  // Only the answer that sent a present says one arrived.
  EXPECT_TRUE(f.blocks().back().mail_arrived.isNone());
}

// Over the offline master data: the items of the item table at their
// maximum counts (999, 99, 10) or half of them, whatever is held; the
// banner draws one character of the fake's lineup, a banner the table
// lacks fails and changes nothing.
TEST(DummyRemoteDeveloper, TheOfflineTablesGiveTheItemsAndTheBanner) {
  auto assets = std::make_shared<OfflineTables>();
  assets->load<common::data::item::ItemTable>();
  assets->load<common::data::gacha::GachaTable>();
  Fixture f(assets);
  auto& r = *f.remote;
  r.debugAddItem(77, 3);
  r.debugSetHalfAllItem();
  f.h->frame();
  EXPECT_EQ(f.item(1001), 499);
  EXPECT_EQ(f.item(1002), 49);
  EXPECT_EQ(f.item(1003), 5);
  EXPECT_EQ(f.item(77), 3);
  r.debugSetFullAllItem();
  f.h->frame();
  EXPECT_EQ((std::vector<lang::Int>{f.item(1001), f.item(1002), f.item(1003)}), (std::vector<lang::Int>{999, 99, 10}));

  r.debugAddCharacterByGachaId(1);
  f.h->frame();
  ASSERT_EQ(f.remote->player().characters.size(), 1u);
  const lang::Int drawn = f.remote->player().characters.begin()->first.value;
  EXPECT_GE(drawn, DummyRemoteWorld::kGachaFirstCharacterId);
  EXPECT_LT(drawn, DummyRemoteWorld::kGachaFirstCharacterId + DummyRemoteWorld::kGachaCharacterCount);
  const std::size_t answered = f.blocks().size();
  r.debugAddCharacterByGachaId(2);
  f.h->frame();
  EXPECT_EQ(f.remote->player().characters.size(), 1u);
  EXPECT_EQ(f.blocks().size(), answered);
  EXPECT_EQ(f.told.back().rfind("debugAddCharacterByGachaId failed:", 0), 0u) << f.told.back();
}

// Every character of the character table joins once: one owned already
// keeps its stack, and a second call changes nothing.
TEST(DummyRemoteDeveloper, AllCharactersAreTheCharacterTables) {
  using common::data::character::CharacterTable;
  using common::data::character::CharacterValues;
  auto assets = std::make_shared<OfflineTables>();
  assets->put<CharacterTable, CharacterValues>({{"5", {}}, {"6", {}}, {"9", {}}});
  Fixture f(assets);
  auto& r = *f.remote;
  r.debugAddCharacterByCharacterId(6);
  r.debugAddAllCharacter();
  r.debugAddAllCharacter();
  f.h->frame();
  std::vector<lang::Int> owned;
  for (const auto& [id, record] : f.remote->player().characters) owned.push_back(id.value);
  EXPECT_EQ(owned, (std::vector<lang::Int>{5, 6, 9}));
  EXPECT_EQ(f.remote->player().characters.at(master::generated::CharacterId{6})->stack.value, 0);
  ASSERT_EQ(f.blocks().size(), 3u);
  ASSERT_TRUE(f.blocks()[1].character_list.isSome());
  EXPECT_EQ(f.blocks()[1].character_list.get().size(), 2u);
  EXPECT_TRUE(f.blocks()[2].character_list.isNone());
}

// The configuration's caps where it can be read; the world's for a table
// the master data does not hold (8013, 8014) or one without the row (8601);
// any other failure passes.
class Throwing final : public DummyPlayerCaps {
 public:
  explicit Throwing(lang::Int code) : code_(code) {}
  lang::Int maxVirtualMoney() const override { throw error::ClientError(code_, "no configuration"); }
  lang::Int maxMana() const override { return 5; }
  lang::Int maxStarCrumb() const override { return 5; }
  lang::Int maxRecuritMedal() const override { return 5; }
  lang::Int maxBoostPoint() const override { return 5; }
  lang::Int maxBossBoostPoint() const override { return 5; }
  lang::Int maxBondToken() const override { return 5; }
  lang::Int maxPoolExp() const override { return 5; }
  lang::Int itemMaxCount(lang::Int) const override { throw error::ClientError(code_, "no configuration"); }
  lang::Int equipmentMaxLevel(lang::Int) const override { return 5; }
  lang::Int craftPointItemId() const override { return 5; }
  lang::Int pooledExpGainSeconds() const override { return 5; }
  lang::Int pooledExpGainValue() const override { return 5; }

 private:
  lang::Int code_;
};

TEST(DummyFallbackCaps, TheWorldsCapsStandInOnlyForAConfigurationTheMasterDataLacks) {
  const auto world = std::make_shared<DummyRemoteWorld::Caps>();
  for (const lang::Int code : {8013, 8014, 8601}) {
    const DummyFallbackCaps caps(std::make_shared<Throwing>(code), world);
    EXPECT_EQ(caps.maxVirtualMoney(), 999'999) << code;
    EXPECT_EQ(caps.itemMaxCount(1), 9'999) << code;
    EXPECT_EQ(caps.maxMana(), 5) << code;
  }
  const DummyFallbackCaps other(std::make_shared<Throwing>(10000), world);
  EXPECT_THROW(other.maxVirtualMoney(), error::ClientError);
}

}  // namespace
}  // namespace vavuzav::context::remote::dummy
