#pragma once
// One title (a degree): its row, read when the object is made, and the
// server's progress once attached. The progress answers fail with
// ClientError 2540 until a record is attached; the row's answers do not.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/degree/DegreeCategoryLogic.hpp"
#include "vavuzav/common/data/degree/DegreePeek.hpp"
#include "vavuzav/common/data/degree/DegreeTables.hpp"
#include "vavuzav/common/data/item/DegreeProgressValues.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::degree {

class DegreeLogic final : public DegreePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.degree.DegreeLogic";

  DegreeLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // Replaces any record attached before; its title id is not compared.
  void applyProgress(item::DegreeProgressValues record) { progressValues = lang::Some(std::move(record)); }
  bool isNew() const override;
  double getTargetValue() const override;
  double getProgressValue() const override;
  // The target is at most the progress.
  bool isCompleted() const override;
  // progress / target within 0 and 1; a target of 0 gives 1 for a positive
  // progress and 0 otherwise (0 / 0 is no number).
  double getProgressRate() const override;
  // By the record's mission pattern when it names one, else the plain
  // decimal text.
  std::string getFormattedValue(double value) const;
  std::string getFormattedTargetValue() const override { return getFormattedValue(getTargetValue()); }
  std::string getFormattedProgressValue() const override { return getFormattedValue(getProgressValue()); }
  bool isCurrentDegree(const player::PlayerPeek& player) const override { return player.get_degreeId() == id; }

  const std::string& get_name() const override { return values->name; }
  const std::string& get_kana() const override { return values->kana; }
  const std::string& get_iconDotImagePath() const override { return values->icon_dot_image; }
  const std::string& get_iconBaseImagePath() const override { return values->icon_base_image; }
  const std::string& get_degreeImagePath() const override { return values->degree_image; }
  const std::string& get_condition() const override { return values->condition; }
  lang::Int get_categoryId() const override { return values->category_id; }
  lang::Int get_displayOrder() const { return values->display_order; }
  // A new category at every call.
  std::shared_ptr<const DegreeCategoryPeek> getCategory() const override {
    return std::make_shared<DegreeCategoryLogic>(values->category_id, logicAssets);
  }

  lang::Int id;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  std::shared_ptr<const DegreeValues> values;
  lang::Option<item::DegreeProgressValues> progressValues;

 private:
  const item::DegreeProgressValues& progress(std::string_view field) const;
};

}  // namespace vavuzav::common::data::degree
