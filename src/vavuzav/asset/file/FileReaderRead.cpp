// The reading half of the file reader: asynchronous and synchronous reads,
// master-file opens, decoders and what happens when no candidate exists.
#include <pugixml.hpp>
#include <utility>

#include "fileFaker/converter/MP3Converter.hpp"
#include "fileFaker/converter/PNGConverter.hpp"
#include "lang/TextError.hpp"
#include "platform/display/Texture.hpp"
#include "platform/file/File.hpp"
#include "platform/file/FileStream.hpp"
#include "platform/file/FileSystem.hpp"
#include "platform/media/Sound.hpp"
#include "vavuzav/asset/file/FileNotFoundInput.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/IntermediateDownloadFileListsLoader.hpp"
#include "vavuzav/asset/file/IntermediateDownloadFilesLoader.hpp"
#include "vavuzav/asset/file/OpenHandler.hpp"
#include "vavuzav/asset/file/RawDeflate.hpp"
#include "vavuzav/asset/file/ReadAtfTextureFileHandler.hpp"
#include "vavuzav/asset/file/ReadPngTextureFileHandler.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/SectionCommand_/FileNotFound.hpp"
#include "vavuzav/context/activity/ActivityUtil.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/Amf3.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "vavuzav/ui/richText/RichTextLayoutData.hpp"
#include "vavuzav/ui/richText/RichTextLayoutParser.hpp"
#include "vavuzav/ui/richText/RichTextStyle.hpp"
#include "vavuzav/ui/richText/RichTextStyleParser.hpp"
#include "velmiro/animation/parts/MovieAnimationSource.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace vavuzav::asset::file {

namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// Empties the caller's buffer once the text is copied. Clearing alone keeps the capacity, so
// shrink_to_fit asks for the memory back before the text is parsed.
std::string takeText(std::vector<std::uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  bytes.clear();
  bytes.shrink_to_fit();
  return text;
}

}  // namespace

// ---- Asynchronous reads

std::shared_ptr<const FileReader::Bytes> FileReader::memoryFile(std::string_view path,
                                                               std::string_view extension) const {
  // The lookup name is the caller's path and extension simply joined, neither hashed nor passed
  // through the "//" cleaning of resolveFiles.
  if (!w_.memoryFiles) return nullptr;
  return w_.memoryFiles(std::string(path) + std::string(extension), readKind_);
}

// Takes exactly one route: memory, then HTTP in kind 3, else the first local candidate that
// exists. Callers must allow for failure running either inside this call (no local file) or later
// (remote).
void FileReader::readAssetBytesIfExists(const std::string& path, const std::string& extension, Decode decode,
                                        Failure failure) {
  // Resolved even when the memory set will answer, so a path that leaves its root is refused on
  // every route.
  const std::vector<std::string> candidates = resolveFiles(path, extension);
  if (auto held = memoryFile(path, extension)) {
    // Decoded and handed over between frames, as a stream's completion is.
    fs_->events().post([held = std::move(held), decode = std::move(decode)] {
      // Decoders may consume their input, while the held bytes are const and may be shared, so
      // each read decodes its own copy.
      Bytes bytes = *held;
      // Decoding happens right here in the event; only the delivery function it returns is handed
      // to runInActive.
      context::activity::ActivityUtil::runInActive(decode(bytes));
    });
    return;
  }
  if (readKind_ == 3) {
    readRemote(candidates, IntermediateDownloadFilesLoader::ignorePathForConvert(std::move(decode)),
               [failure, path, extension] { failure(path, extension); });
    return;
  }
  for (const std::string& location : candidates) {
    // Directory order decides which file is used. Once one exists, later candidates are not tried,
    // even if its content then fails to decode.
    if (!fileExistsSync(location)) continue;
    file::OpenHandler::open(platform::file::File(fs_, location), std::move(decode));
    return;
  }
  failure(path, extension);
}

void FileReader::readAssetBytes(const std::string& path, const std::string& extension, Decode decode) {
  readAssetBytesIfExists(path, extension, std::move(decode),
                         [self = selfRef()](const std::string& p, const std::string& e) {
                           if (auto reader = self.lock()) reader->readAssetFileFailureHandler(p, e);
                         });
}

// weak_from_this is expired when no shared pointer owns the reader. The raw pointer then stands
// in, and the owner must keep the reader alive until its pending reads have ended.
FileReader::SelfRef FileReader::selfRef() {
  SelfRef r;
  r.weak = weak_from_this();
  if (r.weak.expired()) r.raw = this;
  return r;
}

std::shared_ptr<FileReader> FileReader::SelfRef::lock() const {
  // The aliasing constructor with an empty owner gives a non-null pointer that neither deletes the
  // reader nor prolongs its life, so callers can test and use both cases alike.
  if (raw) return std::shared_ptr<FileReader>(std::shared_ptr<FileReader>(), raw);
  return weak.lock();
}

void FileReader::readRemote(const std::vector<std::string>& candidates,
                            IntermediateDownloadFilesLoader::Convert convert, std::function<void()> failure) {
  if (!w_.remote) throw lang::TextError("the file reader has no HTTP client for read kind 3");
  IntermediateDownloadFilesLoader::start(w_.remote, candidates, std::move(convert), std::move(failure));
}

// The format suffix goes after the caller's extension: ".parts" becomes ".parts.amf3.deflate" in
// kind 2 and ".parts.json" in kind 0. The converter holds a plain this, as in the typed reads
// below, so the reader has to outlive the decoding.
void FileReader::readDataFile(const std::string& path, const std::string& extension, DataHandler complete) {
  readAssetFile<Data>(
      path, extension + dataFileExtension_, [this](Bytes& b) { return convertDataFile(b); }, std::move(complete));
}

void FileReader::readXmlFile(const std::string& path,
                             std::function<void(std::shared_ptr<pugi::xml_document>)> complete) {
  readAssetFile<std::shared_ptr<pugi::xml_document>>(
      path, ".xml" + compressedFileExtension_, [this](Bytes& b) { return convertXmlFile(b); }, std::move(complete));
}

void FileReader::readHtmlFile(const std::string& path,
                              std::function<void(std::shared_ptr<const ui::richText::RichTextLayoutData>)> complete) {
  readAssetFile<std::shared_ptr<const ui::richText::RichTextLayoutData>>(
      path, ".html" + compressedFileExtension_, [this](Bytes& b) { return convertHtmlFile(b); }, std::move(complete));
}

void FileReader::readCssFile(
    const std::string& path,
    std::function<void(std::shared_ptr<const std::vector<ui::richText::RichTextStyle>>)> complete) {
  readAssetFile<std::shared_ptr<const std::vector<ui::richText::RichTextStyle>>>(
      path, ".css" + compressedFileExtension_, [this](Bytes& b) { return convertCssFile(b); }, std::move(complete));
}

void FileReader::downloadTextureFile(const std::string& url,
                                     std::function<void(std::shared_ptr<platform::display::Texture>)> complete) {
  if (!w_.downloadFile) throw lang::TextError("the file reader has no file downloader");
  auto handler =
      std::make_shared<ReadPngTextureFileHandler>(fs_->events(), getPngScale(url), url, std::move(complete));
  // The callback's shared pointer is what keeps the handler alive until the bytes arrive.
  w_.downloadFile(url, [handler](Bytes bytes) { handler->pngReadHandler(bytes); });
}

void FileReader::readTextureFile(const std::string& path,
                                 std::function<void(std::shared_ptr<platform::display::Texture>)> complete) {
  const std::string extension = determineImageFileExtension(path);
  if (extension == ".png") {
    auto handler =
        std::make_shared<ReadPngTextureFileHandler>(fs_->events(), getPngScale(path), path, std::move(complete));
    // The kind is copied and convertEncryptedFile is static, so this decoder does not touch the
    // reader and can run after it is gone.
    const lang::Int kind = readKind_;
    readAssetBytes(path, ".png", [handler, kind](Bytes& bytes) -> std::function<void()> {
      convertEncryptedFile(kind, ".png", bytes);
      // A std::function must be copyable, so the bytes move into a shared holder; copies of the
      // delivery function then share one buffer. The PNG itself is decoded by the handler at
      // delivery, not in this step.
      auto held = std::make_shared<Bytes>(std::move(bytes));
      return [handler, held] { handler->pngReadHandler(*held); };
    });
    return;
  }
  // Reached only in kinds 1 and 2, for platform-dependent paths, where the extension is
  // ".atf.deflate". The file is therefore inflated and has no PNG disguise to remove.
  auto handler = std::make_shared<ReadAtfTextureFileHandler>(fs_->events(), path, std::move(complete));
  readAssetBytes(path, extension, [this, handler](Bytes& bytes) -> std::function<void()> {
    convertInflateIfNeeded(bytes);
    auto held = std::make_shared<Bytes>(std::move(bytes));
    return [handler, held] { handler->atfReadHandler(*held); };
  });
}

void FileReader::readSoundFile(const std::string& path,
                               std::function<void(std::shared_ptr<platform::media::Sound>)> complete) {
  readAssetFile<std::shared_ptr<platform::media::Sound>>(
      path, ".mp3", [this](Bytes& b) { return convertMp3(b); }, std::move(complete));
}

void FileReader::readTimelineFile(const std::string& path, std::function<void(Timeline)> complete) {
  readAssetFile<Timeline>(
      path, ".timeline" + dataFileExtension_, [this, path](Bytes& b) { return convertTimeline(path, b); },
      std::move(complete));
}

void FileReader::readMovie(const std::string& path, std::function<void(Movie)> complete) {
  readAssetFile<Movie>(
      path, ".movie" + dataFileExtension_, [this, path](Bytes& b) { return convertMovie(path, b); },
      std::move(complete));
}

void FileReader::readAnimationLayout(const std::string& path,
                                     std::function<void(velmiro::animation::AnimationSourceKind)> complete) {
  using Kind = velmiro::animation::AnimationSourceKind;
  // complete is copied here, not moved, because the fallback to ".frame" below needs it as well.
  auto parts = decoder<Kind>(
      [this, path](Bytes& b) {
        const Data data = convertDataFile(b);
        return Kind{Kind::Parts{std::make_shared<const velmiro::animation::parts::PartsAnimationSource>(path, *data)}};
      },
      complete);
  // Only the absence of the ".parts" file leads to ".frame"; a layout that exists but cannot be
  // read is an error. The fallback uses readAssetFile, so a missing ".frame" takes the usual
  // missing-file path. If the reader has gone by then, nothing is delivered.
  readAssetBytesIfExists(path, ".parts" + dataFileExtension_, std::move(parts),
                         [self = selfRef(), complete](const std::string& p, const std::string&) {
                           auto reader = self.lock();
                           if (!reader) return;
                           reader->readAssetFile<Kind>(
                               p, ".frame" + reader->dataFileExtension_,
                               [r = reader.get()](Bytes& b) { return Kind{Kind::Frame{r->convertDataFile(b)}}; },
                               complete);
                         });
}

// Tries the files in the same order as the asynchronous form, but reports absence by throwing even
// where readAssetBytes would send an input. In kind 3 only the memory set can supply a file;
// otherwise the existence check throws 8205.
velmiro::animation::AnimationSourceKind FileReader::readAnimationLayoutSync(const std::string& path) {
  using Kind = velmiro::animation::AnimationSourceKind;
  if (auto bytes = readAssetFileSync(path, ".parts" + dataFileExtension_)) {
    const Data data = convertDataFile(*bytes);
    return Kind{Kind::Parts{std::make_shared<const velmiro::animation::parts::PartsAnimationSource>(path, *data)}};
  }
  if (auto bytes = readAssetFileSync(path, ".frame" + dataFileExtension_))
    return Kind{Kind::Frame{convertDataFile(*bytes)}};
  throw error::ClientError(kAssetNotFound, "动画素材 " + path + " 未发现");
}

void FileReader::readIntermediateDownloadFileList(
    const std::string& path, std::function<void(std::shared_ptr<const registry::ValueTree>)> complete) {
  if (!w_.remote) throw lang::TextError("the file reader has no HTTP client for read kind 3");
  // The extension is empty because the path names a directory. In kind 3 each candidate is
  // <server>[/d]/intermediate/<path>, one per asset directory, and the loader is given all of
  // them.
  IntermediateDownloadFileListsLoader::start(w_.remote, resolveFiles(path, ""), std::move(complete));
}

// ---- Master files

void FileReader::openForMaster(const std::string& path, const std::string& extension, OpenHandler complete) {
  const std::vector<std::string> candidates = resolveFiles(path, extension);
  if (readKind_ == 3) {
    readRemote(
        candidates,
        [complete](const std::string& location, Bytes& bytes) -> std::function<void()> {
          // The bytes are moved once into a shared const holder, which the getter keeps alive for
          // every input made from it.
          auto held = std::make_shared<const Bytes>(std::move(bytes));
          return [complete, held, location] {
            complete(
                master::MasterStreamGetter{[held] { return master::SeekableDataInput::fromBytes(*held); }, location});
          };
        },
        [self = selfRef(), path, extension, candidates, complete] {
          if (auto reader = self.lock()) reader->notifyFileNotFoundError(path, extension, candidates, complete);
        });
    return;
  }
  for (const std::string& location : candidates) {
    if (!fileExistsSync(location)) continue;
    // With masters on disk nothing is read yet: each getter call opens the file again, so it must
    // still be there at that time. Otherwise the whole file is read now and later inputs come from
    // that one buffer.
    if (w_.devConfig->get_masterOnDisk()) {
      auto fs = fs_;
      complete(master::MasterStreamGetter{
          [fs, location] { return master::SeekableDataInput::fromFile(platform::file::File(fs, location)); },
          location});
    } else {
      auto bytes = std::make_shared<const Bytes>(readFileSync(location));
      complete(master::MasterStreamGetter{[bytes] { return master::SeekableDataInput::fromBytes(*bytes); }, location});
    }
    return;
  }
  notifyFileNotFoundError(path, extension, candidates, complete);
}

// ---- Missing files

bool FileReader::reportsMissingFileByInput() const {
  const auto& config = *w_.devConfig;
  return config.remote.is<config::kind::RemoteKind::RealRemote>() && readKind_ == 2 &&
         config.enableAssetSufficiencyCheck;
}

void FileReader::sendFileNotFound(const std::string& name) {
  // Both a missing hook and a hook without a dispatcher end in an error that names the file, so
  // the report is not silently lost.
  auto dispatcher = w_.hook ? w_.hook->dispatcher() : nullptr;
  if (!dispatcher) throw lang::TextError("missing file " + name + " and no input gateway to report it to");
  context::input::RootSend::instant(*dispatcher, context::SectionCommand_::FileNotFound{FileNotFoundInput::Error{name}});
}

// Returns normally after sending the input, so code that called the read carries on although its
// completion will not run. On the other route the exception passes through whoever invoked the
// failure callback, which for a missing local file is the call to readAssetBytes itself.
void FileReader::readAssetFileFailureHandler(const std::string& path, const std::string& extension) {
  if (reportsMissingFileByInput()) {
    sendFileNotFound(path + extension);
    return;
  }
  throw error::ClientError(kAssetNotFound, "未找到素材 " + path + extension + " ");
}

void FileReader::notifyFileNotFoundError(const std::string& path, const std::string& extension,
                                         const std::vector<std::string>& candidates, const OpenHandler& complete) {
  if (reportsMissingFileByInput()) {
    sendFileNotFound(path + extension);
    // Unlike an asset read, a master open is answered even when the file is missing: after the
    // input is sent, the caller gets nullopt and must handle it.
    complete(std::nullopt);
    return;
  }
  // The message lists every candidate, since the hashed names cannot be told from the logical
  // path.
  throw error::ClientError(kMasterFileNotFound,
                           "素材 " + path + extension + "将其打开后未出现。对象文件：" + joined(candidates, ", "));
}

// ---- Synchronous reads

FileReader::Bytes FileReader::readFileSync(const std::string& location) {
  if (readKind_ == 3) throw error::ClientError(kNoReadFileSyncRemotely, "IntermediateDownload不支持readFileSync处理");
  // The runtime's stream itself, uncounted: the open-file count limits the
  // asynchronous opens, and a synchronous read is opened, read and closed
  // within this call.
  platform::file::FileStream stream;
  stream.open(platform::file::File(fs_, location), platform::file::FileMode::Read);
  // Straight after opening, the bytes available are the whole file, so one read takes it all.
  Bytes bytes = stream.readBytes(stream.bytesAvailable());
  stream.close();
  return bytes;
}

// Returns nullopt only when neither the memory set nor any candidate has the file. The bytes come
// back as stored, still compressed or disguised, and the caller must apply the matching decoder.
std::optional<FileReader::Bytes> FileReader::readAssetFileSync(std::string_view path, std::string_view extension) {
  if (const auto held = memoryFile(path, extension)) return *held;
  for (const std::string& location : resolveFiles(path, extension)) {
    if (fileExistsSync(location)) return readFileSync(location);
  }
  return std::nullopt;
}

// The caller passes the extension without the format suffix, which is added here; the error
// message also leaves it out.
FileReader::Data FileReader::readDataFileSync(std::string_view path, std::string_view extension) {
  auto bytes = readAssetFileSync(path, std::string(extension) + dataFileExtension_);
  if (!bytes)
    throw error::ClientError(kAssetNotFound, "素材 " + std::string(path) + std::string(extension) + " 未发现");
  return convertDataFile(*bytes);
}

// ---- Decoders

FileReader::Data FileReader::convertDataFile(Bytes& bytes) const {
  // The intermediate kinds hold plain JSON, so they return before inflating. The packaged kinds
  // must be inflated first, because the AMF3 parser needs the uncompressed bytes. Either way the
  // caller's buffer ends up empty.
  if (useIntermediate_) return std::make_shared<const registry::ValueTree>(convertJsonFile(bytes));
  convertInflateIfNeeded(bytes);
  auto value = std::make_shared<const registry::ValueTree>(registry::Amf3::parse(bytes));
  bytes.clear();
  return value;
}

registry::ValueTree FileReader::convertJsonFile(Bytes& bytes) {
  const std::string text = takeText(bytes);
  return registry::parseJson(text);
}

// The read kind alone decides, not the file name or the content. Use it only on files whose
// extension carried compressedFileExtension_: PNG and MP3 files are stored without that suffix and
// go through convertEncryptedFile instead.
void FileReader::convertInflateIfNeeded(Bytes& bytes) const {
  if (readKind_ == 1 || readKind_ == 2) bytes = RawDeflate::inflate(bytes);
}

std::string FileReader::convertTextFile(Bytes& bytes) const {
  convertInflateIfNeeded(bytes);
  return takeText(bytes);
}

std::shared_ptr<pugi::xml_document> FileReader::convertXmlFile(Bytes& bytes) const {
  const std::string text = convertTextFile(bytes);
  auto doc = std::make_shared<pugi::xml_document>();
  // load_buffer parses a private copy of the text, so the returned document stays valid after the
  // local string is destroyed.
  const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size());
  if (!result) {
    throw lang::TextError(std::string("invalid XML: ") + result.description() + " at offset " +
                          std::to_string(result.offset));
  }
  return doc;
}

std::shared_ptr<const ui::richText::RichTextLayoutData> FileReader::convertHtmlFile(Bytes& bytes) const {
  return ui::richText::RichTextLayoutParser().getLayoutData(convertTextFile(bytes));
}

std::shared_ptr<const std::vector<ui::richText::RichTextStyle>> FileReader::convertCssFile(Bytes& bytes) const {
  const std::string text = convertTextFile(bytes);
  return std::make_shared<const std::vector<ui::richText::RichTextStyle>>(
      ui::richText::RichTextStyleParser().getStyleData(text));
}

void FileReader::convertEncryptedFile(lang::Int readKind, std::string_view extension, Bytes& bytes) {
  // Kinds 0 and 3 return before the suffix is examined, so an unsupported suffix raises 8101 only
  // in the packaged kinds. The comparison is exact: ".png.deflate" would be refused.
  if (readKind == 0 || readKind == 3) return;
  if (extension != ".mp3" && extension != ".png") throw error::ClientError(kInvalidSuffix, "无效的后缀");
  try {
    if (extension == ".mp3") {
      fileFaker::converter::MP3Converter::decode(bytes);
    } else {
      fileFaker::converter::PNGConverter::decode(bytes);
    }
  } catch (const lang::TextError& e) {
    throw error::ClientError(kInvalidFile, std::string("对无效的文件进行译码:") + e.what());
  }
}

FileReader::Timeline FileReader::convertTimeline(const std::string& path, Bytes& bytes) const {
  const Data data = convertDataFile(bytes);
  // The second argument names the file as path + ".timeline", without the format suffix, so the
  // name is the same in every read kind.
  return std::make_shared<velmiro::timeline::PlayheadTimeline>(*data, path + ".timeline");
}

FileReader::Movie FileReader::convertMovie(const std::string& path, Bytes& bytes) const {
  const Data data = convertDataFile(bytes);
  return std::make_shared<const velmiro::animation::parts::MovieAnimationSource>(path, *data);
}

void FileReader::throwUndecodableImage(const std::string& path, const std::string& error) {
  throw error::ClientError(kUndecodableImage, "the PNG image of " + path + " cannot be decoded: " + error);
}

std::shared_ptr<platform::media::Sound> FileReader::convertMp3(Bytes& bytes) const {
  // The disguise has to come off in place before the sound loads the same buffer. In kinds 0 and 3
  // this step leaves the bytes as they are.
  convertEncryptedFile(readKind_, ".mp3", bytes);
  auto sound = std::make_shared<platform::media::Sound>();
  sound->loadCompressedDataFromByteArray(bytes, 0);
  bytes.clear();
  return sound;
}

}  // namespace vavuzav::asset::file
