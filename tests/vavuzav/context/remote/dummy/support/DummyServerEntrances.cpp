// The entrances the fake server's tests hand to its operations, one
// dispatcher type per constructor, compiled here once rather than in each
// test that names them: the start-up, the quests, the mail, the profile,
// the gacha and the shop (the box gacha's and the items', characters' and
// equipment's are in DummyServerEntrancesBoxAndItems.cpp).
#include <functional>

#include "vavuzav/context/SectionCommand_/GachaRemote.hpp"
#include "vavuzav/context/SectionCommand_/LoadRemote.hpp"
#include "vavuzav/context/SectionCommand_/MailRemote.hpp"
#include "vavuzav/context/SectionCommand_/ProfileRenameRemote.hpp"
#include "vavuzav/context/SectionCommand_/QuestFinishRemote.hpp"
#include "vavuzav/context/SectionCommand_/QuestStartRemote.hpp"
#include "vavuzav/context/SectionCommand_/ShopBuyRemote.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServerEntrance.hpp"

namespace vztest {

namespace SC = vavuzav::context::SectionCommand_;
VZTEST_DUMMY_ENTRANCE(SC::GachaRemote);
VZTEST_DUMMY_ENTRANCE(SC::LoadRemote);
VZTEST_DUMMY_ENTRANCE(SC::MailRemote);
VZTEST_DUMMY_ENTRANCE(SC::ProfileRenameRemote);
VZTEST_DUMMY_ENTRANCE(SC::QuestFinishRemote);
VZTEST_DUMMY_ENTRANCE(SC::QuestStartRemote);
VZTEST_DUMMY_ENTRANCE(SC::ShopBuyRemote);

}  // namespace vztest
