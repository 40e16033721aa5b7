#pragma once
// The local store as the other sections see it: the account the device
// keeps (the server client's player identity) and its storing when the
// player signs up.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/context/remote/StoredAccount.hpp"

namespace vavuzav::context::localStore {

class LocalStoreForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStoreForSection";
  virtual ~LocalStoreForSection() = default;
  // The stored account; none before the player has one.
  virtual const lang::Option<remote::StoredAccount>& account() const = 0;
  // Keeps the account (replacing the last) and writes it to the device;
  // a write that fails leaves it kept for this run only (logged).
  virtual void storeAccount(remote::StoredAccount account) = 0;
};

}  // namespace vavuzav::context::localStore
