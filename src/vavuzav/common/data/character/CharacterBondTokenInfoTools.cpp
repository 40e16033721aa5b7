/*
 * Builds bond-token lists, converts them to and from maps and answers questions about them,
 * without keeping state. The queries scan from the front and stop at the first match.
 */
#include "vavuzav/common/data/character/CharacterBondTokenInfoTools.hpp"

namespace vavuzav::common::data::character {

namespace {
// The boards that carry a bond token.
constexpr lang::Int kTokenBoards[] = {1};
}  // namespace

BondTokenList CharacterBondTokenInfoTools::create(lang::Int boardIndex, lang::Int status) {
  BondTokenList out;
  for (const lang::Int board : kTokenBoards) {
    // With boardIndex 2, board 1 lies below and gets 2 whatever status was passed; with boardIndex
    // 1 it gets status; with boardIndex 0 it gets 0.
    const lang::Int s = board < boardIndex ? 2 : board == boardIndex ? status : 0;
    out.push_back({{board}, {s}});
  }
  return out;
}

BondTokenList CharacterBondTokenInfoTools::createFromMap(const std::map<lang::Int, lang::Int>& statusByBoard) {
  BondTokenList out;
  for (const auto& [board, status] : statusByBoard) out.push_back({{board}, {status}});
  return out;
}

std::map<lang::Int, lang::Int> CharacterBondTokenInfoTools::convertToMap(const BondTokenList& list) {
  std::map<lang::Int, lang::Int> out;
  for (const auto& e : list) out[e.mana_board_index.value] = e.status.value;
  return out;
}

// Only status 1 counts, so an empty list or one whose tokens are all gotten gives false.
bool CharacterBondTokenInfoTools::isGettable(const BondTokenList& list) {
  for (const auto& e : list)
    if (e.status.value == 1) return true;
  return false;
}

lang::Int CharacterBondTokenInfoTools::getStatus(const BondTokenList& list, lang::Int boardIndex) {
  for (const auto& e : list)
    if (e.mana_board_index.value == boardIndex) return e.status.value;
  return 0;
}

CrownBadgeKind CharacterBondTokenInfoTools::getCrownBadgeKind(const BondTokenList& list) {
  return getStatus(list, 1) == 2 ? CrownBadgeKind::GottenSecondBondToken : CrownBadgeKind::None;
}

}  // namespace vavuzav::common::data::character
