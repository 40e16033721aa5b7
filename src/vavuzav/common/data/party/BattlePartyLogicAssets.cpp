// The battle party's asset listings: its members' in slot order, then the
// leader's power flip.
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"

namespace vavuzav::common::data::party {

namespace {

constexpr lang::Int kMainSlots = 3;

}  // namespace

// Members are visited in slot order and an empty slot contributes nothing, so a party with slot 1
// empty lists slots 0 and 2 and then the power flip.
void BattlePartyLogic::resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths,
                                             character::BattleCharacterOwner owner,
                                             const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits,
                                             bool usesIntermediateDownload) const {
  for (lang::Int slot = 0; slot < kMainSlots; ++slot) {
    if (const auto member = getUnitedCharacter(slot)) {
      // The fourth argument is true for slot 0 alone, the slot whose character PartyLogic returns
      // as the leader.
      member->resolvePathCollection(paths, owner, permits, slot == 0, usesIntermediateDownload);
    }
  }
  // Added once, after the loop, because the power flip comes from the leader alone; it depends on
  // neither the permits nor the download flag.
  get_leaderCharacter()->getPowerFlipAction()->resolvePathCollection(paths, owner);
}

// Same walk as above, but without a leader flag and without the power flip; the last flag is still
// handed on to each member.
void BattlePartyLogic::resolveFollowingPathCollection(
    ::vavuzav::asset::logic::IAssetPathCollectionBuilder& paths, character::BattleCharacterOwner owner,
    const ::vavuzav::scene::battle::battle::BattleFeaturePermitData& permits, bool ignored) const {
  for (lang::Int slot = 0; slot < kMainSlots; ++slot) {
    if (const auto member = getUnitedCharacter(slot)) member->resolveFollowingPathCollection(paths, owner, permits, ignored);
  }
}

}  // namespace vavuzav::common::data::party
