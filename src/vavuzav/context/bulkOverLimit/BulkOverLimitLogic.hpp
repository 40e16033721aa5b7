#pragma once
// Over-limits, in one server call, every owned character that can be
// over-limited from its duplicates alone: a confirmation lists them, a
// connecting dialog covers the call, a result dialog shows the number the
// server answers, and closing it runs the caller's finished handler.
// Declining sends nothing and runs no handler. The flow writes no player
// data: the answer's common block reaches the player model before the
// answer itself arrives here.
//
// A screen that offers the flow adds one to its tree; the facade's data
// view, the server client, the processing dialogs, the scene and the sound
// section come from its ancestors.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/repository/OwnedCharacterRepository.hpp"
#include "vavuzav/context/SoundSectionForLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/context/logic/ILogicScene.hpp"
#include "vavuzav/context/logic/ProcessingDialogManager.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitRemoteInput.hpp"

namespace vavuzav::context::bulkOverLimit {

class BulkOverLimitLogic : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.bulkOverLimit.BulkOverLimitLogic";
  static constexpr std::string_view kConfirmNoticeKey = "bulk_over_limit_confirm_dialog_notice";
  static constexpr std::string_view kResultTitleKey = "bulk_over_limit_result_dialog_title";
  static constexpr std::string_view kResultTextKey = "bulk_over_limit_result_dialog";
  static constexpr std::string_view kResultSoundEffect = "sound_effect/system/se_ability_board_node_release_2";
  using Input = ::vavuzav::remote::character::overLimit::CharacterBulkOverLimitRemoteInput;
  using Characters = std::vector<std::shared_ptr<common::data::character::OwnedCharacterLogic>>;

  explicit BulkOverLimitLogic(
      std::shared_ptr<const common::data::character::repository::OwnedCharacterRepository> ownedCharacterRepository);

  // Read afresh at each call: by ascending id, the characters below their
  // top step with a duplicate to spend (awakening crystals are not
  // considered).
  Characters getPossibleOverLimitCharactersByOnlyStack() const;
  bool existPossibleOverLimitCharacter() const;

  // Asks for confirmation; with nothing to over-limit, ClientError 3279
  // and no dialog.
  void openBulkOverLimitDialog(std::function<void()> finishedHandler);
  // The confirmation's positive answer: the connecting dialog and the
  // request, while the input provider is alive.
  void characterBulkOverLimitPositiveHandler();
  static logic::CloseBehavior closeProcessingDialogThenInput(const std::function<void(const Input&)>& handler,
                                                             const Input& input);
  void characterBulkOverLimitRemoteInputHandler(const Input& input);
  // The sound, then the result dialog, whose closing runs the finished
  // handler.
  void openComplateDialog(lang::Int value);

  std::string toString() const override { return "[BulkOverLimitLogic]"; }

 private:
  const std::shared_ptr<const common::data::character::repository::OwnedCharacterRepository> ownedCharacterRepository_;
  jp::tenu::kabo::core::Absorb<global::GlobalLogicForDataLogic> globalLogic_{gear};
  jp::tenu::kabo::core::Absorb<remote::RemoteForLogic> remote_{gear};
  jp::tenu::kabo::core::Absorb<logic::ProcessingDialogManager> processingDialogManager_{gear};
  jp::tenu::kabo::core::Absorb<logic::ILogicScene> scene_{gear};
  jp::tenu::kabo::core::Absorb<SoundSectionForLogic> sound_{gear};
  std::function<void()> finishedHandler_;
};

}  // namespace vavuzav::context::bulkOverLimit
