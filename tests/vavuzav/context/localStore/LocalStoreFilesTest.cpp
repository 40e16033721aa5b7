// The local store's files: loading as one table (what the file holds, the
// record delivered, the broken flag, the file afterwards), the migrations,
// the members a version does not know kept through saves, the size cap, the
// failures of the file system, the device record, and the byte form worked
// out by hand.
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/LocalFileSystem.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "support/FullFileSystem.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/context/localStore/LocalStoreError.hpp"
#include "vavuzav/context/localStore/StoredRecordFile.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace vavuzav::context::localStore {
namespace {

namespace ls = common::data::localStore;
using Bytes = std::vector<std::uint8_t>;
using registry::ValueTree;

// The zlib stream of raw inflated bytes (to build files the encoder would
// never write, such as a count past the end).
Bytes deflateRaw(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  compress2(out.data(), &size, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6);
  out.resize(size);
  return out;
}
std::string counted(const std::string& json, std::size_t count, const std::string& tail = "") {
  return std::string{static_cast<char>(count >> 8), static_cast<char>(count & 0xFF)} + json + tail;
}
// A stored file built by hand: zlib over the big-endian count and the text.
Bytes stored(const std::string& json) { return deflateRaw(counted(json, json.size())); }
std::string inflated(const Bytes& file) {
  std::string raw(70000, '\0');
  uLongf size = static_cast<uLongf>(raw.size());
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, file.data(), static_cast<uLong>(file.size())),
            Z_OK);
  raw.resize(size);
  return raw;
}
// The JSON text of a stored file, its count checked.
std::string textOf(const Bytes& file) {
  const std::string raw = inflated(file);
  EXPECT_GE(raw.size(), 2u);
  const std::size_t count = (static_cast<unsigned char>(raw[0]) << 8) | static_cast<unsigned char>(raw[1]);
  EXPECT_EQ(count, raw.size() - 2);
  return raw.substr(2);
}
ValueTree treeOf(const Bytes& file) { return registry::parseJson(textOf(file)); }

struct Store {
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>();
  LocalStoreFiles files{fs, "/storage/dummy", 0.5};
  std::string optionPath = "/storage/dummy/application_option";
  std::string miscPath = "/storage/dummy/misc_data";
  std::string devicePath = "/storage/dummy/device";
};

// A source that answers from a script, then 0.
class ScriptedRandom final : public platform::random::UniformRandomSource {
 public:
  explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}
  double random() override { return next_ < draws_.size() ? draws_[next_++] : 0; }
  std::size_t drawn() const { return next_; }

 private:
  std::vector<double> draws_;
  std::size_t next_ = 0;
};

const std::string kOptions8 = R"({"version":8,"sound":{"bgmVolume":0.1,"soundEffectVolume":0.2,"voiceVolume":0.3}})";

enum class After { Missing, Unchanged, DefaultWritten, RewrittenAs20 };

// What a file holds; the record delivered; the broken flag; the file
// afterwards. Every broken file's bytes are kept as "<file>.broken".
TEST(LocalStoreFilesTest, LoadingAsOneTable) {
  const auto defaultOptions = LocalStoreFiles(nullptr, "", 0.5).defaultApplicationOption();
  auto options7 = defaultOptions;
  options7.sound = {0.1, 0.2, 0.3};
  options7.notification.stamina = false;
  auto options8 = defaultOptions;
  options8.sound = {0.1, 0.2, 0.3};
  auto misc19 = LocalStoreFiles::defaultMiscData();
  misc19.home.state = {3};
  misc19.tips = {{1001}, {4}, {9}};
  const struct {
    const char* name;
    bool misc;
    std::optional<Bytes> file;  // none: no file
    bool unreadable;
    bool broken;
    After after;
  } rows[] = {
      {"options missing", false, std::nullopt, false, false, After::Missing},
      {"not a zlib stream", false, Bytes{'h', 'e', 'l', 'l', 'o'}, false, true, After::DefaultWritten},
      {"an empty file", true, Bytes{}, false, true, After::DefaultWritten},
      {"shorter than its count", false, deflateRaw(counted(kOptions8, kOptions8.size() + 1)), false, true,
       After::DefaultWritten},
      {"not JSON", true, stored("{\"version\":"), false, true, After::DefaultWritten},
      {"JSON but not an object", false, stored("[1,2,3]"), false, true, After::DefaultWritten},
      {"a member of the wrong type", false, stored(R"({"version":8,"sound":"loud"})"), false, true,
       After::DefaultWritten},
      {"misc of another version that does not read", true,
       stored(R"({"version":19,"event":{"towerDungeonEventReset":[{"eventId":1,"resetStatus":1}]}})"),
       false, true,
       After::DefaultWritten},
      {"an unreadable file", true, stored(R"({"version":20})"), true, true, After::Unchanged},
      {"options of version 7", false,
       stored(R"({"version":7,"sound":{"bgmVolume":0.1,"soundEffectVolume":0.2,"voiceVolume":0.3},)"
              R"("notification":{"stamina":false,"serverPush":true}})"),
       false, false, After::Unchanged},
      {"misc of version 19", true,
       stored(R"({"version":19,"home":{"state":3,"characterId":null},)"
              R"("tips":{"currentTipsId":4,"maximumTipsId":9,"clearedQuestId":1001}})"),
       false, false, After::RewrittenAs20},
      {"misc of version 21", true,
       stored(R"({"version":21,"home":{"state":3},"tips":{"currentTipsId":4,"maximumTipsId":9,"clearedQuestId":1001}})"),
       false, false, After::RewrittenAs20},
      {"the current version, bytes behind the text", false,
       deflateRaw(counted(kOptions8, kOptions8.size(), "trailing garbage")), false, false, After::Unchanged},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    vztest::NoteCapture notes;
    Store s;
    const std::string path = row.misc ? s.miscPath : s.optionPath;
    if (row.file) s.fs->putFile(path, *row.file);
    if (row.unreadable) s.fs->setOpenFailure(path, true);
    bool broken = false;
    if (row.misc) {
      const auto loaded = s.files.loadMiscData();
      broken = loaded.broken;
      if (row.broken) {
        EXPECT_EQ(loaded.record, LocalStoreFiles::defaultMiscData());
      }
      if (row.after == After::RewrittenAs20) {
        EXPECT_EQ(loaded.record, misc19);
      }
    } else {
      const auto loaded = s.files.loadApplicationOption();
      broken = loaded.broken;
      if (row.broken || !row.file) {
        EXPECT_EQ(loaded.record, defaultOptions);
      }
      if (std::string(row.name) == "options of version 7") {
        EXPECT_EQ(loaded.record, options7);
      }
      if (std::string(row.name).starts_with("the current")) {
        EXPECT_EQ(loaded.record, options8);
      }
    }
    EXPECT_EQ(broken, row.broken);
    s.fs->setOpenFailure(path, false);
    switch (row.after) {
      case After::Missing:
        EXPECT_FALSE(s.fs->exists(path));
        break;
      case After::Unchanged:
        EXPECT_EQ(s.fs->contents(path), *row.file);
        break;
      case After::DefaultWritten: {
        LocalStoreFiles again(s.fs, "/storage/dummy", 0.5);
        if (row.misc) {
          const auto reread = again.loadMiscData();
          EXPECT_FALSE(reread.broken);
          EXPECT_EQ(reread.record, LocalStoreFiles::defaultMiscData());
        } else {
          const auto reread = again.loadApplicationOption();
          EXPECT_FALSE(reread.broken);
          EXPECT_EQ(reread.record, defaultOptions);
        }
        break;
      }
      case After::RewrittenAs20:
        EXPECT_EQ(treeOf(s.fs->contents(path)).member("version")->asInt(), 20);
        break;
    }
    // The broken file is kept for recovery by hand; nothing else leaves one.
    if (row.after == After::DefaultWritten) {
      ASSERT_TRUE(s.fs->exists(path + ".broken"));
      EXPECT_EQ(s.fs->contents(path + ".broken"), *row.file);
    } else {
      EXPECT_FALSE(s.fs->exists(path + ".broken"));
    }
    EXPECT_FALSE(s.fs->exists(path + ".tmp"));
    // An unreadable file is reported, not raised.
    if (row.unreadable) {
      ASSERT_FALSE(notes.lines.empty());
      EXPECT_NE(notes.lines.back().text.find("\"misc_data\" cannot be read"), std::string::npos)
          << notes.lines.back().text;
    }
  }
}

TEST(LocalStoreFilesTest, MigrationsFillOnlyTheirListedParts) {
  Store s;
  // Options of the current version are not migrated: a missing mode reads
  // unset, as the default has it.
  s.fs->putFile(s.optionPath, stored(kOptions8));
  EXPECT_FALSE(s.files.loadApplicationOption().record.weightSavingMode.value.has_value());
  // Another version keeps its sound untouched and a set mode as it is.
  s.fs->putFile(s.optionPath, stored(R"({"version":3,"sound":{"bgmVolume":0.9,"soundEffectVolume":0,"voiceVolume":1},)"
                                     R"("weightSavingMode":{"enable":true,"cooperationSavingEnable":false}})"));
  const auto older = s.files.loadApplicationOption().record;
  EXPECT_EQ(older.sound.bgmVolume, 0.9);
  EXPECT_EQ(older.sound.soundEffectVolume, 0.0);
  ASSERT_TRUE(older.weightSavingMode.value.has_value());
  EXPECT_TRUE(older.weightSavingMode.value->enable);
  EXPECT_TRUE(older.notification.stamina);
  EXPECT_TRUE(older.autoSkillMode.enable);

  // Misc data of an older version: the parts inside parts it has are filled
  // there, the rest kept; the per-quest object stays missing.
  s.fs->putFile(s.miscPath, stored(R"({"version":12,"event":{"towerDungeonEventReset":)"
                                   R"([{"eventId":5,"resetMonth":11,"resetStatus":2}]},)"
                                   R"("featureAnnouncement":{"completedIds":[6]},"quest":{"lastAccessedChapterId":-2}})"));
  const auto misc = s.files.loadMiscData().record;
  ASSERT_EQ(misc.event.towerDungeonEventReset.size(), 1u);
  EXPECT_EQ(misc.event.towerDungeonEventReset[0].resetMonth, 11);
  EXPECT_TRUE(misc.event.towerDungeonPlayedFirstProgressAnimation.empty());
  ASSERT_EQ(misc.featureAnnouncement.completedIds.size(), 1u);
  EXPECT_TRUE(misc.featureAnnouncement.featureGuideDialogs.empty());
  EXPECT_EQ(misc.roomShare.lastSelectRoomShareTypes, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(misc.deviceTokenId.deviceTokenId, "noDeviceToken");
  EXPECT_EQ(misc.quest.lastAccessedChapterId, -2);
  EXPECT_FALSE(misc.quest.quests.has_value());
}

// A file of the current version written by a later build: every member this
// version does not know survives the load and is written back by the next
// save, at every depth, unless the save replaced the part that held it.
TEST(LocalStoreFilesTest, MembersTheVersionDoesNotKnowAreWrittenBack) {
  Store s;
  s.fs->putFile(s.miscPath,
                stored(R"({"version":20,"future":{"a":[1,2]},"tips":{"currentTipsId":1,"maximumTipsId":2,)"
                       R"("clearedQuestId":3,"tipsColor":"red"},"home":{"state":1,"characterId":null,"pose":2},)"
                       R"("selectedParty":{"partyForEachQuest":[)"
                       R"({"questCategory":1,"questId":10,"playKind":0,"partyId":1,"note":"a"},)"
                       R"({"questCategory":1,"questId":11,"playKind":0,"partyId":2},)"
                       R"({"questCategory":1,"questId":12,"playKind":0,"partyId":3,"note":"c"}]},)"
                       R"("quest":{"quests":{"s1_10":{"auto":2,"since":7}}}})"));
  auto loaded = s.files.loadMiscData();
  ASSERT_FALSE(loaded.broken);
  EXPECT_FALSE(s.files.miscDataUnknown().empty());

  auto record = loaded.record;
  record.home.state = {2};
  s.files.saveMiscData(record);
  ValueTree tree = treeOf(s.fs->contents(s.miscPath));
  EXPECT_EQ(*tree.member("future"), registry::parseJson(R"({"a":[1,2]})"));
  EXPECT_EQ(tree.member("tips")->member("tipsColor")->asText(), "red");
  EXPECT_EQ(tree.member("home")->member("pose")->asInt(), 2);
  EXPECT_EQ(tree.member("home")->member("state")->asInt(), 2);  // the record's own value
  const auto& parties = tree.member("selectedParty")->member("partyForEachQuest")->asArray();
  ASSERT_EQ(parties.size(), 3u);
  EXPECT_EQ(parties[0].member("note")->asText(), "a");
  EXPECT_EQ(parties[1].member("note"), nullptr);
  EXPECT_EQ(parties[2].member("note")->asText(), "c");
  EXPECT_EQ(tree.member("quest")->member("quests")->member("s1_10")->member("since")->asInt(), 7);
  // And read back, the record is the same.
  EXPECT_EQ(LocalStoreFiles(s.fs, "/storage/dummy", 0.5).loadMiscData().record, record);

  // A part replaced whole takes its unknown members with it; an entry
  // removed takes its own, the later entries keeping theirs.
  record.tips = {{9}, {9}, {9}};
  record.selectedParty.partyForEachQuest.erase(record.selectedParty.partyForEachQuest.begin());
  s.files.saveMiscData(record, StoredRecordEdits{"tips"}.removed("selectedParty.partyForEachQuest", 0));
  tree = treeOf(s.fs->contents(s.miscPath));
  EXPECT_EQ(tree.member("tips")->member("tipsColor"), nullptr);
  EXPECT_EQ(tree.member("home")->member("pose")->asInt(), 2);
  const auto& after = tree.member("selectedParty")->member("partyForEachQuest")->asArray();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].member("note"), nullptr);
  EXPECT_EQ(after[1].member("note")->asText(), "c");
  EXPECT_NE(tree.member("future"), nullptr);

  // The options keep theirs the same way; a reset forgets them.
  s.fs->putFile(s.optionPath, stored(R"({"version":8,"sound":{"bgmVolume":1,"soundEffectVolume":1,"voiceVolume":1,)"
                                     R"("master":0.5},"haptics":true})"));
  const auto options = s.files.loadApplicationOption().record;
  s.files.saveApplicationOption(options);
  EXPECT_TRUE(treeOf(s.fs->contents(s.optionPath)).member("haptics")->asBool());
  EXPECT_EQ(treeOf(s.fs->contents(s.optionPath)).member("sound")->member("master")->asNumber(), 0.5);
  s.files.resetApplicationOption();
  EXPECT_EQ(treeOf(s.fs->contents(s.optionPath)).member("haptics"), nullptr);
}

ls::SelectedPartyForEachQuest partyChoice(int i) {
  ls::SelectedPartyForEachQuest p;
  p.questCategory = {1};
  p.questId = {100000 + i};
  p.playKind = {0};
  p.partyId = {1 + i % 9};
  return p;
}

// The party choices grow with every quest played: past the cap, the oldest
// go from the file (the record in memory keeps them) so that saving goes on.
TEST(LocalStoreFilesTest, PastTheCapTheOldestPartyChoicesAreLeftOut) {
  vztest::NoteCapture notes;
  Store s;
  auto misc = LocalStoreFiles::defaultMiscData();
  for (int i = 0; i < 1200; ++i) misc.selectedParty.partyForEachQuest.push_back(partyChoice(i));
  const std::size_t whole =
      registry::toJson(registry::TypedSerializer().writeValue(
                           *registry::SerializedTypeRegistry::lookup(ls::StoredMiscData::kTypeName), misc))
          .size();
  ASSERT_GT(whole, 65535u);
  s.files.saveMiscData(misc);
  EXPECT_EQ(misc.selectedParty.partyForEachQuest.size(), 1200u);
  const std::string text = textOf(s.fs->contents(s.miscPath));
  EXPECT_LE(text.size(), 65535u);
  const auto reread = s.files.loadMiscData().record.selectedParty.partyForEachQuest;
  ASSERT_FALSE(reread.empty());
  const std::size_t dropped = 1200 - reread.size();
  // The newest kept, the oldest gone, and no more than needed: one entry
  // more would not have fitted.
  EXPECT_EQ(reread.back(), misc.selectedParty.partyForEachQuest.back());
  EXPECT_EQ(reread.front(), misc.selectedParty.partyForEachQuest[dropped]);
  const std::size_t entry = registry::toJson(registry::TypedSerializer().writeValue(
                                *registry::SerializedTypeRegistry::lookup(ls::SelectedPartyForEachQuest::kTypeName),
                                misc.selectedParty.partyForEachQuest[dropped - 1]))
                                .size();
  EXPECT_GT(text.size() + entry + 1, 65535u);
  ASSERT_FALSE(notes.lines.empty());
  EXPECT_NE(notes.lines.back().text.find(std::to_string(dropped) + " oldest of 1200"), std::string::npos)
      << notes.lines.back().text;
}

// A record past the cap for any other reason is refused whole: the file
// keeps its last good content instead of a cut record.
TEST(LocalStoreFilesTest, AnyOtherRecordBeyondTheCapIsRefusedAndTheFileKeepsItsContent) {
  Store s;
  auto misc = LocalStoreFiles::defaultMiscData();
  misc.selectedParty.partyForEachQuest = {partyChoice(1)};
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

TEST(LocalStoreFilesTest, AFailedWriteRaisesNamingTheFileAndLeavesTheOldFileWhole) {
  Store s;
  auto option = s.files.defaultApplicationOption();
  s.files.saveApplicationOption(option);
  const Bytes before = s.fs->contents(s.optionPath);
  s.fs->setOpenFailure(s.optionPath + ".tmp", true);
  option.sound.bgmVolume = 0.0;
  try {
    s.files.saveApplicationOption(option);
    FAIL() << "a failed write was taken for a success";
  } catch (const LocalStoreError& e) {
    EXPECT_NE(std::string(e.what()).find("\"application_option\" could not be written"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(s.fs->contents(s.optionPath), before);
  // At load time the same failure is logged and the record still delivered.
  s.fs->putFile(s.miscPath, Bytes{1, 2, 3});
  s.fs->setOpenFailure(s.miscPath + ".tmp", true);
  vztest::NoteCapture notes;
  const auto loaded = s.files.loadMiscData();
  EXPECT_TRUE(loaded.broken);
  EXPECT_EQ(loaded.record, LocalStoreFiles::defaultMiscData());
  ASSERT_FALSE(notes.lines.empty());
  EXPECT_NE(notes.lines.back().text.find("\"misc_data\" could not be written"), std::string::npos)
      << notes.lines.back().text;
}

// The push token is a device identifier: the registry's form (the record
// log, snapshots) carries it empty, the stored file keeps it.
TEST(LocalStoreFilesTest, TheDeviceTokenIsKeptInTheFileAndLeftOutOfTheRegistryForm) {
  Store s;
  auto misc = LocalStoreFiles::defaultMiscData();
  misc.deviceTokenId.deviceTokenId = "tok-8f3a";
  s.files.saveMiscData(misc);
  EXPECT_EQ(treeOf(s.fs->contents(s.miscPath)).member("deviceTokenId")->member("deviceTokenId")->asText(),
            "tok-8f3a");
  EXPECT_EQ(s.files.loadMiscData().record.deviceTokenId.deviceTokenId, "tok-8f3a");
  // A record with nothing of other versions to merge is written straight
  // from the record, one with such members through its value tree: the same
  // text but for the merged member, the token kept either way.
  const std::string direct = textOf(s.fs->contents(s.miscPath));
  s.fs->putFile(s.miscPath, stored(R"({"version":8,"later":1})"));
  s.files.loadMiscData();
  ASSERT_FALSE(s.files.miscDataUnknown().empty());
  s.files.saveMiscData(misc);
  const std::string merged = textOf(s.fs->contents(s.miscPath));
  constexpr std::string_view kLater = R"(,"later":1})";
  ASSERT_TRUE(merged.ends_with(kLater)) << merged;
  EXPECT_EQ(merged.substr(0, merged.size() - kLater.size()) + "}", direct);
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
  const std::string text =
      R"({"autoSkillMode":{"enable":true},"notification":{"serverPush":true,"stamina":true},)"
      R"("sound":{"bgmVolume":0.5,"soundEffectVolume":0.7,"voiceVolume":0.7},"version":8,"weightSavingMode":null})";
  ASSERT_EQ(text.size(), 187u);
  EXPECT_EQ(inflated(s.fs->contents(s.optionPath)), std::string("\x00\xBB", 2) + text);

  // The device record: the largest id, a whole number in the text.
  s.files.saveDevice({{4398046511103.0}, 0});
  const std::string device = R"({"deviceId":4398046511103,"logSequenceNumber":0})";
  ASSERT_EQ(device.size(), 48u);
  EXPECT_EQ(inflated(s.fs->contents(s.devicePath)), std::string("\x00\x30", 2) + device);
}

TEST(LocalStoreFilesTest, ResetWritesTheDefaultRecordEvenWithoutAFile) {
  Store s;
  s.files.resetMiscData();
  ASSERT_TRUE(s.fs->exists(s.miscPath));
  EXPECT_EQ(s.files.loadMiscData().record, LocalStoreFiles::defaultMiscData());
  s.files.resetApplicationOption();
  const auto options = s.files.loadApplicationOption().record;
  EXPECT_EQ(options.sound.bgmVolume, 0.5);  // the configuration's initial volume
  EXPECT_EQ(options.sound.voiceVolume, 0.7);
}

// The device record is made once: a missing or broken file gets a new id,
// written at once and read back unchanged by every later start.
TEST(LocalStoreFilesTest, TheDeviceRecordIsMadeOnceAndReadBackUnchanged) {
  Store s;
  ScriptedRandom first({0.5, 0.25, 0, 0.999, 0.5});
  const auto made = s.files.loadDevice(first);
  EXPECT_FALSE(made.broken);
  EXPECT_EQ(first.drawn(), 5u);
  EXPECT_EQ(made.record.deviceId.value, 128 + 64 * 256.0 + 0 + 255 * 16777216.0 + 512 * 4294967296.0);
  EXPECT_EQ(made.record.logSequenceNumber, 0);
  ASSERT_TRUE(s.fs->exists(s.devicePath));
  EXPECT_TRUE(s.fs->isExcludedFromBackup(s.devicePath));
  for (int start = 0; start < 2; ++start) {
    ScriptedRandom later({0.1, 0.1, 0.1, 0.1, 0.1});
    const auto again = LocalStoreFiles(s.fs, "/storage/dummy", 0.5).loadDevice(later);
    EXPECT_EQ(again.record, made.record);
    EXPECT_EQ(later.drawn(), 0u);
  }
  // A broken record is kept aside and replaced by a new one.
  s.fs->putFile(s.devicePath, stored(R"({"deviceId":"x"})"));
  ScriptedRandom third({0, 0, 0, 0, 0});
  const auto remade = s.files.loadDevice(third);
  EXPECT_TRUE(remade.broken);
  EXPECT_EQ(remade.record.deviceId.value, 0.0);
  EXPECT_TRUE(s.fs->exists(s.devicePath + ".broken"));
  EXPECT_EQ(LocalStoreFiles(s.fs, "/storage/dummy", 0.5).loadDevice(first).record, remade.record);
}

// The account file: built by hand, each case's account (none: no account),
// broken flag and what is left of the file.
TEST(LocalStoreFilesTest, TheAccountFileAsOneTable) {
  enum class Left { Missing, Same, KeptAsBroken };
  const struct {
    const char* name;
    std::optional<Bytes> file;
    std::optional<remote::StoredAccount> account;
    bool broken;
    Left left;
  } cases[] = {
      {"no file", std::nullopt, std::nullopt, false, Left::Missing},
      {"a whole account", stored(R"({"viewerId":700001,"udid":"3f2a-udid","shortUdid":"s77"})"),
       remote::StoredAccount{700001, lang::SecretText("3f2a-udid"), lang::SecretText("s77")}, false, Left::Same},
      {"no short udid", stored(R"({"viewerId":12,"udid":"u"})"),
       remote::StoredAccount{12, lang::SecretText("u"), lang::SecretText("")}, false, Left::Same},
      {"not zlib", Bytes{'{', '}'}, std::nullopt, true, Left::KeptAsBroken},
      {"viewer id 0", stored(R"({"viewerId":0,"udid":"u","shortUdid":"s"})"), std::nullopt, true, Left::KeptAsBroken},
      {"viewer id a text", stored(R"({"viewerId":"12","udid":"u"})"), std::nullopt, true, Left::KeptAsBroken},
      {"no udid", stored(R"({"viewerId":12,"shortUdid":"s"})"), std::nullopt, true, Left::KeptAsBroken},
      {"an array", stored(R"([12,"u","s"])"), std::nullopt, true, Left::KeptAsBroken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store s;
    const std::string path = "/storage/dummy/account";
    if (c.file) s.fs->putFile(path, *c.file);
    vztest::NoteCapture notes;
    const auto loaded = s.files.loadAccount();
    EXPECT_EQ(loaded.broken, c.broken);
    ASSERT_EQ(loaded.record.isSome(), c.account.has_value());
    if (c.account) {
      EXPECT_EQ(loaded.record.get().viewerId, c.account->viewerId);
      EXPECT_EQ(loaded.record.get().udid, c.account->udid);
      EXPECT_EQ(loaded.record.get().shortUdid, c.account->shortUdid);
    }
    EXPECT_TRUE(s.fs->isExcludedFromBackup(path));
    switch (c.left) {
      case Left::Missing: EXPECT_FALSE(s.fs->exists(path)); break;
      case Left::Same: EXPECT_EQ(s.fs->contents(path), *c.file); break;
      case Left::KeptAsBroken:
        EXPECT_FALSE(s.fs->exists(path));
        EXPECT_EQ(s.fs->contents(path + ".broken"), *c.file);
        EXPECT_FALSE(notes.lines.empty());
        break;
    }
  }
}

TEST(LocalStoreFilesTest, AnAccountIsWrittenAsItsThreeMembersAndReadBack) {
  Store s;
  s.files.saveAccount({4294967296.0, lang::SecretText("5a1c-udid"), lang::SecretText("41")});
  const ValueTree tree = treeOf(s.fs->contents("/storage/dummy/account"));
  ASSERT_EQ(tree.kind(), registry::NodeKind::Object);
  EXPECT_EQ(tree.asObject().size(), 3u);
  EXPECT_EQ(tree.member("viewerId")->asNumber(), 4294967296.0);
  EXPECT_EQ(tree.member("udid")->asText(), "5a1c-udid");
  EXPECT_EQ(tree.member("shortUdid")->asText(), "41");
  const auto again = LocalStoreFiles(s.fs, "/storage/dummy", 0.5).loadAccount();
  ASSERT_TRUE(again.record.isSome());
  EXPECT_EQ(again.record.get().viewerId, 4294967296.0);
  EXPECT_EQ(again.record.get().udid.reveal(), "5a1c-udid");
}

// A file that exists but cannot be read is never written over: the first
// save after its load moves it aside as "<file>.unreadable"; where it
// cannot be moved the save is refused.
TEST(LocalStoreFilesTest, AnUnreadableFileIsMovedAsideBeforeItIsWritten) {
  Store s;
  const std::string path = "/storage/dummy/account";
  const Bytes file = stored(R"({"viewerId":5,"udid":"u","shortUdid":"s"})");
  s.fs->putFile(path, file);
  s.fs->putFile(s.miscPath, file);
  s.fs->setOpenFailure(path, true);
  s.fs->setOpenFailure(s.miscPath, true);
  vztest::NoteCapture notes;
  const auto loaded = s.files.loadAccount();
  EXPECT_TRUE(loaded.record.isNone());
  EXPECT_TRUE(s.files.loadMiscData().broken);
  EXPECT_EQ(s.fs->contents(s.miscPath), file);
  s.fs->setOpenFailure(path, false);
  s.fs->setOpenFailure(s.miscPath, false);
  s.files.saveAccount({6, lang::SecretText("v"), lang::SecretText("t")});
  s.files.saveMiscData(LocalStoreFiles::defaultMiscData());
  EXPECT_EQ(s.fs->contents(path + ".unreadable"), file);
  EXPECT_EQ(s.fs->contents(s.miscPath + ".unreadable"), file);
  EXPECT_TRUE(s.fs->isExcludedFromBackup(path + ".unreadable"));
  EXPECT_EQ(s.files.loadAccount().record.get().viewerId, 6);
  // Set aside once: later saves write as usual.
  s.files.saveAccount({7, lang::SecretText("v"), lang::SecretText("t")});
  EXPECT_EQ(s.fs->contents(path + ".unreadable"), file);

  // A file that cannot be moved (on the machine: a directory in the way).
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vz-localstore-unreadable-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "account");
  std::filesystem::create_directories(dir / "account.unreadable" / "taken");
  auto local = std::make_shared<platform::file::LocalFileSystem>(nullptr, dir.string(), dir.string(), dir.string());
  LocalStoreFiles files(local, dir.string(), 0.7);
  EXPECT_TRUE(files.loadAccount().record.isNone());
  EXPECT_THROW(files.saveAccount({8, lang::SecretText("v"), lang::SecretText("t")}), LocalStoreError);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "account"));
  std::filesystem::remove_all(dir);
}

// A full file system: a save fails, naming the file, and neither a part of
// the new record nor its temporary file is left; the old file stays whole
// and reads back. Once there is room again the save goes through.
TEST(LocalStoreFilesTest, OnAFullFileSystemASaveFailsAndLeavesTheOldFileWhole) {
  auto fs = std::make_shared<vztest::FullFileSystem>(1 << 20);
  LocalStoreFiles files(fs, "/storage/dummy", 0.5);
  auto misc = LocalStoreFiles::defaultMiscData();
  misc.tutorial.completedInduces = {{"home_intro"}};
  files.saveMiscData(misc);
  files.saveAccount({31, lang::SecretText("u-31"), lang::SecretText("s")});
  const Bytes miscBefore = fs->memory().contents("/storage/dummy/misc_data");
  const Bytes accountBefore = fs->memory().contents("/storage/dummy/account");
  for (const std::int64_t room : {0, 1, 20}) {
    SCOPED_TRACE(room);
    fs->setBudget(room);
    auto changed = misc;
    changed.tutorial.completedInduces.push_back({"gacha"});
    try {
      files.saveMiscData(changed);
      FAIL() << "a save on a full file system was taken for a success";
    } catch (const LocalStoreError& e) {
      EXPECT_NE(std::string(e.what()).find("\"misc_data\" could not be written"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
    }
    EXPECT_THROW(files.saveAccount({32, lang::SecretText("u-32"), lang::SecretText("s")}), LocalStoreError);
    EXPECT_EQ(fs->memory().contents("/storage/dummy/misc_data"), miscBefore);
    EXPECT_EQ(fs->memory().contents("/storage/dummy/account"), accountBefore);
    EXPECT_FALSE(fs->exists("/storage/dummy/misc_data.tmp"));
    EXPECT_FALSE(fs->exists("/storage/dummy/account.tmp"));
    EXPECT_EQ(LocalStoreFiles(fs, "/storage/dummy", 0.5).loadMiscData().record, misc);
    EXPECT_EQ(LocalStoreFiles(fs, "/storage/dummy", 0.5).loadAccount().record.get().viewerId, 31);
  }
  fs->setBudget(1 << 20);
  misc.tutorial.completedInduces.push_back({"gacha"});
  files.saveMiscData(misc);
  EXPECT_EQ(LocalStoreFiles(fs, "/storage/dummy", 0.5).loadMiscData().record, misc);
}

// On the machine's own file system: a round trip, a path that cannot be
// read (a directory) left as it is, and a write the file system refuses.
TEST(LocalStoreFilesTest, OnTheLocalFileSystem) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("vz-localstore-" + std::to_string(::getpid()) + "-" +
       std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  auto fs = std::make_shared<platform::file::LocalFileSystem>(nullptr, dir.string(), dir.string(), dir.string());
  LocalStoreFiles files(fs, dir.string(), 0.7);
  auto misc = LocalStoreFiles::defaultMiscData();
  misc.tutorial.completedInduces = {{"home_intro"}};
  files.saveMiscData(misc);
  EXPECT_EQ(files.loadMiscData().record, misc);
  EXPECT_FALSE(std::filesystem::exists(dir / "misc_data.tmp"));

  std::filesystem::create_directories(dir / "application_option");
  {
    vztest::NoteCapture notes;
    const auto loaded = files.loadApplicationOption();
    EXPECT_TRUE(loaded.broken);
    EXPECT_EQ(loaded.record, files.defaultApplicationOption());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "application_option"));
    EXPECT_FALSE(notes.lines.empty());
  }

  auto bytesOf = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  const Bytes before = bytesOf(dir / "misc_data");
  ASSERT_FALSE(before.empty());
  std::filesystem::create_directories(dir / "misc_data.tmp");
  misc.tutorial.completedInduces.push_back({"gacha"});
  EXPECT_THROW(files.saveMiscData(misc), LocalStoreError);
  EXPECT_EQ(bytesOf(dir / "misc_data"), before);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vavuzav::context::localStore
