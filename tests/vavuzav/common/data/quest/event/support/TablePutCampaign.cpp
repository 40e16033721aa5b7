// The campaigns and the daily challenge points.
#include <string>

#include "vavuzav/common/data/campaign/CampaignTables.hpp"
#include "vavuzav/common/data/campaign/specialExchange/SpecialExchangeCampaignTables.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"

namespace vztest {

// Explicitly instantiates putTable for the campaign and daily challenge point tables, so the
// template's body is compiled here and a caller that sees only its declaration links against these
// copies.
template void putTable<vavuzav::common::data::campaign::RewardCampaignTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::campaign::StaminaCampaignTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignCharacterTable>(
    AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignEquipmentTable>(
    AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::campaign::specialExchange::SpecialExchangeCampaignTable>(
    AbilityAssets&, const std::string&);
// The lines differ in the table type alone. A further table takes one more such line plus the
// header that completes its type, and a given instantiation may appear in only one source file of
// the program, or the one-definition rule is broken.
template void putTable<vavuzav::common::data::challengePoint::DailyChallengePointCampaignTable>(AbilityAssets&,
                                                                                                const std::string&);
template void putTable<vavuzav::common::data::challengePoint::DailyChallengePointTable>(AbilityAssets&,
                                                                                        const std::string&);

}  // namespace vztest
