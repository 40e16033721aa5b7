// The test binaries' precompiled header: the standard headers of the
// sources and the test framework every test file includes.
#pragma once

#include "Standard.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
