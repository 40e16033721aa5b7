/*
 * Reads one program file into an ActionDsl and queues the further programs that its commands name.
 * readHandler decodes the data, resolveActionDsl walks the commands, and addActionDsl turns each
 * path found into a load key and passes it to the callback. The loaded handler comes last, so
 * whoever counts pending programs sees the new ones before this one is finished. The decoder is
 * shared by all handlers, while the asset container is borrowed from the cache for the walk.
 */
#include "vavuzav/asset/logic/ActionDslHandler.hpp"

#include <optional>
#include <utility>

#include "vavuzav/asset/logic/LeadingLogicAssetCache.hpp"
#include "vavuzav/asset/path/ActionDslAssetKey.hpp"
#include "vavuzav/battle/action/dsl/ActionDsl.hpp"
#include "vavuzav/battle/action/dsl/ActionDslWalk.hpp"
#include "vavuzav/common/data/battle/enemy/GeneralEnemySourceHelper.hpp"
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"
#include "vavuzav/online/serialize/CommandUnserializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::asset::logic {

namespace {

namespace dsl = battle::action::dsl;
using Command = dsl::ActionDslCommand;
using Expression = dsl::ActionDslExpression;

// Empty until initStatic fills it, so building the reader does not depend on the order in which
// static objects are set up.
std::optional<online::serialize::CommandUnserializer> reader_;

// Every path of the ten action lists of an enemy row, lists in order.
template <class Row>
void eachEnemyAction(const Row& row, const std::function<void(const std::string&)>& f) {
  // The order of the lists is the order in which programs are queued.
  for (const auto* list :
       {&row.enemy_action101, &row.enemy_action102, &row.enemy_action103, &row.enemy_action104, &row.enemy_action105,
        &row.enemy_action106, &row.enemy_action107, &row.enemy_action108, &row.enemy_action109, &row.enemy_action110}) {
    for (const std::string& path : *list) f(path);
  }
}

}  // namespace

void ActionDslHandler::initStatic() {
  // Repeated calls keep the first reader, and unserializer calls this itself, so an earlier
  // start-up call is not required.
  if (!reader_) reader_.emplace(online::serialize::CommandUnserializer::forType(dsl::ActionDsl::kTypeName, false));
}

const online::serialize::CommandUnserializer& ActionDslHandler::unserializer() {
  initStatic();
  return *reader_;
}

ActionDslHandler::ActionDslHandler(std::weak_ptr<LeadingLogicAssetCache> cache,
                                   std::optional<ActionDslContext> actionDslContext, AddAction addActionDslHandler,
                                   std::function<void(Program)> loadedHandler, lang::Int element, bool withoutView)
    : cache_(std::move(cache)),
      actionDslContext_(actionDslContext),
      addActionDslHandler_(std::move(addActionDslHandler)),
      loadedHandler_(std::move(loadedHandler)),
      element_(element),
      withoutView_(withoutView) {}

void ActionDslHandler::readHandler(Data data) {
  const registry::ValueTree empty;
  // Null data is decoded as an empty tree rather than dereferenced.
  auto program = std::make_shared<const dsl::ActionDsl>(unserializer().concrete<dsl::ActionDsl>(data ? *data : empty));
  // The locked pointer keeps the cache alive during the walk, which uses assets_, a bare pointer
  // obtained from it. A cache already destroyed is treated like a disposed one.
  auto cache = cache_.lock();
  if (cache && !cache->disposed()) {
    assets_ = &cache->logicAssets();
    resolveActionDsl(program->as<dsl::ActionDsl::ActionDsl_>().root);
  }
  loadedHandler_(std::move(program));
}

void ActionDslHandler::resolveActionDsl(const Expression& root) {
  // The commands that name programs have no sub-programs, so naming them
  // before or after the walk goes on gives one order.
  dsl::walkCommands(root, [&](const auto& c) {
    using C = std::decay_t<decltype(c)>;
    if constexpr (std::is_same_v<C, Command::CreateBombMultiball>) {
      addActionDsl(c.p5.value);
    } else if constexpr (std::is_same_v<C, Command::CreateTornado>) {
      addActionDsl(c.p6.value);
    } else if constexpr (std::is_same_v<C, Command::CreateTargetAttack>) {
      addActionDsl(c.p4.value);
    } else if constexpr (std::is_same_v<C, Command::CreateSummonsMultiball>) {
      const auto table = assets_->getMasterTable<common::data::battle::multiball::MultiballTable>();
      const auto& row = table->get_data().get(c.p1);
      // The row's action is optional; a multiball without one adds no program.
      if (row->action) addActionDsl(row->action.get().path);
    } else if constexpr (std::is_same_v<C, Command::SpawnFunnel>) {
      using Helper = common::data::battle::enemy::GeneralEnemySourceHelper;
      const lang::Int level = actionDslContext_ ? actionDslContext_->enemyLevel : 0;
      auto add = [&](const std::string& path) { addActionDsl(path); };
      // A kind that is neither Funnel nor Zako queues nothing.
      if (const auto* funnel = c.p0.template getIf<dsl::const_::SpawnFunnelKind::Funnel>()) {
        const auto table = assets_->getMasterTable<common::data::battle::funnel::GeneralFunnelTable>();
        eachEnemyAction(*Helper::getSurjectivity(*table->get_data().get(funnel->value.value), level), add);
      } else if (const auto* zako = c.p0.template getIf<dsl::const_::SpawnFunnelKind::Zako>()) {
        const auto table = assets_->getMasterTable<common::data::battle::zako::GeneralZakoTable>();
        eachEnemyAction(*Helper::getSurjectivity(*table->get_data().get(zako->value.value), level), add);
      }
    }
  });
}

void ActionDslHandler::addActionDsl(const std::string& path) {
  // The element is part of the key, so one path requested under two elements makes separate
  // requests. When the callback is the builder's recorder, a key queued without the view is
  // upgraded if a request with the view follows.
  addActionDslHandler_(asset::path::ActionDslAssetKey::_new(path, element_), withoutView_);
}

}  // namespace vavuzav::asset::logic
