#pragma once
// A BattleSocketCommand as text: the command packed as MessagePack by the
// type registry (enumerations by index) and the bytes written as Base64 of
// the standard alphabet without "=" (n bytes give ceil(8n / 6) characters).
// Both ends of a co-op battle run this client, so they pack alike.
#include <functional>
#include <string>
#include <string_view>

#include "lang/Option.hpp"

#include "vavuzav/online/battle/message/BattleSocketCommand.hpp"

namespace vavuzav::online::battle::message {

struct BattleSocketCommandString {
  static constexpr std::string_view kTypeName = "vavuzav.online.battle.message.BattleSocketCommandString";
  // The registry key the commands are packed under.
  static constexpr std::string_view kCommandKey = "vavuzav.online.battle.message.BattleSocketCommand";

  std::string value;

  // Start-up: looks the command type up in the type registry once.
  static void initStatic();

  // Fails with SerialError for a command the registry cannot write (a user
  // command while its type is still a placeholder).
  static BattleSocketCommandString fromCommand(const BattleSocketCommand& command);
  // Fails with SerialError for a text with a character outside the Base64
  // alphabet (padding included) or bytes that are no command.
  static BattleSocketCommand toCommand(const BattleSocketCommandString& text);
  // The text another member broadcast is outside input: one that is not
  // Base64 of a packed command (within the serializer's limits) is dropped
  // with a line to the log instead of failing the battle.
  static lang::Option<BattleSocketCommand> fromPeer(const BattleSocketCommandString& text,
                                                    const std::function<void(const std::string&)>& log);

  bool operator==(const BattleSocketCommandString&) const = default;
  const std::string& toString() const { return value; }
};

}  // namespace vavuzav::online::battle::message
