#pragma once
// The least a section must be while its own subsystem is not built: a node
// of the component tree that the top object books in its place, with the
// per-frame calls the frame loop makes. Each stand-in is its own small
// class (named like the section it holds the place of) so the booking
// order reads the same as it will with the real sections; a real section
// replaces its stand-in by being booked in its stead.
#include <string>
#include <string_view>
#include <utility>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"

namespace vavuzav::context::standin {

class StandInSection : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  explicit StandInSection(std::string name) : name_(std::move(name)) {}
  const std::string& name() const noexcept { return name_; }
  std::string toString() const override { return "[" + name_ + " (stand-in)]"; }
  // The frame loop's per-frame update, for the sections that have one.
  virtual void asyncUpdate() {}

 private:
  std::string name_;
};

// One stand-in class per section; Name is the section's class name (and,
// under this package, the name it is registered under where the wiring
// hands the section out by its class), the rest the faces
// (StandInFaces.hpp) it is handed out as.
#define VZ_STAND_IN_SECTION(Name, ...)                                                 \
  class Name final : public StandInSection __VA_OPT__(, ) VZ_STAND_IN_FACES(__VA_ARGS__) { \
   public:                                                                             \
    static constexpr std::string_view kTypeName = "vavuzav.context.standin." #Name;    \
    Name() : StandInSection(#Name) {}                                                  \
  }
#define VZ_STAND_IN_FACES(...) __VA_OPT__(VZ_STAND_IN_FACES_1(__VA_ARGS__))
#define VZ_STAND_IN_FACES_1(a, ...) public a __VA_OPT__(, VZ_STAND_IN_FACES_2(__VA_ARGS__))
#define VZ_STAND_IN_FACES_2(a, ...) public a __VA_OPT__(, VZ_STAND_IN_FACES_3(__VA_ARGS__))
#define VZ_STAND_IN_FACES_3(a, ...) public a __VA_OPT__(, VZ_STAND_IN_FACES_4(__VA_ARGS__))
#define VZ_STAND_IN_FACES_4(a) public a

}  // namespace vavuzav::context::standin
