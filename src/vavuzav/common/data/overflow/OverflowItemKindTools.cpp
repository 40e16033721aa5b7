/*
 * Reads one overflow record in two steps: processOf turns the process type into a process kind,
 * then getFromResponse joins that to the first overflowed thing the record holds. The two kinds of
 * bad input end differently: a known type that lacks its amount throws, while an unknown type is
 * logged and gives None.
 */
#include "vavuzav/common/data/overflow/OverflowItemKindTools.hpp"

#include <string>

#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/common/overflow/CommonResponseOverflowInfo.hpp"

namespace vavuzav::common::data::overflow {

namespace {

// None means only that the type number has no kind; a missing amount throws instead. The caller's
// warning relies on that difference.
lang::Option<OverflowProcessKind> processOf(const remote::common::overflow::CommonResponseOverflowInfo& r) {
  switch (r.process_type.value) {
    case 1: return lang::Some(OverflowProcessKind(OverflowProcessKind::Mail{}));
    case 2:
      // Tested before get() so that the failure carries its own error code. With an amount_sold of
      // 300 the result is Sold{300}.
      if (r.amount_sold.isNone()) {
        throw error::ClientError(OverflowItemKindTools::SOLD_AMOUNT_UNKNOWN, "出售时获得玛纳不明");
      }
      return lang::Some(OverflowProcessKind(OverflowProcessKind::Sold{r.amount_sold.get()}));
    case 3: return lang::Some(OverflowProcessKind(OverflowProcessKind::Discard{}));
    case 5:
      if (r.converted_pooled_exp.isNone()) {
        throw error::ClientError(OverflowItemKindTools::CONVERTED_EXP_UNKNOWN, "转换后的储备经验值量不明");
      }
      return lang::Some(OverflowProcessKind(OverflowProcessKind::ConvertPooledExperience{r.converted_pooled_exp.get()}));
    case 6: return lang::Some(OverflowProcessKind(OverflowProcessKind::DissolveEquipment{}));
    // Type 4 ends here, as does any other number without a case.
    default: return lang::None;
  }
}

}  // namespace

lang::Option<OverflowItemKind> OverflowItemKindTools::getFromResponse(
    const remote::common::overflow::CommonResponseOverflowInfo& r) {
  const auto process = processOf(r);
  // Comes before the look at the contents, so an unknown type is logged even when the record holds
  // nothing that overflowed.
  if (process.isNone()) {
    jp::tenu::util::Note note({NoteTag::Remote});
    note.warning("overflow record of process type " + lang::intToText(r.process_type.value) + " left without a toast");
    return lang::None;
  }
  // Refers into process, which therefore has to stay alive until the return.
  const auto& p = process.get();
  using K = OverflowItemKind;
  // Presence decides, not the amount: a free_mana of 0 still wins. A record with both free_mana
  // and item gives FreeMana alone, so the order of these tests matters.
  if (r.free_mana.isSome()) return lang::Some(K(K::FreeMana{r.free_mana.get(), p}));
  if (r.free_vmoney.isSome()) return lang::Some(K(K::FreeStone{r.free_vmoney.get(), p}));
  if (r.vmoney.isSome()) return lang::Some(K(K::PaidStone{r.vmoney.get(), p}));
  if (r.star_crumb.isSome()) return lang::Some(K(K::StarCrumb{r.star_crumb.get(), p}));
  if (r.recurit_medal.isSome()) return lang::Some(K(K::RecuritMedal{r.recurit_medal.get(), p}));
  if (r.character.isSome()) return lang::Some(K(K::Character{r.character.get().character_id, r.character.get().number, p}));
  if (r.item.isSome()) return lang::Some(K(K::Item{r.item.get().item_id, r.item.get().number, p}));
  if (r.equipment.isSome()) return lang::Some(K(K::Equipment{r.equipment.get().equipment_id, r.equipment.get().number, p}));
  // The process was known but none of the eight fields is set; this case is not logged.
  return lang::None;
}

}  // namespace vavuzav::common::data::overflow
