/*
 * Classifies an escaped exception by its type, notes it as a warning and passes it on as the
 * reason for a restart.
 */
#include "vavuzav/context/crash/CrashHandler.hpp"

#include <string>

#include "jp/tenu/util/Note.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::crash {

error::ErrorInfo CrashHandler::describe(std::exception_ptr error) {
  error::ErrorInfo info;
  try {
    // Rethrowing gives the catch clauses the stored exception's real type; the pointer must not be
    // null. The first matching clause wins, so the specific types stand before std::exception.
    std::rethrow_exception(error);
  } catch (const vavuzav::error::ClientError& e) {
    info.code = "C" + std::to_string(e.code());
    info.internalMessage = e.what();
  } catch (const jp::tenu::util::TenuError& e) {
    info.code = "T" + std::to_string(e.code());
    info.internalMessage = e.what();
  } catch (const std::exception& e) {
    info.code = "E";
    info.internalMessage = e.what();
  } catch (...) {
    info.code = "E";
    info.internalMessage = "unknown error";
  }
  return info;
}

void CrashHandler::handle(const Restart& restartOnError, std::exception_ptr error) {
  auto info = describe(error);
  jp::tenu::util::Note note(std::vector<jp::tenu::util::NoteCategory>{});
  note.warning("uncaught error " + info.code + ": " + info.internalMessage);
  // The restart takes a list, here of exactly one error.
  restartOnError({std::move(info)});
}

}  // namespace vavuzav::context::crash
