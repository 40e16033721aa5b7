// Story characters and their face images: lists of equal length answer
// every face (paths both absent included), a later repeat of a face
// replaces the earlier, no faces means no images (none, never an error),
// lists of unequal length fail with 3704 and a missing face with 3705;
// the colour presets' matrices in row-major order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/story/ScenarioScreenColorEffectPresetLogic.hpp"
#include "vavuzav/common/data/story/StoryCharacterLogic.hpp"
#include "vavuzav/common/data/story/StoryTables.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace st = vavuzav::common::data::story;
using lang::None;
using lang::Some;
using Paths = std::vector<lang::Option<std::string>>;
using vavuzav::error::ClientError;

st::StoryCharacterValues character(std::vector<std::string> faces, Paths bases, Paths diffs) {
  st::StoryCharacterValues v;
  v.name = "Aki";
  v.name_label_background_color = 0xff8800;
  v.face = std::move(faces);
  v.base_image_path = std::move(bases);
  v.face_image_path = std::move(diffs);
  return v;
}

struct StoryCharacterTest : ::testing::Test {
  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
};

TEST_F(StoryCharacterTest, FacesAnswerTheirImagesAndNoFacesAnswerNone) {
  assets->put<st::StoryCharacterTable>(
      {"id"}, std::vector<std::pair<vztest::Keyed, st::StoryCharacterValues>>{
                  {{"aki"}, character({"smile", "blank", "smile"}, {Some(std::string("b1")), None, Some(std::string("b3"))},
                                      {Some(std::string("d1")), None, None})},
                  {{"crowd"}, character({}, {}, {})}});
  const st::StoryCharacterLogic aki("aki", *assets);
  EXPECT_EQ(aki.get_name(), "Aki");
  EXPECT_EQ(aki.get_labelBackgroundColor(), 0xff8800);
  EXPECT_TRUE(aki.get_imageAvailable());
  // The last "smile" wins; a face of two absent paths is still a face.
  EXPECT_EQ(aki.getImage("smile"), Some(st::StoryCharacterFaceImage{Some(std::string("b3")), None}));
  EXPECT_EQ(aki.getImage("blank"), Some(st::StoryCharacterFaceImage{None, None}));
  const auto missing = vztest::raised<ClientError>([&] { aki.getImage("angry"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 3705);
  EXPECT_NE(missing->messageText().find("没有与angry 相对应的图片, "), std::string::npos);

  const st::StoryCharacterLogic crowd("crowd", *assets);
  EXPECT_FALSE(crowd.get_imageAvailable());
  EXPECT_EQ(crowd.getImage("smile"), None);

  EXPECT_EQ(vztest::raised<ClientError>([&] { st::StoryCharacterLogic("nobody", *assets); })->code(), 8601);
}

TEST_F(StoryCharacterTest, FaceListsOfUnequalLengthFail) {
  const struct {
    std::vector<std::string> faces;
    Paths bases, diffs;
  } cases[] = {
      {{"a"}, {}, {None}},
      {{"a"}, {None}, {}},
      {{}, {None}, {None}},
  };
  for (const auto& c : cases) {
    const auto e = vztest::raised<ClientError>([&] { st::StoryCharacterLogic::convertToMap(c.faces, c.bases, c.diffs); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 3704);
    EXPECT_NE(e->messageText().find("表情差异和图片路径不对应。, faceKeys:"), std::string::npos);
  }
}

TEST_F(StoryCharacterTest, PresetMatrixIsTwentyNumbersRowByRow) {
  st::ScreenColorEffectPresetValues m;
  double* fields[] = {&m.m00, &m.m01, &m.m02, &m.m03, &m.m04, &m.m10, &m.m11, &m.m12, &m.m13, &m.m14,
                      &m.m20, &m.m21, &m.m22, &m.m23, &m.m24, &m.m30, &m.m31, &m.m32, &m.m33, &m.m34};
  // Each entry holds row x 10 + column, so the order shows in the values.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) *fields[r * 5 + c] = r * 10 + c;
  }
  assets->put<st::ScreenColorEffectPresetTable>(
      {"id"}, std::vector<std::pair<vztest::Keyed, st::ScreenColorEffectPresetValues>>{{{"sepia"}, m}});
  const st::ScenarioScreenColorEffectPresetLogic presets(*assets);
  EXPECT_EQ(presets.getPresetMatrix("sepia"),
            (std::vector<double>{0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30, 31, 32, 33, 34}));
  EXPECT_EQ(vztest::raised<ClientError>([&] { presets.getPresetMatrix("noir"); })->code(), 8601);
}

}  // namespace
