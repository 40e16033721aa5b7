#include "support/ReproduceHarness.hpp"

#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vztest {

jp::tenu::kabo::reproduce::LogwayKind snapshot() {
  using namespace vavuzav::context::reproduce;
  return jp::tenu::kabo::reproduce::LogwayKind::Snapshot{
      SnapshotImpl{SnapshotKind::Blank{}, std::make_shared<LogicStatus>()}};
}

}  // namespace vztest
