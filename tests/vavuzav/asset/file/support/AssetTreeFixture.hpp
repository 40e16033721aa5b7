#pragma once
// Lays out asset trees the file reader reads, from one description of the
// content: the packaged tree of read kinds 1 and 2 in application storage
// (hashed names, bundle lists under their hashed names, data files as AMF3
// then raw DEFLATE, compressed texts, disguised PNG and MP3 files, files
// split between the bundle and upload subdirectories with their scale and
// platform prefixes, tutorial files, a downloaded directory that shadows
// some bundle files with newer copies) and the same content as the
// intermediate tree of read kind 0 (logical names, JSON, plain media).
// Platform-dependent textures (compressed, another name in each tree) are
// not laid out here.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fileFaker/converter/MP3Converter.hpp"
#include "fileFaker/converter/PNGConverter.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/RawDeflate.hpp"
#include "vavuzav/asset/path/AssetPathTools.hpp"
#include "vavuzav/registry/Amf3.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vztest::assetfile {

using Bytes = std::vector<std::uint8_t>;
using vavuzav::registry::ValueTree;

enum class Kind { Data, Text, Media };
// Where a packaged file lies: listed in a bundle list and stored under the
// bundle root; downloaded (upload subdirectory of the downloaded directory);
// listed as a tutorial file; or in the bundle list with a stale bundle copy
// shadowed by a newer downloaded one.
enum class Place { Bundle, Upload, Tutorial, Shadowed };

struct Content {
  std::string path;       // logical, without extension
  std::string extension;  // as asked of the reader (".ui", "", ".png", ".mp3", ".xml")
  Kind kind = Kind::Data;
  Place place = Place::Upload;
  ValueTree data;  // Kind::Data
  Bytes bytes;     // Kind::Text (the text) and Kind::Media (the plain file)
};

inline Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

class AssetTreeFixture {
 public:
  static constexpr const char* kDownloaded = "/storage/asset/asset_download/dummy/download";
  static constexpr const char* kBundleRoot = "/storage/asset/bundle";
  static constexpr const char* kIntermediateRoot = "/app/asset";

  // Small: the scale the trees are laid out for (scaled PNGs go to the
  // "small_" or "/small" variant under it, "medium_" or none otherwise).
  AssetTreeFixture(platform::file::MemoryFileSystem& fs, std::string directory = "production", bool small = false)
      : fs_(fs), dir_(std::move(directory)), small_(small) {}

  void add(const Content& c) {
    writeIntermediate(c);
    writePackaged(c);
  }
  // Writes the bundle lists; call after the last add.
  void finish() {
    writeList("bundle", bundleLists_);
    writeList("ios_bundle", tutorialLists_);
  }

  // The stored (hashed) name of a packaged file.
  static std::string packagedName(const Content& c) {
    return vavuzav::asset::path::AssetPathTools::getHashedPath(c.path + c.extension + packagedExtension(c));
  }
  static std::string packagedExtension(const Content& c) {
    if (c.kind == Kind::Data) return ".amf3.deflate";
    if (c.kind == Kind::Text) return ".deflate";
    return "";
  }

 private:
  static bool isPlatformDependent(const Content& c) {
    return vavuzav::asset::file::FileReader::isPlatformDependent(c.path);
  }
  bool scaled(const Content& c) const {
    return c.extension == ".png" && vavuzav::asset::file::FileReader::isScaledAsset(c.path);
  }
  std::string base(const std::string& root) const { return dir_.empty() ? root : root + "/" + dir_; }

  void writeIntermediate(const Content& c) {
    std::string sub = "intermediate";
    if (scaled(c) && small_) sub += "/small";
    const std::string name = c.path + c.extension + (c.kind == Kind::Data ? ".json" : "");
    Bytes body = c.kind == Kind::Data ? bytesOf(vavuzav::registry::toJson(c.data)) : c.bytes;
    fs_.putFile(base(kIntermediateRoot) + "/" + sub + "/" + name, std::move(body));
  }

  Bytes packagedBody(const Content& c) const {
    if (c.kind == Kind::Data) return vavuzav::asset::file::RawDeflate::deflate(vavuzav::registry::Amf3::write(c.data));
    if (c.kind == Kind::Text) return vavuzav::asset::file::RawDeflate::deflate(c.bytes);
    Bytes b = c.bytes;
    if (c.extension == ".mp3") fileFaker::converter::MP3Converter::encode(b);
    if (c.extension == ".png") fileFaker::converter::PNGConverter::encode(b);
    return b;
  }

  void writePackaged(const Content& c) {
    const std::string hashed = packagedName(c);
    std::string sub = c.place == Place::Upload ? "upload" : c.place == Place::Tutorial ? "upload" : "bundle";
    if (scaled(c)) sub = (small_ ? "small_" : "medium_") + sub;
    if (isPlatformDependent(c) || c.place == Place::Tutorial) sub = "android_" + sub;
    const std::string suffix = c.kind == Kind::Data ? "amf" : c.kind == Kind::Text ? "compress" : c.extension == ".png" ? "png" : "copy";
    const Bytes body = packagedBody(c);
    switch (c.place) {
      case Place::Bundle:
        bundleLists_[suffix] += hashed + "\n";
        fs_.putFile(base(kBundleRoot) + "/" + sub + "/" + hashed, body);
        break;
      case Place::Upload:
        fs_.putFile(base(kDownloaded) + "/" + sub + "/" + hashed, body);
        break;
      case Place::Tutorial:
        tutorialLists_[suffix] += hashed + "\n";
        fs_.putFile(base(kDownloaded) + "/" + sub + "/" + hashed, body);
        break;
      case Place::Shadowed: {
        bundleLists_[suffix] += "\n" + hashed + "\n";  // empty lines are ignored
        Bytes stale = body;
        stale.insert(stale.begin(), {0xFF, 0xFF});  // would not decode
        fs_.putFile(base(kBundleRoot) + "/" + sub + "/" + hashed, std::move(stale));
        fs_.putFile(base(kDownloaded) + "/" + sub + "/" + hashed, body);
        break;
      }
    }
  }

  void writeList(const std::string& prefix, const std::map<std::string, std::string>& lists) {
    for (const auto& [suffix, text] : lists) {
      const std::string name =
          vavuzav::asset::path::AssetPathTools::getHashedPath(prefix + "_" + suffix + ".filelist");
      fs_.putFile(base(kBundleRoot) + "/bundle/" + name, std::string_view(text));
    }
  }

  platform::file::MemoryFileSystem& fs_;
  std::string dir_;
  bool small_;
  std::map<std::string, std::string> bundleLists_;
  std::map<std::string, std::string> tutorialLists_;
};

}  // namespace vztest::assetfile
