/*
 * Maps a mail's type code and optional type id to its reward kind in two steps: a table turns the
 * code into a constructor index, and a switch on that index builds the kind. Table, switch and
 * constructor order must agree. Both failures carry the same error code, which the mail list
 * builder takes as the sign to leave out just that mail.
 */
#include "vavuzav/common/data/mail/MailTools.hpp"

#include <array>
#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::mail {

namespace {

// Code and index are not interchangeable: codes 1, 2 and 3 map to indices 2, 0 and 1, and from
// code 4 on the index is the code minus 1.
struct MailTypeRow {
  lang::Int code;
  // The MailKind constructor's index.
  std::size_t kind;
};

// The one table of mail type codes.
constexpr std::array<MailTypeRow, 14> kMailTypes{{
    {MailTools::FREE_VIRTUAL_MONEY, 2},
    {MailTools::ITEM, 0},
    {MailTools::PAID_VIRTUAL_MONEY, 1},
    {MailTools::CHARACTER, 3},
    {MailTools::EQUIPMENT, 4},
    {MailTools::STAR_CRUMB, 5},
    {MailTools::FREE_MANA, 6},
    {MailTools::POOLED_EXPERIENCE, 7},
    {MailTools::BOND_TOKEN, 8},
    {MailTools::BOSS_BOOST_POINT, 9},
    {MailTools::BOOST_POINT, 10},
    {MailTools::DEGREE, 11},
    {MailTools::DAILY_CHALLENGE_POINT, 12},
    {MailTools::RANK_POINT, 13},
}};

// Stops the build if one of these constructors moves. Indices 3 to 10 are not pinned, so a change
// among them must be checked against the table and switch by hand.
static_assert(MailKind::kConstructors[0] == "Item" && MailKind::kConstructors[1] == "PaidVirtualMoney" &&
              MailKind::kConstructors[2] == "FreeVirtualMoney" && MailKind::kConstructors[11] == "Degree" &&
              MailKind::kConstructors[12] == "DailyChallengePoint" && MailKind::kConstructors[13] == "RankPoint");

}  // namespace

MailKind MailTools::resolveKind(lang::Int type, const lang::Option<lang::Int>& typeId) {
  const MailTypeRow* row = nullptr;
  for (const auto& r : kMailTypes)
    if (r.code == type) row = &r;
  if (row == nullptr) {
    throw error::ClientError(UNKNOWN_MAIL_TYPE, "邮件类型 " + lang::intToText(type) + " 没有对应的奖励种类。");
  }
  // The id is demanded only by the cases that call this. A star crumb mail without a type id
  // resolves, while an item mail without one throws.
  const auto id = [&]() {
    if (typeId.isNone()) {
      throw error::ClientError(UNKNOWN_MAIL_TYPE, "邮件类型 " + lang::intToText(type) + " 缺少type_id。");
    }
    return typeId.get();
  };
  switch (row->kind) {
    case 0: return MailKind::Item{{id()}};
    case 1: return MailKind::PaidVirtualMoney{};
    case 2: return MailKind::FreeVirtualMoney{};
    case 3: return MailKind::Character{{id()}};
    case 4: return MailKind::Equipment{{id()}};
    case 5: return MailKind::StarCrumb{};
    case 6: return MailKind::FreeMana{};
    case 7: return MailKind::PooledExperience{};
    case 8: return MailKind::BondToken{};
    case 9: return MailKind::BossBoostPoint{};
    case 10: return MailKind::BoostPoint{};
    case 11: return MailKind::Degree{{id()}};
    case 12: return MailKind::DailyChallengePoint{{id()}};
    // Stands for index 13, the only one in the table without a case. A new table row needs its own
    // case, or it would turn into rank points.
    default: return MailKind::RankPoint{};
  }
}

}  // namespace vavuzav::common::data::mail
