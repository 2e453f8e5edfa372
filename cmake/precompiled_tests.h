// Precompiled for every test source, after precompiled.h; see toolchain.cmake.
// As the test framework's targets define it for their users.
#define GTEST_HAS_PTHREAD 1
#include <gmock/gmock.h>
#include <gtest/gtest.h>
