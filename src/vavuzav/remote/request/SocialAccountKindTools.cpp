/*
 * Copies the proof held by an account kind into a request object, choosing the fields by the
 * alternative the kind holds. Each field goes through one helper that replaces or appends, so
 * filling the same request twice leaves no second copy of a field.
 */
#include "vavuzav/remote/request/SocialAccountKindTools.hpp"

#include <string>
#include <string_view>
#include <utility>

namespace vavuzav::remote::request {

namespace {

void setText(registry::ValueTree::Object& object, std::string_view name, std::string value) {
  // Members form a sequence without a key lookup, hence the scan; a replaced member keeps its
  // position.
  for (auto& [key, member] : object) {
    if (key == name) {
      member = registry::ValueTree::text(std::move(value));
      return;
    }
  }
  object.emplace_back(std::string(name), registry::ValueTree::text(std::move(value)));
}

}  // namespace

std::int32_t SocialAccountKindTools::getType(const SocialAccountKind& kind) {
  return kind.is<SocialAccountKind::Apple>() ? 1 : 2;
}

void SocialAccountKindTools::fillRequest(const SocialAccountKind& kind, registry::ValueTree& request) {
  auto& object = request.asObject();
  if (const auto* apple = kind.getIf<SocialAccountKind::Apple>()) {
    setText(object, "social_account_id", apple->social_account_id);
    setText(object, "public_key_url", apple->public_key_url);
    setText(object, "signature", apple->signature);
    setText(object, "salt", apple->salt);
    // The timestamp is a number in the proof but travels as decimal text, like the other fields.
    setText(object, "timestamp", std::to_string(apple->timestamp));
  } else if (const auto* google = kind.getIf<SocialAccountKind::Google>()) {
    setText(object, "id_token", google->id_token);
  }
}

}  // namespace vavuzav::remote::request
