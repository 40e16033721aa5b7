// The application options: volumes held to 0..1, the auto-skill code, the
// weight-saving mode decided once from the device model's row (the model's
// blanks removed, "<unknown>" without the extension) and read off while it
// is undecided, and what each setter writes.
#include "vavuzav/context/global/ApplicationOptionLogic.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/option/WeightSavingModeTable.hpp"

namespace vavuzav::context::global {
namespace {

namespace ls = common::data::localStore;
using common::data::option::WeightSavingModeTable;
using common::data::option::WeightSavingModeValues;
using localStore::StoredRecordEdits;
using OptionRecord = ls::StoredApplicationOptionData;

// Stands in for the local store and keeps what the logic asks it to save: how many times, the
// whole record, and the edits that came with it. Saves of anything but the options are ignored.
struct OptionCountingStore final : localStore::LocalStoreForLogic {
  void saveMiscData(const ls::StoredMiscData&, const StoredRecordEdits&) override {}
  void saveApplicationOption(const OptionRecord& record, const StoredRecordEdits& e) override {
    ++saves;
    last = record;
    // Replaced on each save, so a test that checks edits sees those of the latest save, while the
    // counter runs over all of them.
    edits = e;
  }
  lang::Option<common::data::player::ViewerId> getViewerId() const override { return lang::None; }
  void saveBattleStatToCsv(const common::data::quest::battle::BattleQuestLogic&,
                           const common::data::quest::battle::BattleQuestClearParameter&) override {}
  int saves = 0;
  OptionRecord last;
  StoredRecordEdits edits;
};

// A device with a chosen model name. The name is the part the cases vary; the other answers are
// fixed.
class ModelDevice final : public remote::DeviceHeaderSource {
 public:
  explicit ModelDevice(std::string model) : model_(std::move(model)) {}
  std::string getModel() override { return model_; }
  std::string getVersionRelease() override { return "14"; }
  bool isSdkInited() override { return false; }
  std::string getSdkDeviceInfo(const std::string&) override { return {}; }

 private:
  std::string model_;
};

// Builds a table row from its single value. That a model has a row at all switches the saving on;
// this flag decides whether co-op battles are saved too.
WeightSavingModeValues row(bool multi) {
  WeightSavingModeValues v;
  v.multi_battle_saving = multi;
  return v;
}

std::shared_ptr<vztest::AbilityAssets> weightSavingRows() {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  // The keys are written without blanks, so "Pixel 7 Pro" finds its row only once its blanks are
  // removed. "<unknown>" is an ordinary row here, which lets a device without a model end up with
  // saving on.
  assets->put<WeightSavingModeTable>(vztest::csvSource<WeightSavingModeValues>(
      {"#model", "multi_battle_saving"},
      {{{"Pixel7Pro"}, row(false)}, {{"SM-A135F"}, row(true)}, {{"<unknown>"}, row(true)}}));
  return assets;
}

ls::StoredWeightSavingModeApplicationOptionData mode(bool enable, bool cooperation) {
  ls::StoredWeightSavingModeApplicationOptionData m;
  m.enable = enable;
  m.cooperationSavingEnable = cooperation;
  return m;
}

TEST(ApplicationOptionLogic, VolumesAreHeldWithinZeroAndOneInTheStoredSoundRecord) {
  OptionRecord record = ls::LocalStoreDefaults::applicationOption();
  OptionCountingStore store;
  remote::NoDeviceHeaderSource device;
  // The logic works on the caller's record, not on a copy: the checks below read the results
  // straight from the local variable.
  ApplicationOptionLogic options(record, &store, weightSavingRows(), device);
  // The address is taken before the change, to show afterwards that setSound wrote into the
  // existing sound part instead of putting another in its place.
  const auto* sound = &options.getSound();
  ls::StoredSoundApplicationOptionData given;
  // One value below the range, one above and one inside: -0.5 becomes 0.0, 1.3 becomes 1.0 and
  // 0.25 stays as it is.
  given.bgmVolume = -0.5;
  given.soundEffectVolume = 1.3;
  given.voiceVolume = 0.25;
  options.setSound(given);
  EXPECT_EQ(&options.getSound(), sound);  // the stored record itself
  EXPECT_EQ(record.sound.bgmVolume, 0.0);
  EXPECT_EQ(record.sound.soundEffectVolume, 1.0);
  EXPECT_EQ(record.sound.voiceVolume, 0.25);
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(store.last, record);
  EXPECT_TRUE(store.edits.empty());  // changed in place
}

TEST(ApplicationOptionLogic, AutoSkillAndNotificationsReplaceTheirParts) {
  OptionRecord record = ls::LocalStoreDefaults::applicationOption();
  OptionCountingStore store;
  remote::NoDeviceHeaderSource device;
  ApplicationOptionLogic options(record, &store, weightSavingRows(), device);
  EXPECT_EQ(options.getAutoSkillMode(), 1);
  // The record keeps an enable flag, not the code it was given. Code 2 is stored as not enabled
  // and so reads back as 0, while code 1 reads back as 1.
  options.setAutoSkillMode(2);
  EXPECT_FALSE(record.autoSkillMode.enable);
  EXPECT_EQ(options.getAutoSkillMode(), 0);
  // Unlike the volumes, which are changed in place and leave no edit, this part is replaced as a
  // whole, and the edit names it.
  EXPECT_EQ(store.edits.edits(), (std::vector<StoredRecordEdits::Edit>{{"autoSkillMode", false, 0}}));
  options.setAutoSkillMode(1);
  EXPECT_EQ(options.getAutoSkillMode(), 1);

  ls::StoredNotificationApplicationOptionData notification;
  notification.stamina = false;
  notification.serverPush = true;
  options.setNotification(notification);
  EXPECT_FALSE(options.shouldNotifyStamina());
  EXPECT_TRUE(options.shouldNotifyServerPush());
  EXPECT_EQ(store.edits.edits(), (std::vector<StoredRecordEdits::Edit>{{"notification", false, 0}}));
  // Two changes of the auto-skill mode and one of the notifications: each setter call saves once.
  EXPECT_EQ(store.saves, 3);
}

// The device model, the rows and the mode before; the mode after, its code
// and whether the record was written.
TEST(ApplicationOptionLogic, TheWeightSavingModeIsDecidedOnceByTheDeviceModel) {
  // In the first four cases nothing is decided before, so one write is expected, even for "Pixel
  // 8", which has no row and is stored as off. In the last case the device has a row that would
  // switch saving on, yet the stored mode (off, co-op flag set) must stay.
  const struct {
    const char* name;
    std::shared_ptr<remote::DeviceHeaderSource> device;
    std::optional<ls::StoredWeightSavingModeApplicationOptionData> before;
    ls::StoredWeightSavingModeApplicationOptionData after;
    lang::Int code;
    int writes;
  } cases[] = {
      {"a listed model, blanks removed", std::make_shared<ModelDevice>("Pixel 7 Pro"), std::nullopt, mode(true, false),
       1, 1},
      {"a listed model saving co-op too", std::make_shared<ModelDevice>("SM-A135F"), std::nullopt, mode(true, true), 1,
       1},
      {"a model without a row", std::make_shared<ModelDevice>("Pixel 8"), std::nullopt, mode(false, false), 0, 1},
      {"no model: looked up as <unknown>", std::make_shared<remote::NoDeviceHeaderSource>(), std::nullopt,
       mode(true, true), 1, 1},
      {"already decided", std::make_shared<ModelDevice>("Pixel 7 Pro"), mode(false, true), mode(false, true), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OptionRecord record = ls::LocalStoreDefaults::applicationOption();
    // Laid over the defaults before the logic is built; nullopt means the mode is still undecided.
    record.weightSavingMode.value = c.before;
    OptionCountingStore store;
    // Held in a variable because the table's lookup count is read after the call.
    auto assets = weightSavingRows();
    ApplicationOptionLogic options(record, &store, assets, *c.device);
    options.setUnsetOption();
    ASSERT_TRUE(record.weightSavingMode.value.has_value());
    EXPECT_EQ(*record.weightSavingMode.value, c.after);
    // The code follows the enable flag alone: the co-op flag changes neither the 1 of a listed
    // model nor the 0 of the decided case.
    EXPECT_EQ(options.getWeightSavingMode(), c.code);
    EXPECT_EQ(options.getWeightSavingModeOptionData(), c.after);
    EXPECT_EQ(store.saves, c.writes);
    if (c.writes == 0) {
      // A mode that is already decided must be left alone before the table is consulted, not
      // looked up and then thrown away.
      EXPECT_EQ(assets->lookups[std::string(WeightSavingModeTable::kTypeName)], 0);
    }
  }
}

// Reading must not decide anything. If a getter stored the "off" it returns, setUnsetOption would
// later find a decided mode and never look at the device model.
TEST(ApplicationOptionLogic, AnUndecidedModeReadsOffAndStaysUnset) {
  OptionRecord record = ls::LocalStoreDefaults::applicationOption();
  OptionCountingStore store;
  remote::NoDeviceHeaderSource device;
  ApplicationOptionLogic options(record, &store, weightSavingRows(), device);
  EXPECT_EQ(options.getWeightSavingMode(), 0);
  EXPECT_EQ(options.getWeightSavingModeOptionData(), mode(false, false));
  EXPECT_FALSE(record.weightSavingMode.value.has_value());
  EXPECT_EQ(store.saves, 0);
  // An explicit choice also ends the undecided state, without the device model or the table having
  // a say.
  options.setWeightSavingModeOptionData(mode(true, false));
  EXPECT_EQ(options.getWeightSavingMode(), 1);
  EXPECT_EQ(store.edits.edits(), (std::vector<StoredRecordEdits::Edit>{{"weightSavingMode", false, 0}}));
}

}  // namespace
}  // namespace vavuzav::context::global
