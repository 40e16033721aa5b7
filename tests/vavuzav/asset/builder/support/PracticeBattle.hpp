#pragma once
// Practice battle 5 ("thumb/practice", name "Practice", ranks SS 1,000 to
// B 200) on one floor ("fd_main": field "field_main", terrain "tmx_main"
// with one bumper, zone "zone_main" of one boss-clear zone with its own
// dash panels) and its own music ("bgm/floor"); the knight's power flip
// programs "pf/k1" to "pf/k3"; two sound bookings, "se/six" and
// "se/seven", loaded at 6 and 7; a start voice for each member fixture
// partner (red, blue, teal). Compiled once: the rows are written through
// their tables' row encodings.
#include <memory>

#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/master/generated/TownContentId.hpp"

namespace vztest {

class AbilityAssets;

void putPracticeBattle(AbilityAssets& assets);

// A blank logic status, and a player loaded into one at 1,000 ms: an empty
// save record, the stored miscellany and options. Compiled here, so that a
// test holding the status only to hand it on need not parse it.
std::shared_ptr<vavuzav::context::reproduce::LogicStatus> newLogicStatus();
void loadPlayerAtOneSecond(vavuzav::context::reproduce::LogicStatus& status);
// The town content the status names (the menus' groups need one).
void setTownContent(vavuzav::context::reproduce::LogicStatus& status,
                    lang::Option<vavuzav::master::generated::TownContentId> id);

}  // namespace vztest
