#pragma once
// A node of the component tree. Every holder owns exactly one gear and
// attaches its behaviour to it through handlers, never by deriving from it.
//
// Life: Create (constructed) -> Preparation (attached, fields injected,
// preparation handlers run) -> Fulfill (booked children added, each wholly
// initialised before the next) -> Middle (working life; the run handlers fire
// once no need task is pending) -> Dispose (dispose tasks newest first, then
// the children newest first, then the registry).
//
// Ownership: a parent owns its children (shared pointers linked through the
// gears); a gear points back at its holder and parent without owning them,
// and every such link is cleared when the gear is disposed or its parent goes
// away, so nothing dangles. Single-threaded.
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Diffuser.hpp"
#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "jp/tenu/kabo/core/GearHolder.hpp"
#include "jp/tenu/kabo/core/GearOutside.hpp"
#include "jp/tenu/kabo/core/GearPhase.hpp"
#include "jp/tenu/kabo/core/PosWrapper.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::util {
struct TaskQueue;
}

namespace jp::tenu::kabo::core {

class AbsorbTarget;
class GearPreparationTool;

class Gear final : public GearOutside {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.core.Gear";

  using PreparationHandler = std::function<void(GearPreparationTool&)>;
  using PreparationList = handler::GenericGearDispatcher<GearPreparationTool&>;
  using PlainList = handler::GenericGearDispatcher<>;

  // A gear in Create for the holder, with the need task Core pending.
  explicit Gear(GearHolder& holder);
  ~Gear() override;
  Gear(const Gear&) = delete;
  Gear& operator=(const Gear&) = delete;

  // --- Need tasks: the run handlers wait until none is pending.
  // Only in Create (2001); a key may be pending once (2000).
  void addNeedTask(const EnumKey& key, lang::SourcePos pos = lang::SourcePos::here());
  // When it was the last pending one, the run handlers fire before this
  // returns. Ending a key that is not pending is a plain text error.
  void endNeedTask(const EnumKey& key, lang::SourcePos pos = lang::SourcePos::here());

  // --- Handlers.
  // Run once, in order, at preparation, each with the preparation tool.
  void addPreparationHandler(PreparationHandler handler, lang::SourcePos pos = lang::SourcePos::here());
  // Run once, in order, when the last need task ends.
  void addRunHandler(std::function<void()> handler, lang::SourcePos pos = lang::SourcePos::here());
  handler::CancelKeyPtr disposeTask(std::function<void()> task,
                                    lang::SourcePos pos = lang::SourcePos::here()) override;

  // --- Tree.
  void initializeTop(std::shared_ptr<Diffuser> outer = nullptr) override;
  // Adds and initialises a child at once (in Fulfill or Middle); gives the
  // holder back.
  template <class H>
  std::shared_ptr<H> addChild(std::shared_ptr<H> holder, lang::SourcePos pos = lang::SourcePos::here()) {
    addChildHolder(holder, pos);
    return holder;
  }
  void addChildGear(Gear& child, lang::SourcePos pos = lang::SourcePos::here());
  // Dispose a child and take it out of the children list (2009 when it is
  // not a child of this gear).
  void removeChild(GearHolder& holder);
  void removeChildGear(Gear& child);
  // The same, asked of the child itself.
  void removeFromParent();
  void disposeTop() override;
  Gear& getImplement() override { return *this; }
  static Gear& getGear(GearHolder& holder) { return holder.gearOutside().getImplement(); }

  // --- Registry.
  // Lookups starting in this gear's registry, allowed from preparation until
  // disposal begins (1006, 1008 otherwise); 4002 / 4003 when nothing up the
  // tree holds the entry.
  template <class T>
  std::shared_ptr<T> absorb(lang::SourcePos pos = lang::SourcePos::here()) {
    return absorbWithClassName<T>(lang::typeNameOf<T>, std::move(pos));
  }
  template <class T>
  std::shared_ptr<T> absorbWithClassName(std::string_view typeName, lang::SourcePos pos = lang::SourcePos::here()) {
    checkAbsorb(false);
    return diffuser_.getWithClassName<T>(typeName, pos);
  }
  template <class T>
  std::shared_ptr<T> absorbWithKey(const EnumKey& key, lang::SourcePos pos = lang::SourcePos::here()) {
    checkAbsorb(true);
    return diffuser_.getWithKey<T>(key, pos);
  }
  template <class T = void, class U>
  void otherDiffuse(const std::shared_ptr<U>& instance) {
    diffuseBeforeCheck(true);
    diffuser_.add<T>(instance);
  }
  template <class T = void, class U>
  void otherDiffuseWithKey(const std::shared_ptr<U>& instance, const EnumKey& key) {
    diffuseBeforeCheck(true);
    diffuser_.addWithKey<T>(instance, key);
  }
  // The shared forms: `toOther` chooses the Create rule (registering into
  // another gear) over the Preparation rule (into one's own).
  template <class T = void, class U>
  void diffuserAdd(const std::shared_ptr<U>& instance, bool toOther) {
    diffuseBeforeCheck(toOther);
    diffuser_.add<T>(instance);
  }
  template <class T = void, class U>
  void diffuserAddWithKey(const std::shared_ptr<U>& instance, const EnumKey& key, bool toOther) {
    diffuseBeforeCheck(toOther);
    diffuser_.addWithKey<T>(instance, key);
  }
  void diffuseBeforeCheck(bool toOther) const;
  // Turns field injection off; call it before the gear is initialised.
  void disableAutoInitialize() noexcept { autoInitializerDisabled_ = true; }

  // --- Queries.
  GearPhase phase() const noexcept { return phase_; }
  bool isDisposed() const override { return !checkPhaseBeforeDispose(); }
  bool checkPhaseCreate() const noexcept { return phase_ == GearPhase::Create; }
  bool checkPhaseCanPreparationTool() const noexcept { return phase_ == GearPhase::Preparation; }
  bool checkPhaseCanMiddleTool() const noexcept {
    return phase_ == GearPhase::Fulfill || phase_ == GearPhase::Middle;
  }
  bool checkPhaseCanAbsorb() const noexcept {
    return phase_ == GearPhase::Preparation || phase_ == GearPhase::Fulfill || phase_ == GearPhase::Middle;
  }
  bool checkPhaseBeforeDispose() const noexcept {
    return phase_ == GearPhase::Create || phase_ == GearPhase::Preparation || phase_ == GearPhase::Fulfill ||
           phase_ == GearPhase::Middle;
  }
  lang::Int numChildren() const noexcept { return numChildren_; }
  lang::Int numTasks() const noexcept { return numTasks_; }
  // The holder; null once the gear is disposed.
  GearHolder* holder() const noexcept { return holder_; }
  Gear* parent() const noexcept { return parent_; }
  Diffuser& diffuser() noexcept { return diffuser_; }
  // "[Gear holder=... phase=... childList=n needTasks=[Core]]".
  std::string toString() const;

 private:
  friend class AbsorbTarget;
  friend class GearPreparationTool;

  void addChildHolder(const std::shared_ptr<GearHolder>& child, const lang::SourcePos& pos);
  void bookChildHolder(std::shared_ptr<GearHolder> child, lang::SourcePos pos);
  void setParent(Gear& parent);
  void initialize();
  void injectFields();
  void dispose();
  void removeChildInternal(Gear& child);
  void unlinkChild(Gear& child) noexcept;
  void checkAbsorb(bool withKey) const;
  [[noreturn]] void refuseSecondDisposal() const;
  std::shared_ptr<GearHolder> lockHolder() const;
  std::string needTasksText() const;
  void linkAbsorbTarget(AbsorbTarget& target) noexcept;

  GearHolder* holder_;
  GearPhase phase_ = GearPhase::Create;
  Gear* parent_ = nullptr;
  Diffuser diffuser_;
  std::shared_ptr<Diffuser> outerDiffuser_;
  // Children: the first is the most recently added; each child's gear owns
  // the next older sibling.
  std::shared_ptr<GearHolder> firstChild_;
  Gear* firstChildGear_ = nullptr;
  lang::Int numChildren_ = 0;
  Gear* prevGear_ = nullptr;
  std::shared_ptr<GearHolder> nextHolder_;
  Gear* nextGear_ = nullptr;
  // Bookings, in booking order, linked through their nodes.
  std::unique_ptr<PosWrapper> bookGearChildren_;
  PosWrapper* lastBookGear_ = nullptr;
  util::TaskQueue* needTasks_ = nullptr;
  util::TaskQueue* lastTask_ = nullptr;
  lang::Int numTasks_ = 0;
  // Taken from their pools on the first registration, given back once run.
  std::unique_ptr<PreparationList> preparationHandlerList_;
  std::unique_ptr<PlainList> runDispatcher_;
  std::unique_ptr<PlainList> disposeTaskStack_;
  AbsorbTarget* firstAbsorb_ = nullptr;
  AbsorbTarget* lastAbsorb_ = nullptr;
  bool autoInitializerDisabled_ = false;
};

template <class T, class U>
void GearOutside::otherDiffuse(const std::shared_ptr<U>& instance) {
  getImplement().otherDiffuse<T>(instance);
}

template <class T, class U>
void GearOutside::otherDiffuseWithKey(const std::shared_ptr<U>& instance, const EnumKey& key) {
  getImplement().otherDiffuseWithKey<T>(instance, key);
}

}  // namespace jp::tenu::kabo::core
