#pragma once
// The priority of a local notification: HIGH (1) or NORMAL (2); the number
// is what the native side receives.
#include <string_view>

#include "jp/halvern/LumoraANE/LumoSalt.hpp"

namespace jp::halvern::LumoraANE {

class LumoPluginPush;

class LocalPushPriority {
 public:
  static constexpr std::string_view kTypeName = "jp.halvern.LumoraANE.LocalPushPriority";
  static const LocalPushPriority HIGH;
  static const LocalPushPriority NORMAL;
  bool operator==(const LocalPushPriority&) const = default;

 private:
  friend class LumoPluginPush;
  constexpr LocalPushPriority(LumoSalt, int number) : number_(number) {}
  int number_;
};

inline const LocalPushPriority LocalPushPriority::HIGH{LumoSalt{}, 1};
inline const LocalPushPriority LocalPushPriority::NORMAL{LumoSalt{}, 2};

}  // namespace jp::halvern::LumoraANE
