#pragma once
// The settings section of a client that cannot change the application's
// settings: it logs each request and changes nothing.
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Note.hpp"
#include "vavuzav/context/preference/SettingsAndPreferencesForLogic.hpp"

namespace vavuzav::context::preference {

class DummySettingsAndPreferences final : public jp::tenu::kabo::core::GearHolderImpl,
                                          public SettingsAndPreferencesForLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.preference.DummySettingsAndPreferences";

  DummySettingsAndPreferences();
  void setViewerIdForContactNumber(const lang::Option<common::data::player::ViewerId>& viewerId) override;
  std::string toString() const override { return "[DummySettingsAndPreferences]"; }

 private:
  jp::tenu::util::Note note_;
};

}  // namespace vavuzav::context::preference
