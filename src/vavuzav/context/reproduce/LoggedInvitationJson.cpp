#include "vavuzav/context/reproduce/LoggedInvitationJson.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "lang/Enum.hpp"
#include "lang/Int.hpp"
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

// The entry of an invitation whose texts are plain, written at a cursor in
// room made for it at once: the same bytes as writeEntry's events and
// write()'s, without a test of the room for each of its forty parts.
// Each fixed run is one fragment, in the order it is written.
namespace run = registry::jsonRun;
constexpr std::string_view kEntryHead = "{\"f\":";
constexpr std::string_view kLoggedHead = "\"k\":[";
constexpr std::string_view kInvitationHead = "{\"c\":[\"Attention\",[\"ReceiveMulti\",";
constexpr std::string_view kRoomHead = "{\"establisherFollowState\":";
constexpr std::string_view kQuestHead = "\"multiQuestId\":[";
constexpr std::string_view kRoomNumber = "\"roomNumber\":";
constexpr std::string_view kRoomUrl = "\"roomUrl\":";
constexpr std::string_view kSome = "[\"Some\",";
constexpr std::string_view kNone = "[\"None\"],";
constexpr std::string_view kHostHead = "{\"characterEvolutionLevel\":";
constexpr std::string_view kCharacterId = "\"characterId\":";
constexpr std::string_view kPlayerName = "\"playerName\":";
constexpr std::string_view kPlayerRank = "\"playerRank\":";
constexpr std::string_view kEntrance = "\"i\":";
constexpr std::string_view kPhase = "\"p\":";
// Every fixed run, the six closing brackets before the time and the
// three after it: what the entry holds besides its texts and numbers.
constexpr std::size_t kFixedBytes = kEntryHead.size() + kLoggedHead.size() + kInvitationHead.size() + kRoomHead.size() +
                                    kQuestHead.size() + kRoomNumber.size() + kRoomUrl.size() +
                                    std::max(kSome.size() + 1, kNone.size()) + kHostHead.size() + kCharacterId.size() +
                                    kPlayerName.size() + kPlayerRank.size() + kEntrance.size() + kPhase.size() + 2 * 9;
// The entry's integers: the frame, the follow state, the quest, the
// host's three, the entrance and the phase; then the time.
constexpr std::size_t kIntegers = 8;

bool writeInvitationEntry(JsonTextWriter& w, lang::Int frame, const LogwayKind& logged,
                          const SectionCommandRecord& record, const LoggedInvitation& invitation, lang::Int phase) {
  const auto& room = invitation.p1;
  const auto& host = invitation.p2;
  const std::string_view key = invitation.p0.value;
  const std::string_view number = room.roomNumber.value;
  const std::string_view url = room.roomUrl.isSome() ? std::string_view(room.roomUrl.get()) : std::string_view();
  const std::string_view name = host.playerName;
  if (!JsonTextWriter::isPlain(key) || !JsonTextWriter::isPlain(number) || !JsonTextWriter::isPlain(url) ||
      !JsonTextWriter::isPlain(name)) {
    return false;
  }
  // Constructor names: schema identifiers, nothing to escape.
  const std::string_view kind = lang::constructorName(logged);
  const std::string_view quest = lang::constructorName(room.multiQuestId);
  const std::size_t texts = kind.size() + quest.size() + key.size() + number.size() + url.size() + name.size() + 6 * 3;
  // Up to the time, then after it (the time may be written by the writer).
  char* at = w.room(kFixedBytes + texts + (kIntegers + 1) * run::kMaxIntegerBytes);
  at = run::fragment(at, kEntryHead);
  at = run::integer(at, frame);
  at = run::fragment(at, kLoggedHead);
  at = run::plain(at, kind);
  at = run::fragment(at, kInvitationHead);
  at = run::plain(at, key);
  at = run::fragment(at, kRoomHead);
  at = run::integer(at, room.establisherFollowState.value);
  at = run::fragment(at, kQuestHead);
  at = run::plain(at, quest);
  room.multiQuestId.visit([&](const auto& id) { at = run::integer(at, id.value.value); });
  at = run::closeAfterElement(at, ']');
  at = run::fragment(at, kRoomNumber);
  at = run::plain(at, number);
  at = run::fragment(at, kRoomUrl);
  if (room.roomUrl.isSome()) {
    at = run::fragment(at, kSome);
    at = run::plain(at, url);
    at = run::closeAfterElement(at, ']');
  } else {
    at = run::fragment(at, kNone);
  }
  at = run::closeAfterElement(at, '}');
  at = run::fragment(at, kHostHead);
  at = run::integer(at, host.characterEvolutionLevel.value);
  at = run::fragment(at, kCharacterId);
  at = run::integer(at, host.characterId.value);
  at = run::fragment(at, kPlayerName);
  at = run::plain(at, name);
  at = run::fragment(at, kPlayerRank);
  at = run::integer(at, host.playerRank.value);
  at = run::closeAfterElement(at, '}');
  const double seconds = invitation.p3.seconds;
  if (run::numberIsInteger(seconds)) {
    at = run::integer(at, static_cast<std::int64_t>(seconds));
  } else {
    // A fraction, or no number JSON can carry: the writer's own text.
    w.commit(at);
    w.number(seconds);
    at = w.room(kFixedBytes + kIntegers * run::kMaxIntegerBytes);
  }
  // The invitation, the input, then the record.
  at = run::closeAfterElement(at, ']');
  at = run::closeAfterElement(at, ']');
  at = run::fragment(at, kEntrance);
  at = run::integer(at, record.i.value);
  at = run::closeAfterElement(at, '}');
  at = run::closeAfterElement(at, ']');
  at = run::fragment(at, kPhase);
  at = run::integer(at, phase);
  at = run::closeAfterElement(at, '}');
  w.commit(at);
  return true;
}

}  // namespace

bool LoggedInvitationJson::writeEntry(JsonTextWriter& w, lang::Int frame, const LogwayKind& logged, lang::Int phase) {
  const SectionCommandRecord* record = loggedRecordOf(logged);
  const LoggedInvitation* invitation = record != nullptr ? invitationOf(*record) : nullptr;
  return invitation != nullptr && writeInvitationEntry(w, frame, logged, *record, *invitation, phase);
}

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
