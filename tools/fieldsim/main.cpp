// fieldsim: steps a field description in the battle physics engine (or,
// with --engine gacha, in the gacha ball's engine) and prints a hash of
// every body state along the way.
//
//   fieldsim FIELD.json [--engine battle|gacha] [--steps N] [--csv OUT.csv] [--report OUT.txt]
//            [--svg OUT.svg] [--log]
//
// The report names the field, the number of steps and bodies, every hit
// prediction of the input script, each body's final state and the hash
// (FNV-1a over the pose and velocities of every body in the world's order
// after every step). --steps overrides the field's own count, --csv writes
// each body's state after every step, --report writes the report to a file
// as well, --svg draws the field's shapes at the end and each dynamic
// body's path, --log shows the flipper tuning's log lines. The files are
// renamed into place once written whole; neither may name the field. A body
// whose state leaves the finite reals (an overflow, a NaN) ends the run with
// an error naming the step, the body and the value; nothing is written.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "FieldJson.hpp"
#include "FieldScene.hpp"
#include "FieldSvg.hpp"
#include "GachaFieldScene.hpp"
#include "gacha_physics/collision/shape/ShapeCircle.hpp"
#include "gacha_physics/collision/shape/ShapeFlipper.hpp"
#include "gacha_physics/collision/shape/ShapeLine.hpp"
#include "gacha_physics/collision/shape/ShapeRect.hpp"
#include "gacha_physics/collision/shape/ShapeSector.hpp"
#include "physics/collision/shape/ShapeCircle.hpp"
#include "physics/collision/shape/ShapeFlipper.hpp"
#include "physics/collision/shape/ShapeLine.hpp"
#include "physics/collision/shape/ShapeRect.hpp"
#include "physics/collision/shape/ShapeSector.hpp"
#include "ToolFiles.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/config/ConfigStaticInit.hpp"

namespace {

struct Options {
  std::string field;
  std::optional<std::int32_t> steps;
  std::string csv;
  std::string report;
  std::string svg;
  bool gacha = false;
  bool log = false;
};

// Each engine's scene and shape classes, for the run and the picture.
struct Battle {
  using Scene = fieldsim::FieldScene;
  using ShapeType = physics::collision::shape::ShapeType;
  using Circle = physics::collision::shape::ShapeCircle;
  using Line = physics::collision::shape::ShapeLine;
  using Rect = physics::collision::shape::ShapeRect;
  using Sector = physics::collision::shape::ShapeSector;
  using Flipper = physics::collision::shape::ShapeFlipper;
  static constexpr auto kDynamic = physics::dynamics::BodyType::Dynamic;
};
struct Gacha {
  using Scene = fieldsim::GachaFieldScene;
  using ShapeType = gacha_physics::collision::shape::ShapeType;
  using Circle = gacha_physics::collision::shape::ShapeCircle;
  using Line = gacha_physics::collision::shape::ShapeLine;
  using Rect = gacha_physics::collision::shape::ShapeRect;
  using Sector = gacha_physics::collision::shape::ShapeSector;
  using Flipper = gacha_physics::collision::shape::ShapeFlipper;
  static constexpr auto kDynamic = gacha_physics::dynamics::BodyType::Dynamic;
};

[[noreturn]] void usage() {
  std::cerr << "usage: fieldsim FIELD.json [--engine battle|gacha] [--steps N] [--csv OUT.csv] [--report OUT.txt] "
               "[--svg OUT.svg] [--log]\n";
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (a == "--steps") {
      const std::string v = value();
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 0 || n > fieldsim::kMaxSteps) usage();
      o.steps = static_cast<std::int32_t>(n);
    } else if (a == "--csv") {
      o.csv = value();
    } else if (a == "--report") {
      o.report = value();
    } else if (a == "--svg") {
      o.svg = value();
    } else if (a == "--engine") {
      const std::string v = value();
      if (v != "battle" && v != "gacha") usage();
      o.gacha = v == "gacha";
    } else if (a == "--log") {
      o.log = true;
    } else if (!a.empty() && a[0] == '-') {
      usage();
    } else if (o.field.empty()) {
      o.field = a;
    } else {
      usage();
    }
  }
  if (o.field.empty()) usage();
  return o;
}

std::string num(double v) { return lang::numberToText(v); }

// A state outside the finite reals (a position or speed past the largest
// double, or NaN) makes every later step and the hash meaningless: the run
// stops there with an error instead of reporting it.
template <class World>
void refuseNonFinite(const World& world, std::int32_t step) {
  std::int32_t index = 0;
  for (const auto* b = world._bodyList; b != nullptr; b = b->next, ++index) {
    const struct {
      const char* name;
      double value;
    } values[] = {{"x", b->x},
                  {"y", b->y},
                  {"angle", b->angle},
                  {"linear velocity x", b->linearVelocityX},
                  {"linear velocity y", b->linearVelocityY},
                  {"angular velocity", b->angularVelocity}};
    for (const auto& v : values) {
      if (!std::isfinite(v.value)) {
        throw std::runtime_error((step == 0 ? std::string("the initial state") : "step " + std::to_string(step)) +
                                 ": body " + std::to_string(index) + " has a " + v.name + " of " + num(v.value) +
                                 ", outside the finite reals; the simulation is stopped");
      }
    }
  }
}

template <class Engine>
std::string run(const Options& o) {
  const fieldsim::FieldDesc field = fieldsim::readFieldFile(o.field);
  typename Engine::Scene scene(field);
  const std::int32_t steps = o.steps.value_or(field.steps);

  std::optional<toolkit::OutputFile> csv;
  if (!o.csv.empty()) {
    csv.emplace(o.csv);
    fieldsim::FieldScene::writeCsvHeader(csv->stream());
  }
  fieldsim::StateHash hash;
  fieldsim::BodyPaths paths;
  refuseNonFinite(scene.world(), 0);
  for (std::int32_t i = 0; i < steps; ++i) {
    scene.step();
    refuseNonFinite(scene.world(), i + 1);
    hash.addBodies(scene.world());
    if (csv) scene.writeCsvRows(csv->stream());
    if (!o.svg.empty()) paths.record(scene.world(), Engine::kDynamic);
  }
  if (csv) csv->commit();
  if (!o.svg.empty()) toolkit::writeFileReplacing(o.svg, fieldsim::fieldSvg<Engine>(scene.world(), paths));

  std::ostringstream out;
  out << "field " << field.name << "\n";
  out << "steps " << steps << "\n";
  out << "bodies " << scene.world().numBodies << "\n";
  for (const auto& p : scene.predictions()) {
    out << "prediction " << p.frame << (p.result.willCollide ? " hit" : " miss");
    for (std::size_t i = 0; i < p.result.xs.size(); ++i)
      out << " " << num(p.result.xs[i]) << "," << num(p.result.ys[i]);
    out << "\n";
  }
  std::int32_t index = 0;
  for (const auto* b = scene.world()._bodyList; b != nullptr; b = b->next, ++index) {
    out << "body " << index << " " << num(b->x) << " " << num(b->y) << " " << num(b->angle) << " "
        << num(b->linearVelocityX) << " " << num(b->linearVelocityY) << " " << num(b->angularVelocity) << "\n";
  }
  out << "hash " << hash.hex() << "\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  // The simulator links the math, the engines and the configuration (the
  // flipper log's switch), not the game: the configuration's part of the
  // start-up routine sets their constants, the math's word order first.
  if (!vavuzav::config::runConfigStaticInitOrReport("fieldsim")) return 1;
  if (o.log) {
    jp::tenu::util::Note::setTags({}, {});
  } else {
    jp::tenu::util::Note::setTags({}, {vavuzav::NoteTag::FlipperAjust});
  }
  return toolkit::runTool("fieldsim", [&] {
    for (const std::string* out : {&o.csv, &o.report, &o.svg}) {
      if (!out->empty()) toolkit::refuseOutputOverInput(*out, o.field);
    }
    try {
      const std::string report = o.gacha ? run<Gacha>(o) : run<Battle>(o);
      std::cout << report;
      if (!o.report.empty()) toolkit::writeFileReplacing(o.report, report);
    } catch (const lang::TextError& e) {
      throw std::runtime_error("engine: " + e.text());
    }
    return 0;
  });
}
