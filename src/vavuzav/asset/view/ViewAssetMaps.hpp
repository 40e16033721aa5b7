#pragma once
// The asset maps of the view caches, compiled once for their content types
// in ViewAssetCacheMaps.cpp: every source that loaded or read through them
// compiled each map's operations again (the cache's own source all eight).
// The contents are held by pointer, so their types are only declared.
#include <memory>
#include <vector>

#include "vavuzav/asset/AssetLruMap.hpp"
#include "vavuzav/asset/AssetMap.hpp"

namespace pugi {
class xml_document;
}
namespace platform::display {
class BitmapFont;
class Texture;
class TextureAtlas;
}  // namespace platform::display
namespace velmiro::animation {
struct AnimationSourceKind;
}
namespace velmiro::animation::parts {
class MovieAnimationSource;
}
namespace vavuzav::ui::richText {
struct RichTextLayoutData;
struct RichTextStyle;
}  // namespace vavuzav::ui::richText

namespace vavuzav::asset {

extern template class AssetMap<std::shared_ptr<platform::display::Texture>>;
extern template class AssetMap<std::shared_ptr<platform::display::TextureAtlas>>;
extern template class AssetMap<std::shared_ptr<platform::display::BitmapFont>>;
extern template class AssetMap<std::shared_ptr<pugi::xml_document>>;
extern template class AssetMap<std::shared_ptr<const velmiro::animation::AnimationSourceKind>>;
extern template class AssetMap<std::shared_ptr<const velmiro::animation::parts::MovieAnimationSource>>;
extern template class AssetMap<std::shared_ptr<const ui::richText::RichTextLayoutData>>;
extern template class AssetMap<std::shared_ptr<const std::vector<ui::richText::RichTextStyle>>>;
extern template class AssetLruMap<std::shared_ptr<platform::display::Texture>>;

}  // namespace vavuzav::asset
