#pragma once
// The fixture of the real server client's operation tests: a client over a
// scripted transport and a request queue with a stored account, the player
// data it reads when a call is made, and the rows that call an operation,
// check the members of its request body, answer it with a signed reply
// and compare the outcome its entrance receives (in the registry's JSON
// form). The bodies that need neither a row's outcome type nor the test's
// own records are in RemoteOperations.cpp, compiled once.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vztest::operations {

template <class Out>
struct Capture final : vavuzav::context::input::HookEntrance<Out> {
  void ready(Out v, lang::SourcePos) override { got.push_back(std::move(v)); }
  void readyWithHandler(Out v, std::function<void()> h, lang::SourcePos) override {
    got.push_back(std::move(v));
    h();
  }
  void instant(Out v, lang::SourcePos) override { got.push_back(std::move(v)); }
  void instantWithHandler(Out v, std::function<void()> h, lang::SourcePos) override {
    got.push_back(std::move(v));
    h();
  }
  std::vector<Out> got;
};

// A value in the registry's JSON form.
template <class T>
std::string jsonOf(const T& value) {
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup(lang::typeNameOf<T>);
  return vavuzav::registry::TypedSerializer().toJsonText(*d, value);
}

// What the player held when the calls are made: one character with a bond
// token, 1200 rank points, an interrupted single battle "play-kept" with its
// restore header and an unfinished co-op play "play-multi".
vavuzav::common::data::save::LoadedData heldData();

// A clear of play "play-9": battle score 777 in 61.5 seconds, not lost.
vavuzav::common::data::quest::battle::BattleQuestClearParameter clearOfPlay();

namespace questId = vavuzav::common::data::quest::id;
inline const questId::SingleQuestIdKind kQuest{questId::SingleQuestIdKind::Normal{{10101}}};
inline const questId::MultiQuestIdKind kMultiQuest{questId::MultiQuestIdKind::Normal{{3}}};

struct Operations : ::testing::Test {
  platform::http::ScriptedTransport net;
  vztest::RemoteQueueHarness h{net};
  vavuzav::common::data::save::LoadedData held = heldData();
  std::unique_ptr<vavuzav::context::remote::real::RealRemote> remote;

  // A client over the queue, reading `held`, whose clears report a final
  // score of 4321.
  void SetUp() override;
  // The body of the last request sent.
  vavuzav::registry::ValueTree lastBody() const;
  // Answers the last request sent with a signed success whose data is
  // `data`.
  void answerLast(const vavuzav::registry::ValueTree& data);
};

// One operation: how it is called, the members of its request body, the
// reply's data and the outcome it must give, the last two in JSON.
struct Row {
  std::string endpoint;
  std::function<std::function<std::string()>(vavuzav::context::remote::real::RealRemote&)> call;
  std::string body;
  std::string data;
  std::string outcome;
};

template <class Out>
std::function<std::function<std::string()>(vavuzav::context::remote::real::RealRemote&)> with(
    std::function<void(vavuzav::context::remote::real::RealRemote&,
                       const vavuzav::context::input::HookEntrancePtr<Out>&)> f) {
  return [f](vavuzav::context::remote::real::RealRemote& r) {
    auto c = std::make_shared<Capture<Out>>();
    f(r, c);
    return std::function<std::string()>([c] {
      return c->got.size() == 1 ? jsonOf(c->got[0]) : std::to_string(c->got.size()) + " outcomes";
    });
  };
}

// Runs the rows: each call's request members, then its reply and outcome.
void runRows(Operations& t, std::span<const Row> rows);

}  // namespace vztest::operations
