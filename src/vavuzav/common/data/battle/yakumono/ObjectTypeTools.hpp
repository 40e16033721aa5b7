#pragma once
// The part of the gimmick object-type codec that terrain loading reads:
// the master row id of a gimmick and the ids of an assist gimmick.
//
//   decode("si01_always")          -> "si01"   (the suffix word "always",
//                                              "usual", "fever", "back",
//                                              "middle" or "fore", tested in
//                                              that order, and the one
//                                              character before it removed)
//   decodeAssist("a1#3_usual")      -> {"a1", Some(3)}
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"

namespace vavuzav::common::data::battle::yakumono {

struct AssistObjectType {
  std::string assistCharacterId;
  lang::Option<lang::Int> cutinId;
};

class ObjectTypeTools final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.yakumono.ObjectTypeTools";
  static std::string decode(std::string_view objectType);
  // The decoded text split at "#" (empty pieces dropped): the first piece,
  // and the second read as an integer when there are exactly two pieces.
  static AssistObjectType decodeAssist(std::string_view objectType);
};

}  // namespace vavuzav::common::data::battle::yakumono
