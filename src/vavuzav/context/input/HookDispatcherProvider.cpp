/*
 * Routes section commands between the dispatchers and the gateway. On the way out a command is
 * paired with its sender's number and handed to the gateway; on the way back the constructor index
 * picks the table and the number picks the dispatcher in it. Tables are made on first registration
 * and stay, even when emptied, so a stored table position remains valid. A dispatcher must be
 * registered before it can send, and the update pass shares its position with removal so that both
 * may happen at once.
 */
#include "vavuzav/context/input/HookDispatcherProvider.hpp"

#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::input {

HookDispatcherProvider::HookDispatcherProvider()
    : tableIndex_(SectionCommand::kCount, -1), note_({vavuzav::NoteTag::CancelInput}) {
  // The gateway is first used when the gear runs, not during construction. On disposal the key
  // must be removed while the hook is still set, so clearing the hook comes last.
  gear.addRunHandler([this] {
    asyncUpdateKey_ = hook->asyncUpdateDispatcher().add([this] { asyncUpdateChildren(); });
    gear.disposeTask([this] {
      hook->asyncUpdateDispatcher().remove(asyncUpdateKey_);
      // The gateway reaches this provider's owner: do not keep it alive.
      hook.set(nullptr);
    });
  });
}

// The pointer leads into the table vector, so it holds only until another table is added.
HookDispatcherTable* HookDispatcherProvider::tableOf(std::size_t constructor) noexcept {
  const lang::Int t = tableIndex_[constructor];
  return t < 0 ? nullptr : &tables_[static_cast<std::size_t>(t)];
}

const HookDispatcherTable* HookDispatcherProvider::tableOf(std::size_t constructor) const noexcept {
  const lang::Int t = tableIndex_[constructor];
  return t < 0 ? nullptr : &tables_[static_cast<std::size_t>(t)];
}

void HookDispatcherProvider::addDispatcher(HookDispatcherForParent& dispatcher) {
  const std::size_t constructor = dispatcher.constructorIndex();
  HookDispatcherTable* table = tableOf(constructor);
  if (table == nullptr) {
    // The size before the push is the position the new table will get: with two tables present,
    // the third is recorded as 2.
    tableIndex_[constructor] = static_cast<lang::Int>(tables_.size());
    tables_.push_back(HookDispatcherTable{dispatcher.enumValueName(), {}, {}, 0});
    table = &tables_.back();
  }
  table->dispatchers.push_back(&dispatcher);
  // Numbers come from a counter, not from the list's size: after 0, 1 and 2 are given and 1 is
  // removed, the next is 3, while position 1 now holds number 2.
  table->indexes.push_back(table->dispatcherIndex);
  ++table->dispatcherIndex;
}

void HookDispatcherProvider::removeDispatcher(HookDispatcherForParent& dispatcher) {
  const std::size_t constructor = dispatcher.constructorIndex();
  HookDispatcherTable* table = tableOf(constructor);
  const lang::Int pos = table == nullptr ? -1 : table->find(dispatcher);
  if (pos < 0) throw vavuzav::error::ClientError(1810, std::string(NOT_REGISTERED_ON_REMOVE));
  table->dispatchers.erase(table->dispatchers.begin() + pos);
  table->indexes.erase(table->indexes.begin() + pos);
  // Entries behind the removed one move forward, so the pass steps back to skip none: at position
  // 2, removing 1 or 2 gives 1, and the loop's increment lands on the former entry 3. Removing 3
  // changes nothing. Outside a pass passTable_ is -1, which matches no table.
  if (passTable_ == tableIndex_[constructor] && pos <= passPos_) --passPos_;
}

lang::Int HookDispatcherProvider::getDispatcherIndex(const HookDispatcherForParent& dispatcher) const {
  const HookDispatcherTable* table = tableOf(dispatcher.constructorIndex());
  const lang::Int pos = table == nullptr ? -1 : table->find(dispatcher);
  if (pos < 0) throw vavuzav::error::ClientError(1812, std::string(NOT_REGISTERED));
  return table->indexes[static_cast<std::size_t>(pos)];
}

SectionCommandRecord HookDispatcherProvider::recordOf(SectionCommand&& command,
                                                      const HookDispatcherForParent& dispatcher) const {
  // Looked up before the command is moved, so an unregistered sender throws with its command
  // intact.
  const lang::Int index = getDispatcherIndex(dispatcher);
  return SectionCommandRecord{std::move(command), HookDispatcherIndex{index}};
}

void HookDispatcherProvider::readyWithDetail(SectionCommand&& command, const HookDispatcherForParent& dispatcher,
                                             Handler handler, AliveCheck isDispatcherAlive,
                                             lang::SourcePos factorPos) {
  hook->readyWithDetail(recordOf(std::move(command), dispatcher), std::move(handler), std::move(isDispatcherAlive),
                        std::move(factorPos));
}

void HookDispatcherProvider::instantWithDetail(SectionCommand&& command, const HookDispatcherForParent& dispatcher,
                                               Handler handler, lang::SourcePos factorPos) {
  hook->instantWithDetail(recordOf(std::move(command), dispatcher), std::move(handler), std::move(factorPos));
}

void HookDispatcherProvider::notifyEvent(const SectionCommandRecord& record) {
  const HookDispatcherTable* table = tableOf(record.c.index());
  HookDispatcherForParent* target = table == nullptr ? nullptr : table->byIndex(record.i.value);
  if (target == nullptr) {
    note_.lazyLog([&] {
      return "input(" + lang::intToText(record.i.value) + "," + SectionCommandRecordTools::commandText(record.c) + ")" + std::string(NO_DISPATCHER);
    });
    return;
  }
  target->notifyEvent(record.c);
}

// Stays true after the last dispatcher of a constructor is removed; notifyEvent then logs and
// drops the record.
bool HookDispatcherProvider::isTarget(const SectionCommand& command) const noexcept {
  return tableOf(command.index()) != nullptr;
}

// Stopped dispatchers stay in their tables, so a later update pass still reaches them and cancels
// their booked inputs, calling the handlers.
void HookDispatcherProvider::stopAllDispatchers() {
  for (auto& table : tables_) {
    for (auto* d : table.dispatchers) d->stop();
  }
  stopped_ = true;
}

void HookDispatcherProvider::asyncUpdateChildren() {
  // Indexes, not iterators: a flush may add tables and dispatchers (visited
  // in this pass) and remove dispatchers (the position is kept right).
  const lang::Int outerTable = passTable_;
  const lang::Int outerPos = passPos_;
  try {
    for (std::size_t t = 0; t < tables_.size(); ++t) {
      passTable_ = static_cast<lang::Int>(t);
      // The size is read again at each turn, and the position is signed because removing entry 0
      // during its own flush takes it to -1 before the increment.
      for (passPos_ = 0; passPos_ < static_cast<lang::Int>(tables_[t].dispatchers.size()); ++passPos_) {
        tables_[t].dispatchers[static_cast<std::size_t>(passPos_)]->asyncUpdate();
      }
    }
  } catch (...) {
    passTable_ = outerTable;
    passPos_ = outerPos;
    throw;
  }
  passTable_ = outerTable;
  passPos_ = outerPos;
}

}  // namespace vavuzav::context::input
