/*
 * Turns the gimmicks of a terrain that has been read into program load requests. readHandler locks
 * the cache, walk picks a resolver by gimmick kind, the resolver follows master rows to program
 * paths, and queue joins each path with an element into a key for the add callback. The loaded
 * callback comes last, after the requests have been made.
 */
#include "vavuzav/asset/logic/TerrainHandler.hpp"

#include <map>
#include <utility>

#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/logic/TerrainObjectLayers.hpp"
#include "vavuzav/asset/path/ActionDslAssetKey.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/enemy/EnemyElementKindTools.hpp"
#include "vavuzav/common/data/battle/yakumono/ObjectTypeTools.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::logic {

namespace {
using vavuzav::master::runtime::ILogicAssetContainer;
namespace yakumono = common::data::battle::yakumono;
}  // namespace

TerrainHandler::TerrainHandler(std::weak_ptr<LeadingLogicAssetCache> cache, AddAction addActionDslHandler,
                               std::function<void(Data)> loadedHandler,
                               std::optional<ActionDslContext> actionDslContext)
    : cache_(std::move(cache)),
      addActionDslHandler_(std::move(addActionDslHandler)),
      loadedHandler_(std::move(loadedHandler)),
      actionDslContext_(actionDslContext) {}

void TerrainHandler::readHandler(Data terrain) {
  // The handler holds the cache weakly, so it does not prolong its life; the lock keeps it alive
  // while walk uses its asset container. A null terrain also skips the walk but still reaches the
  // loaded callback.
  auto cache = cache_.lock();
  if (cache && !cache->disposed() && terrain) walk(*terrain, cache->logicAssets());
  loadedHandler_(std::move(terrain));
}

void TerrainHandler::walk(const registry::ValueTree& terrain, const ILogicAssetContainer& assets) {
  // Collecting by number first means a replaced group queues nothing, and the ordered map visits
  // zones in ascending order. Layers numbered 2, 0, 2 give zone 0, then the gimmicks of the second
  // group 2 alone.
  std::map<lang::Int, std::vector<TerrainGimmick>> zones;
  for (TerrainObjectGroup& group : TerrainObjectLayers::objectGroups(terrain)) {
    zones.insert_or_assign(group.number, std::move(group.gimmicks));
  }
  for (const auto& [zone, gimmicks] : zones) {
    for (const TerrainGimmick& g : gimmicks) {
      // Kinds are compared as exact text, and a kind without a branch here queues nothing.
      if (g.kind == "SkillInvoker") {
        resolveSkillInvoker(assets, g.objectType);
      } else if (g.kind == "AssistYakumono") {
        resolveAssistYakumono(assets, g.objectType);
      } else if (g.kind == "DirectInstantItem") {
        resolveDirectInstantItem(assets, g.objectType);
      } else if (g.kind == "BreakableBlock") {
        resolveBreakableBlock(assets, g.objectType);
      }
    }
  }
}

void TerrainHandler::resolveSkillInvoker(const ILogicAssetContainer& assets, const std::string& objectType) {
  const auto table = assets.getMasterTable<yakumono::SkillInvokerTable>();
  const auto& row = table->get_data().get(yakumono::ObjectTypeTools::decode(objectType));
  // The skill is optional: a row without one queues nothing and is no error.
  if (row->invoke_skill) resolveSkill(assets, row->invoke_skill.get().id, row->invoke_skill.get().skill_evolution);
}

void TerrainHandler::resolveAssistYakumono(const ILogicAssetContainer& assets, const std::string& objectType) {
  const auto table = assets.getMasterTable<common::data::battle::assist::AssistYakumonoTable>();
  // Assist rows are keyed by the character id inside the decoded object type, not by the whole
  // decoded value as in the other resolvers.
  const auto& row = table->get_data().get(yakumono::ObjectTypeTools::decodeAssist(objectType).assistCharacterId);
  if (row->invoke_skill) resolveSkill(assets, row->invoke_skill.get().id, row->invoke_skill.get().skill_evolution);
}

void TerrainHandler::resolveSkill(const ILogicAssetContainer& assets, const std::string& id, lang::Int evolution) {
  const auto table = assets.getMasterTable<common::data::skill::ActionSkillTable>();
  // Skills are keyed on two levels, id and then evolution, and both must exist. The element is 0
  // when the handler was built without a context.
  queue(table->get_data().get(id)->get(evolution)->program_path, recommendedElement());
}

void TerrainHandler::resolveDirectInstantItem(const ILogicAssetContainer& assets, const std::string& objectType) {
  const auto table = assets.getMasterTable<yakumono::DirectInstantItemTable>();
  const auto& row = table->get_data().get(yakumono::ObjectTypeTools::decode(objectType));
  // getIf gives null for the other kinds of item, which therefore queue nothing.
  if (const auto* executable = row->direct_instant_item.getIf<yakumono::DirectInstantItemKind::Executable>()) {
    const auto items = assets.getMasterTable<common::data::item::ExecutableInstantItemTable>();
    queue(items->get_data().get(executable->value.executable_instant_item_id)->program_path, recommendedElement());
  }
}

void TerrainHandler::resolveBreakableBlock(const ILogicAssetContainer& assets, const std::string& objectType) {
  const auto table = assets.getMasterTable<yakumono::breakableBlock::BreakableBlockTable>();
  const auto& row = table->get_data().get(yakumono::ObjectTypeTools::decode(objectType));
  // A block's programs take an element computed from the row's element and the recommended one,
  // where the other resolvers pass the recommended one unchanged.
  const lang::Int element = common::data::battle::enemy::EnemyElementKindTools::toOppositeElementKind(
                                row->element, common::data::general::ElementKind{recommendedElement()})
                                .value;
  // The row keeps its enemy actions in ten separate list fields; pointers to them let one loop
  // cover them without copying. An empty list adds nothing, and a path listed twice is queued
  // twice.
  for (const auto* list : {&row->enemy_action101, &row->enemy_action102, &row->enemy_action103,
                           &row->enemy_action104, &row->enemy_action105, &row->enemy_action106,
                           &row->enemy_action107, &row->enemy_action108, &row->enemy_action109,
                           &row->enemy_action110}) {
    for (const std::string& path : *list) queue(path, element);
  }
}

void TerrainHandler::queue(const std::string& path, lang::Int element) {
  // The false is the withoutView argument.
  addActionDslHandler_(asset::path::ActionDslAssetKey::_new(path, element), false);
}

}  // namespace vavuzav::asset::logic
