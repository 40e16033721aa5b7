#include "jp/tenu/kabo/core/Gear.hpp"

#include <utility>

#include "jp/tenu/kabo/core/AbsorbTarget.hpp"
#include "jp/tenu/kabo/core/GearNeedTask.hpp"
#include "jp/tenu/kabo/core/GearPreparationTool.hpp"
#include "jp/tenu/kabo/util/TaskPool.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace jp::tenu::kabo::core {

namespace {

using handler::AddBehaviorPreset;
using ::jp::tenu::util::TenuError;

// The framework's own position: class Gear and the refusing operation.
lang::SourcePos gearAt(const char* method, std::source_location loc = std::source_location::current()) {
  lang::SourcePos pos = lang::SourcePos::from(loc);
  pos.className = "jp.tenu.kabo.core.Gear";
  pos.methodName = method;
  return pos;
}

std::string phaseName(GearPhase p) { return std::string(lang::constructorName(p)); }

// Idle handler lists of one kind. A list is taken on a gear's first
// registration and given back, empty and idle, once it has run, so making
// and disposing gears reuses the lists' storage. Never destroyed: gears
// released during program exit still give their lists back.
template <class List>
class ListPool {
 public:
  ListPool(AddBehaviorPreset behavior, const char* name) : behavior_(behavior), name_(name) {}

  std::unique_ptr<List> take() {
    if (idle_.empty()) return std::make_unique<List>(behavior_, true, gearAt(name_));
    std::unique_ptr<List> list = std::move(idle_.back());
    idle_.pop_back();
    return list;
  }
  void give(std::unique_ptr<List> list) {
    list->clear();
    idle_.push_back(std::move(list));
  }

 private:
  AddBehaviorPreset behavior_;
  const char* name_;
  std::vector<std::unique_ptr<List>> idle_;
};

ListPool<Gear::PreparationList>& preparationPool() {
  static auto* pool = new ListPool<Gear::PreparationList>(AddBehaviorPreset::addTail, "addPreparationHandler");
  return *pool;
}
ListPool<Gear::PlainList>& runPool() {
  static auto* pool = new ListPool<Gear::PlainList>(AddBehaviorPreset::addTail, "addRunHandler");
  return *pool;
}
ListPool<Gear::PlainList>& disposePool() {
  static auto* pool = new ListPool<Gear::PlainList>(AddBehaviorPreset::addHead, "disposeTask");
  return *pool;
}

// Gives a list that has been taken off its gear back to its pool when the
// run ends, also when a handler throws.
template <class List>
struct GiveBack {
  ListPool<List>& pool;
  std::unique_ptr<List>& list;
  ~GiveBack() {
    if (list) pool.give(std::move(list));
  }
};

}  // namespace

Gear::Gear(GearHolder& holder) : holder_(&holder), diffuser_(&holder) {
  util::TaskQueue* core = util::TaskPool::shared().fetch(GearNeedTask::Core);
  needTasks_ = core;
  lastTask_ = core;
  numTasks_ = 1;
}

Gear::~Gear() {
  util::TaskPool& pool = util::TaskPool::shared();
  for (util::TaskQueue* e = needTasks_; e != nullptr;) {
    util::TaskQueue* next = e->next;
    pool.release(e);
    e = next;
  }
  if (preparationHandlerList_) preparationPool().give(std::move(preparationHandlerList_));
  if (runDispatcher_) runPool().give(std::move(runDispatcher_));
  if (disposeTaskStack_) disposePool().give(std::move(disposeTaskStack_));
  PosWrapper::release(bookGearChildren_);
  // Children that outlive this gear (someone else holds them) become roots
  // of their own: no link points back here. Released one by one so a long
  // sibling chain does not recurse.
  std::shared_ptr<GearHolder> child = std::move(firstChild_);
  Gear* childGear = firstChildGear_;
  while (child) {
    std::shared_ptr<GearHolder> next = std::move(childGear->nextHolder_);
    Gear* nextGear = childGear->nextGear_;
    childGear->parent_ = nullptr;
    childGear->diffuser_.setParent(nullptr);
    childGear->prevGear_ = nullptr;
    childGear->nextGear_ = nullptr;
    child.reset();
    child = std::move(next);
    childGear = nextGear;
  }
}

std::shared_ptr<GearHolder> Gear::lockHolder() const {
  return holder_ != nullptr ? holder_->weak_from_this().lock() : nullptr;
}

// --- Need tasks.

void Gear::addNeedTask(const EnumKey& key, lang::SourcePos) {
  util::TaskPool& pool = util::TaskPool::shared();
  util::TaskQueue* entry = pool.fetch(key);
  for (util::TaskQueue* e = needTasks_; e != nullptr; e = e->next) {
    if (e->key == key) {
      pool.release(entry);
      throw TenuError(2000, key.toString() + "が初期化タスクに２重登録されました", gearAt("addNeedTask"));
    }
  }
  if (phase_ != GearPhase::Create) {
    pool.release(entry);
    throw TenuError(2001, "initializeTaskの追加はコンストラクタで行なって下さい" + key.toString(),
                    gearAt("addNeedTask"));
  }
  entry->prev = lastTask_;
  entry->next = nullptr;
  if (lastTask_ != nullptr) lastTask_->next = entry;
  else needTasks_ = entry;
  lastTask_ = entry;
  ++numTasks_;
}

void Gear::endNeedTask(const EnumKey& key, lang::SourcePos pos) {
  util::TaskQueue* entry = needTasks_;
  while (entry != nullptr && !(entry->key == key)) entry = entry->next;
  if (entry == nullptr) {
    throw lang::TextError("need task " + key.toString() + " is not pending: " + toString() + " " + pos.toString());
  }
  if (entry->prev != nullptr) entry->prev->next = entry->next;
  else needTasks_ = entry->next;
  if (entry->next != nullptr) entry->next->prev = entry->prev;
  else lastTask_ = entry->prev;
  util::TaskPool::shared().release(entry);
  --numTasks_;
  if (numTasks_ == 0 && runDispatcher_) {
    std::shared_ptr<GearHolder> keep = lockHolder();
    // Taken off the gear: what is added while it runs is never run.
    std::unique_ptr<PlainList> list = std::move(runDispatcher_);
    GiveBack<PlainList> giveBack{runPool(), list};
    list->execute();
  }
}

// --- Handlers.

void Gear::addPreparationHandler(PreparationHandler handler, lang::SourcePos pos) {
  if (!preparationHandlerList_) preparationHandlerList_ = preparationPool().take();
  preparationHandlerList_->add(std::move(handler), std::move(pos));
}

void Gear::addRunHandler(std::function<void()> handler, lang::SourcePos pos) {
  if (!runDispatcher_) runDispatcher_ = runPool().take();
  runDispatcher_->add(std::move(handler), std::move(pos));
}

handler::CancelKeyPtr Gear::disposeTask(std::function<void()> task, lang::SourcePos pos) {
  if (phase_ == GearPhase::Dispose) {
    throw TenuError(1000,
                    "既に消去処理が開始されているため、消去時のハンドラを登録できません phase=" + phaseName(phase_),
                    gearAt("disposeTask"));
  }
  if (!disposeTaskStack_) disposeTaskStack_ = disposePool().take();
  return disposeTaskStack_->add(std::move(task), std::move(pos));
}

// --- Tree.

void Gear::initializeTop(std::shared_ptr<Diffuser> outer) {
  if (phase_ != GearPhase::Create) {
    throw TenuError(2002, "既に親子関係が生成されたインスタンス(" + toString() + ")をtopに設定しようとしました",
                    gearAt("initializeTop"));
  }
  outerDiffuser_ = std::move(outer);
  if (outerDiffuser_) diffuser_.setParent(outerDiffuser_.get());
  initialize();
}

void Gear::setParent(Gear& parent) {
  if (phase_ != GearPhase::Create) {
    throw TenuError(
        2003,
        "既に親子関係が生成されたインスタンス(" + toString() + ")を" + parent.toString() + "の子に設定しようとしました",
        gearAt("setParent"));
  }
  parent_ = &parent;
  diffuser_.setParent(&parent.diffuser_);
  initialize();
}

void Gear::initialize() {
  std::shared_ptr<GearHolder> keep = lockHolder();
  phase_ = GearPhase::Preparation;
  if (!autoInitializerDisabled_) injectFields();
  if (preparationHandlerList_) {
    std::unique_ptr<PreparationList> list = std::move(preparationHandlerList_);
    GiveBack<PreparationList> giveBack{preparationPool(), list};
    GearPreparationTool tool(*this);
    list->execute(tool);
    tool.dispose();
  }
  // A handler or a child may dispose this gear while it initialises; the
  // initialisation then stops where it is.
  if (phase_ == GearPhase::Dispose) return;
  phase_ = GearPhase::Fulfill;
  if (bookGearChildren_) {
    std::unique_ptr<PosWrapper> book = std::move(bookGearChildren_);
    lastBookGear_ = nullptr;
    try {
      while (book) {
        if (phase_ == GearPhase::Dispose) break;
        addChildHolder(book->value, book->pos);
        book = std::move(book->next);
      }
    } catch (...) {
      PosWrapper::release(book);
      throw;
    }
    PosWrapper::release(book);
    if (phase_ == GearPhase::Dispose) return;
  }
  phase_ = GearPhase::Middle;
  endNeedTask(GearNeedTask::Core);
}

void Gear::injectFields() {
  for (AbsorbTarget* t = firstAbsorb_; t != nullptr; t = t->next_) t->fill_(*t, *this);
}

void Gear::linkAbsorbTarget(AbsorbTarget& target) noexcept {
  if (lastAbsorb_ != nullptr) lastAbsorb_->next_ = &target;
  else firstAbsorb_ = &target;
  lastAbsorb_ = &target;
}

void Gear::bookChildHolder(std::shared_ptr<GearHolder> child, lang::SourcePos pos) {
  if (phase_ != GearPhase::Preparation) {
    throw TenuError(2006,
                    "処理の順序が間違っています。addChildDelayは、initializeメソッドの中で追加されなければいけません",
                    gearAt("bookChild"));
  }
  if (!child) throw lang::TextError("bookChild: no holder " + pos.toString());
  auto node = std::make_unique<PosWrapper>(PosWrapper{std::move(child), std::move(pos), nullptr});
  PosWrapper* added = node.get();
  if (lastBookGear_ != nullptr) lastBookGear_->next = std::move(node);
  else bookGearChildren_ = std::move(node);
  lastBookGear_ = added;
}

void Gear::addChildGear(Gear& child, lang::SourcePos pos) {
  std::shared_ptr<GearHolder> holder = child.lockHolder();
  if (!holder) {
    throw lang::TextError("addChildGear: the gear's holder is disposed or not held by a shared pointer " +
                          child.toString());
  }
  addChildHolder(holder, pos);
}

void Gear::addChildHolder(const std::shared_ptr<GearHolder>& child, const lang::SourcePos& pos) {
  if (phase_ == GearPhase::Create || phase_ == GearPhase::Dispose || phase_ == GearPhase::Invalid) {
    throw TenuError(2007,
                    "Gearは処理中にしか子を登録することはできません。(" + phaseName(phase_) + ") " + pos.toString(),
                    gearAt("addChild"));
  }
  if (phase_ == GearPhase::Preparation) {
    throw TenuError(2008,
                    "phase=" + phaseName(phase_) + "の時のaddChildは、明示的にaddChildDelayを使用してください。(" +
                        phaseName(phase_) + ") " + pos.toString(),
                    gearAt("addChild"));
  }
  if (!child) throw lang::TextError("addChild: no holder " + pos.toString());
  Gear& c = getGear(*child);
  // Refused before linking, so a holder that is in a tree already, or was
  // disposed, never enters a second children list.
  if (c.phase_ != GearPhase::Create) {
    throw TenuError(
        2003,
        "既に親子関係が生成されたインスタンス(" + c.toString() + ")を" + toString() + "の子に設定しようとしました",
        gearAt("setParent"));
  }
  c.nextHolder_ = std::move(firstChild_);
  c.nextGear_ = firstChildGear_;
  c.prevGear_ = nullptr;
  if (firstChildGear_ != nullptr) firstChildGear_->prevGear_ = &c;
  firstChild_ = child;
  firstChildGear_ = &c;
  ++numChildren_;
  c.setParent(*this);
}

void Gear::removeChild(GearHolder& holder) { removeChildGear(getGear(holder)); }

void Gear::removeChildGear(Gear& child) {
  // A disposed child has no parent any more, so it is refused like any
  // other gear that is not this one's child.
  if (child.parent_ != this)
    throw TenuError(2009, "子として追加されていないGearは消去できません。", gearAt("removeChild"));
  removeChildInternal(child);
}

void Gear::removeFromParent() {
  if (phase_ == GearPhase::Dispose) refuseSecondDisposal();
  if (parent_ == nullptr)
    throw TenuError(2009, "子として追加されていないGearは消去できません。", gearAt("removeFromParent"));
  parent_->removeChildGear(*this);
}

void Gear::removeChildInternal(Gear& child) {
  // The children list may hold the only reference to the child.
  std::shared_ptr<GearHolder> keep = child.prevGear_ != nullptr ? child.prevGear_->nextHolder_ : firstChild_;
  child.dispose();
  unlinkChild(child);
}

void Gear::unlinkChild(Gear& c) noexcept {
  if (c.nextGear_ != nullptr) c.nextGear_->prevGear_ = c.prevGear_;
  if (c.prevGear_ != nullptr) {
    c.prevGear_->nextGear_ = c.nextGear_;
    c.prevGear_->nextHolder_ = std::move(c.nextHolder_);
  } else {
    firstChildGear_ = c.nextGear_;
    firstChild_ = std::move(c.nextHolder_);
  }
  c.nextHolder_.reset();
  c.nextGear_ = nullptr;
  c.prevGear_ = nullptr;
  --numChildren_;
}

void Gear::disposeTop() { dispose(); }

void Gear::refuseSecondDisposal() const {
  throw lang::TextError("既に削除されているGear（" + toString() +
                        "）をさらに削除しようとしました。Gearは上位層のGearが削除されると自動的に削除されるため、手動での消去には気をつけてください");
}

void Gear::dispose() {
  if (phase_ == GearPhase::Dispose) refuseSecondDisposal();
  std::shared_ptr<GearHolder> keep = lockHolder();
  phase_ = GearPhase::Dispose;
  // Handlers that have not fired never will.
  if (preparationHandlerList_) preparationPool().give(std::move(preparationHandlerList_));
  if (runDispatcher_) runPool().give(std::move(runDispatcher_));
  PosWrapper::release(bookGearChildren_);
  lastBookGear_ = nullptr;
  if (disposeTaskStack_) {
    std::unique_ptr<PlainList> list = std::move(disposeTaskStack_);
    GiveBack<PlainList> giveBack{disposePool(), list};
    list->execute();
  }
  while (firstChildGear_ != nullptr) removeChildInternal(*firstChildGear_);
  parent_ = nullptr;
  diffuser_.dispose();
  outerDiffuser_.reset();
  holder_ = nullptr;
}

// --- Registry.

void Gear::diffuseBeforeCheck(bool toOther) const {
  if (toOther) {
    if (phase_ != GearPhase::Create) {
      throw TenuError(2004, "別Gearにdiffuseする場合はそれがaddChildされる前に行わなければなりません",
                      gearAt("otherDiffuse"));
    }
  } else if (phase_ != GearPhase::Preparation) {
    throw TenuError(2005, "処理の順序が間違っています。diffuseは、preparationメソッドの中で追加されなければいけません",
                    gearAt("diffuse"));
  }
}

void Gear::checkAbsorb(bool withKey) const {
  if (checkPhaseCanAbsorb()) return;
  if (withKey) {
    throw TenuError(
        1008,
        "absorbWithKeyは、親のGearHolderにaddChildされた後でなければ使用できません。run以降の関数で使用してください。" +
            toString(),
        gearAt("absorbWithKey"));
  }
  throw TenuError(
      1006,
      "absorbは、親のGearHolderにaddChildされた後でなければ使用できません。run以降の関数で使用してください。" +
          toString(),
      gearAt("absorb"));
}

// --- Text.

std::string Gear::needTasksText() const {
  std::string out = "[";
  for (const util::TaskQueue* e = needTasks_; e != nullptr; e = e->next) {
    if (e != needTasks_) out += ",";
    out += e->key.toString();
  }
  return out + "]";
}

std::string Gear::toString() const {
  return "[Gear holder=" + (holder_ != nullptr ? holder_->toString() : std::string("null")) +
         " phase=" + phaseName(phase_) + " childList=" + lang::intToText(numChildren_) +
         " needTasks=" + needTasksText() + "]";
}

}  // namespace jp::tenu::kabo::core
