/*
 * Gives the port base its destructor and a default word-filter answer.
 */
#include "vavuzav/context/remote/real/OutcomePort.hpp"

namespace vavuzav::context::remote::real {

OutcomePort::~OutcomePort() = default;

bool OutcomePort::answerNgWord() { return false; }

}  // namespace vavuzav::context::remote::real
