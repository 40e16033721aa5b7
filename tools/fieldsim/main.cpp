// fieldsim: steps a field description in the battle physics engine and
// prints a hash of every body state along the way.
//
//   fieldsim FIELD.json [--steps N] [--csv OUT.csv] [--report OUT.txt] [--log]
//
// The report names the field, the number of steps and bodies, every hit
// prediction of the input script, each body's final state and the hash
// (FNV-1a over the pose and velocities of every body in the world's order
// after every step). --steps overrides the field's own count, --csv writes
// each body's state after every step, --report writes the report to a file
// as well, --log shows the flipper tuning's log lines. The files are
// renamed into place once written whole; neither may name the field.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "FieldJson.hpp"
#include "FieldScene.hpp"
#include "ToolFiles.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/StaticInit.hpp"

namespace {

struct Options {
  std::string field;
  std::optional<std::int32_t> steps;
  std::string csv;
  std::string report;
  bool log = false;
};

[[noreturn]] void usage() {
  std::cerr << "usage: fieldsim FIELD.json [--steps N] [--csv OUT.csv] [--report OUT.txt] [--log]\n";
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

std::string run(const Options& o) {
  const fieldsim::FieldDesc field = fieldsim::readFieldFile(o.field);
  fieldsim::FieldScene scene(field);
  const std::int32_t steps = o.steps.value_or(field.steps);

  std::optional<toolkit::OutputFile> csv;
  if (!o.csv.empty()) {
    csv.emplace(o.csv);
    fieldsim::FieldScene::writeCsvHeader(csv->stream());
  }
  fieldsim::StateHash hash;
  for (std::int32_t i = 0; i < steps; ++i) {
    scene.step();
    hash.addBodies(scene.world());
    if (csv) scene.writeCsvRows(csv->stream());
  }
  if (csv) csv->commit();

  std::ostringstream out;
  out << "field " << field.name << "\n";
  out << "steps " << steps << "\n";
  out << "bodies " << scene.world().numBodies << "\n";
  for (const fieldsim::PredictionRecord& p : scene.predictions()) {
    out << "prediction " << p.frame << (p.result.willCollide ? " hit" : " miss");
    for (std::size_t i = 0; i < p.result.xs.size(); ++i)
      out << " " << num(p.result.xs[i]) << "," << num(p.result.ys[i]);
    out << "\n";
  }
  std::int32_t index = 0;
  for (const physics::dynamics::Body* b = scene.world()._bodyList; b != nullptr; b = b->next, ++index) {
    out << "body " << index << " " << num(b->x) << " " << num(b->y) << " " << num(b->angle) << " "
        << num(b->linearVelocityX) << " " << num(b->linearVelocityY) << " " << num(b->angularVelocity) << "\n";
  }
  out << "hash " << hash.hex() << "\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  if (!vavuzav::runStaticInitOrReport("fieldsim")) return 1;
  if (o.log) {
    jp::tenu::util::Note::setTags({}, {});
  } else {
    jp::tenu::util::Note::setTags({}, {vavuzav::NoteTag::FlipperAjust});
  }
  return toolkit::runTool("fieldsim", [&] {
    for (const std::string* out : {&o.csv, &o.report}) {
      if (!out->empty()) toolkit::refuseOutputOverInput(*out, o.field);
    }
    try {
      const std::string report = run(o);
      std::cout << report;
      if (!o.report.empty()) toolkit::writeFileReplacing(o.report, report);
    } catch (const lang::TextError& e) {
      throw std::runtime_error("engine: " + e.text());
    }
    return 0;
  });
}
