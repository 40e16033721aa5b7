#pragma once
// The box of a box gacha as the fake box reads and changes it: its ids, its
// reward lineup (reward id and capsule count, in lineup order), its resets
// and whether it is closed. The lineup is the box gacha tables' when master
// data is loaded, else the world's.
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::context::remote::dummy {

struct DummyBoxGachaBox {
  struct Lineup {
    lang::Int rewardId = 0;
    lang::Int number = 0;
  };
  lang::Int boxGachaId = 0;
  lang::Int boxId = 0;
  std::vector<Lineup> lineup;
  lang::Int resetTimes = 0;
  bool isClosed = false;
};

// One entry of a reward list: a composite id and how many capsules carry it.
struct DummyBoxGachaRewardInfo {
  lang::Int reward_id = 0;
  lang::Int number = 0;
  friend bool operator==(const DummyBoxGachaRewardInfo&, const DummyBoxGachaRewardInfo&) = default;
};

struct DummyBoxGachaBoxInfo {
  lang::Int box_id = 0;
  lang::Int reset_times = 0;
  std::vector<DummyBoxGachaRewardInfo> all_drawn_reward_list;
  std::vector<lang::Int> coming_next_reward_list;
  bool is_closed = false;
};

}  // namespace vavuzav::context::remote::dummy
