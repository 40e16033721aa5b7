// Fields built in the gacha ball's engine: the example fields stay closed,
// shapes the engine lacks are refused by name, and hit predictions leave
// the run as it would have been.
#include "GachaFieldScene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "FieldJson.hpp"
#include "FieldScene.hpp"
#include "support/BuildPaths.hpp"

namespace fieldsim {
namespace {

// A folder of its own, which the directory loop in the FieldScene tests doesn't enter.
const std::filesystem::path kGachaFields = std::filesystem::path(VZ_FIELDS_DIR) / "gacha";

TEST(GachaFieldScene, EveryExampleFieldKeepsItsBallsInside) {
  int fields = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kGachaFields)) {
    if (entry.path().extension() != ".json") continue;
    ++fields;
    const FieldDesc f = readFieldFile(entry.path());
    EXPECT_EQ(f.name, entry.path().stem().string());
    GachaFieldScene scene(f);
    EXPECT_EQ(scene.world().numBodies, static_cast<std::int32_t>(f.bodies.size() + f.flippers.size()));
    for (int i = 0; i < f.steps; ++i) scene.step();
    // Only the shape at the head of the world's list supplies the bounds. Which shape stands there
    // therefore decides what the balls are measured against, so a change in registration order can
    // break this test.
    const auto& walls = scene.world()._shapeList->aabb;
    for (const auto* b : scene.bodies()) {
      // Static and kinematic bodies are passed over; only dynamic ones have to stay within the
      // bounds.
      if (b->type != gacha_physics::dynamics::BodyType::Dynamic) continue;
      EXPECT_GT(b->x, walls.x1);
      EXPECT_LT(b->x, walls.x2);
      EXPECT_LT(b->y, 700);
    }
  }
  EXPECT_GE(fields, 1);
}

// The circle at index 0 is accepted and the donut at index 1 is not, so the message must point to
// shapes[1]. Only the path is searched for; the rest of the wording is free.
TEST(GachaFieldScene, ShapesTheEngineLacksAreRefusedByName) {
  const std::string json = R"({"name": "x", "steps": 1, "bodies": [{"type": "static", "shapes": [
      {"kind": "circle", "radius": 3}, {"kind": "donut", "radius": 5, "lineWidth": 1}]}]})";
  try {
    GachaFieldScene scene(readField(json));
    FAIL();
  } catch (const FieldError& e) {
    EXPECT_NE(std::string(e.what()).find("bodies[0].shapes[1]"), std::string::npos) << e.what();
  }
}

TEST(GachaFieldScene, PredictionsLeaveTheRunAsItWouldHaveBeen) {
  FieldDesc with = readFieldFile(kGachaFields / "table.json");
  FieldDesc without = with;
  // Drops the predictions and keeps the flipper events, so both scenes get the same play.
  std::erase_if(without.input, [](const InputEvent& e) { return e.action == InputAction::Predict; });
  // Guards the comparison: if the example held no predictions, the two runs would be identical
  // anyway.
  ASSERT_LT(without.input.size(), with.input.size());
  GachaFieldScene a(with);
  GachaFieldScene b(without);
  StateHash ha;
  StateHash hb;
  for (int i = 0; i < 1500; ++i) {
    a.step();
    b.step();
    ha.addBodies(a.world());
    hb.addBodies(b.world());
  }
  EXPECT_EQ(ha.value(), hb.value());
  // At least one prediction must have found a collision, otherwise the equal hashes would not
  // cover that path.
  EXPECT_TRUE(std::any_of(a.predictions().begin(), a.predictions().end(),
                          [](const GachaPredictionRecord& p) { return p.result.willCollide; }));
}

}  // namespace
}  // namespace fieldsim
