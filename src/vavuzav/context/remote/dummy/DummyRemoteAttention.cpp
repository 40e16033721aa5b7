// The fake server's invitation check: each check draws its answer by the
// configuration's weights from the fake's seeded generator, an invitation
// leading into one of the fake's own co-op rooms. Apart from
// DummyRemote.cpp: the invitation input is only needed here, and the whole
// input enumeration is made here (the invitation is written where the
// command holds it, with no payload moved into it).
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "lang/Enum.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/data/attention/key/AttentionKeyGenerator.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommand_/Attention.hpp"
#include "vavuzav/context/attention/AttentionInput.hpp"
#include "vavuzav/context/remote/dummy/DummyAttentionRandomizer.hpp"
#include "vavuzav/context/remote/dummy/DummyAttentionRandomizerAction.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"

namespace vavuzav::context::remote::dummy {

namespace {

// The line told for each answer a check may draw, made once: a check may
// come every second.
const std::string& attentionAnswerText(DummyAttentionRandomizerAction action) {
  using Info = lang::EnumInfo<DummyAttentionRandomizerAction>;
  static const auto texts = [] {
    std::array<std::string, Info::kConstructors.size()> made;
    for (std::size_t i = 0; i < made.size(); ++i) made[i] = "answered " + std::string(Info::kConstructors[i]);
    return made;
  }();
  return texts[static_cast<std::size_t>(action)];
}

}  // namespace

void DummyRemote::attentionCheck() {
  answers_.push(
      [this] {
        if (!config_) return;
        static const std::string kOperation = "attentionCheck";
        const auto action = DummyAttentionRandomizer::draw(config_->attentionActionWeights, *random_);
        told(kOperation, attentionAnswerText(action));
        if (action != DummyAttentionRandomizerAction::ReceiveMulti) return;
        // An invitation into one of the fake's own rooms, whose host came
        // in just now.
        const lang::Int pool = std::max<lang::Int>(config_->attentionRoomPool, 1);
        const lang::Int index = random_->randomRange(0, pool - 1);
        const auto slot = static_cast<std::size_t>(index);
        if (slot >= attentionRooms_.size()) attentionRooms_.resize(std::max(slot + 1, static_cast<std::size_t>(pool)));
        AttentionRoomTexts& room = attentionRooms_[slot];
        if (room.number.empty()) {
          // Written as std::to_string would, without its temporaries.
          char text[32] = "Host ";
          room.number.assign(text + 16, std::to_chars(text + 16, text + sizeof text, kAttentionRoomNumberBase + index).ptr);
          room.hostName.assign(text, std::to_chars(text + 5, text + 16, index + 1).ptr);
        }
        // Filled where the input holds it, not made apart and moved in field
        // by field: a value-initialised input holds its first constructor.
        using Input = ::vavuzav::context::attention::AttentionInput;
        static_assert(Input::Variant::indexOf<Input::ReceiveMulti>() == 0, "the invitation is the first constructor");
        SectionCommand command{std::in_place_type<SectionCommand_::Attention>};
        Input::ReceiveMulti& invitation =
            *command.getIf<SectionCommand_::Attention>()->value.getIf<Input::ReceiveMulti>();
        invitation.p0 = ::vavuzav::common::data::attention::key::AttentionKeyGenerator::generate(*random_);
        invitation.p1.roomNumber.value = room.number;
        invitation.p2.playerName = room.hostName;
        invitation.p3 = {std::floor(nowMs() / 1000)};
        sendRoot(std::move(command));
      },
      nullptr);
}

}  // namespace vavuzav::context::remote::dummy
