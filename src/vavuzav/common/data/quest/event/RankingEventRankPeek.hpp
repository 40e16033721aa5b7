/*
 * Declares the read-only view of a rank that RankingEventRankLogic implements, so that a caller
 * needs neither the reward row nor the asset row behind it.
 */
#pragma once
// What the ranking screens read of one rank.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/RankingEventTableRowStyle.hpp"

namespace vavuzav::common::data::quest::event {

class RankingEventRankPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.RankingEventRankPeek";
  // Virtual, so an implementation can be destroyed through a pointer to this type.
  virtual ~RankingEventRankPeek() = default;

  virtual RankingEventTableRowStyle get_tableRowStyle() const = 0;
  virtual std::string get_rankMarkMediumImagePath() const = 0;
  virtual std::string get_rankMarkLargeImagePath() const = 0;
  virtual std::string get_rankAlphabetMediumImagePath() const = 0;
  virtual std::string get_rankAlphabetLargeImagePath() const = 0;
  // The slider's colour; the colours of a table row come with get_tableRowStyle.
  virtual lang::Int get_color() const = 0;
  // A fraction of the players.
  virtual double get_border() const = 0;
};

}  // namespace vavuzav::common::data::quest::event
