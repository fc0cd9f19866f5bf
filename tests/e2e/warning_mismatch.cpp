// In the test binaries a warning that a run of plumvale gave and the test did not expect fails the test.
#include <gtest/gtest.h>

#include "e2e/plumvale_process.h"

namespace {

const bool kFailsTheTest =
    (e2e::setWarningMismatch([](const std::string& message) { ADD_FAILURE() << message; }), true);

}  // namespace
