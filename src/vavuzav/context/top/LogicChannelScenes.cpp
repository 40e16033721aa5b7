/*
 * Reads the logic's state afresh on every call, so a scene change shows at once and no scene
 * pointer is kept.
 */
#include "vavuzav/context/top/LogicChannelScenes.hpp"

#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/Logic.hpp"

namespace vavuzav::context::top {

bool LogicChannelScenes::hasState() const { return logic_.state() != nullptr; }

lang::Option<std::size_t> LogicChannelScenes::currentSceneKindIndex() const {
  const auto& state = logic_.state();
  // The state and its scene kind may each be null; both cases end as None.
  const common::data::scene::SceneKind* kind = state ? state->sceneKind() : nullptr;
  if (kind == nullptr) return lang::None;
  return lang::Some(kind->index());
}

void LogicChannelScenes::gotoTitleScene() {
  if (const auto& state = logic_.state()) state->gotoTitleScene();
}

void LogicChannelScenes::openDialog(const channels::ChannelOkDialog& dialog) { dialogs_.push_back(dialog); }

}  // namespace vavuzav::context::top
