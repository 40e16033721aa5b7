// The fake server's machinery under its operations: answers delivered one
// frame later in call order (common block before outcome), the seeded
// invitation check, and the common-block sections an operation changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "vavuzav/common/random/MersenneTwister.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/context/remote/dummy/DummyAttentionRandomizer.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerChanges.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteAnswers.hpp"

namespace {

using namespace vavuzav::context::remote::dummy;
using vavuzav::common::random::MersenneTwister;

// Drives the queue by hand, with frame() as the clock, and logs each callback into one list, so
// that a single comparison covers both the timing and the order.
TEST(DummyRemoteAnswers, AnswersComeTheNextFrameInCallOrderCommonBlockFirst) {
  DummyRemoteAnswers answers;
  std::vector<std::string> sent;
  // The returned callback holds its own copy of the text, since it runs after send has returned,
  // and a reference to the shared log.
  auto send = [&](std::string what) { return [&sent, what] { sent.push_back(what); }; };
  answers.frame();  // frame 1
  answers.push(send("common 1"), send("outcome 1"));
  // A null common block is skipped, and its outcome still takes its turn behind the first call's
  // pair.
  answers.push(nullptr, send("outcome 2"));  // no common block
  answers.frame();                           // frame 2: the answers of frame 1
  EXPECT_EQ(sent, (std::vector<std::string>{"common 1", "outcome 1", "outcome 2"}));

  // Called between frames or while delivering: still the next frame, never
  // the one the call was made in.
  sent.clear();
  // This outcome pushes into the queue while frame() is delivering from it. The new answer has to
  // wait, or a handler that always calls again would keep one frame from ending.
  answers.push(send("common 3"), [&] {
    sent.push_back("outcome 3");
    answers.push(send("common 4"), send("outcome 4"));  // a call made by the outcome's handler
  });
  answers.frame();
  EXPECT_EQ(sent, (std::vector<std::string>{"common 3", "outcome 3"}));
  // The common block and the outcome of one call count as one pending answer.
  EXPECT_EQ(answers.pending(), 1u);
  answers.frame();
  EXPECT_EQ(sent.back(), "outcome 4");

  // A reset drops what has not been delivered.
  answers.push(send("common 5"), send("outcome 5"));
  // Dropped before any frame could deliver it, so the log still ends with "outcome 4" after the
  // next frame.
  answers.clear();
  answers.frame();
  EXPECT_EQ(sent.back(), "outcome 4");
  EXPECT_EQ(answers.pending(), 0u);
}

// Sets only the actions listed. An action left out is thus a different input from one given a
// weight of 0, and the cases below use both.
DummyRemoteConfig::Weights weights(std::vector<std::pair<DummyAttentionRandomizerAction, lang::Int>> list) {
  DummyRemoteConfig::Weights w;
  for (const auto& [action, weight] : list) w.set(action, weight);
  return w;
}

TEST(DummyAttentionRandomizer, DrawsByWeightFromTheSeededGenerator) {
  const auto defaults = DummyRemoteConfig(vavuzav::online::socket::SocketConfig("127.0.0.1", 9090)).attentionActionWeights;
  // Returns the drawn actions in order, not totals. Each call starts a new generator from the
  // seed, which is why two calls with the same seed can be compared element by element.
  auto counts = [&](const DummyRemoteConfig::Weights& w, lang::Int seed) {
    MersenneTwister random(seed);
    std::vector<DummyAttentionRandomizerAction> drawn;
    for (int i = 0; i < 5000; ++i) drawn.push_back(DummyAttentionRandomizer::draw(w, random));
    return drawn;
  };
  const auto a = counts(defaults, 3);
  EXPECT_EQ(a, counts(defaults, 3)) << "one seed, one sequence";
  EXPECT_NE(a, counts(defaults, 4));
  const auto multi = std::count(a.begin(), a.end(), DummyAttentionRandomizerAction::ReceiveMulti);
  // The expected number is 1,000 with a standard deviation of about 28, so the limits lie more
  // than five deviations away. The seed is fixed, so the result does not vary between runs.
  EXPECT_GT(multi, 850);  // 1 in 5 of 5000
  EXPECT_LT(multi, 1150);

  using A = DummyAttentionRandomizerAction;
  // Each row leaves one possible result, which all 5,000 draws have to give. Where no weight is
  // positive that result is NotReceive, so drawing from an empty set is defined.
  const struct {
    const char* name;
    DummyRemoteConfig::Weights w;
    A only;
  } cases[] = {
      {"a weight of 0 is never drawn", weights({{A::ReceiveMulti, 0}, {A::NotReceive, 3}}), A::NotReceive},
      {"a negative weight is never drawn", weights({{A::ReceiveMulti, 5}, {A::NotReceive, -2}}), A::ReceiveMulti},
      {"no positive weight", weights({{A::ReceiveMulti, 0}}), A::NotReceive},
      {"no weights", weights({}), A::NotReceive},
      {"weights near the integer range", weights({{A::ReceiveMulti, 2147483647}, {A::NotReceive, 0}}),
       A::ReceiveMulti},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // ASSERT stops at the first wrong draw, which avoids thousands of repeated failures; the trace
    // names the row.
    for (auto d : counts(c.w, 11)) ASSERT_EQ(d, c.only);
  }
  // Two large weights whose sum leaves the integer range still draw both.
  const auto big = counts(weights({{A::ReceiveMulti, 2147483647}, {A::NotReceive, 2147483647}}), 5);
  // The sum is 4,294,967,294, which would wrap to -2 in 32 signed bits and look like no positive
  // weight. Equal weights should give about 2,500 each, so 1,000 is a loose limit.
  EXPECT_GT(std::count(big.begin(), big.end(), A::ReceiveMulti), 1000);
  EXPECT_GT(std::count(big.begin(), big.end(), A::NotReceive), 1000);
}

// Owned records are compared by what they hold: a record changed in place
// on a copy of the player counts, the copy's new objects alone do not.
TEST(DummyPlayerChanges, NameTheSectionsAnOperationChanged) {
  namespace common = vavuzav::common;
  using common::data::save::PlayerSaveData;
  using common::data::save::PlayerSaveDataTools;
  namespace gen = ::vavuzav::master::generated;
  // Makes a new record on each call, so no two players share one by accident.
  const auto equipment = [](lang::Int id, lang::Int level) {
    auto e = std::make_shared<common::data::save::EquipmentSaveData>();
    e->equipmentId = {id};
    e->level = {level};
    return e;
  };
  // The "before" state of every row. It has to stay unchanged, since each row works on its own
  // copy.
  PlayerSaveData base;
  base.userInfo.free_vmoney = {10};
  base.items = {{{1}, 5}, {{2}, 1}};
  base.equipments[{7}] = equipment(7, 1);
  base.characters[{100}] = std::make_shared<common::data::save::CharacterSaveData>();
  base.characters[{100}]->id = {100};
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and name their ids themselves.
    void (*change)(PlayerSaveData&);
    bool userInfo;
    // Counts held afterwards, not differences: item 1 going from 5 to 4 is expected as 4. A
    // removed item is listed with 0, whereas a removed equipment is not listed at all.
    std::map<lang::Int, lang::Int> items;
    std::vector<lang::Int> equipments;
    std::vector<lang::Int> characters;
  } cases[] = {
      {"nothing", [](PlayerSaveData&) {}, false, {}, {}, {}},
      {"free stones", [](PlayerSaveData& s) { s.userInfo.free_vmoney.value += 5; }, true, {}, {}, {}},
      {"pooled experience", [](PlayerSaveData& s) { s.userInfo.pooled_exp = {3}; }, true, {}, {}, {}},
      {"an item count and a new item",
       [](PlayerSaveData& s) { s.items[gen::ItemId{1}] = 4, s.items[gen::ItemId{9}] = 2; }, false, {{1, 4}, {9, 2}},
       {}, {}},
      {"an item gone", [](PlayerSaveData& s) { s.items.erase(gen::ItemId{2}); }, false, {{2, 0}}, {}, {}},
      {"an equipment levelled, one added",
       [](PlayerSaveData& s) {
         // Changes the record through the copy's pointer. If the copy shared it with base, both
         // sides would read level 2 and no change would be found.
         s.equipments.at(gen::EquipmentId{7})->level = {2};
         auto added = std::make_shared<vavuzav::common::data::save::EquipmentSaveData>();
         added->equipmentId = {8};
         s.equipments[gen::EquipmentId{8}] = added;
       },
       false, {}, {7, 8}, {}},
      {"an equipment gone", [](PlayerSaveData& s) { s.equipments.erase(gen::EquipmentId{7}); }, false, {}, {}, {}},
      {"a character's stack", [](PlayerSaveData& s) { s.characters.at(gen::CharacterId{100})->stack = {1}; }, false, {},
       {}, {100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto after = PlayerSaveDataTools::copy(base);
    c.change(*after);
    // The earlier state goes first; swapped, the removed item 2 would look like a new item with a
    // count of 1.
    const auto changes = DummyPlayerChanges::between(base, *after);
    EXPECT_EQ(changes.userInfo, c.userInfo);
    EXPECT_EQ(changes.items, c.items);
    // Reduced to ids for comparison. The order counts too: equipment 7 has to come before the
    // added 8.
    std::vector<lang::Int> equipments, characters;
    for (const auto& e : changes.equipments) equipments.push_back(e.equipmentId.value);
    for (const auto& ch : changes.characters) characters.push_back(ch.id.value);
    EXPECT_EQ(equipments, c.equipments);
    EXPECT_EQ(characters, c.characters);
    // empty() has to agree with the four sections together, so the row that only removes an
    // equipment counts as empty.
    EXPECT_EQ(changes.empty(), !c.userInfo && c.items.empty() && c.equipments.empty() && c.characters.empty());
    // The copy shares no owned record with its source.
    EXPECT_EQ(base.characters.at(gen::CharacterId{100})->stack.value, 0);
  }
}

}  // namespace
