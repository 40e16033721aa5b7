#pragma once
// The mail type codes: which reward kind each code names, in one table
// (MailTools.cpp). The fake server gives its mails by the same table.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mail/MailKind.hpp"

namespace vavuzav::common::data::mail {

struct MailTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mail.MailTools";
  // A code no kind has, or a kind with an id and a mail without one.
  static constexpr lang::Int UNKNOWN_MAIL_TYPE = 2504;

  static constexpr lang::Int FREE_VIRTUAL_MONEY = 1;
  static constexpr lang::Int ITEM = 2;
  static constexpr lang::Int PAID_VIRTUAL_MONEY = 3;
  static constexpr lang::Int CHARACTER = 4;
  static constexpr lang::Int EQUIPMENT = 5;
  static constexpr lang::Int STAR_CRUMB = 6;
  static constexpr lang::Int FREE_MANA = 7;
  static constexpr lang::Int POOLED_EXPERIENCE = 8;
  static constexpr lang::Int BOND_TOKEN = 9;
  static constexpr lang::Int BOSS_BOOST_POINT = 10;
  static constexpr lang::Int BOOST_POINT = 11;
  static constexpr lang::Int DEGREE = 12;
  static constexpr lang::Int DAILY_CHALLENGE_POINT = 13;
  static constexpr lang::Int RANK_POINT = 14;

  // The kind of a type code; the item, character, equipment, title and
  // daily challenge point kinds carry the type id. ClientError 2504 for a
  // code without a kind or such a kind without a type id.
  static MailKind resolveKind(lang::Int type, const lang::Option<lang::Int>& typeId);
};

}  // namespace vavuzav::common::data::mail
