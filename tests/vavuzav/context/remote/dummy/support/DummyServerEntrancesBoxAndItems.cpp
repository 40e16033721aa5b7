// The entrances of the fake server's box gacha, item, character and
// equipment operations (the others are in DummyServerEntrances.cpp, which
// says why).
#include <functional>

#include "vavuzav/context/SectionCommand_/BoxGachaCloseRemote.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaExecRemote.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaGetBoxListRemote.hpp"
#include "vavuzav/context/SectionCommand_/BoxGachaResetRemote.hpp"
#include "vavuzav/context/SectionCommand_/CharacterOverLimitRemote.hpp"
#include "vavuzav/context/SectionCommand_/EquipmentUpgrade.hpp"
#include "vavuzav/context/SectionCommand_/ItemSellRemote.hpp"
#include "vavuzav/context/SectionCommand_/ItemUseItemRemote.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServerEntrance.hpp"

namespace vztest {

namespace SC = vavuzav::context::SectionCommand_;
// Each line is an explicit instantiation definition that emits entrance<C> into this object file,
// where tests that see only the declaration in DummyServer.hpp find it at link time. A constructor
// listed in neither entrances source leaves a test that names it with an unresolved symbol. One
// listed in both would be defined twice, so keep each in a single file. The semicolon here
// completes the macro's declaration.
VZTEST_DUMMY_ENTRANCE(SC::BoxGachaCloseRemote);
VZTEST_DUMMY_ENTRANCE(SC::BoxGachaExecRemote);
VZTEST_DUMMY_ENTRANCE(SC::BoxGachaGetBoxListRemote);
VZTEST_DUMMY_ENTRANCE(SC::BoxGachaResetRemote);
VZTEST_DUMMY_ENTRANCE(SC::CharacterOverLimitRemote);
VZTEST_DUMMY_ENTRANCE(SC::EquipmentUpgrade);
VZTEST_DUMMY_ENTRANCE(SC::ItemSellRemote);
VZTEST_DUMMY_ENTRANCE(SC::ItemUseItemRemote);

}  // namespace vztest
