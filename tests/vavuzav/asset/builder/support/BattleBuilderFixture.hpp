#pragma once
// The fixture of the battle path builder's test suite
// (BattleAssetPathCollectionBuilderTest), whose cases are in two files: a
// builder over the resolver's facade with the given feature permits, and
// the common assets listed at a weight-saving mode.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "lang/Int.hpp"
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"

namespace vztest {

class BattleBuilderFixture : public ::testing::Test {
 protected:
  using Builder = vavuzav::asset::builder::BattleAssetPathCollectionBuilder;
  using Permits = vavuzav::scene::battle::battle::BattleFeaturePermitData;

  std::shared_ptr<ResolverGlobalLogic> global = std::make_shared<ResolverGlobalLogic>();
  std::shared_ptr<Builder> make(const Permits& permits) {
    return std::make_shared<Builder>(global, permits, std::nullopt, false);
  }
  std::shared_ptr<Builder> common(const Permits& permits, lang::Int weightSaving) {
    global->weightSavingMode = weightSaving;
    auto b = make(permits);
    b->addCommonAssets();
    return b;
  }
};

}  // namespace vztest
