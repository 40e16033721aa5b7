#pragma once
// The least a section must be while its own subsystem is not built: a node
// of the component tree that the top object books in its place, with the
// per-frame calls the frame loop makes. Each stand-in is its own small
// class (named like the section it holds the place of) so the booking
// order reads the same as it will with the real sections; a real section
// replaces its stand-in by being booked in its stead.
#include <string>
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

// One stand-in class per section; Name is the section's class name.
#define VZ_STAND_IN_SECTION(Name)                              \
  class Name final : public StandInSection {                   \
   public:                                                     \
    Name() : StandInSection(#Name) {}                          \
  }

}  // namespace vavuzav::context::standin
