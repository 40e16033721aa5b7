#include "vavuzav/context/reproduce/LoggedInvitationJson.hpp"

#include <array>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/Enum.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/cooperation/RoomEstablisherInfo.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommand_/Attention.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/registry/JsonTextWriter.hpp"
#include "vavuzav/remote/multiBattleQuest/SelectedRoom.hpp"

namespace vavuzav::context::reproduce {

namespace {

using jp::tenu::kabo::reproduce::LogwayKind;
using registry::JsonTextWriter;
using LoggedInvitation = attention::AttentionInput::ReceiveMulti;
using FourNames = std::array<std::string_view, 4>;

// The records are written field by field in the order of the registry's
// fields, which is the order of their declaration: a field added, renamed
// or moved must be written here too.
static_assert(::vavuzav::remote::multiBattleQuest::SelectedRoom::kFieldNames ==
              FourNames{"establisherFollowState", "multiQuestId", "roomNumber", "roomUrl"});
static_assert(::vavuzav::common::data::cooperation::RoomEstablisherInfo::kFieldNames ==
              FourNames{"characterEvolutionLevel", "characterId", "playerName", "playerRank"});
static_assert(SectionCommandRecord::kFieldNames == std::array<std::string_view, 2>{"c", "i"});

// Every constructor of a co-op quest's id holds the composite id, a number.
void writeQuestId(JsonTextWriter& w, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest) {
  w.beginArray();
  w.plainText(lang::constructorName(quest));
  quest.visit([&](const auto& id) { w.integer(id.value.value); });
  w.endArray();
}

void writeOptionalText(JsonTextWriter& w, const lang::Option<std::string>& text) {
  w.beginArray();
  if (text.isSome()) {
    w.plainText("Some");
    w.text(text.get());
  } else {
    w.plainText("None");
  }
  w.endArray();
}

void writeRoom(JsonTextWriter& w, const ::vavuzav::remote::multiBattleQuest::SelectedRoom& room) {
  w.beginObject();
  w.memberKey("establisherFollowState");
  w.integer(room.establisherFollowState.value);
  w.memberKey("multiQuestId");
  writeQuestId(w, room.multiQuestId);
  w.memberKey("roomNumber");
  w.text(room.roomNumber.value);
  w.memberKey("roomUrl");
  writeOptionalText(w, room.roomUrl);
  w.endObject();
}

void writeHost(JsonTextWriter& w, const ::vavuzav::common::data::cooperation::RoomEstablisherInfo& host) {
  w.beginObject();
  w.memberKey("characterEvolutionLevel");
  w.integer(host.characterEvolutionLevel.value);
  w.memberKey("characterId");
  w.integer(host.characterId.value);
  w.memberKey("playerName");
  w.text(host.playerName);
  w.memberKey("playerRank");
  w.integer(host.playerRank.value);
  w.endObject();
}

void writeInvitation(JsonTextWriter& w, const LoggedInvitation& invitation) {
  w.beginArray();
  w.plainText("ReceiveMulti");
  w.text(invitation.p0.value);
  writeRoom(w, invitation.p1);
  writeHost(w, invitation.p2);
  w.number(invitation.p3.seconds);
  w.endArray();
}

// The logged record, when the logged input is one (not a snapshot).
const SectionCommandRecord* loggedRecordOf(const LogwayKind& logged) {
  if (const auto* instant = logged.getIf<LogwayKind::Instant>()) return &instant->value;
  if (const auto* ready = logged.getIf<LogwayKind::Ready>()) return &ready->value;
  return nullptr;
}

const LoggedInvitation* invitationOf(const SectionCommandRecord& record) {
  const auto* attention = SectionCommand_::Attention::in(record.c);
  return attention != nullptr ? attention->value.getIf<LoggedInvitation>() : nullptr;
}

}  // namespace

bool LoggedInvitationJson::write(JsonTextWriter& w, const LogwayKind& logged) {
  const SectionCommandRecord* record = loggedRecordOf(logged);
  const LoggedInvitation* invitation = record != nullptr ? invitationOf(*record) : nullptr;
  if (invitation == nullptr) return false;
  w.beginArray();
  w.plainText(lang::constructorName(logged));
  w.beginObject();
  w.memberKey("c");
  w.beginArray();
  w.plainText(SectionCommand_::Attention::kConstructorName);
  writeInvitation(w, *invitation);
  w.endArray();
  w.memberKey("i");
  w.integer(record->i.value);
  w.endObject();
  w.endArray();
  return true;
}

}  // namespace vavuzav::context::reproduce
