#pragma once
// The stored state the invitation benchmark starts from and the stored
// snapshot it writes every simulated minute, made in
// AttentionBenchSnapshots.cpp: the logic status's vocabulary and the stored
// log's entry (which can hold any input) are compiled there once, not in
// the benchmark's own source, which only names them.
#include <cstddef>
#include <memory>

#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"

namespace vavuzav::context {
class Logic;
}

namespace attentionBench {

// The booted client at home: server data, the global assets, a running time
// and the log store holding `storedLogs` entries; polling booked.
std::shared_ptr<vavuzav::context::reproduce::SnapshotImpl> homeWithFullLogStore(std::size_t storedLogs);

// The length of the status written as a stored snapshot (a blank
// snapshot's entry of the stored log, encoded).
std::size_t storedSnapshotBytes(const std::shared_ptr<vavuzav::context::reproduce::LogicStatus>& status);

// Whether the logic still prepares the snapshot it started from (its asset
// groups load over a few frames); until then it takes no other input.
bool preparingSnapshot(const vavuzav::context::Logic& logic);

// The entries of the status's invitation log store.
std::size_t storedLogs(const vavuzav::context::reproduce::LogicStatus& status);

}  // namespace attentionBench
