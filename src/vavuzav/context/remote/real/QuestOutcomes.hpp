#pragma once
// How the outcomes of the load call and of a quest's start, finish and
// abort are built from their replies (the real client and the fake server's
// client half both build them here):
//   load      the reply's `data` is the loaded data record itself;
//   start     the start record (QuestStartResponse), the play id
//             `play_id`, the quest's suggested party `suggested_party`
//             (optional) and the reply's server time;
//   finish    the finish record (BattleQuestFinishResponse); the characters
//             that joined and the bond-token changes are those of the
//             common block's `character_list` against what the player held
//             when the call was made, and the rank points are those held
//             then;
//   abort     the abort record (QuestAbortResponse).
// A finish or an abort whose record names a play the server still holds
// unfinished (`unfinished_play_id`) carries the restore header the loaded
// data keeps for that play; without one it is RestoreNotAvailable with the
// play and its group (that of the loaded data's unfinished play, else the
// finished quest's; an abort: single without one). A record that names no
// such play is Finished without a header.
#include <memory>

#include "vavuzav/context/remote/ResponseData.hpp"

namespace vavuzav::common::data::save {
struct LoadedData;
struct PlayerSaveData;
}
namespace vavuzav::common::data::quest::id {
enum class QuestGroupKind;
}
namespace vavuzav::remote::initialize {
struct LoadRemoteInput;
}
namespace vavuzav::remote::quest::start {
struct QuestStartRemoteInput;
}
namespace vavuzav::remote::quest::finish {
struct BattleQuestFinishRemoteInput;
}
namespace vavuzav::remote::quest::abort {
struct QuestAbortRemoteInput;
}

namespace vavuzav::context::remote::real {

// What the player held when a finish or an abort was called: its
// characters' bond tokens, its rank points, the restore header of the
// loaded data and its unfinished plays. Without loaded data nothing is
// known: no character counts as joined or changed.
class PlayBefore {
 public:
  PlayBefore();
  static PlayBefore of(const common::data::save::LoadedData* loaded);
  // A player's characters and rank points alone (no restore header, no
  // unfinished play).
  static PlayBefore ofPlayer(const common::data::save::PlayerSaveData& player);

  struct Held;

 private:
  friend struct QuestOutcomes;
  std::shared_ptr<const Held> held_;
};

struct QuestOutcomes {
  static ::vavuzav::remote::initialize::LoadRemoteInput load(const ResponseData& r);
  static ::vavuzav::remote::quest::start::QuestStartRemoteInput start(const ResponseData& r);
  static ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput finish(
      const ResponseData& r, const PlayBefore& before, common::data::quest::id::QuestGroupKind group);
  static ::vavuzav::remote::quest::abort::QuestAbortRemoteInput abort(const ResponseData& r, const PlayBefore& before);
};

}  // namespace vavuzav::context::remote::real
