// The cells of the rows of this table, instantiated here alone.
#include "vavuzav/common/data/quest/repository/model/QuestRankTable.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::repository::model::QuestRankValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::repository::model, QuestRankTable);
