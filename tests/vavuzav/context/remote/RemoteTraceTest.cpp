// A request body goes to the server with its @secret members' values, so
// a traced body must mask every one of them by its name.
#include "vavuzav/context/remote/RemoteTrace.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote {
namespace {

using registry::TypeDescriptor;
using registry::ValueTree;

// Every type a request body can hold, walked from the request records:
// each secret member is masked by its name, and no enumeration in a body
// has a secret parameter (a traced parameter has no name to mask it by).
struct SecretWalk {
  const registry::Registry& registry = registry::SerializedTypeRegistry::instance();
  std::set<std::string_view> seen;
  int secrets = 0;

  void fields(std::string_view key, std::span<const registry::FieldInfo> fs) {
    for (const auto& field : fs) {
      if (field.secret) {
        ++secrets;
        EXPECT_TRUE(RemoteTrace::isSecretMember(field.name)) << key << "." << field.name;
      }
      visit(field.type);
    }
  }
  void visit(const registry::TypeRef& ref) {
    const TypeDescriptor* d = registry.resolve(ref);
    if (d == nullptr || !seen.insert(d->key).second) return;
    if (const auto* r = d->getIf<TypeDescriptor::AnonymousRecord>()) fields(d->key, r->fields);
    if (const auto* r = d->getIf<TypeDescriptor::ClassRecord>()) fields(d->key, r->fields);
    if (const auto* e = d->getIf<TypeDescriptor::Enumeration>()) {
      for (std::uint64_t bits : e->secretParameters) EXPECT_EQ(bits, 0u) << d->key;
      for (const auto& parameters : e->parameters)
        for (const auto& p : parameters) visit(p);
    }
    if (const auto* m = d->getIf<TypeDescriptor::KeyedMap>()) visit(m->value);
    if (const auto* a = d->getIf<TypeDescriptor::AbstractValue>()) visit(a->underlying);
    if (const auto* c = d->getIf<TypeDescriptor::Collection>()) visit(c->element);
    if (const auto* o = d->getIf<TypeDescriptor::StringKeyedObject>()) visit(o->value);
  }
};

TEST(RemoteTrace, EverySecretMemberOfARequestBodyIsMaskedInATrace) {
  SecretWalk walk;
  for (const TypeDescriptor& d : walk.registry.entries()) {
    if (d.key.starts_with("vavuzav.remote.request.") && d.key.ends_with("Request")) walk.visit({d.key, d.index});
  }
  // The channel's logins alone carry six.
  EXPECT_GE(walk.secrets, 6);
}

TEST(RemoteTrace, ATracedLoginBodyShowsNoCredentialOrIdentifier) {
  const ValueTree body = ValueTree::object({{"userId", ValueTree::text("u-1")},
                                            {"token", ValueTree::text("tok-1")},
                                            {"imei", ValueTree::text("imei-1")},
                                            {"androidId", ValueTree::text("aid-1")},
                                            {"oaid", ValueTree::text("oaid-1")},
                                            {"mac", ValueTree::text("mac-1")},
                                            {"idCard", ValueTree::text("card-1")}});
  const std::string traced = RemoteTrace::record(body);
  for (std::string_view value : {"tok-1", "imei-1", "aid-1", "oaid-1", "mac-1", "card-1"}) {
    EXPECT_EQ(traced.find(value), std::string::npos) << value << " in " << traced;
  }
  EXPECT_NE(traced.find("u-1"), std::string::npos);
}

}  // namespace
}  // namespace vavuzav::context::remote
