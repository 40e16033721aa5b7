/*
 * Runs the four phases of a group load as a chain of continuations: `run` starts a phase and calls
 * the next step when its progress completes. After each logic phase the chain waits until the
 * report's receiver calls the continuation it was handed. The load keeps itself alive through the
 * shared pointers in those continuations, so it must be owned by a shared pointer before `start`.
 */
#include "vavuzav/loading/GroupLoad.hpp"

#include <utility>

#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/common/progress/IProgressManager.hpp"

namespace vavuzav::loading {

std::string GroupLoad::Counts::text() const {
  std::string t = std::to_string(groups) + " groups, " + std::to_string(leading) + " leading and " +
                  std::to_string(following) + " following logic assets; " + std::to_string(viewLoaded) + " of " +
                  std::to_string(view) + " view and " + std::to_string(soundLoaded) + " of " + std::to_string(sound) +
                  " sound assets loaded";
  // Left out when nothing failed, so a clean load ends at "loaded".
  if (failures > 0) t += "; " + std::to_string(failures) + " phases failed";
  return t;
}

GroupLoad::GroupLoad(asset::logic::LogicAssetContainerForLoading& container, Kinds kinds, Groups groups,
                     Reports reports, Layers layers)
    : container_(container),
      kinds_(std::move(kinds)),
      groups_(std::move(groups)),
      reports_(std::move(reports)),
      layers_(std::move(layers)) {}

void GroupLoad::start() {
  // A plain `this` is enough here, as `run` calls the phase before it returns; the continuation
  // may run much later and holds `self`.
  run([this] { return container_.changeLeadingGroups(kinds_, groups_); },
      [self = shared_from_this()] {
        self->reports_.leadingLoaded([self] {
          // The load may have been dropped while the receiver was still holding the report.
          if (!self->dropped_) self->following();
        });
      });
}

void GroupLoad::following() {
  run([this] { return container_.changeFollowingGroups(kinds_, groups_); },
      [self = shared_from_this()] {
        self->reports_.followingLoaded([self] {
          if (self->dropped_) return;
          // The view first, then the sounds, as the resets release them.
          self->layer(self->layers_.view, [self] {
            self->layer(self->layers_.sound, [self] { self->complete(); });
          });
        });
      });
}

void GroupLoad::layer(const Layer& layer, std::function<void()> then) {
  if (!layer.change) return then();
  // `layer` refers to a member of `layers_`, so it stays valid for as long as the load does.
  run([this, &layer] { return layer.change(kinds_, groups_); }, std::move(then));
}

void GroupLoad::complete() {
  Counts c;
  c.groups = groups_.size();
  c.failures = failures_;
  for (const auto& g : groups_) {
    // The lists are built again here because the report handlers may have added paths since the
    // phases began. Sums are per group, so a path listed by two groups counts twice, and paths of
    // a failed phase count too.
    const auto leading = g.builder->buildForLeadingLogic();
    c.leading += leading.master.size() + leading.terrain.size() + leading.action.size() +
                 leading.actionWithoutView.size();
    const auto following = g.builder->buildForFollowingLogic();
    c.following += following.ui.size() + following.movie.size() + following.timeline.size() +
                   following.gachaConfig.size() + following.battleReplayLog.size() + following.battleBallLog.size();
    const auto view = g.builder->buildForView();
    c.view += view.image.size() + view.html.size() + view.css.size() + view.bitmapFont.size() +
              view.spriteSheet.size() + view.animationLayout.size() + static_cast<std::size_t>(view.characters.length());
    const auto sound = g.builder->buildForSound();
    c.sound += sound.soundEffect.size() + sound.bgm.size();
  }
  // Calling an empty function would throw, so a layer without a counter leaves its count at 0.
  if (layers_.view.loaded) c.viewLoaded = layers_.view.loaded(groups_);
  if (layers_.sound.loaded) c.soundLoaded = layers_.sound.loaded(groups_);
  reports_.complete(c);
}

// The phase's reads may all be done within it (files in memory); its
// progress then completes at once and `then` runs before this returns.
void GroupLoad::run(const std::function<Progress()>& phase, std::function<void()> then) {
  if (dropped_) return;
  Progress progress;
  try {
    progress = phase();
  } catch (const error::ClientError& e) {
    // The chain continues as if the phase had completed: if the following phase fails, `failed` is
    // called, then `followingLoaded`, and the final counts show one failure.
    ++failures_;
    reports_.failed(e);
    return then();
  }
  // A phase with nothing to read is complete from the start. Its parts
  // tell the phase's progress weakly: the load holds it meanwhile.
  if (!progress || progress->get_completed()) return then();
  progress_ = progress;
  progress->waitCompleteImpl().addCompleteHandler([self = shared_from_this(), then = std::move(then)] {
    // Checked again because a drop can come between the start of the reads and their end.
    if (!self->dropped_) then();
  });
}

}  // namespace vavuzav::loading
