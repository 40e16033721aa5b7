// Featured pieces: the table's order of a banner's pieces, the character a
// piece is tied to, the skill preview rows and the missing rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentLogic.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentValues.hpp"
#include "vavuzav/common/data/gacha/GachaSkillPreviewValues.hpp"
#include "vavuzav/common/data/gacha/GachaTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::gacha;
using vavuzav::error::ClientError;

// Looks up the featured pieces of one banner in small prepared tables and checks what each piece
// gives back. Banner 10 has three pieces covering a movie, an image and a skill preview, with a
// character link, a plain link and no link. A piece is made from banner id, index and the shared
// assets, then asked for its character, its values or a preview row. Missing rows must end in
// error 8601.
struct Pieces {
  Pieces() {
    const GachaFeatureContentAssetKind image = GachaFeatureContentAssetKind::Image{{"gacha/feature/a"}};
    const GachaFeatureContentLinkKind character = GachaFeatureContentLinkKind::Character{{{77}}};
    const GachaFeatureContentLinkKind link = GachaFeatureContentLinkKind::Link{};
    // The indexes are listed as 3, 1, 2, so keys sorted by number would be noticed.
    assets->put<GachaFeatureContentTable>(vztest::csvSource<GachaFeatureContentValues>(
        {"#gacha", "#index", "asset_kind", "link_kind"},
        {{{"10", "3"}, {GachaFeatureContentAssetKind::Movie{{"gacha/movie/m"}}, lang::Some(character)}},
         {{"10", "1"}, {image, lang::Some(link)}},
         {{"10", "2"}, {GachaFeatureContentAssetKind::SkillPreview{}, lang::None}}}));
    // The preview row's columns are the preview screen's; the packer wants
    // one value column, which the row does not read.
    assets->put<GachaSkillPreviewTable>("#id,unused\nsp1,x\n");
  }
  GachaFeatureContentLogic piece(lang::Int index) const { return GachaFeatureContentLogic(10, index, assets); }
  // The initializer here runs before the constructor body, which already puts tables into these
  // assets.
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
};

TEST(GachaFeatureContentLogic, PiecesKeepTheTableOrderAndTieOnlyCharacterLinksToACharacter) {
  const Pieces t;
  const std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> assets = t.assets;
  const auto banner = assets->getMasterTable<GachaFeatureContentTable>()->get_data().get(10);
  // The first key picks the banner, and the inner map's keys are the piece indexes in row order.
  EXPECT_EQ(banner->keys(), (std::vector<lang::Int>{3, 1, 2}));
  EXPECT_EQ(t.piece(3).get_characterId().get().value, 77);
  EXPECT_TRUE(t.piece(3).assetKind.is<GachaFeatureContentAssetKind::Movie>());
  // Piece 1 has a link that is not a character, piece 2 has no link at all; both must give no
  // character.
  EXPECT_FALSE(t.piece(1).get_characterId());
  EXPECT_FALSE(t.piece(2).get_characterId());
  const auto* image = t.piece(1).getValues()->asset_kind.getIf<GachaFeatureContentAssetKind::Image>();
  // The lookup by type gives null for another asset kind, so the test stops here before reading
  // through the pointer.
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->value.image, "gacha/feature/a");
}

TEST(GachaFeatureContentLogic, MissingPiecesAndSkillPreviewsFailInTheMasterMap) {
  const Pieces t;
  EXPECT_NE(t.piece(2).getSkillPreviewValues("sp1"), nullptr);
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.piece(2).getSkillPreviewValues("sp9"); })->code(), 8601);
  // Merely making the piece raises the error, so its row is already looked up in the constructor.
  // The next check does the same with a banner that has no rows.
  EXPECT_EQ(vztest::raised<ClientError>([&] { t.piece(4); })->code(), 8601);
  EXPECT_EQ(vztest::raised<ClientError>([&] { GachaFeatureContentLogic(11, 1, t.assets); })->code(), 8601);
}

}  // namespace
