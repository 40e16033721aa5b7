/*
 * Turns battle commands into text and back through one descriptor that initStatic keeps for the
 * whole process. Packing and unpacking share the same settings, and text from a peer takes the
 * ordinary decoding path with its failures turned into None.
 */
#include "vavuzav/online/battle/message/BattleSocketCommandString.hpp"

#include "vavuzav/registry/Base64.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace vavuzav::online::battle::message {

namespace {

// Null until initStatic has run; descriptor() turns a null into a SerialError at first use.
const registry::TypeDescriptor* typeInformation = nullptr;

// Used in both directions: changing a setting changes how already packed text is read.
registry::SerializerSettings packing() {
  registry::SerializerSettings s;
  s.enumByIndex = true;
  s.bytesAsBase64 = false;
  return s;
}

const registry::TypeDescriptor& descriptor() {
  if (typeInformation == nullptr) {
    throw registry::SerialError("type not registered: " + std::string(BattleSocketCommandString::kCommandKey), "$");
  }
  return *typeInformation;
}

}  // namespace

void BattleSocketCommandString::initStatic() { typeInformation = registry::SerializedTypeRegistry::lookup(kCommandKey); }

BattleSocketCommandString BattleSocketCommandString::fromCommand(const BattleSocketCommand& command) {
  const registry::TypedSerializer bytesPacker(packing());
  const lang::Bytes bytes = bytesPacker.toMessagePack(descriptor(), command);
  return BattleSocketCommandString{registry::base64Encode(bytes)};
}

BattleSocketCommand BattleSocketCommandString::toCommand(const BattleSocketCommandString& text) {
  const auto bytes = registry::base64Decode(text.value);
  // The decoder reports bad text as an empty result, so it must be tested before the dereference
  // below.
  if (!bytes) throw registry::SerialError("invalid Base64", "$");
  const registry::TypedSerializer bytesPacker(packing());
  return bytesPacker.fromMessagePack<BattleSocketCommand>(descriptor(), *bytes);
}

lang::Option<BattleSocketCommand> BattleSocketCommandString::fromPeer(
    const BattleSocketCommandString& text, const std::function<void(const std::string&)>& log) {
  // Only SerialError is absorbed; other exceptions still reach the caller.
  try {
    return lang::Some(toCommand(text));
  } catch (const registry::SerialError& e) {
    log(std::string("broadcast battle command dropped: ") + e.what());
    return lang::None;
  }
}

}  // namespace vavuzav::online::battle::message
