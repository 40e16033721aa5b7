/*
 * Sets the interface through which callers read a premium bonus day without depending on how its
 * row is found or stored.
 */
#pragma once
// One premium login bonus day, read-only.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/bonus/LoginBonusKind.hpp"
#include "vavuzav/common/data/bonus/PremiumLoginBonusKey.hpp"

namespace vavuzav::common::data::bonus {

class PremiumLoginBonusPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.bonus.PremiumLoginBonusPeek";
  // Virtual, so deleting an implementation through a pointer to this type runs its own destructor.
  virtual ~PremiumLoginBonusPeek() = default;

  virtual PremiumLoginBonusKey get_key() const = 0;
  // Returned by reference, so an implementation must own or hold the string rather than build it
  // for the call.
  virtual const std::string& get_name() const = 0;
  // ClientError 2352 for a stored rarity outside 1 to 5.
  virtual lang::Option<lang::Int> get_rarity() const = 0;
  virtual const lang::Option<std::string>& get_imageAssetPath() const = 0;
  virtual std::vector<LoginBonusKind> get_bonusRewards() const = 0;
  virtual std::string toString() const = 0;
};

}  // namespace vavuzav::common::data::bonus
