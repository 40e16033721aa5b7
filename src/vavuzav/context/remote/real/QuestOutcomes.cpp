/*
 * Turns replies into outcome inputs, joining a finish or abort reply with a snapshot of what the
 * player held before the call. The snapshot is a shared record that stays constant once stored: a
 * factory fills a fresh one and puts it in, and copies of PlayBefore share it. Finish compares the
 * reply's characters with that record, and finish and abort both look there for the restore header
 * of a play still unfinished. It has to be taken before the reply changes the player's data, or
 * the differences are lost.
 */
#include "vavuzav/context/remote/real/QuestOutcomes.hpp"

#include <map>
#include <utility>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/character/BondTokenStatusVariation.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/player/PlayerRankPoint.hpp"
#include "vavuzav/common/data/quest/PlayId.hpp"
#include "vavuzav/common/data/quest/UnfinishedQuestInfo.hpp"
#include "vavuzav/common/data/quest/id/QuestGroupKind.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/context/remote/real/ReplyReader.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfo.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortResponse.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponse.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartResponse.hpp"

namespace vavuzav::context::remote::real {

using ::vavuzav::common::data::battle::restore::BattleRestoreHeaderValues;
using ::vavuzav::common::data::quest::PlayId;
using ::vavuzav::common::data::quest::id::QuestGroupKind;
using BondTokens = std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo>;
using CharacterId = ::vavuzav::master::generated::CharacterId;

struct PlayBefore::Held {
  // False without loaded data: nothing can be said to have joined.
  bool known = false;
  // The tokens kept here also become the old side of a reported bond-token change.
  std::map<CharacterId, BondTokens> characters;
  ::vavuzav::common::data::player::PlayerRankPoint rankPoint{};
  lang::Option<BattleRestoreHeaderValues> header;
  std::vector<::vavuzav::common::data::quest::UnfinishedQuestInfo> unfinished;
};

// Starts from an empty record instead of a null pointer, because finish and abort dereference
// held_ without a check.
PlayBefore::PlayBefore() : held_(std::make_shared<const Held>()) {}

namespace {

// Copies the values, so later changes to the player do not reach the record. known becomes true
// even for a player without characters, and then each character the reply lists counts as joined.
void takePlayer(PlayBefore::Held& held, const common::data::save::PlayerSaveData& player) {
  held.known = true;
  for (const auto& [id, character] : player.characters)
    if (character) held.characters.emplace(id, character->bond_token_list);
  held.rankPoint = player.userInfo.rank_point;
}

}  // namespace

PlayBefore PlayBefore::ofPlayer(const common::data::save::PlayerSaveData& player) {
  PlayBefore b;
  // Filled while still mutable, then stored through the pointer to const.
  auto held = std::make_shared<Held>();
  takePlayer(*held, player);
  b.held_ = std::move(held);
  return b;
}

PlayBefore PlayBefore::of(const common::data::save::LoadedData* loaded) {
  PlayBefore b;
  if (loaded == nullptr) return b;
  auto held = std::make_shared<Held>();
  // Loaded data without a player leaves known false, yet the header and the unfinished plays below
  // are still kept.
  if (loaded->player) takePlayer(*held, *loaded->player);
  using State = common::data::save::restore::RestoreState;
  // Battle and BattleClear are the states a header is taken from; with another state it stays
  // None.
  if (const auto* battle = loaded->restoreState.getIf<State::Battle>()) held->header = lang::Some(*battle->p0);
  if (const auto* clear = loaded->restoreState.getIf<State::BattleClear>()) held->header = lang::Some(*clear->p0);
  held->unfinished = loaded->unfinishedQuests;
  b.held_ = std::move(held);
  return b;
}

namespace {

// Whatever is not Single is taken as Multi without a check, so a new kind of header needs its own
// branch here first.
const PlayId& playIdOf(const BattleRestoreHeaderValues& header) {
  if (const auto* single = header.getIf<BattleRestoreHeaderValues::Single>()) return single->value->playId;
  return header.getIf<BattleRestoreHeaderValues::Multi>()->value->playId;
}

// The restore header kept for `play`, if the loaded data holds one.
lang::Option<BattleRestoreHeaderValues> headerFor(const PlayBefore::Held& held, const PlayId& play) {
  // isSome is tested first because get needs a value. A header kept for another play counts as no
  // header.
  if (held.header.isSome() && playIdOf(held.header.get()) == play) return held.header;
  return lang::None;
}

// The first unfinished play with the same id decides. If it has isMulti set, the result is Multi
// even when otherwise is Single; if no entry matches, otherwise is returned.
QuestGroupKind groupOf(const PlayBefore::Held& held, const PlayId& play, QuestGroupKind otherwise) {
  for (const auto& u : held.unfinished)
    if (u.playId == play) return u.isMulti ? QuestGroupKind::Multi : QuestGroupKind::Single;
  return otherwise;
}

}  // namespace

::vavuzav::remote::initialize::LoadRemoteInput QuestOutcomes::load(const ResponseData& r) {
  using Out = ::vavuzav::remote::initialize::LoadRemoteInput;
  return Out{Out::Loaded{ReplyReader::data<common::data::save::LoadedData>(r)}};
}

::vavuzav::remote::quest::start::QuestStartRemoteInput QuestOutcomes::start(const ResponseData& r) {
  using Out = ::vavuzav::remote::quest::start::QuestStartRemoteInput;
  // A reply header without a server time gives 0.0 here and does not fail the start.
  return Out{Out::Finished{ReplyReader::data<::vavuzav::remote::quest::start::QuestStartResponse>(r),
                           ReplyReader::member<PlayId>(r, "play_id"),
                           ReplyReader::member<lang::Option<common::data::party::BattleParty>>(r, "suggested_party"),
                           common::time::UnixTime{r.header.servertime.getOr(0.0)}}};
}

::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput QuestOutcomes::finish(const ResponseData& r,
                                                                                     const PlayBefore& before,
                                                                                     QuestGroupKind group) {
  using Out = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  const PlayBefore::Held& held = *before.held_;
  auto response = ReplyReader::data<::vavuzav::remote::quest::finish::BattleQuestFinishResponse>(r);
  std::vector<CharacterId> joined;
  std::map<CharacterId, common::data::character::BondTokenStatusVariation> bondTokens;
  const auto list = ReplyReader::member<lang::Option<std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>>(
      r, "character_list");
  // Without known, the empty map would make each listed character look newly joined.
  if (held.known && list.isSome()) {
    for (const auto& c : list.get()) {
      const auto it = held.characters.find(c.character_id);
      // With characters 1 and 2 held and 2 and 3 in the reply, 3 is joined and 2 goes on to the
      // token comparison. A joined character has no earlier tokens, so it gets no change entry.
      if (it == held.characters.end()) {
        joined.push_back(c.character_id);
        continue;
      }
      // An absent list means no news about the tokens, and an equal one means no change; neither
      // makes an entry. The variation takes the reply's list first and the held one second.
      if (c.bond_token_list.isSome() && !(c.bond_token_list.get() == it->second))
        bondTokens[c.character_id] = common::data::character::BondTokenStatusVariation{c.bond_token_list.get(), it->second};
    }
  }
  if (response.unfinished_play_id.isSome()) {
    // Copied out because response is moved into the outcome below, while the play is still needed
    // there.
    const PlayId play = response.unfinished_play_id.get();
    auto header = headerFor(held, play);
    if (header.isNone()) {
      return Out{Out::RestoreNotAvailable{std::move(response), std::move(joined), std::move(bondTokens), held.rankPoint,
                                          play, groupOf(held, play, group)}};
    }
    return Out{Out::Finished{std::move(response), std::move(joined), std::move(bondTokens), held.rankPoint, std::move(header)}};
  }
  return Out{Out::Finished{std::move(response), std::move(joined), std::move(bondTokens), held.rankPoint,
                           lang::Option<BattleRestoreHeaderValues>(lang::None)}};
}

::vavuzav::remote::quest::abort::QuestAbortRemoteInput QuestOutcomes::abort(const ResponseData& r,
                                                                            const PlayBefore& before) {
  using Out = ::vavuzav::remote::quest::abort::QuestAbortRemoteInput;
  const PlayBefore::Held& held = *before.held_;
  auto response = ReplyReader::data<::vavuzav::remote::quest::abort::QuestAbortResponse>(r);
  if (response.unfinished_play_id.isSome()) {
    const PlayId play = response.unfinished_play_id.get();
    auto header = headerFor(held, play);
    // An abort is not told its quest's group, so Single is the fallback when the snapshot does not
    // list the play.
    if (header.isNone())
      return Out{Out::RestoreNotAvailable{std::move(response), play, groupOf(held, play, QuestGroupKind::Single)}};
    return Out{Out::Finished{std::move(response), std::move(header)}};
  }
  return Out{Out::Finished{std::move(response), lang::Option<BattleRestoreHeaderValues>(lang::None)}};
}

}  // namespace vavuzav::context::remote::real
