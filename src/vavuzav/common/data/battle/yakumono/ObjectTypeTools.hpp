#pragma once
// The codec of the object-type texts that terrain maps give their field
// gimmicks. Form: a body, one separator character and a suffix word (an
// availability "always", "usual", "fever" or a layer "back", "middle",
// "fore"); the separator is never tested, it goes with the word.
//
//   decode("si01_always")              -> "si01"   (the master id)
//   decodeAssist("abc#2_always")       -> {"abc", Some(2)}
//   getBumperSize("big_always")        -> Big      (start words, exact case)
//   getDashPanelSerialDirections("0_90_180_always") -> [0, 90, 180]
//   getAnimationPath("common@wave_back", "yuremono")
//       -> "battle/field_object/common/yakumono/yuremono/wave"
//   encode("common/yakumono/warp_hole/warp_begin.anim", "warp_hole")
//       -> "warp_hole#common@warp_begin"
//
// Suffix and start words are compared exactly (case-sensitive); only
// getAnimationPath lower-cases (ASCII) the whole text first. A reader that
// finds no word it knows raises lang::TextError "INTERNAL ERROR @ <uuid>",
// one identifier per reader; decode, decodeAssist, removeAvailableTime,
// getAnimationPath and the writers but encode never fail.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/yakumono/BumperSize.hpp"
#include "vavuzav/common/data/battle/yakumono/DashPanelRotationDirection.hpp"
#include "vavuzav/common/data/battle/yakumono/OneWayWallDirection.hpp"
#include "vavuzav/common/data/battle/yakumono/SlingshotPosition.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoAvailableTime.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoLayerDepth.hpp"

namespace vavuzav::common::data::battle::yakumono {

struct AssistObjectType {
  std::string assistCharacterId;
  lang::Option<lang::Int> cutinId;
};

class ObjectTypeTools final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.yakumono.ObjectTypeTools";

  // The text without its suffix: the master id of the master-keyed kinds.
  static std::string decode(std::string_view objectType);
  // The decoded text split at "#" (empty pieces dropped): the first piece,
  // and the second read as an integer when exactly two pieces remain.
  static AssistObjectType decodeAssist(std::string_view objectType);
  // The first of the six suffix words the text ends with, and the one
  // character before it, removed; at most one word.
  static std::string removeAvailableTime(std::string_view objectType);

  static YakumonoAvailableTime getAvailableTime(std::string_view objectType);
  static YakumonoLayerDepth getLayerDepth(std::string_view objectType);
  static std::string getAnimationPath(std::string_view objectType, std::string_view kindWord);
  static BumperSize getBumperSize(std::string_view objectType);
  static SlingshotPosition getSlingshotPosition(std::string_view objectType);
  static OneWayWallDirection getOneWayWallDirection(std::string_view objectType);
  static lang::Int getDashPanelFixedDirection(std::string_view objectType);
  static std::vector<lang::Int> getDashPanelSerialDirections(std::string_view objectType);
  static DashPanelRotationDirection getDashPanelRotationDirection(std::string_view objectType);
  // The angle a piece starts with ("0" is tested first, so "05" is 0); no
  // suffix is removed.
  static lang::Int parseDashPanelFixedDirection(std::string_view piece);

  // The kind word, "#" and the path before its first ".", contracted (a
  // path without "." gives the kind word and "#" alone).
  static std::string encode(std::string_view assetPath, std::string_view kindWord);
  // The path before its first "."; the empty text when it has none.
  static std::string removeExtensionAndParameters(std::string_view path);
  static std::string contractYakumonoDir(std::string_view path, std::string_view kindWord);
  static std::string expandYakumonoDir(std::string_view text, std::string_view kindWord);
  static std::string addFieldObjectDir(std::string_view path);
};

}  // namespace vavuzav::common::data::battle::yakumono
