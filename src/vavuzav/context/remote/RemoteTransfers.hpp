#pragma once
// Plain HTTP transfers beside the API requests: no device headers, no
// integrity hash, no result code, never retried. Each is watched like an
// API request (RemoteEventListenerManager: HTTP status, input/output,
// security and timeout failures as RemoteError), refused before anything is
// sent when its URL is insecure under a strict configuration (ClientError
// 5120), and traced to the given logger (none: no trace) with every secret
// masked (RemoteTrace).
//
// - General request: the answer read as JSON, bytes, text or URL variables;
//   an answer that cannot be read so fails as ParseError.
// - Download into memory or into a file, with progress (the fraction
//   received, 0 while the server announces no size). A file download
//   writes each piece as it arrives into "<file>.part" beside the file and
//   renames it into place only once the transfer has completed: a failed,
//   refused or timed-out download leaves no partial file and never touches
//   a file already at the destination.
// - Upload of zip bytes (or a file's bytes) by PUT to a pre-signed address,
//   with a timeout; the answer's content is not inspected.
//
// Exactly one of the success and failure callables runs for a transfer.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "lang/Bytes.hpp"
#include "lang/Int.hpp"
#include "platform/http/HttpRequest.hpp"
#include "platform/http/UrlVariables.hpp"
#include "vavuzav/context/remote/RemoteDataFormat.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::context::remote {

// The answer of a general request, by format: JsonData a value tree, Binary
// bytes, Text the text, UrlVariables the pairs.
using GeneralAnswer = std::variant<registry::ValueTree, lang::Bytes, std::string, platform::http::UrlVariables>;

struct RemoteTransfers {
  using Failure = std::function<void(const RemoteErrorPtr&)>;
  using Progress = std::function<void(double fraction)>;

  static constexpr std::string_view kPartSuffix = ".part";
  static constexpr std::string_view kZipType = "application/zip";

  static void startGeneralRequest(const RemoteTransfer& transfer, platform::http::HttpRequest request,
                                  RemoteDataFormat format, std::function<void(const GeneralAnswer&)> success,
                                  Failure failure, jp::tenu::util::Note* logger, lang::Int timeoutMilSec);
  // maxBytes (0: no bound) keeps memory bounded: the bytes past it are
  // dropped as they arrive and the completed transfer fails as IoError
  // naming the bound.
  static void startDownloadInMemory(const RemoteTransfer& transfer, platform::http::HttpRequest request,
                                    std::function<void(const lang::Bytes&)> success, Failure failure,
                                    Progress progress, jp::tenu::util::Note* logger, lang::Int timeoutMilSec,
                                    std::size_t maxBytes = 0);
  static void startDownload(const RemoteTransfer& transfer, platform::http::HttpRequest request,
                            std::filesystem::path file, std::function<void()> success, Failure failure,
                            Progress progress, lang::Int timeoutMilSec, jp::tenu::util::Note* logger);
  static void startAwsPresignBytesUpload(const RemoteTransfer& transfer, std::string presignedUrl, lang::Bytes bytes,
                                         std::function<void()> success, Failure failure,
                                         jp::tenu::util::Note* logger, lang::Int timeoutMilSec);
  // Reads the whole file first; a file that cannot be read fails as IoError
  // before anything is sent.
  static void startAwsPresignFileUpload(const RemoteTransfer& transfer, std::string presignedUrl,
                                        const std::filesystem::path& file, std::function<void()> success,
                                        Failure failure, jp::tenu::util::Note* logger, lang::Int timeoutMilSec);

  // Reads a general answer in its format (throws on a bad one).
  static GeneralAnswer readAnswer(RemoteDataFormat format, const std::string& received);
};

}  // namespace vavuzav::context::remote
