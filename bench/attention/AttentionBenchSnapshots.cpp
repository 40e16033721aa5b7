/*
 * Builds the home-scene snapshot that a benchmark starts from and measures the state that follows.
 * The status is filled in field by field first and is then handed over to the snapshot, so it has
 * to be complete by that point. The other functions only read: one wraps a status in a log part
 * and encodes it to learn its length, one asks the logic for a pending snapshot target, and one
 * counts the stored logs.
 */
#include "attention/AttentionBenchSnapshots.hpp"

#include <utility>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "jp/tenu/kabo/reproduce/ReproducePhase.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/attention/data/AttentionPollingState.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/clock/ComplexTime.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/reproduce/SnapshotKind.hpp"
#include "vavuzav/remote/attention/logger/AttentionLog.hpp"

namespace attentionBench {

using namespace vavuzav::context;
using vavuzav::common::data::scene::SceneKind;

std::shared_ptr<reproduce::SnapshotImpl> homeWithFullLogStore(std::size_t storedLogs) {
  auto status = std::make_shared<reproduce::LogicStatus>();
  status->loadedData = lang::Some(vavuzav::common::data::save::LoadedData{});
  status->loadedAssetGroups = {vavuzav::asset::AssetGroupKind::Global{false}};
  status->currentTime = lang::Some(clock::ComplexTime(vavuzav::common::time::AppTime::make(1.7e12), 0));
  vavuzav::remote::attention::logger::AttentionLog entry;
  entry.log_type = "Open";
  entry.scene_view = "Home";
  entry.attention_key = {"attention_0123456"};
  entry.room_number = {"500001"};
  entry.timestamp = {1.7e9};
  // Fills the store with identical copies of one entry, so its size depends on the count alone and
  // not on varied contents; a count of 0 leaves it empty.
  status->attentionStore.attentionLogs.assign(storedLogs, entry);
  // Polling was booked before the snapshot: the client has no master row of
  // invitation settings to draw a start delay from before the server's
  // block has come.
  status->attentionStore.pollingState = attention::data::AttentionPollingState::Booked{
      vavuzav::common::time::TimeSpan::make(0), vavuzav::common::time::TimeSpan::make(1000),
      vavuzav::common::time::AppTime::make(1.7e12)};
  // The status is moved into the snapshot, so the local pointer must not be used after this; set
  // any further field above.
  return std::make_shared<reproduce::SnapshotImpl>(reproduce::SnapshotImpl{
      reproduce::SnapshotKind::Scene{SceneKind{SceneKind::Home{lang::None}}}, std::move(status)});
}

std::size_t storedSnapshotBytes(const std::shared_ptr<reproduce::LogicStatus>& status) {
  // The index, the blank kind and the phase are the same on each call, so a difference between two
  // results comes from the status.
  const reproduce::LogPartStruct part{0,
                                      jp::tenu::kabo::reproduce::LogwayKind::Snapshot{
                                          reproduce::SnapshotImpl{reproduce::SnapshotKind::Blank{}, status}},
                                      jp::tenu::kabo::reproduce::ReproducePhase{0}};
  // The whole encoded part is built just to read its length, so the figure includes the wrapping
  // part's own bytes and a call costs a full encoding.
  return reproduce::LogPartStructCodec::encode(part).size();
}

bool preparingSnapshot(const Logic& logic) { return logic.snapshotTarget().isSome(); }

std::size_t storedLogs(const reproduce::LogicStatus& status) { return status.attentionStore.attentionLogs.size(); }

}  // namespace attentionBench
