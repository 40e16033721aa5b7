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
static_assert(SectionCommand_::Attention::kConstructorName == "Attention");
static_assert(attention::AttentionInput::kConstructors[0] == "ReceiveMulti" &&
              attention::AttentionInput::Variant::indexOf<LoggedInvitation>() == 0);

// The fixed parts are written as the events would write them (a key is
// `"name":`, a value is followed by its comma, a container's end replaces
// the comma after its last element), each run in one copy.

// Every constructor of a co-op quest's id holds the composite id, a number.
void writeQuestId(JsonTextWriter& w, const ::vavuzav::common::data::quest::id::MultiQuestIdKind& quest) {
  w.plainText(lang::constructorName(quest));
  quest.visit([&](const auto& id) { w.integer(id.value.value); });
  w.endArray();
}

void writeOptionalText(JsonTextWriter& w, const lang::Option<std::string>& text) {
  if (text.isSome()) {
    w.fragment("[\"Some\",");
    w.text(text.get());
    w.endArray();
  } else {
    w.fragment("[\"None\"],");
  }
}

void writeRoom(JsonTextWriter& w, const ::vavuzav::remote::multiBattleQuest::SelectedRoom& room) {
  w.fragment("{\"establisherFollowState\":");
  w.integer(room.establisherFollowState.value);
  w.fragment("\"multiQuestId\":[");
  writeQuestId(w, room.multiQuestId);
  w.fragment("\"roomNumber\":");
  w.text(room.roomNumber.value);
  w.fragment("\"roomUrl\":");
  writeOptionalText(w, room.roomUrl);
  w.endObject();
}

void writeHost(JsonTextWriter& w, const ::vavuzav::common::data::cooperation::RoomEstablisherInfo& host) {
  w.fragment("{\"characterEvolutionLevel\":");
  w.integer(host.characterEvolutionLevel.value);
  w.fragment("\"characterId\":");
  w.integer(host.characterId.value);
  w.fragment("\"playerName\":");
  w.text(host.playerName);
  w.fragment("\"playerRank\":");
  w.integer(host.playerRank.value);
  w.endObject();
}

// After the invitation's constructor name.
void writeInvitation(JsonTextWriter& w, const LoggedInvitation& invitation) {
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
  // The record's input, the input's invitation and its constructor.
  w.fragment("{\"c\":[\"Attention\",[\"ReceiveMulti\",");
  writeInvitation(w, *invitation);
  w.endArray();
  w.fragment("\"i\":");
  w.integer(record->i.value);
  w.endObject();
  w.endArray();
  return true;
}

}  // namespace vavuzav::context::reproduce
