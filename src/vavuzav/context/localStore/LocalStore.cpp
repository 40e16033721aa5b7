/*
 * Ties the section's life to its stored records. Preparing the gear builds the LocalStoreFiles,
 * running it reads device and account, and the two helper structs then start the loads of the
 * option and misc records. After that the save methods pass records down to the same files object,
 * so they need the section to be prepared; storeAccount tests for that itself. Battle statistics
 * go by another path, straight to a CSV file in the same storage directory.
 */
#include "vavuzav/context/localStore/LocalStore.hpp"

#include <utility>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearParameterTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestBaseImpl.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/localStore/BattleStatsCsvLocalStore.hpp"
#include "vavuzav/context/localStore/LocalStoreError.hpp"

#include "vavuzav/context/localStore/ApplicationOptionLocalStore.hpp"
#include "vavuzav/context/localStore/MiscLocalStore.hpp"

namespace vavuzav::context::localStore {

LocalStore::LocalStore(std::shared_ptr<platform::file::FileSystem> fs,
                       std::shared_ptr<platform::random::UniformRandomSource> random, std::string startDate)
    : fs_(std::move(fs)), random_(std::move(random)), startDate_(std::move(startDate)) {
  if (!random_) random_ = std::make_shared<platform::random::SystemUniformRandom>();
  // The storage directory and the starting volume come from devConfig, which is absorbed through
  // the gear, so files_ is built in this handler and not in the constructor itself.
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool&) {
    files_ = std::make_unique<LocalStoreFiles>(fs_, devConfig->getStorageDirectory().string(),
                                               devConfig->initialBgmVolume);
  });
  gear.addRunHandler([this] { startLoad(); });
}

void LocalStore::startLoad() {
  // Has to come before loadDevice, which writes a missing device file and would make a first run
  // look resumed.
  resumed_ = fs_->exists(files_->devicePath());
  device_ = files_->loadDevice(*random_).record;
  // An account stored before the section ran (a test's) stands.
  if (account_.isNone()) account_ = files_->loadAccount().record;
  // The option record is sent instantly below, so the flag is set first and whatever the send sets
  // off finds the section loaded.
  loaded_ = true;
  ApplicationOptionLocalStore::startLoad(*this);
  MiscLocalStore::startLoad(*this);
}

void LocalStore::saveMiscData(const common::data::localStore::StoredMiscData& record, const StoredRecordEdits& edits) {
  MiscLocalStore::save(*this, record, edits);
}

void LocalStore::saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record,
                                       const StoredRecordEdits& edits) {
  ApplicationOptionLocalStore::save(*this, record, edits);
}

void LocalStore::storeAccount(remote::StoredAccount account) {
  // Memory is updated before the file, so getViewerId answers with the new account even when the
  // write is refused.
  account_ = lang::Some(std::move(account));
  if (!files_) return;
  try {
    files_->saveAccount(account_.get());
  } catch (const LocalStoreError& e) {
    jp::tenu::util::Note(std::vector<jp::tenu::util::NoteCategory>{}).warning(std::string(e.what()) + "; the account is kept for this run only");
  }
}

lang::Option<common::data::player::ViewerId> LocalStore::getViewerId() const {
  if (account_.isNone()) return lang::None;
  return lang::Some(common::data::player::ViewerId{account_.get().viewerId});
}

platform::file::File LocalStore::battleStatCsvFile() const {
  return platform::file::File(fs_, devConfig->getStorageDirectory().string())
      .resolvePath(BattleStatsCsvLocalStore::get_BATTLE_STAT_CSV_PATH(startDate_) + ".csv");
}

std::string LocalStore::reproduceLogId() const {
  // With server id s, device id 7 and a stored sequence number of 0 this gives s_7_1. The number
  // is widened first, so the addition is done in 64 bits.
  return devConfig->getReproduceServerId().value + "_" + lang::numberToText(device_.deviceId.value) + "_" +
         lang::intToText(static_cast<std::int64_t>(device_.logSequenceNumber) + 1);
}

void LocalStore::saveBattleStatToCsv(const common::data::quest::battle::BattleQuestLogic& quest,
                                     const common::data::quest::battle::BattleQuestClearParameter& result) {
  namespace battle = common::data::quest::battle;
  using Tools = battle::BattleQuestClearParameterTools;
  // A quest that is not a BattleQuestBaseImpl leaves questId empty; its lines are written all the
  // same.
  BattleStatsCsvLocalStore::Shared shared;
  shared.reproduceLogId = reproduceLogId();
  // The id group is the quest's own (every battle quest is made over the
  // base implementation).
  if (const auto* base = dynamic_cast<const battle::BattleQuestBaseImpl*>(&quest))
    shared.questId = lang::show(base->questId);
  shared.score = lang::numberToText(Tools::getMyFinalScore(result, quest.getScoreSource()).total.value);
  std::vector<BattleStatsCsvLocalStore::PlayerBattle> battles;
  // The local player goes in first, since write makes a new file's header from the first entry.
  battles.push_back({BattleStatsCsvLocalStore::statisticsTree(Tools::getStatistics(result)), result.myBattle.party});
  if (result.multiOtherBattle.isSome()) {
    // The MVP is known by address, not by value, so the loop has to bind the entries by reference;
    // a copy would match none.
    const battle::BattleClearParameter* mvp = &Tools::getMvpBattle(result);
    for (const auto& other : result.multiOtherBattle.get()) {
      auto statistics = battle::BattleClearParameterTools::getStatistics(other);
      statistics.max_rtt = -1.0;
      statistics.average_rtt = -1.0;
      statistics.is_host = other.isHost;
      statistics.is_mvp = &other == mvp;
      battles.push_back({BattleStatsCsvLocalStore::statisticsTree(statistics), other.party});
    }
  }
  BattleStatsCsvLocalStore::write(battleStatCsvFile(), shared, battles);
}

}  // namespace vavuzav::context::localStore
