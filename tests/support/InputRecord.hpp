#pragma once
// The record of one constructor's payload as an entrance logs it (the
// gateway's root entrance has index -1), handed to use: for a test that
// gives a record to the logic or a dispatcher provider itself. The record
// is made in InputRecord.cpp, so a test that names one constructor
// includes that constructor's header, not the whole input enumeration.
#include <utility>

#include "lang/FunctionRef.hpp"
#include "lang/Int.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"

namespace vztest {

using RecordUse = lang::FunctionRef<void(const vavuzav::context::SectionCommandRecord&)>;

void withRecordOf(vavuzav::context::SectionCommand&& command, lang::Int entrance, RecordUse use);

template <class C>
void withRecord(C payload, lang::Int entrance, RecordUse use) {
  C::wrap(std::move(payload),
          [&](vavuzav::context::SectionCommand&& command) { withRecordOf(std::move(command), entrance, use); });
}

}  // namespace vztest
