/*
 * Interprets generated rows: a row selects a range of steps, and a step selects a range of paths
 * or carries a number. Steps run strictly in table order, so code handed to the callback sees what
 * earlier steps have added. The table, the row and the callbacks come from the caller, and nothing
 * is kept between calls.
 */
#include "vavuzav/asset/builder/GroupContentRows.hpp"

#include <stdexcept>
#include <string>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"

namespace vavuzav::asset::builder {

void GroupContentRows::run(const GroupContentTable& table, const GroupContentRow& row,
                           group::AssetPathCollectionBuilder& builder,
                           const ::vavuzav::master::runtime::ILogicAssetContainer* logicAssets,
                           const std::function<void(std::int16_t code)>& code,
                           const std::function<bool(std::uint8_t condition)>& holds) {
  // Half-open range: firstStep 10 with stepCount 3 runs steps 10, 11 and 12, and a count of 0 runs
  // none.
  for (std::size_t i = row.firstStep; i < std::size_t(row.firstStep) + row.stepCount; ++i) {
    const GroupContentStep& step = table.steps[i];
    // Stored one higher than the condition's index: 0 asks nothing, 3 asks holds(2). A false
    // answer skips the whole step, its booking or code included.
    if (step.condition != 0 && !holds(static_cast<std::uint8_t>(step.condition - 1))) continue;
    for (std::size_t p = step.first; p < std::size_t(step.first) + step.count; ++p) {
      const std::string path(table.paths[p]);
      switch (step.set) {
        case StepSet::Ui: builder.addUi(path); break;
        case StepSet::SpriteSheet: builder.addSpriteSheet(path); break;
        case StepSet::AnimationLayout: builder.addAnimationLayout(path); break;
        case StepSet::Image: builder.addImage(path); break;
        case StepSet::SoundEffect: builder.addSoundEffect(path); break;
        case StepSet::Bgm: builder.addBgm(path); break;
        case StepSet::Movie: builder.movie().add(path); break;
        case StepSet::Timeline: builder.timeline().add(path); break;
        case StepSet::Html: builder.html().add(path); break;
        case StepSet::Css: builder.css().add(path); break;
        case StepSet::GachaConfig: builder.gachaConfig().add(path); break;
        case StepSet::Terrain: builder.terrain().add(path); break;
        case StepSet::BitmapFont: builder.bitmapFont().add(path); break;
        case StepSet::Booking:
        case StepSet::Code:
        case StepSet::Returns:
        case StepSet::Empty: break;
      }
    }
    switch (step.set) {
      case StepSet::Booking:
        // Tested only when a booking is reached, so a null container passes for rows whose
        // bookings are skipped by their condition.
        if (logicAssets == nullptr) throw std::logic_error("a sound booking in a list read without master data");
        builder.bookSoundFromMaster(step.number, *logicAssets);
        break;
      case StepSet::Code:
      // Both kinds reach the callback alike; replacing the builder is left to the code behind it.
      case StepSet::Returns: code(step.number); break;
      default: break;
    }
  }
}

}  // namespace vavuzav::asset::builder
