/*
 * Finds `data` or one of its members in a reply's tree and has the typed serializer write it into
 * the caller's object. The header's templates first pass through checked(), then hand the
 * descriptor and an untyped pointer to dataInto or memberInto. Text members bypass the serializer.
 */
#include "vavuzav/context/remote/real/ReplyReader.hpp"

#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/SerializerSettings.hpp"

namespace vavuzav::context::remote::real {

namespace {

// A static, so that the reference stays valid after the return.
const registry::ValueTree& nullValue() {
  static const registry::ValueTree null;
  return null;
}

// Gives nullptr also when `data` is no object, for example a list. A member that is null may still
// come back as a node, so callers test for that themselves.
const registry::ValueTree* memberOf(const ResponseData& response, std::string_view name) {
  const registry::ValueTree* data = response.rawData.member("data");
  return data && data->kind() == registry::NodeKind::Object ? data->member(name) : nullptr;
}

}  // namespace

// A non-null `data` of the wrong kind is passed on as it is, for the serializer to judge.
const registry::ValueTree& ReplyReader::dataTree(const ResponseData& response) {
  static const registry::ValueTree empty = registry::ValueTree::object();
  const registry::ValueTree* data = response.rawData.member("data");
  return data && !data->isNull() ? *data : empty;
}

// The read writes through a void pointer, so a descriptor of another C++ type must be stopped
// here.
const registry::TypeDescriptor& ReplyReader::checked(std::string_view key, const void* cppType) {
  const auto* d = registry::SerializedTypeRegistry::lookup(key);
  if (!d) throw error::ClientError(9010, "type not registered: " + std::string(key));
  if (d->cppType != cppType) throw registry::SerialError("the value's C++ type is not the one of " + std::string(key), "");
  return *d;
}

void ReplyReader::dataInto(const ResponseData& response, const registry::TypeDescriptor& d, void* out) {
  registry::TreeIn in(dataTree(response));
  registry::TypedSerializer(registry::SerializerSettings::serverReply()).read(d, out, in);
}

// The root path makes errors name the member, such as `data.status`.
void ReplyReader::memberInto(const ResponseData& response, std::string_view name, const registry::TypeDescriptor& d,
                             void* out) {
  const registry::ValueTree* v = memberOf(response, name);
  auto s = registry::SerializerSettings::serverReply();
  s.rootPath = "data." + std::string(name);
  registry::TreeIn in(v ? *v : nullValue());
  registry::TypedSerializer(s).read(d, out, in);
}

// A number 5 under `oauth_token` is reported as `data.oauth_token:5` plus the fixed text.
std::string ReplyReader::text(const ResponseData& response, std::string_view name) {
  const registry::ValueTree* v = memberOf(response, name);
  if (v && v->kind() == registry::NodeKind::Text) return v->asText();
  std::string shown = "null";
  if (v && v->kind() != registry::NodeKind::Null) shown = registry::toJson(*v);
  throw error::ClientError(8702, "data." + std::string(name) + ":" + shown + "该数据已接收，但数据类型应为String。");
}

bool ReplyReader::has(const ResponseData& response, std::string_view name) {
  const registry::ValueTree* v = memberOf(response, name);
  return v && !v->isNull();
}

}  // namespace vavuzav::context::remote::real
