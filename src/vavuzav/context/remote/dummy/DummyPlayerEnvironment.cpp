#include "vavuzav/context/remote/dummy/DummyPlayerEnvironment.hpp"

#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"

namespace vavuzav::context::remote::dummy {

DummyLocalRecords::DummyLocalRecords()
    : misc(common::data::localStore::LocalStoreDefaults::miscData()),
      option(common::data::localStore::LocalStoreDefaults::applicationOption()) {}

DummyLogicStatus::DummyLogicStatus() : userOption_(common::data::save::LoadedDataTools::createDummyUserOption()) {}

}  // namespace vavuzav::context::remote::dummy
