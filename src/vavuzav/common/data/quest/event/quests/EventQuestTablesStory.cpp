// The cells of the rows of the story events' quest tables (story event
// single quests, world story quests and their boss battles), instantiated
// here alone, apart from the other event quest tables (EventQuestTables.cpp).
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"

// These three answer the extern declarations of the same row types in EventQuestTables.hpp;
// removing one leaves its declaration without a definition. They stand outside the namespace,
// hence the full names.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::WorldStoryEventBossBattleQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::StoryEventSingleQuestValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::WorldStoryEventQuestValues);

namespace vavuzav::common::data::quest::event::quests {

// Copies the row's battle columns name by name into a fresh BattleQuestValues, adding no defaults
// and no checks. WorldStoryEventBossBattleQuestLogic calls it twice while it is built, once for
// the quest's values and once for its detail factory, so a column left out here is missing from
// both.
battle::BattleQuestValues battleColumnsOf(const WorldStoryEventBossBattleQuestValues& row) {
  battle::BattleQuestValues v;
  v.battle_bgm_prefix = row.battle_bgm_prefix;
  v.battle_enemy_level = row.battle_enemy_level;
  v.battle_field_data_id = row.battle_field_data_id;
  v.battle_hide_recommended_element = row.battle_hide_recommended_element;
  v.battle_hp_correction_value_boss = row.battle_hp_correction_value_boss;
  v.battle_hp_correction_value_funnel = row.battle_hp_correction_value_funnel;
  v.battle_hp_correction_value_zako = row.battle_hp_correction_value_zako;
  v.battle_initial_fever_gauge_limit = row.battle_initial_fever_gauge_limit;
  v.battle_item_count = row.battle_item_count;
  v.battle_max_continue_count = row.battle_max_continue_count;
  v.battle_phase_reward_group_id = row.battle_phase_reward_group_id;
  v.battle_play_win_voice = row.battle_play_win_voice;
  v.battle_rank_a_item_count = row.battle_rank_a_item_count;
  v.battle_rank_a_score = row.battle_rank_a_score;
  v.battle_rank_b_item_count = row.battle_rank_b_item_count;
  v.battle_rank_b_score = row.battle_rank_b_score;
  // Rank C brings an item count but no score, while B, A, S and SS each bring both; SS alone adds
  // a reward id.
  v.battle_rank_c_item_count = row.battle_rank_c_item_count;
  v.battle_rank_s_item_count = row.battle_rank_s_item_count;
  v.battle_rank_s_score = row.battle_rank_s_score;
  v.battle_rank_ss_item_count = row.battle_rank_ss_item_count;
  v.battle_rank_ss_reward_id = row.battle_rank_ss_reward_id;
  v.battle_rank_ss_score = row.battle_rank_ss_score;
  v.battle_reward_exp = row.battle_reward_exp;
  v.battle_reward_group_id = row.battle_reward_group_id;
  v.battle_reward_mana = row.battle_reward_mana;
  v.battle_reward_pool_exp = row.battle_reward_pool_exp;
  v.battle_recommended_element = row.battle_recommended_element;
  v.battle_reward_rp = row.battle_reward_rp;
  v.battle_score_reward_group_id = row.battle_score_reward_group_id;
  v.battle_stamina_cost = row.battle_stamina_cost;
  v.battle_stamina_return_if_retired = row.battle_stamina_return_if_retired;
  v.battle_time_limit = row.battle_time_limit;
  // The battle definition has a floor column, and it is filled from the row here even though the
  // quest belongs to a world story event.
  v.tower_floor_id = row.tower_floor_id;
  // From here on come the conditions for starting the battle. Item ids and item counts are two
  // separate columns, so both lines are needed for the definition to hold the pair.
  v.battle_startable_use_item_ids = row.battle_startable_use_item_ids;
  v.battle_startable_use_item_counts = row.battle_startable_use_item_counts;
  v.battle_startable_party_without_unison_character_ids = row.battle_startable_party_without_unison_character_ids;
  v.battle_startable_party_character_ids = row.battle_startable_party_character_ids;
  v.battle_startable_party_rarity_ids = row.battle_startable_party_rarity_ids;
  // Both ends of the member limit are carried over as the row has them; this copy neither orders
  // nor clamps them.
  v.battle_startable_party_limit_member_min = row.battle_startable_party_limit_member_min;
  v.battle_startable_party_limit_member_max = row.battle_startable_party_limit_member_max;
  v.battle_startable_party_unison_deny = row.battle_startable_party_unison_deny;
  v.battle_startable_party_race_ids = row.battle_startable_party_race_ids;
  v.battle_startable_party_speciality_ids = row.battle_startable_party_speciality_ids;
  v.battle_startable_party_gender = row.battle_startable_party_gender;
  v.battle_startable_party_character_tag_ids = row.battle_startable_party_character_tag_ids;
  return v;
}

}  // namespace vavuzav::common::data::quest::event::quests

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, WorldStoryEventBossBattleQuestTable);
// Each table defined here has its declaration in EventQuestTables.hpp and its row's cells at the
// top of this file. Moving a table to another source means moving both lines, so that each stays
// defined once.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, StoryEventSingleQuestTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event::quests, WorldStoryEventQuestTable);
