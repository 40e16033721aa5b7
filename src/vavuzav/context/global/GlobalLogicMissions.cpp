// The facade's missions and mail: the mission repository with its names
// read from the real event repository, the present box's mails with their
// daily challenge points, the login bonuses, the achievements, and the
// toasts of a server response's mission and overflow records.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/achievement/AchievementRepository.hpp"
#include "vavuzav/common/data/achievement/LoadedDataForAchievementRepository.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRepository.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusRepository.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointLogic.hpp"
#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/degree/DegreePeek.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentLogic.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/mail/DailyChallengePointForMail.hpp"
#include "vavuzav/common/data/mail/MailLogic.hpp"
#include "vavuzav/common/data/mail/ReceiveHistoryRecordLogic.hpp"
#include "vavuzav/common/data/mission/common/EventRepositoryForMissionNameTemplate.hpp"
#include "vavuzav/common/data/mission/common/MissionLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionNameTemplate.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogic.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKindTools.hpp"
#include "vavuzav/common/data/mission/repository/MissionRepository.hpp"
#include "vavuzav/common/data/mission/reward/RewardNameTranslator.hpp"
#include "vavuzav/common/data/overflow/OverflowItemKindTools.hpp"
#include "vavuzav/common/data/quest/event/EventLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/EquipmentId.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/common/CommonResponseToastSection.hpp"
#include "vavuzav/remote/history/receive/HistoryReceiveRecord.hpp"
#include "vavuzav/remote/mail/Mail.hpp"
#include "vavuzav/ui/component/toast/ToastKind.hpp"

namespace vavuzav::context::global {

namespace {

namespace mission = common::data::mission;
using mission::id::MissionRewardIdKind;
using mission::id::MissionRewardIdKindTools;

// The name of a range's one event, from the event repository.
class EventsForMissionNames final : public mission::common::EventRepositoryForMissionNameTemplate {
 public:
  explicit EventsForMissionNames(std::shared_ptr<common::data::event::EventRepository> events)
      : events_(std::move(events)) {}
  lang::Option<std::string> getEventNameFromRange(const common::data::quest::id::QuestRangeReferenceIdKind& range) override {
    // A range without an event gives None, which leaves it to the name template to word the
    // mission without an event name.
    const auto event = events_->getEventFromRange(range);
    if (event.isNone()) return lang::None;
    return lang::Some(event.get()->get_name());
  }

 private:
  // The same repository that getMissionRepository gives to the name template, so both sides look
  // at one set of events.
  std::shared_ptr<common::data::event::EventRepository> events_;
};

// A mail's daily challenge points, counted by the facade's models.
class ChallengePointsForMail final : public common::data::mail::DailyChallengePointForMail {
 public:
  explicit ChallengePointsForMail(std::shared_ptr<GlobalLogic> global) : global_(std::move(global)) {}
  lang::Int getTotalPoint(lang::Int id, common::time::AppTime time) override {
    // Makes a new point model for each question, so the total is counted from the facade's state
    // at that time and not from when the mail was opened.
    return global_->getDailyChallengePoint(id)->getTotalPoint(time);
  }
  // The mail's total is wider than a point: one beyond 32 bits is never
  // within a maximum, one below always is.
  bool withinMax(lang::Int id, std::int64_t value) override {
    const auto point = global_->getDailyChallengePoint(id);
    // Both range checks must come before the cast below, which would otherwise change the value. A
    // total of 3000000000 is above 2147483647 and gives false; -3000000000 gives true; 2147483647
    // itself still fits and goes to the model.
    if (value > std::numeric_limits<lang::Int>::max()) return false;
    if (value < std::numeric_limits<lang::Int>::min()) return true;
    return point->withinMax(static_cast<lang::Int>(value));
  }

 private:
  // Keeps the facade alive for as long as a mail holds this adapter.
  std::shared_ptr<GlobalLogic> global_;
};

// The loaded data as the achievements read it.
class LoadedForAchievements final : public common::data::achievement::LoadedDataForAchievementRepository {
 public:
  // Holds a plain reference, so the adapter must not outlive the facade. That allows it to be made
  // from a const facade, without shared ownership.
  explicit LoadedForAchievements(const GlobalLogic& global) : global_(global) {}
  const lang::Option<common::data::save::LoadedData>& getLoadedData() const override { return global_.getLoadedData(); }

 private:
  const GlobalLogic& global_;
};

// The toasts of achieved stages, over one mission repository and the
// reward names.
class StageToasts final : public MissionToastSource {
 public:
  // Borrows the facade by reference and is meant to live on the stack for one batch of toasts. The
  // mission repository is shared by the whole batch, so it is not built again for each stage.
  StageToasts(GlobalLogic& global, std::shared_ptr<mission::repository::MissionRepository> missions)
      : global_(global), missions_(std::move(missions)), names_(global) {}

  // Goes from the reward id to its mission, and from there to the stage with the given number. The
  // text is made from the stage as a whole, while the picture shows only its first reward. The
  // middle argument is not used.
  MissionStageToast stageToast(const MissionRewardIdKind& reward, lang::Int, lang::Int stage) override {
    const auto missionLogic = missions_->getMission(MissionRewardIdKindTools::toMissionIdKind(reward), 0);
    const auto stageLogic = missionLogic->getStageAt(stage);
    auto content = names_.translateToastContentFromMissionStage(*stageLogic);
    const auto rewards = stageLogic->getRewardKinds();
    // A stage may have no rewards, and front() on an empty list is undefined, so that case gets
    // the empty picture. The toast still appears with its title and message.
    auto picture = rewards.empty() ? ui::component::thumbnail::reward::RewardThumbnailViewSource::Empty{}
                                   : global_.missionRewardPicture(rewards.front());
    return {std::move(picture), std::move(content.title), std::move(content.message),
            stageLogic->hasRewardCharacter()};
  }
  std::string gatheredTitleMessage(lang::Int count) override {
    // The count goes into the string's context as a double, which holds each 32-bit integer
    // exactly.
    return global_.getLogicAssets()->getUiStringWithContext(
        "degree_toast_gathered_message", common::tools::UiStringContext{{"count", static_cast<double>(count)}});
  }

 private:
  GlobalLogic& global_;
  std::shared_ptr<mission::repository::MissionRepository> missions_;
  mission::reward::RewardNameTranslator names_;
};

// Keeps the order of the response and any repeated entries. The result can be shorter than the
// list, so its positions must not be matched against those of the response.
std::vector<MissionRewardIdKind> rewardIdsOf(const std::vector<::vavuzav::remote::common::mission::CommonResponseMissionInfo>& list) {
  std::vector<MissionRewardIdKind> ids;
  ids.reserve(list.size());
  for (const auto& info : list) {
    // A category outside the five names no reward the client can show.
    if (auto id = MissionRewardIdKindTools::fromMissionInfo(info); id.isSome()) ids.push_back(std::move(id.get()));
  }
  return ids;
}

}  // namespace

std::shared_ptr<mission::repository::MissionRepository> GlobalLogic::getMissionRepository() {
  // One event repository is made here and handed to both the name template and its adapter.
  // Calling the getter twice would build two, each with its own reading of the unlock flags.
  const auto events = getEventRepositoryLogic();
  auto names = std::make_shared<const mission::common::MissionNameTemplate>(
      getQuestRepository(), events, std::make_shared<EventsForMissionNames>(events), logicAssets_);
  return std::make_shared<mission::repository::MissionRepository>(std::move(names), logicAssets_);
}

common::data::mail::MailLogic GlobalLogic::getMail(const ::vavuzav::remote::mail::Mail& record) {
  // The adapter for the challenge points takes shared ownership of the facade, so the facade must
  // be owned by a shared_ptr when a mail is opened.
  return common::data::mail::MailLogic(
      record, *this, std::make_shared<ChallengePointsForMail>(std::static_pointer_cast<GlobalLogic>(shared_from_this())));
}

common::data::mail::ReceiveHistoryRecordLogic GlobalLogic::getReceiveHistoryRecord(
    const ::vavuzav::remote::history::receive::HistoryReceiveRecord& record) const {
  return common::data::mail::ReceiveHistoryRecordLogic(record, logicAssets_);
}

std::shared_ptr<common::data::bonus::LoginBonusRepository> GlobalLogic::getLoginBonusRepository() const {
  return std::make_shared<common::data::bonus::LoginBonusRepository>(logicAssets_);
}

std::shared_ptr<common::data::bonus::PremiumLoginBonusRepository> GlobalLogic::getPremiumLoginBonusRepository() const {
  return std::make_shared<common::data::bonus::PremiumLoginBonusRepository>(logicAssets_);
}

std::shared_ptr<common::data::achievement::AchievementRepository> GlobalLogic::getAchievementRepository() const {
  // The assets are passed by reference here, unlike in the neighbouring getters, so logicAssets_
  // must already be set. The adapter over the loaded data is a temporary that ends with this
  // statement, so the constructor has to take what it needs while it runs.
  return std::make_shared<common::data::achievement::AchievementRepository>(*logicAssets_, LoadedForAchievements(*this));
}

std::vector<common::data::achievement::AchievementId> GlobalLogic::getAllAchievementIds() const {
  return getAchievementRepository()->getAllIds();
}

// Builds a new repository on each call, so the answer follows the loaded data, including missions
// that applyMissionToAchievement has recorded in the meantime.
std::vector<common::data::achievement::AchievementId> GlobalLogic::getUnlockedAchievementIds() const {
  return getAchievementRepository()->getUnlockedIds();
}

void GlobalLogic::applyMissionToToast(std::vector<MissionRewardIdKind> ids) {
  // The source is a local that ends with this call, so the overload it is passed to must finish
  // with it before returning and must not store it.
  StageToasts source(*this, getMissionRepository());
  applyMissionToToast(std::move(ids), source);
}

void GlobalLogic::applyMissionToAchievement(std::vector<MissionRewardIdKind> ids) {
  // Sorting decides which stage is left when one mission occurs several times, because the loop
  // below overwrites. If less puts stage 2 before stage 3, the mission's entry ends at 3 even when
  // the response listed 3 first. The list is a copy, so the caller's order is untouched.
  std::stable_sort(ids.begin(), ids.end(), MissionRewardIdKindTools::less);
  auto& cleared = loaded().clearedRegularMissions;
  for (const auto& id : ids) {
    // Only regular missions have an entry in this map; ids of the other categories are passed over
    // here, though they may still have raised a toast.
    if (!id.is<MissionRewardIdKind::Regular>()) continue;
    // The reward id carries both the mission and the stage. It is split so that the mission
    // becomes the key and the stage its value, which leaves one entry per mission.
    const auto reward = MissionRewardIdKindTools::rewardId(id);
    cleared[{MissionRewardIdKindTools::missionPart(reward)}] = {MissionRewardIdKindTools::stagePart(reward)};
  }
}

void GlobalLogic::applyToastFromCommonResponse(const ::vavuzav::remote::common::CommonResponseToastSection& part) {
  // Either section may be missing from a response, and each is handled on its own, so a response
  // with only overflow records still shows its toasts.
  if (part.mission_info.isSome()) {
    const auto ids = rewardIdsOf(part.mission_info.get());
    // Both calls take the ids by value and the list is const, so the sorting in the second cannot
    // disturb the order in which the toasts were made.
    applyMissionToToast(ids);
    applyMissionToAchievement(ids);
  }
  if (part.over_max.isSome()) {
    for (const auto& record : part.over_max.get()) {
      auto item = common::data::overflow::OverflowItemKindTools::getFromResponse(record);
      // A record that does not translate to an overflow item is dropped without a toast, and the
      // loop goes on with the next one.
      if (item.isSome()) queueToast(ui::component::toast::ToastKind::Overflow{std::move(item.get())});
    }
  }
}

void GlobalLogic::applyToastFromCommonResponse(const ::vavuzav::remote::common::CommonResponse& response) {
  // Reduces the full response to the two fields the toasts need, so direct responses and held ones
  // take the same path. The fields are given by position and must keep this order.
  applyToastFromCommonResponse(::vavuzav::remote::common::CommonResponseToastSection{response.mission_info, response.over_max});
}

void GlobalLogic::applyHeldToasts() {
  auto& held = logicStatus_->unprocessedCommonToastResponseList;
  // Until the global data is loaded the records stay in the list, and a later call picks them up.
  // Applying them earlier would reach for loaded state, such as the cleared missions, before it is
  // there.
  if (held.empty() || !isGlobalLoaded()) return;
  while (!held.empty()) {
    // Each record is taken out of the list before it is applied. If the second of three throws,
    // the first has been applied, the second is gone and the third waits for the next call, so no
    // record is shown twice. Anything added to the list meanwhile is handled by the same loop, and
    // the local copy is not affected by the vector moving its elements.
    const auto part = std::move(held.front());
    held.erase(held.begin());
    applyToastFromCommonResponse(part);
  }
}

// The picture of a stage's first reward: the currencies have pictures of
// their own; an item, an equipment (or orb), a character and a title are
// pictured by their master rows (thumbnail, pixel art, half pedestal,
// title icons) with their rarities. A reward whose row the master data
// does not hold is shown without a picture rather than failing the toast.
ui::component::thumbnail::reward::RewardThumbnailViewSource GlobalLogic::missionRewardPicture(
    const common::data::mission::common::MissionRewardKind& first) const {
  using Source = ui::component::thumbnail::reward::RewardThumbnailViewSource;
  using Kind = ui::component::item::ItemThumbnailKind;
  using Reward = common::data::mission::common::MissionRewardKind;
  using Path = asset::path::ImageAssetPath;
  using Rarity = common::data::general::FiveGradeRarity;
  // The three currencies are answered before the try block because they need no master row, only
  // the amount from the reward.
  if (const auto* r = first.getIf<Reward::Stone>()) return Source::Item{Kind::Stone{}, lang::Some(r->value.amount), false};
  if (const auto* r = first.getIf<Reward::Mana>()) return Source::Item{Kind::Mana{}, lang::Some(r->value.amount), false};
  if (const auto* r = first.getIf<Reward::Exp>()) return Source::Item{Kind::PooledExp{}, lang::Some(r->value.amount), false};
  // From here on each branch reads a row, which may throw. Only ClientError is turned into the
  // empty picture; any other exception still reaches the caller.
  try {
    if (const auto* r = first.getIf<Reward::Item>()) {
      const auto item = getItem(r->value.item_id.value);
      return Source::Item{Kind::Item{Path{item.get_thumbnailId()}, Rarity{item.get_rarity()}}, lang::Some(r->value.amount),
                          false};
    }
    if (const auto* r = first.getIf<Reward::Equipment>()) {
      // The equipment's kind is the logic's own, not its read view's.
      const common::data::item::GeneralEquipmentLogic equipment(
          master::generated::EquipmentId{r->value.equipment_id.value}, getLogicAssets());
      return Source::Item{Kind::Equipment{Path{equipment.pixelArtPath()}, Rarity{equipment.rarity()}, equipment.kind},
                          lang::Some(r->value.amount), false};
    }
    // Characters use a source of their own instead of an item thumbnail, and it carries no amount.
    if (const auto* r = first.getIf<Reward::Character>()) {
      const auto character = getGeneralCharacter(r->value.character_id.value);
      return Source::Character{Path{character->getHalfPedestalImagePath()}, Rarity{character->get_rarity()}, false};
    }
    // A title is drawn from two images, base and dot, and has no amount to show, hence None.
    if (const auto* r = first.getIf<Reward::Degree>()) {
      const auto degree = getDegree(r->value.degree_id.value);
      return Source::Item{Kind::Degree{Path{degree->get_iconBaseImagePath()}, Path{degree->get_iconDotImagePath()}},
                          lang::None, false};
    }
  } catch (const error::ClientError&) {
    return Source::Empty{};
  }
  // Reached when the reward is none of the kinds above. It gets the same empty picture as a
  // missing row, so a new kind without a branch here still yields a toast.
  return Source::Empty{};
}

}  // namespace vavuzav::context::global
