#pragma once
// The fixed per-scene facts the scene machinery looks up: the scene's name
// in master data, its footer button, whether a change between two scenes is
// a sideways move between footer roots, whether it belongs to quest
// selection, the status bar's text style, and whether a co-op invitation
// may be received there. Every answer is total over
// SceneKind and comes from one table (data/scene_facts.txt, checked against the
// schema at build time). SceneKind is only declared here: the enumeration
// is heavy, so include its header where a value is built.
#include "lang/Int.hpp"
#include "vavuzav/common/data/scene/ChangeSceneRelationKind.hpp"
#include "vavuzav/common/data/scene/SceneAttentionReceipt.hpp"
#include "vavuzav/common/data/scene/SceneReference.hpp"
#include "vavuzav/common/data/scene/StatusBarStyle.hpp"

namespace vavuzav::common::data::scene {

struct SceneKind;

class SceneKindTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.scene.SceneKindTools";
  // No footer button.
  static constexpr lang::Int kNoFooter = -1;

  static SceneReference toSceneReference(const SceneKind& scene);
  // 0 to 4 for the five footer buttons, kNoFooter otherwise.
  static lang::Int getPositionInFooter(const SceneKind& scene);
  // Normal unless both scenes sit on different footer buttons; rightward
  // when the first one's button is further left.
  static ChangeSceneRelationKind getChangeSceneRelationKind(const SceneKind& first, const SceneKind& second);
  static bool isQuestRelationScene(const SceneKind& scene);
  static StatusBarStyle howShowsPlatformStatusBar(const SceneKind& scene);
  // Home without a state or in Main or Town, Character on its menu page,
  // StageSelect of an Ex chapter, the scenes the table says yes for; a
  // single-play battle as its quest category says; no for the rest.
  static SceneAttentionReceipt getAttentionReceipt(const SceneKind& scene);
};

}  // namespace vavuzav::common::data::scene
