#pragma once
// The local store section: when it runs it loads "application_option" and
// "misc_data" from the configuration's storage directory and sends each
// record to the root logic as a LocalStoreLoad input (instant, through the
// gateway's root entrance); afterwards it writes the records the logic
// hands it. The other sections are handed it as LocalStoreForSection,
// whose operations (the stored account among them) are not built yet.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "platform/file/FileSystem.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"
#include "vavuzav/context/localStore/LocalStoreForLogic.hpp"
#include "vavuzav/context/standin/StandInFaces.hpp"

namespace vavuzav::context::localStore {

class LocalStore final : public jp::tenu::kabo::core::GearHolderImpl,
                         public LocalStoreForLogic,
                         public standin::face::LocalStoreForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.localStore.LocalStore";

  // The files live in `fs` under the configuration's storage directory.
  explicit LocalStore(std::shared_ptr<platform::file::FileSystem> fs);

  void saveMiscData(const common::data::localStore::StoredMiscData& record) override;
  void saveApplicationOption(const common::data::localStore::StoredApplicationOptionData& record) override;

  // Null before the section is prepared.
  LocalStoreFiles* files() noexcept { return files_.get(); }
  std::string name() const { return "LocalStore"; }
  std::string toString() const override { return "[LocalStore]"; }

 private:
  void startLoad();

  jp::tenu::kabo::core::Absorb<config::core::DevConfig> devConfig{gear};
  jp::tenu::kabo::core::Absorb<HookForSection> hook{gear};
  std::shared_ptr<platform::file::FileSystem> fs_;
  std::unique_ptr<LocalStoreFiles> files_;
};

}  // namespace vavuzav::context::localStore
