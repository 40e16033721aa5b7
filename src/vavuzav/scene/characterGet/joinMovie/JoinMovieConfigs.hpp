/*
 * Two independent compile-time tables describe the movie: one gives each layer its animation and
 * blend mode, the other gives the label names of each numbered variant. The label at index i
 * carries the number i + 1, so index 0 holds the names ending in 1.
 */
#pragma once
// The layers and labels of the movie that shows a character joining the
// party: three layers back to front, five label records.
#include <array>
#include <optional>
#include <string_view>

#include "velmiro/animation/parts/BlendMode.hpp"

namespace vavuzav::scene::characterGet::joinMovie {

struct JoinMovieConfigs {
  static constexpr std::string_view kTypeName = "vavuzav.scene.characterGet.joinMovie.JoinMovieConfigs";

  struct Asset {
    std::string_view animationPath;
    // None: the parent's mode.
    std::optional<velmiro::animation::parts::BlendMode> blendMode;
  };
  struct Labels {
    std::string_view dropLabel;
    std::string_view landLabel;
    std::string_view poseLabel;
    // Present only in the records numbered 4 and 5 (indexes 3 and 4); a reader must handle its
    // absence in the first three.
    std::optional<std::string_view> duplicatedPoseLabel;
    std::string_view starMoveLabel;
    std::string_view starLoopLabel;
  };

  // The order is the stacking order, so moving an entry changes what covers what. Only the middle
  // layer sets a mode of its own, Add.
  static constexpr std::array<Asset, 3> assets{{
      {"scene/gacha_movie/join_movie_firsttime_back", std::nullopt},
      {"scene/gacha_movie/join_movie_firsttime_middle", velmiro::animation::parts::BlendMode::Add},
      {"scene/gacha_movie/join_movie_firsttime_front", std::nullopt},
  }};
  static constexpr std::array<Labels, 5> labels{{
      {"drop_1", "land_1", "pose_1", std::nullopt, "star_move_1", "star_loop_1"},
      {"drop_2", "land_2", "pose_2", std::nullopt, "star_move_2", "star_loop_2"},
      {"drop_3", "land_3", "pose_3", std::nullopt, "star_move_3", "star_loop_3"},
      {"drop_4", "land_4", "pose_4", "duplicated_pose_4", "star_move_4", "star_loop_4"},
      {"drop_5", "land_5", "pose_5", "duplicated_pose_5", "star_move_5", "star_loop_5"},
  }};
};

}  // namespace vavuzav::scene::characterGet::joinMovie
