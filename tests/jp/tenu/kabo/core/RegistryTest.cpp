/*
 * Checks how instances registered in one gear's registry reach the fields and lookups of the gears
 * below it. A preparation registers through its tool; when a child is initialised, its Absorb
 * fields are filled by searching from its own registry upwards, and the nearest entry wins. Most
 * tests build a small tree whose root is a Provider, call initializeTop and then read the fields
 * or the error that came out. Others use bare Diffuser objects to test removal, parent links and
 * the count of changes without a tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "jp/tenu/kabo/core/Diffuser.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"

namespace {

// The type name is what the registry lists the entry under, and toString is what listings and
// refusals print, as in Config(3). The number tells apart which registration a lookup found.
struct Config {
  static constexpr std::string_view kTypeName = "test.Config";
  explicit Config(int v) : value(v) {}
  int value;
  std::string toString() const { return "Config(" + lang::intToText(value) + ")"; }
};

// An interface without a toString. A listing shows such an entry by its type name in brackets, as
// AMissingEntryNamesEverythingTheChainHolds expects for ClockForShop.
struct NameSource {
  static constexpr std::string_view kTypeName = "test.NameSource";
  virtual ~NameSource() = default;
  virtual std::string name() const = 0;
};

struct ClockForShop {
  static constexpr std::string_view kTypeName = "test.ClockForShop";
  virtual ~ClockForShop() = default;
  virtual int now() const = 0;
};

// Two interfaces at two different offsets of one object.
struct Service final : NameSource, ClockForShop {
  static constexpr std::string_view kTypeName = "test.Service";
  std::string name() const override { return "service"; }
  int now() const override { return 42; }
  // Not used by the listing when the instance is registered as ClockForShop; the entry then
  // appears as [test.ClockForShop].
  std::string toString() const { return "Service"; }
};

// Inherits its type name from NameSource and has no clock side, so a cast from NameSource to
// ClockForShop fails on it at run time.
struct OnlyName final : NameSource {
  std::string name() const override { return "only"; }
};

// Both enumerations have Main at index 0. A registry that told keys apart by index or by name
// alone would mix their entries up.
enum class Slot { Main, Sub };
enum class OtherSlot { Main, Spare };

}  // namespace

// Specialisations of a lang template cannot be declared inside the anonymous namespace, so it is
// closed here and opened again below.
template <>
struct lang::EnumInfo<Slot> {
  static constexpr std::string_view kTypeName = "test.Slot";
  // Names in the order of the enumerators; listings and the message about a missing key print
  // them.
  static constexpr std::array<std::string_view, 2> kConstructors{"Main", "Sub"};
};
template <>
struct lang::EnumInfo<OtherSlot> {
  static constexpr std::string_view kTypeName = "test.OtherSlot";
  static constexpr std::array<std::string_view, 2> kConstructors{"Main", "Spare"};
};

namespace {

using jp::tenu::kabo::core::Absorb;
using jp::tenu::kabo::core::AbsorbWithKey;
using jp::tenu::kabo::core::Diffuser;
using jp::tenu::kabo::core::Gear;
using jp::tenu::kabo::core::GearHolderImpl;
using jp::tenu::kabo::core::GearPreparationTool;
using jp::tenu::util::TenuError;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A holder whose preparation runs a given function (registering, booking).
class Provider : public GearHolderImpl {
 public:
  // The handler looks at prepare only when the preparation runs, so the function can be set after
  // construction, and leaving it empty is allowed.
  explicit Provider(std::string name) : name_(std::move(name)) {
    gear.addPreparationHandler([this](GearPreparationTool& tool) {
      if (prepare) prepare(tool);
    });
  }
  Gear& g() { return gear; }
  std::string toString() const override { return name_; }
  std::function<void(GearPreparationTool&)> prepare;

 private:
  std::string name_;
};

// The function is stored and called later, from initializeTop. Whatever it captures by reference
// has to live until then.
std::shared_ptr<Provider> provider(std::string name, std::function<void(GearPreparationTool&)> prepare) {
  auto p = std::make_shared<Provider>(std::move(name));
  p->prepare = std::move(prepare);
  return p;
}

// Has one field of a concrete type and one of an interface, and notes what the first one held when
// its own preparation ran.
class ConfigUser : public GearHolderImpl {
 public:
  ConfigUser() {
    // Records -1 when the field is still empty at this point, while 0 would mean that the handler
    // never ran.
    gear.addPreparationHandler([this](GearPreparationTool&) { configAtPreparation = config ? config->value : -1; });
  }
  Gear& g() { return gear; }
  std::string toString() const override { return "user"; }

  // The field is tied to the holder's gear on construction. That gear belongs to the base class,
  // so it exists before this member is built.
  Absorb<Config> config{gear};
  Absorb<NameSource> names{gear};
  int configAtPreparation = 0;
};

// Fields are filled when the child is initialised, after the whole preparation of its parent, so
// booking may come before registering. The parent's Config(2) hides the root's Config(1).
TEST(Registry, FieldsTakeTheNearestRegistrationBeforeThePreparationRuns) {
  auto user = std::make_shared<ConfigUser>();
  auto service = std::make_shared<Service>();
  std::shared_ptr<Provider> parent = provider("parent", [&](GearPreparationTool& tool) {
    tool.bookChild(user);  // booked before the registration it needs
    tool.diffuse(std::make_shared<Config>(2));
  });
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuse(std::make_shared<Config>(1));
    tool.diffuse<NameSource>(service);
    tool.bookChild(parent);
  });
  root->g().initializeTop();
  // The value seen inside the user's preparation, which shows that injection came first.
  EXPECT_EQ(user->configAtPreparation, 2);
  EXPECT_EQ(user->config->value, 2);
  EXPECT_EQ(user->names->name(), "service");
  // Compares addresses through the interface, so the field must hold the registered instance
  // itself.
  EXPECT_EQ(user->names.get().get(), static_cast<NameSource*>(service.get()));
}

// One object is registered under two interfaces. The second base lies at another address than the
// first, so each entry has to keep the pointer converted to its own type.
TEST(Registry, InterfacesOfOneInstanceAtDifferentOffsets) {
  class Both : public GearHolderImpl {
   public:
    Absorb<NameSource> names{gear};
    Absorb<ClockForShop> clock{gear};
  };
  auto both = std::make_shared<Both>();
  auto service = std::make_shared<Service>();
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuse<NameSource>(service);
    tool.diffuse<ClockForShop>(service);
    tool.bookChild(both);
  });
  root->g().initializeTop();
  EXPECT_EQ(both->clock->now(), 42);
  EXPECT_EQ(both->names->name(), "service");
  EXPECT_EQ(both->clock.get().get(), static_cast<ClockForShop*>(service.get()));
  // A gear's own registrations are also found by a lookup that starts at that gear.
  EXPECT_EQ(root->g().absorb<ClockForShop>().get(), static_cast<ClockForShop*>(service.get()));
}

// otherDiffuse writes into the registry of the child, not of the caller. The grandchild finds the
// entry on its way up, but the sibling's way up passes only through the root.
TEST(Registry, OtherDiffuseReachesTheBookedChildAndItsDescendantsOnly) {
  auto grandchild = std::make_shared<ConfigUser>();
  auto child = provider("child", [&](GearPreparationTool& tool) { tool.bookChild(grandchild); });
  auto sibling = std::make_shared<ConfigUser>();
  auto root = provider("root", [&](GearPreparationTool& tool) {
    // Gives both users a NameSource, so Config is the only thing that can be missing.
    tool.diffuse<NameSource>(std::make_shared<OnlyName>());
    tool.bookChild(child);
    tool.bookChild(sibling);
    // Booked children are initialised only after this function returns, so the child's registry
    // still accepts the entry. On an initialised gear the same call is refused.
    child->gearOutside().otherDiffuse(std::make_shared<Config>(7));
  });
  // Children are initialised in booking order. The child and the grandchild are complete when the
  // sibling's Config lookup raises 4002, which leaves initializeTop.
  auto e = vztest::raised<TenuError>([&] { root->g().initializeTop(); });
  EXPECT_EQ(grandchild->config->value, 7);
  EXPECT_EQ(child->g().absorb<Config>()->value, 7);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 4002);
  EXPECT_THAT(e->message(), StartsWith("指定されたクラスtest.Configはuserの"));
}

TEST(Registry, AMissingEntryNamesEverythingTheChainHolds) {
  // Fields are filled in the order they are declared, so the failure of the first keeps the second
  // from being tried, although a Config is within reach.
  class Needy : public GearHolderImpl {
   public:
    std::string toString() const override { return "needy"; }
    Absorb<NameSource> missing{gear};
    Absorb<Config> later{gear};
  };
  auto needy = std::make_shared<Needy>();
  auto middle = provider("middle", [&](GearPreparationTool& tool) {
    // The two Slot entries are registered with an OtherSlot entry between them to show that the
    // listing groups keyed entries by enumeration.
    tool.diffuseWithKey(std::make_shared<Config>(3), Slot::Sub);
    tool.diffuseWithKey(std::make_shared<Config>(4), OtherSlot::Main);
    tool.diffuseWithKey(std::make_shared<Config>(5), Slot::Main);
    tool.bookChild(needy);
  });
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuse(std::make_shared<Config>(1));
    tool.diffuse<ClockForShop>(std::make_shared<Service>());
    tool.bookChild(middle);
  });
  auto e = vztest::raised<TenuError>([&] { root->g().initializeTop(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 4002);
  EXPECT_EQ(e->pos().className, "jp.tenu.kabo.core.Diffuser");
  EXPECT_EQ(e->pos().methodName, "getWithClassName");
  // The nearest registry comes first and the root's last. Config(5) was registered third but
  // stands in the test.Slot group, after Config(3), because that group was opened by the first
  // registration.
  const std::string listing =
      "key:test.Slot =>value:{Sub=>Config(3), Main=>Config(5)}, key:test.OtherSlot =>value:{Main=>Config(4)}, "
      "key:test.Config =>value:Config(1), key:test.ClockForShop =>value:[test.ClockForShop], ";
  EXPECT_THAT(e->message(), StartsWith("指定されたクラスtest.NameSourceはneedyのDiffuserに登録されていません。;取得可能なリスト=" +
                                       listing + " ;pos=RegistryTest.cpp:"));
  // The fields after the one that failed stay unset.
  EXPECT_FALSE(needy->later);
  // The same text can be had directly from the gear whose injection failed, so its registry is
  // still linked to its ancestors.
  EXPECT_EQ(Diffuser::getDictionaryCondition(needy->gearOutside().getImplement().diffuser()), listing);
}

// Keyed entries of one type live side by side, told apart by enumeration and enumerator. A key can
// be used once per registry, and a key that is not found has its own code.
TEST(Registry, KeyedEntries) {
  class KeyUser : public GearHolderImpl {
   public:
    std::string toString() const override { return "keyUser"; }
    AbsorbWithKey<Config> main{gear, Slot::Main};
    AbsorbWithKey<Config> sub{gear, Slot::Sub};
    AbsorbWithKey<Config> other{gear, OtherSlot::Main};
  };
  auto user = std::make_shared<KeyUser>();
  std::optional<TenuError> twice;
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuseWithKey(std::make_shared<Config>(1), Slot::Main);
    tool.diffuseWithKey(std::make_shared<Config>(2), Slot::Sub);
    tool.diffuseWithKey(std::make_shared<Config>(3), OtherSlot::Main);  // same index, other enumeration
    // Caught inside the preparation so that the booking below still happens.
    twice = vztest::raised<TenuError>([&] { tool.diffuseWithKey(std::make_shared<Config>(9), Slot::Sub); });
    tool.bookChild(user);
  });
  root->g().initializeTop();
  EXPECT_EQ(user->main->value, 1);
  EXPECT_EQ(user->sub->value, 2);
  EXPECT_EQ(user->other->value, 3);
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->code(), 4001);
  // The message names the instance already registered, Config(2), and not the refused Config(9).
  EXPECT_EQ(twice->message(), "既に登録されているEnumを登録しようとしましたConfig(2)");

  // No entry was registered under Spare, although another key of the same enumeration has one.
  class Lost : public GearHolderImpl {
   public:
    std::string toString() const override { return "lost"; }
    AbsorbWithKey<Config> none{gear, OtherSlot::Spare};
  };
  auto lost = std::make_shared<Lost>();
  // The user is already initialised, so addChild initialises the new child at once and the
  // injection error comes straight out of this call.
  auto e = vztest::raised<TenuError>([&] { user->gearOutside().getImplement().addChild(lost); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 4003);
  EXPECT_THAT(e->message(), StartsWith("指定されたキーSpareはlostのDiffuserに登録されていません。;取得可能なリスト=key:test.Slot"));
  EXPECT_EQ(e->pos().methodName, "getWithKey");
}

// A second instance of a type, an empty pointer and an instance of the wrong type are each
// refused, and the entries already made stay in place.
TEST(Registry, RegisteringRefusals) {
  std::optional<TenuError> twice;
  std::optional<lang::TextError> empty, mistyped;
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuse(std::make_shared<Config>(1));
    twice = vztest::raised<TenuError>([&] { tool.diffuse(std::make_shared<Config>(2)); });
    empty = vztest::raised<lang::TextError>([&] { tool.diffuse(std::shared_ptr<Config>()); });
    // The static type is only NameSource, so whether the object is also a ClockForShop has to be
    // found out at run time.
    std::shared_ptr<NameSource> notAClock = std::make_shared<OnlyName>();
    mistyped = vztest::raised<lang::TextError>([&] { tool.diffuse<ClockForShop>(notAClock); });
    // A cross-cast that does hold is taken.
    std::shared_ptr<NameSource> aClock = std::make_shared<Service>();
    // This also shows that the refused attempt left nothing behind, since a second entry for
    // ClockForShop would be refused with 4000.
    tool.diffuse<ClockForShop>(aClock);
  });
  root->g().initializeTop();
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->code(), 4000);
  EXPECT_EQ(twice->message(), "既に登録されているクラスを登録しようとしましたConfig(1)");
  EXPECT_EQ(twice->pos().methodName, "add");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->text(), "diffuseされるインスタンスがありません null");
  ASSERT_TRUE(mistyped);
  EXPECT_EQ(mistyped->text(), "型の違うインスタンスがdiffuseされています [test.NameSource] test.ClockForShop");
  EXPECT_EQ(root->g().absorb<ClockForShop>()->now(), 42);
  EXPECT_EQ(root->g().absorb<Config>()->value, 1);
}

// The entry is found by its key alone and its type is compared afterwards. A mismatch is therefore
// a TextError naming both sides, not the 4003 of a missing key.
TEST(Registry, LookupsOfAnotherTypeUnderAKeyAreRefused) {
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuseWithKey(std::make_shared<Config>(5), Slot::Main);
  });
  root->g().initializeTop();
  EXPECT_EQ(root->g().absorbWithKey<Config>(Slot::Main)->value, 5);
  auto e = vztest::raised<lang::TextError>([&] { root->g().absorbWithKey<NameSource>(Slot::Main); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->text(), "型の違うインスタンスがabsorbされています Config(5) test.NameSource");
}

// Injection happens before the holder's own preparation, so the field takes the root's Config(1).
// The own Config(9) is registered after that, does not change the field, and is what a lookup in
// the run handler finds.
TEST(Registry, OwnRegistrationsComeAfterInjectionButServeLaterLookups) {
  class Self : public GearHolderImpl {
   public:
    Self() {
      gear.addPreparationHandler([](GearPreparationTool& tool) { tool.diffuse(std::make_shared<Config>(9)); });
      gear.addRunHandler([this] { atRun = gear.absorb<Config>()->value; });
    }
    Absorb<Config> config{gear};
    int atRun = 0;
  };
  auto self = std::make_shared<Self>();
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuse(std::make_shared<Config>(1));
    tool.bookChild(self);
  });
  root->g().initializeTop();
  EXPECT_EQ(self->config->value, 1);
  EXPECT_EQ(self->atRun, 9);
}

// The fields of both classes are tied to the same gear, so one injection fills them all, while a
// plain Base gets only its own.
TEST(Registry, DerivedHoldersGetTheirBasesFieldsToo) {
  class Base : public GearHolderImpl {
   public:
    Absorb<Config> config{gear};
  };
  class Derived : public Base {
   public:
    Absorb<NameSource> names{gear};
  };
  auto derived = std::make_shared<Derived>();
  auto base = std::make_shared<Base>();
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuse(std::make_shared<Config>(4));
    tool.diffuse<NameSource>(std::make_shared<OnlyName>());
    tool.bookChild(derived);
    tool.bookChild(base);
  });
  root->g().initializeTop();
  EXPECT_EQ(derived->config->value, 4);
  EXPECT_EQ(derived->names->name(), "only");
  EXPECT_EQ(base->config->value, 4);
}

// With injection off, a reachable entry does not replace the field's initial value, and a field
// without an entry or initial value stays empty without an error.
TEST(Registry, InjectionTurnedOffLeavesFieldsAsMade) {
  class Quiet : public GearHolderImpl {
   public:
    // The fields below are already built and tied to the gear when this body runs, so the switch
    // has to hold for fields made before it.
    Quiet() { gear.disableAutoInitialize(); }
    Absorb<Config> config{gear, std::make_shared<Config>(11)};
    Absorb<NameSource> names{gear};
  };
  auto quiet = std::make_shared<Quiet>();
  auto root = provider("root", [&](GearPreparationTool& tool) {
    tool.diffuse(std::make_shared<Config>(1));
    tool.bookChild(quiet);
  });
  root->g().initializeTop();
  EXPECT_EQ(quiet->config->value, 11);
  EXPECT_FALSE(quiet->names);
  // Using an empty field through the arrow raises an error instead of following a null pointer.
  auto e = vztest::raised<lang::TextError>([&] { (void)quiet->names->name(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->text(), "No Value");
}

TEST(Registry, RemovingAnOwnEntryUncoversTheAncestors) {
  // Declared before own so that it is destroyed after it; own keeps a plain pointer to it as its
  // parent.
  Diffuser top;
  Diffuser own;
  own.setParent(&top);
  top.add(std::make_shared<Config>(1));
  own.add(std::make_shared<Config>(2));
  EXPECT_EQ(own.get<Config>()->value, 2);
  own.remove<Config>();
  own.remove<Config>();  // nothing left: nothing happens
  // With the nearer entry gone the lookup goes on to the parent. The removal did not touch the
  // parent's own entry.
  EXPECT_EQ(own.get<Config>()->value, 1);
  EXPECT_EQ(top.get<Config>()->value, 1);
  own.addWithKey(std::make_shared<Config>(3), Slot::Main);
  own.removeWithKey(Slot::Main);
  // Neither registry holds anything under this key now, so the search runs out and gives 4003.
  EXPECT_EQ(vztest::raised<TenuError>([&] { own.getWithKey<Config>(Slot::Main); })->code(), 4003);
  EXPECT_EQ(own.toString(), "[Diffuser holder=null]");
}

// Lookups through a gear are refused before it is initialised and after it is disposed, each time
// with an error that names the method.
TEST(Registry, LookupsOutsideTheGearsWorkingLife) {
  auto root = std::make_shared<Provider>("root");
  auto early = vztest::raised<TenuError>([&] { root->g().absorb<Config>(); });
  ASSERT_TRUE(early);
  EXPECT_EQ(early->code(), 1006);
  // The gear is printed as it stands before initialisation, in Create and with Core still pending.
  EXPECT_EQ(early->message(),
            "absorbは、親のGearHolderにaddChildされた後でなければ使用できません。run以降の関数で使用してください。"
            "[Gear holder=root phase=Create childList=0 needTasks=[Core]]");
  root->g().initializeTop();
  root->g().disposeTop();
  auto late = vztest::raised<TenuError>([&] { root->g().absorbWithKey<Config>(Slot::Main); });
  ASSERT_TRUE(late);
  EXPECT_EQ(late->code(), 1008);
  EXPECT_THAT(late->message(), StartsWith("absorbWithKeyは、親のGearHolderにaddChildされた後でなければ"));
}

// A root may be given a registry from outside as the parent of its own. Weak pointers then show
// that disposal lets go of that registry, the local entries and the children.
TEST(Registry, TheOuterRegistryOfARootAndWhatDisposalReleases) {
  auto outer = std::make_shared<Diffuser>();
  auto outerConfig = std::make_shared<Config>(5);
  outer->add(outerConfig);
  std::weak_ptr<Config> weakOuter = outerConfig;
  // From here the outer registry is the only owner of its Config.
  outerConfig.reset();
  auto user = std::make_shared<ConfigUser>();
  std::weak_ptr<OnlyName> weakLocal;
  auto root = provider("root", [&](GearPreparationTool& tool) {
    auto local = std::make_shared<OnlyName>();
    // The strong pointer ends with this function, so afterwards the registry alone keeps the
    // instance alive.
    weakLocal = local;
    tool.diffuse<NameSource>(local);
    tool.bookChild(user);
  });
  // Moved in, so the test keeps no reference to the outer registry and its release can be seen
  // below.
  root->g().initializeTop(std::move(outer));
  EXPECT_EQ(user->config->value, 5);
  std::weak_ptr<ConfigUser> weakUser = user;
  user.reset();
  EXPECT_FALSE(weakLocal.expired());
  // The root holder is still held by the test, so what expires below was released by the disposal
  // and not by the root's destruction.
  root->g().disposeTop();
  // The tree, its registries and the outer registry let go of everything.
  EXPECT_TRUE(weakUser.expired());
  EXPECT_TRUE(weakLocal.expired());
  EXPECT_TRUE(weakOuter.expired());
}

// The count of the registries' changes moves with every change a kept
// lookup could miss, and stands over lookups: an entry kept under it is the
// one a lookup gives.
TEST(Registry, TheCountOfChangesMovesWithEveryChangeALookupCouldSee) {
  // Both are on the heap so that the parent can be destroyed on its own, while the child still
  // exists.
  auto parent = std::make_unique<Diffuser>();
  auto child = std::make_unique<Diffuser>();
  // Tells only whether the count differs after the change, not by how much, so a change may count
  // more than once.
  const auto moves = [](const auto& change) {
    const auto before = Diffuser::changes();
    change();
    return Diffuser::changes() != before;
  };
  EXPECT_TRUE(moves([&] { parent->add(std::make_shared<Config>(1)); }));
  EXPECT_TRUE(moves([&] { child->setParent(parent.get()); }));
  const auto before = Diffuser::changes();
  // Found through the parent, as the child has no entry yet. The pointer is kept to compare it
  // with a later lookup.
  const auto* found = child->findType(Config::kTypeName);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(child->get<Config>()->value, 1);
  EXPECT_EQ(Diffuser::changes(), before) << "lookups change nothing";
  EXPECT_TRUE(moves([&] { child->add(std::make_shared<Config>(2)); }));
  EXPECT_NE(child->findType(Config::kTypeName), found) << "the nearer entry now";
  EXPECT_TRUE(moves([&] { child->remove<Config>(); }));
  EXPECT_TRUE(moves([&] { parent->addWithKey(std::make_shared<Config>(3), Slot::Main); }));
  EXPECT_TRUE(moves([&] { parent->removeWithKey(Slot::Main); }));
  EXPECT_TRUE(moves([&] { child->dispose(); }));
  // The parent still holds Config(1), so finding nothing shows that disposal also cut the child's
  // link to it.
  EXPECT_EQ(child->findType(Config::kTypeName), nullptr);
  // Linked again, so that the parent destroyed next is one that a lookup from the child would
  // reach.
  child->setParent(parent.get());
  EXPECT_TRUE(moves([&] { parent.reset(); })) << "a registry gone";
  // The parent no longer exists, so the child's link is cleared before anything else uses the
  // child.
  child->setParent(nullptr);
}

}  // namespace
