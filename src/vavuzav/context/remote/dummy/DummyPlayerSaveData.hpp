#pragma once
// The player state the fake server changes: the least save record its
// write operations need (currencies, counters, items, equipment, the
// characters' save records, the last selected main stages). Stands in for
// the player model's save record until that is built; a character is the
// save record of the player's data (CharacterSaveData), held by value so
// that a copy of the whole record is a copy of every character.
#include <map>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"

namespace vavuzav::context::remote::dummy {

struct DummyPlayerSaveData {
  struct Equipment {
    lang::Int equipmentId = 0;
    bool protection = false;
    lang::Int stack = 0;
    lang::Int level = 1;
    friend bool operator==(const Equipment&, const Equipment&) = default;
  };
  struct MainStage {
    lang::Int chapterId = 0;
    lang::Int stageNodeId = 0;
    friend bool operator==(const MainStage&, const MainStage&) = default;
  };

  lang::Int paidVirtualMoney = 0;
  lang::Int freeVirtualMoney = 0;
  lang::Int paidMana = 0;
  lang::Int freeMana = 0;
  lang::Int stamina = 0;
  lang::Int starCrumb = 0;
  lang::Int recuritMedal = 0;
  lang::Int boostPoint = 0;
  lang::Int bossBoostPoint = 0;
  lang::Int bondToken = 0;
  lang::Int pooledExp = 0;
  // When pooledExp was stored, in seconds since the Unix epoch: the pool
  // grows from then on (DummyPlayerLogic::currentPooledExp).
  double pooledExpGainTime = 0;
  lang::Int degreeId = 0;
  std::map<lang::Int, lang::Int> items;
  std::map<lang::Int, Equipment> equipments;
  std::map<lang::Int, common::data::save::CharacterSaveData> characters;
  lang::Option<lang::Int> lastSelectedMainChapter;
  std::vector<MainStage> lastSelectedMainStages;

  friend bool operator==(const DummyPlayerSaveData&, const DummyPlayerSaveData&) = default;
};

}  // namespace vavuzav::context::remote::dummy
