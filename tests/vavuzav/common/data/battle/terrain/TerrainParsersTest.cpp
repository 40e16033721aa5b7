// The terrain parser's object groups: which layers are object groups, the
// zone number of a group, the gimmicks it places by kind and object type,
// and the refusals of terrain data of another shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/common/data/battle/terrain/TerrainParseTools.hpp"
#include "vavuzav/common/data/battle/terrain/YakumonoParser.hpp"
#include "vavuzav/common/data/battle/terrain/ZoneParser.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace {

namespace terrain = vavuzav::common::data::battle::terrain;
using vavuzav::common::data::battle::yakumono::YakumonoTmxSourceKind;
using vavuzav::registry::parseJson;

// Follows one map through the parser: the layers are listed, the object groups picked out, and
// each group is read once for its zone and once for its gimmicks.
TEST(TerrainParsers, ObjectGroupsAndTheirGimmicks) {
  const auto map = parseJson(
      R"({"layers":[{"type":"tilelayer","name":"walls"},
                    {"type":"objectgroup","name":"12","objects":[
                      {"name":"Bumper","type":"big_always"},{"name":"WarpHole","type":"w1_usual"},
                      {"name":"DashPanelRotating","type":"clockwise_fever"}]},
                    {"type":"objectgroup","name":"3"}]})");
  // All three layers come back, the tile layer too. Picking out the object groups is left to the
  // caller through isObjectGroup.
  const auto layers = terrain::TerrainParseTools::layers(map);
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_FALSE(terrain::TerrainParseTools::isObjectGroup(*layers[0]));
  ASSERT_TRUE(terrain::TerrainParseTools::isObjectGroup(*layers[1]));
  // The layer's name is read as the zone number, 12, and the second value is the number of
  // objects, 3.
  EXPECT_EQ(terrain::ZoneParser::parseObjectGroup(*layers[1]), (terrain::ZoneTmxSource{12, 3}));
  // A group without objects places nothing.
  EXPECT_EQ(terrain::ZoneParser::parseObjectGroup(*layers[2]), (terrain::ZoneTmxSource{3, 0}));
  EXPECT_TRUE(terrain::YakumonoParser::parseObjectGroup(*layers[2]).empty());

  const auto gimmicks = terrain::YakumonoParser::parseObjectGroup(*layers[1]);
  ASSERT_EQ(gimmicks.size(), 3u);
  // The type text is kept whole, with its suffix, and is not split into parts here.
  EXPECT_EQ(gimmicks[0], YakumonoTmxSourceKind(YakumonoTmxSourceKind::Bumper{"big_always", {}}));
  EXPECT_EQ(gimmicks[1], YakumonoTmxSourceKind(YakumonoTmxSourceKind::WarpHole{"w1_usual", {}, {}}));
  EXPECT_EQ(gimmicks[2], YakumonoTmxSourceKind(YakumonoTmxSourceKind::DashPanelRotating{"clockwise_fever", {}}));
  // Every kind name is read, the last one included.
  for (std::size_t i = 0; i < YakumonoTmxSourceKind::kConstructors.size(); ++i) {
    // Feeding each constructor name back through make and comparing the index catches a kind that
    // make does not know as well as one it maps to a neighbour.
    const auto made = terrain::YakumonoParser::make(YakumonoTmxSourceKind::kConstructors[i], "t_always");
    ASSERT_TRUE(made.isSome()) << i;
    EXPECT_EQ(made.get().index(), i);
  }
  // make answers an unknown name with None. It is parseObjectGroup that turns such a name into an
  // error, as the next test shows.
  EXPECT_TRUE(terrain::YakumonoParser::make("Flipper", "t_always").isNone());
  // A map without layers has none.
  EXPECT_TRUE(terrain::TerrainParseTools::layers(parseJson(R"({"width":3})")).empty());
}

// Each layer is malformed in one respect only, so a case that stops throwing points to the single
// check that was lost.
TEST(TerrainParsers, TerrainDataOfAnotherShapeIsRefused) {
  const struct {
    const char* name;
    const char* layer;
  } cases[] = {
      {"a name that is no number", R"({"type":"objectgroup","name":"zone"})"},
      {"no name", R"({"type":"objectgroup"})"},
      {"objects not a list", R"({"type":"objectgroup","name":"0","objects":{"a":1}})"},
      {"an unknown kind", R"({"type":"objectgroup","name":"0","objects":[{"name":"Flipper","type":"x_always"}]})"},
      {"an object without a type", R"({"type":"objectgroup","name":"0","objects":[{"name":"Bumper"}]})"},
  };
  for (const auto& c : cases) {
    const auto layer = parseJson(c.layer);
    // Both parsers run inside one expectation, because a fault may concern only one of them: an
    // unknown kind matters to the gimmicks, a name that is no number to the zone. The case passes
    // as soon as either throws.
    EXPECT_THROW(
        {
          terrain::ZoneParser::parseObjectGroup(layer);
          terrain::YakumonoParser::parseObjectGroup(layer);
        },
        lang::TextError)
        << c.name;
  }
  // Layers that are present but not a list are an error, unlike absent layers, which count as
  // none.
  EXPECT_THROW(terrain::TerrainParseTools::layers(parseJson(R"({"layers":7})")), lang::TextError);
}

}  // namespace
