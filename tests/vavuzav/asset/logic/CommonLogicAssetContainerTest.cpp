// The synchronous container: reads on the spot through a master file
// reader, keeps what was delivered, and answers its texts from the tables.
#include "vavuzav/asset/logic/CommonLogicAssetContainer.hpp"

#include <gtest/gtest.h>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/master/runtime/MasterAssetPath.hpp"

namespace {

using vavuzav::asset::logic::CommonLogicAssetContainer;
using vavuzav::asset::master::encodeMasterFile;
using vztest::keyed;
using vztest::rowNode;
namespace gen = vavuzav::master::generated;

struct Sync {
  // Must stay above assets, which is constructed from this pointer.
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  CommonLogicAssetContainer assets{reader};

  Sync() {
    auto& files = reader->masters.files;
    // The three ui_string files are parts of one table, each with a key of its own, so a lookup
    // shows whether its part was read.
    files["master/string/ui_string.orderedmap"] = encodeMasterFile(keyed(
        {{"hello", rowNode(gen::UiStringValues{"::if once::once ::end::hello ::name::"})}, {"plain", rowNode(gen::UiStringValues{"p"})}}));
    files["master/string/ui_string_bundled.orderedmap"] = encodeMasterFile(keyed({{"b", rowNode(gen::UiStringValues{"bundled"})}}));
    files["master/string/ui_string_iosbundled.orderedmap"] = encodeMasterFile(keyed({{"i", rowNode(gen::UiStringValues{"ios"})}}));
    files["master/config/room_config.orderedmap"] = encodeMasterFile(keyed({{"max", rowNode(gen::RoomConfigValues{4})}}));
    files["master/asset/voice_asset.orderedmap"] = encodeMasterFile(keyed({{"voice/c1/v1", rowNode(gen::VoiceAssetValues{0.5})}}));
  }
};

// A table class the catalogue does not list.
struct NoTable final : vavuzav::master::runtime::MasterTableOf<NoTable, std::string, std::string> {
  static constexpr std::string_view kTypeName = "vavuzav.master.generated.NoTable";
  using MasterTableOf::MasterTableOf;
  Data buildData(vavuzav::asset::master::IMasterBinary&) override { return Data(); }
};

// Returns the code of a thrown ClientError, or 0 when nothing is thrown, so a missing error fails
// the comparison. Other exception types pass through to the test.
int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

TEST(CommonLogicAssetContainer, ATableIsReadOnceFromEveryPartInCatalogueOrder) {
  Sync s;
  EXPECT_EQ(s.assets.getUiString("plain"), "p");
  // Although "plain" lies in the first file, all three parts are opened by this first request.
  EXPECT_EQ(s.reader->masters.opened,
            (std::vector<std::string>{"master/string/ui_string.orderedmap", "master/string/ui_string_bundled.orderedmap",
                                      "master/string/ui_string_iosbundled.orderedmap"}));
  EXPECT_EQ(s.assets.getUiString("b"), "bundled");
  EXPECT_EQ(s.assets.getUiString("i"), "ios");
  // The count is still three after keys from the other parts were read, so the table was kept and
  // not opened again.
  EXPECT_EQ(s.reader->masters.opened.size(), 3u);
  // With once false, the text between ::if once:: and ::end:: is dropped and ::name:: becomes Ann.
  // With once true the template's "once " would stay in front.
  EXPECT_EQ(s.assets.getUiStringWithContext("hello", {{"name", std::string("Ann")}, {"once", false}}), "hello Ann");
  EXPECT_EQ(s.assets.getRoomConfig("max"), 4);
  EXPECT_TRUE(s.assets.existsVoiceFile("voice/c1/v1"));
  // The answer comes from the rows of the voice table: v1 has a row and v2 has none.
  EXPECT_FALSE(s.assets.existsVoiceFile("voice/c1/v2"));
  // The table itself is present here; 8601 reports the missing key, unlike the 8013 of a table
  // that is not available.
  EXPECT_EQ(codeOf([&] { s.assets.getUiString("absent"); }), 8601);
}

TEST(CommonLogicAssetContainer, LateDeliveriesFailTheRequestAndAnswerTheNextOne) {
  Sync s;
  // Opened files are now held back until flush(), so a request that must answer on the spot has
  // nothing to return.
  s.reader->masters.deferred = true;
  EXPECT_EQ(codeOf([&] { s.assets.getMasterTable<gen::RoomConfigTable>(); }), 8013);
  // The Maybe form does not turn a late delivery into an empty answer; it fails with the same
  // code.
  EXPECT_EQ(codeOf([&] { s.assets.getMasterTableMaybe<gen::RoomConfigTable>(); }), 8013);
  // Each failed request read again; once delivered, nothing more is read.
  s.reader->masters.flush();
  EXPECT_EQ(s.assets.getRoomConfig("max"), 4);
  // The two opens are those of the failed requests, so getRoomConfig was answered from the stored
  // table.
  EXPECT_EQ(s.reader->masters.opened.size(), 2u);

  // Terrains are read on every call; the first call fails, the second
  // answers what the first read stored.
  s.reader->data["terrain/t"] = R"({"layers":[]})";
  EXPECT_EQ(codeOf([&] { s.assets.getTerrain("terrain/t"); }), 8012);
  s.reader->pump();
  EXPECT_NE(s.assets.getTerrain("terrain/t"), nullptr);
  // The successful call is in the list too: it asked for a read again although it answered from
  // the store.
  EXPECT_EQ(s.reader->reads, (std::vector<std::string>{"terrain/t", "terrain/t"}));
}

TEST(CommonLogicAssetContainer, ARecordIsReadOnEveryCallAndSharesTheStoreWithItsClass) {
  Sync s;
  vavuzav::master::runtime::MasterAssetPath record{{vavuzav::registry::ClassRef("vavuzav.master.generated.RoomConfigTable"), "/config/room_config"}};
  auto first = s.assets.getMasterTableWithPath(record);
  auto second = s.assets.getMasterTableWithPath(record);
  // Each call by record builds a new table object, so a pointer from an earlier call is not the
  // one now stored.
  EXPECT_NE(first, second);
  EXPECT_EQ(s.reader->masters.opened.size(), 2u);
  // The lookup by class finds the table the latest record call stored, without opening the file
  // again.
  EXPECT_EQ(s.assets.getMasterTable<gen::RoomConfigTable>(), second);
  vavuzav::master::runtime::MasterAssetPath unknown{{vavuzav::registry::ClassRef("vavuzav.master.generated.NoSuchTable"), "/x"}};
  // A class name that no table answers to gives the same code as a table not delivered in time.
  EXPECT_EQ(codeOf([&] { s.assets.getMasterTableWithPath(unknown); }), 8013);
}

TEST(CommonLogicAssetContainer, OperationsItDoesNotOfferAndItsSettings) {
  Sync s;
  // A table class missing from the catalogue has its own code, 8014, distinct from the 8013 of a
  // failed read.
  EXPECT_EQ(codeOf([&] { s.assets.getMasterTable<NoTable>(); }), 8014);
  for (const auto& [call, text] : std::vector<std::pair<std::function<void()>, std::string>>{
           {[&] { s.assets.getActionDsl("p/a"); }, "Not Implementation. getActionDsl()"},
           {[&] { s.assets.existsVoiceFileReader("voice/c1/v1"); }, "Not Implementation. existsVoiceFileReader()"}}) {
    // These operations throw TextError and not ClientError, so codeOf() would not catch them and
    // the message is compared directly.
    try {
      call();
      // ADD_FAILURE records the miss and goes on, so the remaining call is still tried.
      ADD_FAILURE() << text;
    } catch (const lang::TextError& e) {
      EXPECT_EQ(std::string(e.what()), text);
    }
  }
  // The settings answer with fixed defaults, false or none, as this container was given only a
  // reader.
  EXPECT_FALSE(s.assets.getSimpleAbilityDescriptionEnabled());
  EXPECT_FALSE(s.assets.getIgnoreQuestPeriod());
  EXPECT_FALSE(s.assets.getOverrideRecommendedElement().isSome());
  EXPECT_FALSE(s.assets.getOverrideQuestLevel().isSome());
  EXPECT_FALSE(s.assets.getOverrideMaxOfFeverGauge().isSome());
}

}  // namespace
