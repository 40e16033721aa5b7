// The view caches' asset maps, instantiated once (declared in
// ViewAssetMaps.hpp, which the caches' headers include).
#include "vavuzav/asset/view/ViewAssetMaps.hpp"

namespace vavuzav::asset {

template class AssetMap<std::shared_ptr<platform::display::Texture>>;
template class AssetMap<std::shared_ptr<platform::display::TextureAtlas>>;
template class AssetMap<std::shared_ptr<platform::display::BitmapFont>>;
template class AssetMap<std::shared_ptr<pugi::xml_document>>;
template class AssetMap<std::shared_ptr<const velmiro::animation::AnimationSourceKind>>;
template class AssetMap<std::shared_ptr<const velmiro::animation::parts::MovieAnimationSource>>;
template class AssetMap<std::shared_ptr<const ui::richText::RichTextLayoutData>>;
template class AssetMap<std::shared_ptr<const std::vector<ui::richText::RichTextStyle>>>;
template class AssetLruMap<std::shared_ptr<platform::display::Texture>>;

}  // namespace vavuzav::asset
