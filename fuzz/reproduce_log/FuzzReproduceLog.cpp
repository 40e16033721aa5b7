// Stored record/replay logs over arbitrary bytes: parsing never throws; it
// yields sound entries up to a defect that names the entry it stopped at;
// the sound entries written again read back whole. Anything else (a crash,
// a sanitizer report, an exception, a broken invariant) is a finding.
// Seeds in corpus/ are logs written by the client's own writer: run the
// target with VZ_FUZZ_WRITE_SEEDS=<dir> (and -runs=0) to write them again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "vavuzav/config/ConfigStaticInit.hpp"
#include "vavuzav/context/reproduce/LogwayTools.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"

using vavuzav::context::reproduce::ReproduceLogDefect;
using vavuzav::context::reproduce::ReproduceLogEntryTools;

namespace {

void writeSeeds(const std::string& dir) {
  using jp::tenu::kabo::reproduce::LogPart;
  using jp::tenu::kabo::reproduce::LogwayKind;
  using vavuzav::context::SectionCommand;
  using vavuzav::context::SectionCommandRecord;
  auto record = [](SectionCommand c, lang::Int i) { return SectionCommandRecord{std::move(c), {i}}; };
  auto back = [&](lang::Int v, lang::Int i) { return record(SectionCommand::BackButton{{v}}, i); };
  jp::tenu::kabo::reproduce::RecordLog log;
  log.add(std::make_shared<LogPart>(0, 1, LogwayKind::Instant{back(10, -1)}));
  log.add(std::make_shared<LogPart>(1, 4, LogwayKind::Instant{back(1004, 3)}));
  log.add(std::make_shared<LogPart>(0, 4, LogwayKind::Instant{back(11, -1)}));
  log.add(std::make_shared<LogPart>(
      0, 10, LogwayKind::Ready{record(SectionCommand::LogicReady{vavuzav::context::LogicReadyInput::Snapshot}, -1)}));
  log.add(std::make_shared<LogPart>(1, 12, LogwayKind::Instant{back(1012, 3)}));
  const std::string text = ReproduceLogEntryTools::toText(log);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  auto put = [&](const char* name, const std::string& bytes) { std::ofstream(dir + "/" + name, std::ios::binary) << bytes; };
  put("run", text);
  put("run_crlf", crlf);
  put("run_cut", text.substr(0, text.size() - 20));
  put("header_only", ReproduceLogEntryTools::toText(jp::tenu::kabo::reproduce::RecordLog()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The log's libraries need only the configuration's start-up constants:
  // the target links them, not the whole client.
  vavuzav::config::runConfigStaticInit();
  if (const char* dir = std::getenv("VZ_FUZZ_WRITE_SEEDS")) writeSeeds(dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = ReproduceLogEntryTools::parseText(text);
  if (parsed.defect.isSome()) {
    const lang::Int entry = parsed.defect.get().entry;
    if (entry != ReproduceLogDefect::kHeader && entry != parsed.log->getLength()) __builtin_trap();
    if (entry == ReproduceLogDefect::kHeader && parsed.log->getLength() != 0) __builtin_trap();
  }
  const std::string again = ReproduceLogEntryTools::toText(*parsed.log);
  const auto reread = ReproduceLogEntryTools::parseText(again);
  if (reread.defect.isSome() || reread.log->getLength() != parsed.log->getLength()) __builtin_trap();
  return 0;
}
