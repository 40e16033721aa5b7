// The client's registry as generated from schema/: keys built by the format's
// rules, descriptors of each kind, and a closed table (every key a descriptor
// names is registered, unless it is a type still to be described). The input
// enumeration and the generated shapes against the tables are in
// GeneratedTypesTest.cpp.
#include "vavuzav/registry/Registry.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "sample/registry/Registry.hpp"

namespace {

using vavuzav::registry::CollectionFlavour;
using vavuzav::registry::KeyKind;
using vavuzav::registry::PrimitiveKind;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::TypeDescriptor;
using vavuzav::registry::TypeRef;

// Looks up a key the test needs and turns a null result into an exception carrying the key, so a
// missing entry fails the test by name instead of through a null dereference.
const TypeDescriptor& typeEntry(std::string_view key) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  if (!d) throw std::runtime_error("not registered: " + std::string(key));
  return *d;
}

// Lists a record's field names in the order its descriptor holds them, which is what the order
// tests compare. Pass only records: whatever is not an AnonymousRecord is read as a ClassRecord.
std::vector<std::string_view> fieldNames(const TypeDescriptor& d) {
  std::vector<std::string_view> out;
  auto fields = d.is<TypeDescriptor::AnonymousRecord>() ? d.as<TypeDescriptor::AnonymousRecord>().fields
                                                        : d.as<TypeDescriptor::ClassRecord>().fields;
  for (const auto& f : fields) out.push_back(f.name);
  return out;
}

// Collects the type references a descriptor names directly, one level deep, for the closed-table
// test to look up. References are not followed and repeats are kept, so a record with two Int
// fields gives "Int" twice. Kinds without a branch below, such as Primitive, Text, Bytes and
// ClassName, give an empty list.
std::vector<TypeRef> refsOf(const TypeDescriptor& d) {
  std::vector<TypeRef> out;
  d.visit([&](const auto& k) {
    using K = std::decay_t<decltype(k)>;
    // The choice has to be made with if constexpr: the lambda is instantiated for every descriptor
    // kind, and a plain if would not compile for kinds that lack the member being read.
    if constexpr (std::is_same_v<K, TypeDescriptor::AnonymousRecord> || std::is_same_v<K, TypeDescriptor::ClassRecord>) {
      for (const auto& f : k.fields) out.push_back(f.type);
    } else if constexpr (std::is_same_v<K, TypeDescriptor::Enumeration>) {
      // Parameters are one list per constructor, and a constructor without arguments has an empty
      // list. Option<Bytes> holds a list with Bytes for Some and an empty one after it, so it adds
      // a single reference.
      for (const auto& ps : k.parameters)
        for (const auto& p : ps) out.push_back(p);
    } else if constexpr (std::is_same_v<K, TypeDescriptor::KeyedMap> ||
                         std::is_same_v<K, TypeDescriptor::StringKeyedObject>) {
      // Only the value is a reference here; a KeyedMap describes its key by a KeyKind, not by a
      // type key.
      out.push_back(k.value);
    } else if constexpr (std::is_same_v<K, TypeDescriptor::AbstractValue>) {
      out.push_back(k.underlying);
    } else if constexpr (std::is_same_v<K, TypeDescriptor::Collection>) {
      out.push_back(k.element);
    }
  });
  return out;
}

// Each check needs only a non-null lookup result. The order of members is part of a structural
// key: "start_frame" stands before "skill_gauge_ratio" because 't' sorts after 'k', and "ball"
// comes last.
TEST(SerializedTypeRegistry, KeysFollowTheNamingRules) {
  // Structural twins: members in descending code order, capitals before '_'.
  EXPECT_TRUE(SerializedTypeRegistry::lookup(
      "{ start_frame : Int, skill_gauge_ratio : Float, power_flip_level : Int, hp_ratio : Float, end_frame : Int, "
      "ball : vavuzav.online.battle.squad.ball.BallPosition }"));
  EXPECT_TRUE(SerializedTypeRegistry::lookup(
      "{ p : jp.tenu.kabo.reproduce.ReproducePhase, k : jp.tenu.kabo.reproduce.LogwayKind, f : Int }"));
  // Generic instances, nested.
  for (const char* key :
       {"Option<vavuzav.master.generated.TownContentId>", "Array<vavuzav.master.generated.WorldStoryEventId>",
        "Map<vavuzav.master.generated.RankingEventId, Bool>", "Option<Bytes>",
        "vavuzav.common.ds.Maybe<{ particleFrameRateDivision : Int, particleEmittionRate : Int }>",
        "Null<{ particleFrameRateDivision : Int, particleEmittionRate : Int }>",
        "Map<vavuzav.master.generated.RankingEventId, { lastReloadTime : vavuzav.common.time.AppTime, data : "
        "vavuzav.scene.event.ranking.questSelect.RankingEventPresentationData }>",
        "Option<vavuzav.remote.util.CommandQueue<vavuzav.online.battle.message.BattleSocketInput>>",
        "Class<vavuzav.master.runtime.MasterAssetPath.T>",
        "vavuzav.master.runtime.MasterAssetPath<vavuzav.master.generated.ScenarioCommandTable>", "Null<String>"}) {
    // The key is streamed so that a failure tells which of the listed spellings is absent; the
    // loop goes on to the remaining ones.
    EXPECT_TRUE(SerializedTypeRegistry::lookup(key)) << key;
  }
  // Lookups are by the exact text.
  EXPECT_FALSE(SerializedTypeRegistry::lookup("Option<vavuzav.master.generated.TownContentId >"));
  // A type name without its package is not a key, even though the fully qualified one is
  // registered.
  EXPECT_FALSE(SerializedTypeRegistry::lookup("LogPartStruct"));
}

// Checks one descriptor or more of each built-in and generic form, following an underlying key
// back into the registry where the form is defined by another entry.
TEST(SerializedTypeRegistry, DescriptorsOfTheBuiltInAndGenericEntries) {
  EXPECT_EQ(typeEntry("Int").as<TypeDescriptor::Primitive>().kind, PrimitiveKind::Int);
  EXPECT_FALSE(typeEntry("Float").as<TypeDescriptor::Primitive>().nullable);
  EXPECT_TRUE(typeEntry("String").is<TypeDescriptor::Text>());
  // Nullability is a flag on the primitive itself, so Null<Bool> has no underlying key to follow,
  // unlike Null<String> on the next line.
  EXPECT_TRUE(typeEntry("Null<Bool>").as<TypeDescriptor::Primitive>().nullable);
  EXPECT_EQ(typeEntry("Null<String>").as<TypeDescriptor::AbstractValue>().underlying.key, "String");
  EXPECT_TRUE(typeEntry("Bytes").is<TypeDescriptor::Bytes>());
  EXPECT_EQ(typeEntry("Int32").as<TypeDescriptor::AbstractValue>().underlying.key, "Int");
  // Int64 is its class of signed halves, high then low.
  const auto& halves = typeEntry(typeEntry("Int64").as<TypeDescriptor::AbstractValue>().underlying.key);
  EXPECT_EQ(fieldNames(halves), (std::vector<std::string_view>{"high", "low"}));
  // Null<T> of a number is a nullable primitive; of anything else a value over T.
  EXPECT_EQ(typeEntry("Null<Float>").as<TypeDescriptor::Primitive>().kind, PrimitiveKind::Float);
  EXPECT_TRUE(typeEntry("Null<{ particleFrameRateDivision : Int, particleEmittionRate : Int }>")
                  .is<TypeDescriptor::AbstractValue>());
  const auto& option = typeEntry("Option<Bytes>").as<TypeDescriptor::Enumeration>();
  EXPECT_EQ(option.enumName, "Option");
  // Asserted rather than expected, because the lines below index into the constructors. Parameters
  // run parallel to them: index 0 belongs to Some, and index 1, the constructor without arguments,
  // has an empty list.
  ASSERT_EQ(option.constructors.size(), 2u);
  EXPECT_EQ(option.constructors[0], "Some");
  EXPECT_EQ(option.parameters[0][0].key, "Bytes");
  EXPECT_TRUE(option.parameters[1].empty());
  const auto& map = typeEntry("Map<vavuzav.master.generated.RankingEventId, Bool>").as<TypeDescriptor::KeyedMap>();
  // The map is keyed by RankingEventId, but the descriptor keeps only that such keys are integers;
  // the value type stays a full reference.
  EXPECT_EQ(map.keyKind, KeyKind::Integer);
  EXPECT_EQ(map.value.key, "Bool");
  EXPECT_EQ(typeEntry("Array<vavuzav.master.generated.WorldStoryEventId>").as<TypeDescriptor::Collection>().flavour,
            CollectionFlavour::Array);
  EXPECT_TRUE(typeEntry("Class<vavuzav.master.runtime.MasterAssetPath.T>").is<TypeDescriptor::ClassName>());
  // An instance of this generic type is a value over a structural record, whose key again puts its
  // members in descending order, "path" before "clazz".
  EXPECT_EQ(typeEntry("vavuzav.master.runtime.MasterAssetPath<vavuzav.master.generated.ScenarioCommandTable>")
                .as<TypeDescriptor::AbstractValue>()
                .underlying.key,
            "{ path : String, clazz : Class<vavuzav.master.runtime.MasterAssetPath.T> }");
}

// Field order decides the order in which members are written, so a reordering here would change
// the text of stored records.
TEST(SerializedTypeRegistry, RecordFieldOrders) {
  // Anonymous records keep ascending names; class records their declared order.
  EXPECT_EQ(fieldNames(typeEntry("vavuzav.common.data.battle.restore.BattleLogConfig")),
            (std::vector<std::string_view>{"ball", "end_frame", "hp_ratio", "power_flip_level", "skill_gauge_ratio",
                                           "start_frame"}));
  EXPECT_EQ(fieldNames(typeEntry("vavuzav.common.geom.Point2D")), (std::vector<std::string_view>{"x", "y"}));
  EXPECT_FALSE(SerializedTypeRegistry::lookup("vavuzav.common.ds.Point2D"));  // one type, in its one home
  EXPECT_EQ(fieldNames(typeEntry("vavuzav.context.SectionCommandRecord")), (std::vector<std::string_view>{"c", "i"}));
  const auto status = fieldNames(typeEntry("vavuzav.context.reproduce.LogicStatus"));
  // The exact count makes adding or removing a field fail here, and the assertion guards the
  // front, index and back reads below. The three names spot-check the declared order: "random"
  // comes before "loadedData", which a sort by name would reverse.
  ASSERT_EQ(status.size(), 51u);
  EXPECT_EQ(status.front(), "random");
  EXPECT_EQ(status[5], "loadedData");
  EXPECT_EQ(status.back(), "lastBattleSingleQuestId");
  EXPECT_EQ(typeEntry("vavuzav.common.error.DisplayableError").as<TypeDescriptor::ClassRecord>().className,
            "vavuzav.common.error.DisplayableError");
}

// Walks the whole table and checks that every route to an entry agrees: by key, by index and
// through a reference held by another descriptor.
TEST(SerializedTypeRegistry, EveryNamedKeyIsRegisteredOrStillToBeDescribed) {
  const auto& reg = SerializedTypeRegistry::instance();
  std::size_t unregistered = 0;
  for (const auto& d : reg.entries()) {
    // Addresses are compared, not contents, so two entries sharing one key would fail for at least
    // one of them.
    EXPECT_EQ(reg.lookup(d.key), &d);
    EXPECT_EQ(&reg.at(d.index), &d);
    for (const auto& r : refsOf(d)) {
      const auto* found = reg.lookup(r.key);
      // Resolving a reference must give the same entry as looking up its key, and null in both
      // cases when the key has no entry.
      EXPECT_EQ(reg.resolve(r), found) << d.key << " names " << r.key;
      // Counts references, not distinct keys: one undescribed type named by three fields adds
      // three.
      if (!found) ++unregistered;
    }
  }
  // Types still to be described are named but have no entry: "type not registered".
  EXPECT_FALSE(reg.lookup("vavuzav.scene.battle.battle.squad.SquadQueueKind"));
  // This holds only while some named type has no entry; once all of them are described, the
  // expectation has to change with the table.
  EXPECT_GT(unregistered, 0u);
}

// The writers take a value type held as its member straight to the member;
// a nullable one, a 64-bit integer written as its halves and every other
// kind are walked as themselves.
TEST(Registry, AValueTypeHeldAsItsMemberNamesTheMembersType) {
  // These cases use the small sample registry, not the client's, so both the type and its expected
  // member are looked up there.
  const auto& reg = sample::registry::registry();
  const struct {
    std::string_view key;
    std::string_view member;  // empty: none
  } cases[] = {{"sample.data.Id", "Int"},     {"sample.data.Name", "String"}, {"sample.data.Stamp", "Float"},
               {"Null<sample.data.Id>", ""}, {"Int64", ""},                  {"sample.data.Point", ""},
               {"Int", ""},                  {"Array<sample.data.Id>", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto* d = reg.lookup(c.key);
    // Stops the whole test, not just this case, since the descriptor is dereferenced on the next
    // line.
    ASSERT_NE(d, nullptr);
    // The result is compared by address with the member's own entry: "sample.data.Id" must give
    // the entry of "Int", while "Null<sample.data.Id>" must give null although it wraps the same
    // type.
    EXPECT_EQ(reg.heldMember(*d), c.member.empty() ? nullptr : reg.lookup(c.member));
  }
}

// Names of classes and of enumerations are found through separate calls, and a name outside the
// table asked gives None rather than an error. SectionCommand shows the split: findEnum knows it,
// findClass does not.
TEST(SerializedTypeRegistry, ClosedTablesOfClassAndEnumerationNames) {
  const auto& reg = SerializedTypeRegistry::instance();
  EXPECT_EQ(reg.findClass("vavuzav.master.generated.ScenarioCommandTable").name(),
            "vavuzav.master.generated.ScenarioCommandTable");
  EXPECT_TRUE(reg.findClass("vavuzav.context.reproduce.LogicStatus").name() == "vavuzav.context.reproduce.LogicStatus");
  EXPECT_TRUE(reg.findClass("std.system").isNone());
  EXPECT_TRUE(reg.findClass("vavuzav.context.SectionCommand").isNone());  // an enumeration, not a class
  EXPECT_FALSE(reg.findEnum("vavuzav.context.SectionCommand").isNone());
}

}  // namespace
