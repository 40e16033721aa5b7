#pragma once
// The read handler of one terrain: walks the gimmicks of its object groups
// (a later group with the same zone number replaces an earlier one), turns
// skill invokers, assist gimmicks, executable items placed on the field
// and breakable blocks into program load keys through their master rows,
// queues them (with view), then hands the terrain to the cache. Every
// program of the terrain is queued before the terrain counts as loaded.
// A failed lookup (a missing row, a table not loaded) raises from the read
// and leaves the terrain loading. On a cache that has been disposed the
// walk is skipped and the terrain handed over (and released).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vavuzav/asset/logic/ActionDslContext.hpp"

namespace vavuzav::registry {
class ValueTree;
}
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::asset::logic {

class LeadingLogicAssetCache;

class TerrainHandler final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.TerrainHandler";
  using Data = std::shared_ptr<const registry::ValueTree>;
  using AddAction = std::function<void(const std::string& key, bool withoutView)>;

  TerrainHandler(std::weak_ptr<LeadingLogicAssetCache> cache, AddAction addActionDslHandler,
                 std::function<void(Data)> loadedHandler, std::optional<ActionDslContext> actionDslContext);

  void readHandler(Data terrain);

 private:
  void walk(const registry::ValueTree& terrain, const vavuzav::master::runtime::ILogicAssetContainer& assets);
  void resolveSkillInvoker(const vavuzav::master::runtime::ILogicAssetContainer& assets, const std::string& objectType);
  void resolveAssistYakumono(const vavuzav::master::runtime::ILogicAssetContainer& assets, const std::string& objectType);
  void resolveDirectInstantItem(const vavuzav::master::runtime::ILogicAssetContainer& assets, const std::string& objectType);
  void resolveBreakableBlock(const vavuzav::master::runtime::ILogicAssetContainer& assets, const std::string& objectType);
  void resolveSkill(const vavuzav::master::runtime::ILogicAssetContainer& assets, const std::string& id, lang::Int evolution);
  void queue(const std::string& path, lang::Int element);
  lang::Int recommendedElement() const { return actionDslContext_ ? actionDslContext_->recommendedElement : 0; }

  std::weak_ptr<LeadingLogicAssetCache> cache_;
  AddAction addActionDslHandler_;
  std::function<void(Data)> loadedHandler_;
  std::optional<ActionDslContext> actionDslContext_;
};

}  // namespace vavuzav::asset::logic
