#pragma once
// The runtime most in-process tests start from: the shipped content, a data folder of the test's
// own, no window.

#include <filesystem>

#include "app/Runtime.h"
#include "tests/support/Fixture.h"

namespace ts::test {

inline RuntimeConfig HeadlessConfig(const std::filesystem::path& dataDir) {
    RuntimeConfig rc;
    rc.contentDir = ContentDir();
    rc.dataDir = dataDir;
    rc.headless = true;
    return rc;
}

}  // namespace ts::test
