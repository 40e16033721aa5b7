#pragma once
// The inputs the gateway tests send through the harness's dispatcher.
#include "lang/Int.hpp"
#include "vavuzav/context/SectionCommand.hpp"

namespace vztest {

// A back-button press carrying the value (HookHarness.cpp).
vavuzav::context::SectionCommand backButton(lang::Int value);

}  // namespace vztest
