// The invitation system's work on its store: log entries sent in batches,
// score actions, the expiry and decline limits, the leech check and the
// developer tools' view.
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/GearOutside.hpp"
#include "lang/Enum.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"
#include "vavuzav/context/attention/AttentionSystemHost.hpp"
#include "vavuzav/context/attention/AttentionSystemLogic.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/attention/multi/MultiAttentionLogicImpl.hpp"
#include "vavuzav/context/remote/RemoteForAttentionLogic.hpp"

namespace vavuzav::context::attention {

namespace {

using ::vavuzav::common::data::quest::id::MultiQuestIdKindTools;
using ::vavuzav::common::time::AppTime;
using data::AttentionPollingState;
using data::AttentionSystemState;

// As views: the lengths are compared first, and only equal lengths compare
// their bytes.
inline void assignIfDiffers(std::string& to, std::string_view text) {
  if (std::string_view(to) != text) to.assign(text);
}

}  // namespace

void AttentionSystemLogic::storeAttentionLog(data::AttentionLogKind kind,
                                             const ::vavuzav::remote::multiBattleQuest::SelectedRoom& room,
                                             const std::string& key) {
  using Entry = ::vavuzav::remote::attention::logger::AttentionLog;
  static_assert(Entry::kFieldNames.size() == 7, "an entry made over the oldest one has every field set here");
  // Worked out first: a failure leaves the store as it was.
  const auto categoryId = MultiQuestIdKindTools::toQuestCategory(room.multiQuestId);
  const auto questId = MultiQuestIdKindTools::toAnyQuestId(room.multiQuestId);
  const auto* scene = host.currentSceneKind();
  const std::string_view sceneView = scene != nullptr ? lang::constructorName(*scene) : std::string_view();
  const double timestamp = std::ceil(getTime().ms() / 1000);
  auto& logs = store.attentionLogs;
  // At the cap the new entry is made over the oldest one, which it drops:
  // a check a second adds an entry, and its texts then reuse the storage.
  const bool full = logs.size() >= MAX_STORED_LOGS;
  Entry& entry = full ? logs.pushOverOldest() : logs.pushEmpty();
  entry.category_id = {categoryId};
  entry.quest_id = {questId};
  // The scene and the kind of an entry made over the oldest one are mostly
  // the ones it held (a check a second at home): the text is assigned only
  // when it differs, which costs a comparison instead of the general
  // replace of a string assigned from a view.
  assignIfDiffers(entry.scene_view, sceneView);
  assignIfDiffers(entry.log_type, lang::constructorName(kind));
  entry.room_number = room.roomNumber;
  entry.attention_key.value = key;
  entry.timestamp = {timestamp};
  std::size_t dropped = full ? 1 : 0;
  if (logs.size() > MAX_STORED_LOGS) {
    const std::size_t over = logs.size() - MAX_STORED_LOGS;
    logs.dropOldest(over);
    dropped += over;
  }
  if (dropped > 0 && logging()) {
    log("送信待ちのアテンションログが上限(" + std::to_string(MAX_STORED_LOGS) + "件)を超えたため、古いものから" +
        std::to_string(dropped) + "件を破棄しました");
  }
}

void AttentionSystemLogic::sendLogsIfNeeded(AppTime at) {
  const double now = at.ms();
  // Read first: a configuration that cannot be read leaves the entries
  // and the due time as they were.
  const double interval = config->getSendLogInterval();
  if (store.nextSendLogTime.isNone()) {
    store.nextSendLogTime = lang::Some(AppTime::make(now + interval));
    return;
  }
  if (store.nextSendLogTime.get().ms() > now) return;
  if (!store.attentionLogs.empty()) {
    // Handed over once: a failed batch is not sent again.
    const std::vector<::vavuzav::remote::attention::logger::AttentionLog> batch = store.attentionLogs.take();
    remote.attentionLogger(batch);
  }
  store.nextSendLogTime = lang::Some(AppTime::make(now + interval));
}

std::function<void(const std::string&)> AttentionSystemLogic::loggerForServer() {
  // The server client may call it after this component is gone.
  std::weak_ptr<jp::tenu::kabo::core::GearHolder> self = weak_from_this();
  return [self, this](const std::string& text) {
    if (self.lock()) log(text);
  };
}

void AttentionSystemLogic::sendScoreAction(data::AttentionScoreActionKind kind) {
  remote.attentionAction({static_cast<lang::Int>(lang::constructorIndex(kind))}, loggerForServer());
}

void AttentionSystemLogic::logAttentionPriorityScore() { remote.attentionAction({}, loggerForServer()); }

void AttentionSystemLogic::checkExpireLimit() {
  store.countExpire = lang::wrapAdd(store.countExpire, 1);
  if (store.countExpire < config->getExpireCountLimit()) return;
  log("連続自然消滅が規定回数を超えたためアテンションシステムをしばらく停止します。");
  changeSystemState(AttentionSystemState::DisabledByManyDeclineOrExpire{
      AppTime::make(getTime().ms() + config->getDisableDurationWhenExpire())});
  store.countExpire = 0;
}

void AttentionSystemLogic::resetCountExpire() { store.countExpire = 0; }

void AttentionSystemLogic::checkDeclineLimit() {
  const double now = getTime().ms();
  store.declineTimes.push_back(AppTime::make(now));
  // The window includes its boundary.
  const double from = now - config->getDeclineCountTime();
  std::erase_if(store.declineTimes, [from](const AppTime& t) { return t.ms() < from; });
  if (static_cast<lang::Int>(store.declineTimes.size()) >= config->getDeclineCountLimit()) {
    log("一定時間以内の辞退が規定回数を超えたためアテンションシステムをしばらく停止します。");
    changeSystemState(AttentionSystemState::DisabledByManyDeclineOrExpire{
        AppTime::make(now + config->getDisableDurationWhenMenyDecline())});
    store.declineTimes.clear();
  } else {
    startFinishAttentionCooldown();
  }
}

bool AttentionSystemLogic::isParasite(double ownScore, const std::vector<double>& otherScores) {
  // A score that is no finite number says nothing of the player's share
  // (an infinite mate would make anyone a leech): no verdict against them.
  if (!std::isfinite(ownScore)) return false;
  double total = ownScore;
  for (const double score : otherScores) {
    if (!std::isfinite(score)) return false;
    total = total + score;
  }
  const double share = ownScore / total;
  const double rate = config->getContributionScoreRateToParasite();
  // A total of 0 gives no number, which is below no rate.
  if (!(share < rate)) return false;
  log("マルチプレイ中の貢献度が低い(" + lang::numberToText(rate * 100) + "%未満)のため寄生プレイと判定します。(" +
      lang::numberToText(ownScore) + "/" + lang::numberToText(total) + ")");
  return true;
}

std::string AttentionSystemLogic::getMultiAttentionStateName() { return heldInvitation->getStateName(); }

std::string AttentionSystemLogic::getCurrentSystemStateName() {
  switch (store.systemState.index()) {
    case 0:
      return "動作中";
    case 1:
      return "停止中(アテンション終了)";
    case 2:
      return "停止中(連続辞退または連続自然消滅)";
    case 3:
      return "停止中(通信切断)";
    default:
      return "停止中(エラー)";
  }
}

std::string AttentionSystemLogic::getCurrentPollingStateName() {
  const AttentionPollingState& state = store.pollingState;
  if (const auto* booked = state.getIf<AttentionPollingState::Booked>()) {
    // The delay as booked, in whole milliseconds, shown in seconds.
    return "予約(" + lang::numberToText(::vavuzav::common::time::TimeSpan::getSeconds(booked->delay)) + "秒後に開始)";
  }
  if (state.is<AttentionPollingState::Running>()) return "定期実行中";
  return "停止中";
}

void AttentionSystemLogic::forceEnable() { changeSystemState(AttentionSystemState::Enabled{}); }

void AttentionSystemLogic::addLogUntilDisposeGear(jp::tenu::kabo::core::GearOutside& node,
                                                  std::function<void(const std::string&)> listener) {
  const auto key = logDispatcher.add(std::move(listener));
  std::weak_ptr<jp::tenu::kabo::core::GearHolder> self = weak_from_this();
  node.disposeTask([self, this, key] {
    if (self.lock()) logDispatcher.remove(key);
  });
}

}  // namespace vavuzav::context::attention
