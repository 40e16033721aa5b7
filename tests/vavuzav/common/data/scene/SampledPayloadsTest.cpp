// Every constructor of the scene kinds, the loading tasks and the section
// inputs, each with a sample payload made from the registry's descriptors:
// lists of one element, options that are some, maps of one entry, nested
// enumerations taking their constructors in turn. Each is read into its
// C++ type, written back to the same tree and read back equal, by name and
// by index, through JSON and MessagePack; a payload that reaches a type not
// yet described fails with the path that reaches it.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace {

using vavuzav::registry::Registry;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;
using vavuzav::registry::TypeDescriptor;
using vavuzav::registry::TypeRef;
using vavuzav::registry::ValueTree;
using TD = TypeDescriptor;

// Makes a sample value tree, in the form written by constructor name, for
// any registered type. Past kDeep levels of lists, options, maps and
// enumerations, and past kMostNodes nodes, lists and maps are empty,
// options none and enumerations take a constructor with the fewest
// parameters, so that recursive types end.
class Sampler {
 public:
  explicit Sampler(const Registry& reg) : reg_(reg) {}

  ValueTree constructor(const TD& d, std::size_t index) {
    nodes_ = 0;
    return enumeration(d, d.as<TD::Enumeration>(), index, 0, "$");
  }
  // The paths at which a payload reached a type not yet described.
  std::vector<std::string> undescribed;
  // Whether it holds a class record (those the save record is made of are
  // held by shared pointers).
  bool reachedClassRecord = false;

 private:
  static constexpr int kDeep = 3;
  static constexpr std::size_t kMostNodes = 20000;

  bool deep(int depth) const { return depth >= kDeep || nodes_ >= kMostNodes; }

  ValueTree of(const TypeRef& ref, int depth, const std::string& path, bool secret) {
    const TD* d = reg_.resolve(ref);
    if (!d) {
      undescribed.push_back(path + " (" + std::string(ref.key) + ")");
      return ValueTree();
    }
    ++nodes_;
    return d->visit([&](const auto& k) { return kind(k, *d, depth, path, secret); });
  }

  ValueTree fields(std::span<const vavuzav::registry::FieldInfo> fs, int depth, const std::string& path) {
    ValueTree::Object o;
    for (const auto& f : fs) o.emplace_back(std::string(f.name), of(f.type, depth, path + "." + std::string(f.name), f.secret));
    return ValueTree::object(std::move(o));
  }
  ValueTree kind(const TD::AnonymousRecord& k, const TD&, int depth, const std::string& path, bool) {
    return fields(k.fields, depth, path);
  }
  ValueTree kind(const TD::ClassRecord& k, const TD&, int depth, const std::string& path, bool) {
    reachedClassRecord = true;
    return fields(k.fields, depth, path);
  }

  ValueTree enumeration(const TD& d, const TD::Enumeration& k, std::size_t index, int depth, const std::string& path) {
    const auto& params = k.parameters[index];
    const std::uint64_t secret = index < k.secretParameters.size() ? k.secretParameters[index] : 0;
    ValueTree::Array a{ValueTree::text(std::string(k.constructors[index]))};
    for (std::size_t j = 0; j < params.size(); ++j) {
      a.push_back(of(params[j], depth + 1, path + "[" + std::to_string(j + 1) + "]<" + std::string(d.key) + "." +
                                               std::string(k.constructors[index]) + ">",
                     (secret >> j & 1u) != 0));
    }
    return ValueTree::array(std::move(a));
  }
  ValueTree kind(const TD::Enumeration& k, const TD& d, int depth, const std::string& path, bool) {
    if (k.constructors.empty()) return ValueTree();  // no value but null
    std::size_t index = 0;
    if (k.enumName == "Option") {
      index = deep(depth) ? 1 : 0;
    } else if (deep(depth)) {
      for (std::size_t i = 1; i < k.constructors.size(); ++i)
        if (k.parameters[i].size() < k.parameters[index].size()) index = i;
    } else {
      index = turn_[d.key]++ % k.constructors.size();
    }
    return enumeration(d, k, index, depth, path);
  }
  ValueTree entries(const TypeRef& value, const char* key, int depth, const std::string& path) {
    ValueTree::Object o;
    if (!deep(depth)) o.emplace_back(key, of(value, depth + 1, path + "{" + key + "}", false));
    return ValueTree::object(std::move(o));
  }
  ValueTree kind(const TD::KeyedMap& k, const TD&, int depth, const std::string& path, bool) {
    return entries(k.value, k.keyKind == vavuzav::registry::KeyKind::Integer ? "1" : "k", depth, path);
  }
  ValueTree kind(const TD::StringKeyedObject& k, const TD&, int depth, const std::string& path, bool) {
    return entries(k.value, "k", depth, path);
  }
  ValueTree kind(const TD::AbstractValue& k, const TD&, int depth, const std::string& path, bool secret) {
    return of(k.underlying, depth, path, secret);
  }
  ValueTree kind(const TD::Collection& k, const TD&, int depth, const std::string& path, bool) {
    ValueTree::Array a;
    if (!deep(depth)) a.push_back(of(k.element, depth + 1, path + "[0]", false));
    return ValueTree::array(std::move(a));
  }
  ValueTree kind(const TD::Primitive& k, const TD&, int, const std::string&, bool) {
    switch (k.kind) {
      case vavuzav::registry::PrimitiveKind::Int: return ValueTree::integer(1);
      case vavuzav::registry::PrimitiveKind::Float: return ValueTree::number(1.5);
      case vavuzav::registry::PrimitiveKind::Bool: return ValueTree::boolean(true);
    }
    return ValueTree();
  }
  // A credential is written as the empty text.
  ValueTree kind(const TD::Text&, const TD&, int, const std::string&, bool secret) {
    return ValueTree::text(secret ? "" : "s");
  }
  ValueTree kind(const TD::ClassName&, const TD&, int, const std::string&, bool) { return ValueTree(); }
  ValueTree kind(const TD::EnumName&, const TD&, int, const std::string&, bool) { return ValueTree(); }
  ValueTree kind(const TD::Bytes&, const TD&, int, const std::string&, bool) { return ValueTree::text(""); }

  const Registry& reg_;
  std::map<std::string_view, std::size_t> turn_;
  std::size_t nodes_ = 0;
};

TypedSerializer serializer(bool byIndex) {
  SerializerSettings s;
  s.enumByIndex = byIndex;
  return TypedSerializer(s);
}

// Records held by shared pointers compare by identity: where a payload may
// hold one (any payload of the section inputs, a payload of the others that
// reaches a class record), the values read back are compared by what they
// write.
template <class E>
void everyConstructorRoundTrips(std::string_view key, bool comparesByValue) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  ASSERT_NE(d, nullptr) << key;
  const auto& e = d->as<TD::Enumeration>();
  ASSERT_EQ(e.constructors.size(), E::kConstructors.size());
  Sampler sampler(SerializedTypeRegistry::instance());
  const auto byName = serializer(false);
  const auto byIndex = serializer(true);
  for (std::size_t i = 0; i < e.constructors.size(); ++i) {
    SCOPED_TRACE(std::string(key) + "." + std::string(e.constructors[i]));
    sampler.undescribed.clear();
    sampler.reachedClassRecord = false;
    const ValueTree tree = sampler.constructor(*d, i);
    if (!sampler.undescribed.empty()) {
      ADD_FAILURE() << "reaches a type not yet described at " << sampler.undescribed.front();
      continue;
    }
    try {
      const E value = byName.readValue<E>(*d, tree);
      EXPECT_EQ(value.index(), i);
      EXPECT_TRUE(byName.writeValue(*d, value) == tree) << byName.toJsonText(*d, value);
      for (const auto* s : {&byName, &byIndex}) {
        const std::string json = s->toJsonText(*d, value);
        const E back = s->template fromJsonText<E>(*d, json);
        EXPECT_EQ(s->toJsonText(*d, back), json);
        const E packed = s->template fromMessagePack<E>(*d, s->toMessagePack(*d, value));
        EXPECT_EQ(s->toJsonText(*d, packed), json);
        if (comparesByValue && !sampler.reachedClassRecord) {
          EXPECT_TRUE(back == value) << json;
          EXPECT_TRUE(packed == value) << json;
        }
      }
    } catch (const vavuzav::registry::SerialError& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
}

TEST(SampledPayloads, EverySceneKindRoundTrips) {
  everyConstructorRoundTrips<vavuzav::common::data::scene::SceneKind>("vavuzav.common.data.scene.SceneKind", true);
}

TEST(SampledPayloads, EveryLoadingTaskRoundTrips) {
  everyConstructorRoundTrips<vavuzav::common::data::scene::LoadingTaskKind>(
      "vavuzav.common.data.scene.LoadingTaskKind", true);
}

TEST(SampledPayloads, EverySectionInputRoundTrips) {
  everyConstructorRoundTrips<vavuzav::context::SectionCommand>("vavuzav.context.SectionCommand", false);
}

}  // namespace
