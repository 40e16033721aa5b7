#pragma once
// Every table a zone with a small enemy ("z", blue), a general boss ("b"),
// a Kraken ("k") and two item odds ("ox" executable, "oo" obtainable)
// reads; every curve is 1 up to level 99.
#include <memory>

#include "vavuzav/common/data/battle/EnemyFixtures.hpp"

namespace vztest {

namespace zone_tables {
// Compiled once, in ZoneTables.cpp: the tables' readers and row writers
// are most of a zone test's build otherwise.
std::shared_ptr<vztest::EnemyAssets> zoneTables();
}  // namespace zone_tables

using zone_tables::zoneTables;

}  // namespace vztest
