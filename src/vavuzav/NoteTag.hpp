#pragma once
// The client's log categories. A logger of the client's own code is made
// with a list of these; the configuration's display list picks which are
// shown. A category's name is what a log line prints between "<" and ">".
// The order is fixed: the index of each category is its position.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace vavuzav {

enum class NoteTag {
  CancelInput,
  Remote,
  Activity,
  Loading,
  Socket,
  Payment,
  Asset,
  Invoke,
  FlipperAjust,
  Battle,
  BattleEnemyBasicParameter,
  Achievement,
  Scene,
  AssetDownloader,
  BattleScore,
  BattleRestore,
  CommonRestore,
  DownloadedCache,
  News,
  Attention,
  NatsConnection,
  ActionEvaluator,
  RankingEventRankingCellContentView,
  UiDisplayObjectContainer,
  Physics,
  Share,
  SettingsAndPreferences,
  Fps,
  StatusBar,
  StoreReview,
  Battery,
  Adjust,
  Vibration,
  MiniPackage,
};

}  // namespace vavuzav

template <>
struct lang::EnumInfo<vavuzav::NoteTag> {
  static constexpr std::string_view kTypeName = "vavuzav.NoteTag";
  static constexpr std::array<std::string_view, 34> kConstructors{
      "CancelInput",
      "Remote",
      "Activity",
      "Loading",
      "Socket",
      "Payment",
      "Asset",
      "Invoke",
      "FlipperAjust",
      "Battle",
      "BattleEnemyBasicParameter",
      "Achievement",
      "Scene",
      "AssetDownloader",
      "BattleScore",
      "BattleRestore",
      "CommonRestore",
      "DownloadedCache",
      "News",
      "Attention",
      "NatsConnection",
      "ActionEvaluator",
      "RankingEventRankingCellContentView",
      "UiDisplayObjectContainer",
      "Physics",
      "Share",
      "SettingsAndPreferences",
      "Fps",
      "StatusBar",
      "StoreReview",
      "Battery",
      "Adjust",
      "Vibration",
      "MiniPackage",
  };
};

static_assert(static_cast<std::size_t>(vavuzav::NoteTag::MiniPackage) + 1 ==
              lang::EnumInfo<vavuzav::NoteTag>::kConstructors.size());
