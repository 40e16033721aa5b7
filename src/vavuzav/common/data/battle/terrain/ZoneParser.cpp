/*
 * Turns one object group of a terrain map into a ZoneTmxSource, keeping the zone number and the
 * count of the objects but not the objects themselves.
 */
#include "vavuzav/common/data/battle/terrain/ZoneParser.hpp"

#include "vavuzav/common/data/battle/terrain/TerrainParseTools.hpp"

namespace vavuzav::common::data::battle::terrain {

ZoneTmxSource ZoneParser::parseObjectGroup(const registry::ValueTree& layer) {
  ZoneTmxSource zone;
  zone.zoneNumber = TerrainParseTools::zoneNumber(layer);
  zone.objectCount = static_cast<lang::Int>(TerrainParseTools::objects(layer).size());
  return zone;
}

}  // namespace vavuzav::common::data::battle::terrain
