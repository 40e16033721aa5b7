#include "vavuzav/context/localStore/LocalStoreFiles.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/file/FileIoError.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/context/localStore/LocalStoreError.hpp"
#include "vavuzav/context/localStore/StoredRecordFile.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace vavuzav::context::localStore {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The zlib stream of raw inflated bytes (to build files the encoder would
// never write, such as a count past the end).
Bytes deflateRaw(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  compress2(out.data(), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6);
  out.resize(size);
  return out;
}
Bytes stored(const std::string& json) { return remote::util::CompressUtil::compressString(json); }
std::string counted(const std::string& json, std::size_t count, const std::string& tail = "") {
  return std::string{static_cast<char>(count >> 8), static_cast<char>(count & 0xFF)} + json + tail;
}

struct Store {
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>();
  LocalStoreFiles files{fs, "/storage/dummy", 0.5};
  std::string optionPath = "/storage/dummy/application_option";
  std::string miscPath = "/storage/dummy/misc_data";
};

// Every way a stored file can be unreadable gives the default record marked
// broken, and the default record replaces the file at once.
TEST(LocalStoreFilesTest, UnreadableFilesGiveTheWrittenDefaultMarkedBroken) {
  const std::string good = R"({"version":8,"sound":{"bgmVolume":0.1,"soundEffectVolume":0.2,"voiceVolume":0.3}})";
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"not a zlib stream", Bytes{'h', 'e', 'l', 'l', 'o'}},
      {"empty file", Bytes{}},
      {"count past the end", deflateRaw(counted(good, good.size() + 1))},
      {"not JSON", stored("{\"version\":")},
      {"JSON but not an object", stored("[1,2,3]")},
      {"a member of the wrong type", stored(R"({"version":8,"sound":"loud"})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store s;
    s.fs->putFile(s.optionPath, c.bytes);
    const auto loaded = s.files.loadApplicationOption();
    EXPECT_TRUE(loaded.broken);
    EXPECT_EQ(loaded.record, s.files.defaultApplicationOption());
    const auto written = StoredRecordFile::decode(s.fs->contents(s.optionPath));
    ASSERT_TRUE(written.isSome());
    EXPECT_EQ(s.files.loadApplicationOption().record, s.files.defaultApplicationOption());
  }
}

TEST(LocalStoreFilesTest, MissingFilesGiveTheDefaultsWithoutWritingAnything) {
  Store s;
  const auto option = s.files.loadApplicationOption();
  const auto misc = s.files.loadMiscData();
  EXPECT_FALSE(option.broken);
  EXPECT_FALSE(misc.broken);
  EXPECT_EQ(option.record.sound.bgmVolume, 0.5);  // the configuration's initial volume
  EXPECT_EQ(option.record.sound.voiceVolume, 0.7);
  EXPECT_EQ(option.record.version, 8);
  EXPECT_FALSE(option.record.weightSavingMode.value.has_value());
  EXPECT_EQ(misc.record.roomShare.lastSelectRoomShareTypes, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(misc.record.deviceTokenId.deviceTokenId, "noDeviceToken");
  EXPECT_EQ(misc.record.tips.currentTipsId.value, -1);
  EXPECT_FALSE(s.fs->exists(s.optionPath));
  EXPECT_FALSE(s.fs->exists(s.miscPath));
  EXPECT_TRUE(s.fs->isExcludedFromBackup(s.optionPath));
}

TEST(LocalStoreFilesTest, OptionsOfAnotherVersionGetTheirMissingPartsAndAreWrittenOnlyWithTheNextSave) {
  Store s;
  const Bytes file =
      stored(R"({"version":7,"sound":{"bgmVolume":0.1,"soundEffectVolume":0.2,"voiceVolume":0.3},)"
             R"("notification":{"stamina":false,"serverPush":true}})");
  s.fs->putFile(s.optionPath, file);
  const auto loaded = s.files.loadApplicationOption();
  EXPECT_FALSE(loaded.broken);
  EXPECT_EQ(loaded.record.version, 8);
  EXPECT_TRUE(loaded.record.autoSkillMode.enable);
  EXPECT_FALSE(loaded.record.notification.stamina);  // present parts are kept
  EXPECT_FALSE(loaded.record.weightSavingMode.value.has_value());  // weight saving off until the device lookup
  EXPECT_EQ(loaded.record.sound.soundEffectVolume, 0.2);
  EXPECT_EQ(s.fs->contents(s.optionPath), file);

  // Without the notification switches: both on.
  s.fs->putFile(s.optionPath,
                stored(R"({"version":5,"sound":{"bgmVolume":0.1,"soundEffectVolume":0.2,"voiceVolume":0.3}})"));
  const auto older = s.files.loadApplicationOption();
  EXPECT_FALSE(older.broken);
  EXPECT_TRUE(older.record.notification.stamina);
  EXPECT_TRUE(older.record.notification.serverPush);
  EXPECT_TRUE(older.record.autoSkillMode.enable);
}

TEST(LocalStoreFilesTest, MiscDataOfAnotherVersionIsCompletedAndRewrittenAtOnce) {
  for (int version : {19, 21}) {
    SCOPED_TRACE(version);
    Store s;
    s.fs->putFile(s.miscPath, stored(R"({"version":)" + std::to_string(version) +
                                     R"(,"home":{"state":3,"characterId":12},"tips":{"currentTipsId":4,)"
                                     R"("maximumTipsId":9,"clearedQuestId":1001},"event":{"towerDungeonEventReset":)"
                                     R"([{"eventId":5,"resetMonth":11,"resetStatus":2}]},"featureAnnouncement":{"completedIds":[6]}})"));
    const auto loaded = s.files.loadMiscData();
    EXPECT_FALSE(loaded.broken);
    EXPECT_EQ(loaded.record.version, 20);
    EXPECT_EQ(loaded.record.home.state.value, 3);
    EXPECT_EQ(loaded.record.home.characterId->value, 12);
    EXPECT_EQ(loaded.record.tips.maximumTipsId.value, 9);
    ASSERT_EQ(loaded.record.event.towerDungeonEventReset.size(), 1u);
    EXPECT_EQ(loaded.record.event.towerDungeonEventReset[0].resetMonth, 11);
    EXPECT_TRUE(loaded.record.event.towerDungeonPlayedFirstProgressAnimation.empty());
    // A listed part inside a part the file has: filled there, the rest kept.
    ASSERT_EQ(loaded.record.featureAnnouncement.completedIds.size(), 1u);
    EXPECT_EQ(loaded.record.featureAnnouncement.completedIds[0].value, 6);
    EXPECT_TRUE(loaded.record.featureAnnouncement.featureGuideDialogs.empty());
    EXPECT_EQ(loaded.record.roomShare.lastSelectRoomShareTypes, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(loaded.record.deviceTokenId.deviceTokenId, "noDeviceToken");
    // Written back as version 20 at once.
    LocalStoreFiles again(s.fs, "/storage/dummy", 0.5);
    EXPECT_EQ(again.loadMiscData().record, loaded.record);
    const auto tree = StoredRecordFile::decode(s.fs->contents(s.miscPath));
    ASSERT_TRUE(tree.isSome());
    EXPECT_EQ(tree.get().member("version")->asInt(), 20);
  }
}

TEST(LocalStoreFilesTest, SavedRecordsReadBackEqualAndExtraBytesBehindTheTextAreIgnored) {
  Store s;
  auto misc = LocalStoreFiles::defaultMiscData();
  misc.tutorial.completedInduces = {{"home_intro"}, {"gacha"}};
  misc.quest.quests = std::map<std::string, common::data::localStore::StoredEachQuestData>{{"s1_1001", {{2}}}};
  s.files.saveMiscData(misc);
  EXPECT_EQ(s.files.loadMiscData().record, misc);
  EXPECT_FALSE(s.fs->exists(s.miscPath + ".tmp"));

  const std::string json = R"({"version":8,"sound":{"bgmVolume":0.25,"soundEffectVolume":0.5,"voiceVolume":1}})";
  s.fs->putFile(s.optionPath, deflateRaw(counted(json, json.size(), "trailing garbage")));
  const auto loaded = s.files.loadApplicationOption();
  EXPECT_FALSE(loaded.broken);
  EXPECT_EQ(loaded.record.sound.bgmVolume, 0.25);
}

// A record whose text would not fit the 16-bit count is refused whole: the
// file keeps its last good content instead of a cut record.
TEST(LocalStoreFilesTest, ARecordBeyondTheCapIsRefusedAndTheFileKeepsItsContent) {
  Store s;
  auto misc = LocalStoreFiles::defaultMiscData();
  s.files.saveMiscData(misc);
  const Bytes before = s.fs->contents(s.miscPath);
  for (int i = 0; i < 7000; ++i) misc.tutorial.completedInduces.push_back({"induce_" + std::to_string(i)});
  try {
    s.files.saveMiscData(misc);
    FAIL() << "an oversized record was written";
  } catch (const LocalStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("\"misc_data\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("65,535"), std::string::npos) << e.what();
  }
  EXPECT_EQ(s.fs->contents(s.miscPath), before);
  EXPECT_FALSE(s.fs->exists(s.miscPath + ".tmp"));
}

TEST(LocalStoreFilesTest, AFailedWriteLeavesTheOldFileWhole) {
  Store s;
  auto option = s.files.defaultApplicationOption();
  s.files.saveApplicationOption(option);
  const Bytes before = s.fs->contents(s.optionPath);
  s.fs->setOpenFailure(s.optionPath + ".tmp", true);
  option.sound.bgmVolume = 0.0;
  EXPECT_THROW(s.files.saveApplicationOption(option), platform::file::FileIoError);
  EXPECT_EQ(s.fs->contents(s.optionPath), before);
}

// The push token is a device identifier: the registry's form (the record
// log, snapshots) carries it empty, the stored file keeps it.
TEST(LocalStoreFilesTest, TheDeviceTokenIsKeptInTheFileAndLeftOutOfTheRegistryForm) {
  Store s;
  auto misc = LocalStoreFiles::defaultMiscData();
  misc.deviceTokenId.deviceTokenId = "tok-8f3a";
  s.files.saveMiscData(misc);
  const auto tree = StoredRecordFile::decode(s.fs->contents(s.miscPath));
  ASSERT_TRUE(tree.isSome());
  EXPECT_EQ(tree.get().member("deviceTokenId")->member("deviceTokenId")->asText(), "tok-8f3a");
  EXPECT_EQ(s.files.loadMiscData().record.deviceTokenId.deviceTokenId, "tok-8f3a");
  const auto* d = registry::SerializedTypeRegistry::lookup("vavuzav.common.data.localStore.StoredMiscData");
  ASSERT_NE(d, nullptr);
  const std::string logged = registry::TypedSerializer().toJsonText(*d, misc);
  EXPECT_NE(logged.find(R"("deviceTokenId":{"deviceTokenId":""})"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("tok-8f3a"), std::string::npos);
}

TEST(LocalStoreFilesTest, VolumesAreKeptWithinZeroAndOne) {
  Store s;
  s.fs->putFile(s.optionPath,
                stored(R"({"version":8,"sound":{"bgmVolume":1.5,"soundEffectVolume":-0.2,"voiceVolume":0.4}})"));
  const auto loaded = s.files.loadApplicationOption();
  EXPECT_FALSE(loaded.broken);
  EXPECT_EQ(loaded.record.sound.bgmVolume, 1.0);
  EXPECT_EQ(loaded.record.sound.soundEffectVolume, 0.0);
  EXPECT_EQ(loaded.record.sound.voiceVolume, 0.4);
  auto option = s.files.defaultApplicationOption();
  option.sound.voiceVolume = 2;
  s.files.saveApplicationOption(option);
  EXPECT_EQ(s.files.loadApplicationOption().record.sound.voiceVolume, 1.0);
}

// The file form worked out by hand: zlib over the text's length in two
// bytes, high byte first, then the JSON text itself (members by name).
TEST(LocalStoreFilesTest, AFileIsZlibOverTheBigEndianLengthAndTheText) {
  Store s;
  s.files.saveApplicationOption(s.files.defaultApplicationOption());
  const Bytes file = s.fs->contents(s.optionPath);
  Bytes raw(1024);
  uLongf size = static_cast<uLongf>(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &size, file.data(), static_cast<uLong>(file.size())), Z_OK);
  raw.resize(size);
  const std::string text =
      R"({"autoSkillMode":{"enable":true},"notification":{"serverPush":true,"stamina":true},)"
      R"("sound":{"bgmVolume":0.5,"soundEffectVolume":0.7,"voiceVolume":0.7},"version":8,"weightSavingMode":null})";
  ASSERT_EQ(text.size(), 187u);
  Bytes expected{0x00, 0xBB};
  expected.insert(expected.end(), text.begin(), text.end());
  EXPECT_EQ(raw, expected);
}

TEST(LocalStoreFilesTest, ResetWritesTheDefaultRecordEvenWithoutAFile) {
  Store s;
  s.files.resetMiscData();
  ASSERT_TRUE(s.fs->exists(s.miscPath));
  EXPECT_EQ(s.files.loadMiscData().record, LocalStoreFiles::defaultMiscData());
}

}  // namespace
}  // namespace vavuzav::context::localStore
