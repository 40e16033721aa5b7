#pragma once
// The read handler of one action program: reads the decoded file as an
// ActionDsl (constructors by name), walks its expression tree depth first
// and queues every program the tree names, then hands the program to the
// cache. Programs found inherit this request's element and view flag:
//
//   Block: each expression; Event: its body; Command: its expression
//   arguments in order; CreateBombMultiball (6th), CreateTornado (7th),
//   CreateTargetAttack (5th): a program path; CreateSummonsMultiball: the
//   `action` of its multiball row, when present; SpawnFunnel: every path of
//   the funnel's or small enemy's action lists 101 to 110 in the row of the
//   first level key not below the context's enemy level.
//
// Every program the tree names is queued before the program counts as
// loaded. Data that does not fit the type, a missing row, a level above
// every key (the plain text "値 <level> に対応するキーが見つかりません")
// or a table not loaded raise from the read and leave the program loading.
// A group without a context spawns at enemy level 0. On a cache that has
// been disposed the walk is skipped and the program handed over (and
// released).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/asset/logic/ActionDslContext.hpp"

namespace vavuzav::registry {
class ValueTree;
}
namespace vavuzav::battle::action::dsl {
struct ActionDsl;
struct ActionDslExpression;
}  // namespace vavuzav::battle::action::dsl
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::online::serialize {
class CommandUnserializer;
}

namespace vavuzav::asset::logic {

class LeadingLogicAssetCache;

class ActionDslHandler final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.ActionDslHandler";
  using Data = std::shared_ptr<const registry::ValueTree>;
  using Program = std::shared_ptr<const battle::action::dsl::ActionDsl>;
  using AddAction = std::function<void(const std::string& key, bool withoutView)>;

  ActionDslHandler(std::weak_ptr<LeadingLogicAssetCache> cache, std::optional<ActionDslContext> actionDslContext,
                   AddAction addActionDslHandler, std::function<void(Program)> loadedHandler, lang::Int element,
                   bool withoutView);

  void readHandler(Data data);

  // The reader of program files, made once at start-up.
  static const online::serialize::CommandUnserializer& unserializer();
  static void initStatic();

 private:
  void resolveActionDsl(const battle::action::dsl::ActionDslExpression& expression);
  void addActionDsl(const std::string& path);

  std::weak_ptr<LeadingLogicAssetCache> cache_;
  std::optional<ActionDslContext> actionDslContext_;
  AddAction addActionDslHandler_;
  std::function<void(Program)> loadedHandler_;
  lang::Int element_;
  bool withoutView_;
  const vavuzav::master::runtime::ILogicAssetContainer* assets_ = nullptr;
};

}  // namespace vavuzav::asset::logic
