/*
 * Keeps quests in a map keyed by the printed form of their identity. A test fills it through add,
 * and the lookups wrap a single, multi or character identity into the group identity before going
 * through one private search. Quests are shared by pointer, so a change the test makes to a quest
 * after adding it shows in later lookups.
 */
#pragma once
// A repository over quests a test names by identity: each with a name and
// a clear flag (the same for every player); character quests with their
// target characters. An identity not listed fails the test that asks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"

namespace vztest {

// The fields are public so that a test can change them between questions. The targets start empty
// and are filled through the pointer that add returns. Questions not overridden here still raise
// the stub's error.
class CatalogQuest : public QuestLogicStub, public vavuzav::common::data::quest::character::CharacterQuestLogic {
 public:
  CatalogQuest(std::string name, bool cleared) : name(std::move(name)), cleared(cleared) {}
  bool isCleared(const PlayerPeek&) const override { return cleared; }
  std::string getName(const PlayerPeek&) const override { return name; }
  std::vector<vavuzav::master::generated::CharacterId> getTargetCharacterIds() const override { return targets; }
  std::string name;
  bool cleared;
  std::vector<vavuzav::master::generated::CharacterId> targets;
};

// Gives multi identities an object that really is a MultiQuestLogic, which the cast in
// getMultiQuest relies on.
class CatalogMultiQuest final : public CatalogQuest, public vavuzav::common::data::quest::common::MultiQuestLogic {
 public:
  using CatalogQuest::CatalogQuest;
  vavuzav::common::data::quest::id::MultiQuestIdKind get_multiIdKind() const override { notAsked("get_multiIdKind"); }
};

class QuestCatalog final : public QuestRepositoryStub {
 public:
  using S = vavuzav::common::data::quest::id::SingleQuestIdKind;
  using M = vavuzav::common::data::quest::id::MultiQuestIdKind;
  using G = vavuzav::common::data::quest::id::QuestIdGroupKind;

  // Picks the class from the identity, since a multi quest has to be castable later. Adding an
  // identity again replaces its entry: the earlier pointer stays valid, but lookups no longer
  // return it.
  std::shared_ptr<CatalogQuest> add(const G& id, std::string name, bool cleared) {
    std::shared_ptr<CatalogQuest> q;
    if (id.is<G::Multi>()) {
      q = std::make_shared<CatalogMultiQuest>(std::move(name), cleared);
    } else {
      q = std::make_shared<CatalogQuest>(std::move(name), cleared);
    }
    quests[lang::show(id)] = q;
    return q;
  }
  std::shared_ptr<QuestLogic> getQuest(const G& id) override { return find(id); }
  std::shared_ptr<QuestLogic> getSingleQuest(const S& id) override { return find(G::Single{id}); }
  std::shared_ptr<MultiQuestLogic> getMultiQuest(const M& id) override {
    // An unlisted identity throws in find before the cast. The cast itself would give null only
    // for a plain CatalogQuest stored under a multi identity, which add does not do.
    return std::dynamic_pointer_cast<CatalogMultiQuest>(find(G::Multi{id}));
  }
  std::shared_ptr<CharacterQuestLogic> getCharacterQuestByCharacterQuestId(
      vavuzav::master::generated::CharacterQuestId id) override {
    return find(G::Single{S::Character{id}});
  }

  std::map<std::string, std::shared_ptr<CatalogQuest>> quests;

 private:
  std::shared_ptr<CatalogQuest> find(const G& id) const {
    // Searches with find because indexing the map would insert a null quest for an unlisted
    // identity, and is not possible in a const method.
    const auto it = quests.find(lang::show(id));
    if (it == quests.end()) throw lang::TextError("no quest " + lang::show(id));
    return it->second;
  }
};

}  // namespace vztest
