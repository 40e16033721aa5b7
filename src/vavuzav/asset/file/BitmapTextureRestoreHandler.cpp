/*
 * Reloads a texture's image from its file when the display asks for the texture to be restored.
 * The restore callback reads the file again, as PNG or in compressed form, converts the bytes and
 * uploads them into the same texture. An upload waits while the render context can't take it, and
 * the complete handler runs only after the upload.
 */
#include "vavuzav/asset/file/BitmapTextureRestoreHandler.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/file/FileSystem.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/PngLoadHandler.hpp"
#include "vavuzav/context/activity/ActivityUtil.hpp"

namespace vavuzav::asset::file {

std::shared_ptr<BitmapTextureRestoreHandler> BitmapTextureRestoreHandler::install(
    std::shared_ptr<FileReader> reader, std::string path, std::shared_ptr<platform::display::Texture> texture,
    Handler onStartHandler, Handler onCompleteHandler) {
  std::shared_ptr<BitmapTextureRestoreHandler> h(new BitmapTextureRestoreHandler());
  h->reader_ = reader;
  h->path_ = std::move(path);
  h->texture_ = texture;
  h->onStartHandler_ = std::move(onStartHandler);
  h->onCompleteHandler_ = std::move(onCompleteHandler);
  // The callback owns the handler, while the handler holds reader and texture only weakly. A
  // strong texture pointer would close a cycle and keep both alive.
  texture->setRestoreCallback([h] { h->restoreHandler(); });
  return h;
}

void BitmapTextureRestoreHandler::restoreHandler() {
  auto reader = reader_.lock();
  auto texture = texture_.lock();
  if (!reader || !texture) return;
  // Runs before the read begins. It isn't matched by a complete call if the texture is disposed of
  // in the meantime.
  if (onStartHandler_) onStartHandler_(path_, texture);
  if (texture->compressed()) {
    restoreAtf(reader);
    return;
  }
  auto self = shared_from_this();
  // Taken when the read is requested, so that the conversion later uses the kind in force at that
  // moment.
  const lang::Int kind = reader->readKind();
  reader->readAssetBytes(path_, ".png", [self, kind](std::vector<std::uint8_t>& bytes) -> std::function<void()> {
    FileReader::convertEncryptedFile(kind, ".png", bytes);
    // The callback has the bytes only by reference, and the returned function runs after it has
    // ended, so they are moved into shared storage.
    auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    return [self, held] { self->pngReadHandler(*held); };
  });
}

void BitmapTextureRestoreHandler::pngReadHandler(std::vector<std::uint8_t>& bytes) {
  auto reader = reader_.lock();
  if (!reader) return;
  auto self = shared_from_this();
  PngLoadHandler::start(
      reader->fileSystem().events(), bytes, [self](platform::display::Bitmap bitmap) { self->uploadPng(std::move(bitmap)); },
      [path = path_](const std::string& error) { FileReader::throwUndecodableImage(path, error); });
}

void BitmapTextureRestoreHandler::restoreAtf(const std::shared_ptr<FileReader>& reader) {
  auto self = shared_from_this();
  std::weak_ptr<FileReader> weak = reader;
  reader->readAssetBytes(path_, reader->determineImageFileExtension(path_),
                         [self, weak](std::vector<std::uint8_t>& bytes) -> std::function<void()> {
                           if (auto r = weak.lock()) r->convertInflateIfNeeded(bytes);
                           auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
                           return [self, held] { self->uploadAtf(held); };
                         });
}

void BitmapTextureRestoreHandler::uploadAtf(std::shared_ptr<std::vector<std::uint8_t>> bytes) {
  // As a compressed read waits: only while the context reports itself disposed.
  if (platform::display::RenderContext::isDisposed()) {
    auto self = shared_from_this();
    // Tries again with the same shared buffer, which is still whole because the bytes are moved
    // out only at the upload.
    jp::tenu::util::Delay::delay([self, bytes] { self->uploadAtf(bytes); }, 1);
    return;
  }
  auto texture = texture_.lock();
  if (!texture || texture->disposed()) return;
  texture->uploadCompressedData(std::move(*bytes));
  if (onCompleteHandler_) onCompleteHandler_(path_, texture);
}

void BitmapTextureRestoreHandler::uploadPng(platform::display::Bitmap bitmap) {
  if (!context::activity::ActivityUtil::isRenderContextValid()) {
    auto self = shared_from_this();
    jp::tenu::util::Delay::delay([self, b = std::move(bitmap)]() mutable { self->uploadPng(std::move(b)); }, 1);
    return;
  }
  auto texture = texture_.lock();
  // The texture may have gone during the read or the wait, so it is looked up afresh and the
  // bitmap is dropped if so.
  if (!texture || texture->disposed()) return;
  texture->uploadBitmapData(bitmap);
  if (onCompleteHandler_) onCompleteHandler_(path_, texture);
}

}  // namespace vavuzav::asset::file
