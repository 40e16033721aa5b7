#pragma once
// The one reader of asset and master-data files. It turns a logical path
// (without extension) and an extension into candidate locations by the
// configured read kind, answers whether they exist (each location asked of
// the file system once between clearings), and reads and decodes files:
//
//   kind | root                                 | names   | data files     | compressed | images
//   0    | application directory + "/asset"     | logical | ".json"        | plain      | ".png"
//   1, 2 | downloaded directory, else bundle    | hashed  | ".amf3.deflate"| + ".deflate"| disguised ".png",
//        | root (kind 2 is the default)          |         |                |            | ".atf.deflate" when
//        |                                      |         |                |            | platform-dependent
//   3    | the intermediate asset server (HTTP) | logical | ".json"        | plain      | ".png"
//
// Locations: per asset directory d, in order, <root>[/d]/<subdirectory>/<name>.
// Subdirectory: "intermediate" (kinds 0, 3; "/small" appended for a scaled
// PNG under the small scale); in kinds 1 and 2 "bundle" for names in the
// bundle lists, "upload" otherwise (tutorial files: "upload" on Android,
// "bundle" on iOS), prefixed "medium_"/"small_" for a scaled PNG and
// "android_"/"ios_" for platform variants (platform prefix first).
//
// A logical path that would leave its root (a ".." segment, an absolute
// path, a drive or scheme prefix, a NUL byte) is refused with ClientError
// 8103 before any location is formed.
//
// Files in memory: a reader given `memoryFiles` asks it first for each
// asset read, by the logical path with its extension (the stored name
// before hashing); what it gives is read as the device's file of that name
// would be, delivered from the file system's event queue like a file read.
//
// Missing files: in read kind 2 with the real server client and the asset
// sufficiency check on, the logic gets the input FileNotFound(Error(path +
// extension)) and the read never completes; otherwise ClientError 8100
// (reads) or 8102 (master files).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/asset/file/IntermediateDownloadFilesLoader.hpp"
#include "vavuzav/asset/master/MasterFileReader.hpp"
#include "vavuzav/context/screen/ImageScale.hpp"
#include "velmiro/animation/AnimationSourceKind.hpp"

namespace pugi {
class xml_document;
}
namespace platform::file {
class FileSystem;
}
namespace platform::display {
class Texture;
}
namespace platform::media {
class Sound;
}
namespace vavuzav::config::core {
class DevConfig;
}
namespace vavuzav::context {
class HookForSection;
}
namespace vavuzav::registry {
class ValueTree;
}
namespace vavuzav::ui::richText {
struct RichTextLayoutData;
struct RichTextStyle;
}  // namespace vavuzav::ui::richText
namespace velmiro::timeline {
class PlayheadTimeline;
}
namespace velmiro::animation::parts {
class MovieAnimationSource;
}

namespace vavuzav::asset::file {

class FileReader final : public master::MasterFileReader, public std::enable_shared_from_this<FileReader> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.file.FileReader";
  using Bytes = std::vector<std::uint8_t>;
  using Data = std::shared_ptr<const registry::ValueTree>;
  // Called when no candidate exists, with the path and extension asked for.
  using Failure = std::function<void(const std::string& path, const std::string& extension)>;
  // Decodes one whole file (it may take the bytes) and gives what hands the
  // result over; the reader runs that once the result may be delivered.
  using Decode = std::function<std::function<void()>(Bytes& bytes)>;
  using Timeline = std::shared_ptr<velmiro::timeline::PlayheadTimeline>;
  using Movie = std::shared_ptr<const velmiro::animation::parts::MovieAnimationSource>;

  static constexpr lang::Int kAssetNotFound = 8100;
  static constexpr lang::Int kInvalidSuffix = 8101;
  static constexpr lang::Int kMasterFileNotFound = 8102;
  static constexpr lang::Int kPathOutsideRoot = 8103;
  static constexpr lang::Int kInvalidFile = 8105;
  // A texture file whose PNG image is empty or cannot be decoded: the load
  // that waits for it ends with this error (and the decoder's) instead of
  // waiting for ever.
  static constexpr lang::Int kUndecodableImage = 8106;
  static constexpr lang::Int kNoReadFileSyncRemotely = 8204;
  static constexpr lang::Int kNoFileExistsRemotely = 8205;

  struct Wiring {
    std::shared_ptr<const config::core::DevConfig> devConfig;
    std::shared_ptr<platform::file::FileSystem> fileSystem;
    // Where missing-file inputs go (read kind 2 with the check on).
    std::shared_ptr<context::HookForSection> hook;
    context::screen::ImageScale imageScale = context::screen::ImageScale::Medium;
    // HTTP for read kind 3.
    std::shared_ptr<IntermediateDownloadTransport> remote;
    // Files answered from memory before the device's (see above): the
    // stored bytes of the name for this reader's read kind, or null.
    std::function<std::shared_ptr<const Bytes>(std::string_view name, lang::Int readKind)> memoryFiles;
    // The single-file download that downloaded textures come through (the
    // downloaded cache's): it fetches a URL into memory and calls back once
    // with the bytes, or never when the download fails (it reports the
    // failure itself).
    std::function<void(const std::string& url, std::function<void(Bytes)> callback)> downloadFile;
  };

  explicit FileReader(Wiring wiring);
  ~FileReader() override;

  // ---- Locating
  // Reads the bundle file lists (read kinds 1 and 2).
  void initialize();
  std::vector<std::string> resolveFiles(std::string_view path, std::string_view extension);
  const std::string& getHashedPath(const std::string& name);
  std::string getBundleRootDirectory() const;
  std::string getDownloadedDirectory() const;
  bool fileExistsSync(const std::string& location);
  void clearExistsCashe();
  bool existsAssetFile(std::string_view path, std::string_view extension);
  bool existsImageFile(std::string_view path);
  bool existsSoundAssetFile(std::string_view path);
  std::string determineImageFileExtension(std::string_view path) const;
  static bool isPlatformDependent(std::string_view path);
  static bool isScaledAsset(std::string_view path);
  double getPngScale(std::string_view path) const;
  static std::string resolvePath(std::string_view a, std::string_view b);

  lang::Int readKind() const noexcept { return readKind_; }
  bool useIntermediate() const noexcept { return useIntermediate_; }
  const std::string& compressedFileExtension() const noexcept { return compressedFileExtension_; }
  const std::string& dataFileExtension() const noexcept { return dataFileExtension_; }
  context::screen::ImageScale imageScale() const noexcept { return imageScale_; }
  platform::file::FileSystem& fileSystem() const noexcept { return *fs_; }
  const std::unordered_set<std::string>& bundleFiles() const noexcept { return bundleFiles_; }
  const std::unordered_set<std::string>& tutorialBundleFiles() const noexcept { return tutorialBundleFiles_; }
  // How many times the file system was asked whether a location exists.
  std::size_t existenceQueries() const noexcept { return existenceQueries_; }

  // ---- Asynchronous reads. Local reads decode in the stream's completion
  // event and deliver once the render context is valid; remote reads deliver
  // from the HTTP completion. A missing local file calls `failure` before
  // the call returns.
  void readAssetBytesIfExists(const std::string& path, const std::string& extension, Decode decode, Failure failure);
  void readAssetBytes(const std::string& path, const std::string& extension, Decode decode);
  template <class T>
  void readAssetFileIfExists(const std::string& path, const std::string& extension, std::function<T(Bytes&)> convert,
                             std::function<void(T)> complete, Failure failure) {
    readAssetBytesIfExists(path, extension, decoder(std::move(convert), std::move(complete)), std::move(failure));
  }
  template <class T>
  void readAssetFile(const std::string& path, const std::string& extension, std::function<T(Bytes&)> convert,
                     std::function<void(T)> complete) {
    readAssetBytes(path, extension, decoder(std::move(convert), std::move(complete)));
  }

  void readDataFile(const std::string& path, const std::string& extension, DataHandler complete) override;
  void readXmlFile(const std::string& path, std::function<void(std::shared_ptr<pugi::xml_document>)> complete);
  // The rich-text layout data of path + ".html", and the style rules of
  // path + ".css", each with the compression suffix.
  void readHtmlFile(const std::string& path,
                    std::function<void(std::shared_ptr<const ui::richText::RichTextLayoutData>)> complete);
  void readCssFile(const std::string& path,
                   std::function<void(std::shared_ptr<const std::vector<ui::richText::RichTextStyle>>)> complete);
  // A texture from the PNG downloaded from the URL, as received (no
  // disguise removed), at getPngScale(url). Without a downloader a plain
  // error.
  void downloadTextureFile(const std::string& url,
                           std::function<void(std::shared_ptr<platform::display::Texture>)> complete);
  void readTextureFile(const std::string& path,
                       std::function<void(std::shared_ptr<platform::display::Texture>)> complete);
  void readSoundFile(const std::string& path, std::function<void(std::shared_ptr<platform::media::Sound>)> complete);
  // The timeline of path + ".timeline" (as a data file).
  void readTimelineFile(const std::string& path, std::function<void(Timeline)> complete);
  // The movie layout of path + ".movie" (as a data file), read into its
  // source with every graphic and clip expanded.
  void readMovie(const std::string& path, std::function<void(Movie)> complete);
  // An animation's layout: the parts layout of path + ".parts" read into
  // its source, or, when there is none, the frame animation resource of
  // path + ".frame" (whose absence is the usual missing file).
  void readAnimationLayout(const std::string& path,
                           std::function<void(velmiro::animation::AnimationSourceKind)> complete);
  // The same, read at once; ClientError 8100 "动画素材 <path> 未发现" when
  // neither file exists.
  velmiro::animation::AnimationSourceKind readAnimationLayoutSync(const std::string& path);
  void openForMaster(const std::string& path, const std::string& extension, OpenHandler complete) override;
  // The merged file lists of a directory on the intermediate asset server:
  // file name to list entry.
  void readIntermediateDownloadFileList(const std::string& path,
                                        std::function<void(std::shared_ptr<const registry::ValueTree>)> complete);

  // ---- Synchronous reads
  Bytes readFileSync(const std::string& location);
  std::optional<Bytes> readAssetFileSync(std::string_view path, std::string_view extension);
  Data readDataFileSync(std::string_view path, std::string_view extension);

  // ---- Decoders (each takes the bytes of one whole file)
  Data convertDataFile(Bytes& bytes) const;
  static registry::ValueTree convertJsonFile(Bytes& bytes);
  void convertInflateIfNeeded(Bytes& bytes) const;
  std::string convertTextFile(Bytes& bytes) const;
  std::shared_ptr<pugi::xml_document> convertXmlFile(Bytes& bytes) const;
  std::shared_ptr<const ui::richText::RichTextLayoutData> convertHtmlFile(Bytes& bytes) const;
  // A text that is not a style sheet fails with a plain-text error.
  std::shared_ptr<const std::vector<ui::richText::RichTextStyle>> convertCssFile(Bytes& bytes) const;
  static void convertEncryptedFile(lang::Int readKind, std::string_view extension, Bytes& bytes);
  // ClientError kUndecodableImage naming the texture and the decoder's error.
  [[noreturn]] static void throwUndecodableImage(const std::string& path, const std::string& error);
  std::shared_ptr<platform::media::Sound> convertMp3(Bytes& bytes) const;
  // A malformed timeline or layout fails with a plain-text error naming
  // the file (lang::TextError).
  Timeline convertTimeline(const std::string& path, Bytes& bytes) const;
  Movie convertMovie(const std::string& path, Bytes& bytes) const;

  // ---- Missing files
  bool reportsMissingFileByInput() const;
  void readAssetFileFailureHandler(const std::string& path, const std::string& extension);
  void notifyFileNotFoundError(const std::string& path, const std::string& extension,
                               const std::vector<std::string>& candidates, const OpenHandler& complete);

 private:
  template <class T>
  static Decode decoder(std::function<T(Bytes&)> convert, std::function<void(T)> complete) {
    return [convert = std::move(convert), complete = std::move(complete)](Bytes& bytes) -> std::function<void()> {
      auto value = std::make_shared<T>(convert(bytes));
      return [complete, value] { complete(std::move(*value)); };
    };
  }
  // The file of the memory set for the path and extension, or null.
  std::shared_ptr<const Bytes> memoryFile(std::string_view path, std::string_view extension) const;
  void resolveBundleFiles(std::string_view prefix, std::unordered_set<std::string>& into);
  void sendFileNotFound(const std::string& name);
  void readRemote(const std::vector<std::string>& candidates, IntermediateDownloadFilesLoader::Convert convert,
                  std::function<void()> failure);
  // How a late completion reaches the reader: weakly when a shared pointer
  // holds it, else directly (its owner then keeps it for its reads).
  struct SelfRef {
    std::weak_ptr<FileReader> weak;
    FileReader* raw = nullptr;
    std::shared_ptr<FileReader> lock() const;
  };
  SelfRef selfRef();

  Wiring w_;
  std::shared_ptr<platform::file::FileSystem> fs_;
  lang::Int readKind_;
  bool useIntermediate_;
  context::screen::ImageScale imageScale_;
  std::string applicationDirectory_;
  std::string applicationStorageDirectory_;
  std::string compressedFileExtension_;
  std::string dataFileExtension_;
  std::unordered_map<std::string, bool> existsMap_;
  std::unordered_map<std::string, std::string> hashedNameMap_;
  std::unordered_set<std::string> bundleFiles_;
  std::unordered_set<std::string> tutorialBundleFiles_;
  std::size_t existenceQueries_ = 0;
};

}  // namespace vavuzav::asset::file
