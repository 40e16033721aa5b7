/*
 * Each function throws a ClientError with a fixed code and message, so none returns to its caller;
 * alreadyLoaded alone puts the asset key in front of its text.
 */
#include "vavuzav/asset/AssetMapErrors.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset {

void AssetMapErrors::disposed() { throw error::ClientError(8000, "正在尝试获取丢失数据。"); }
void AssetMapErrors::alreadyLoaded(const std::string& key) { throw error::ClientError(8001, key + "所有数据已加载完毕。"); }
void AssetMapErrors::notStarted() { throw error::ClientError(8002, "尚未开始加载。"); }
void AssetMapErrors::stillLoading() { throw error::ClientError(8002, "正在尝试获取载入中的数据。"); }
void AssetMapErrors::alreadyExists() { throw error::ClientError(8009, "数据已存在"); }

}  // namespace vavuzav::asset
