#pragma once
// Shared helpers for tests: a world over a temporary content folder, and temporary folders.

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/core/World.h"

namespace ts::test {

// A fresh folder under the system temp dir, removed with the object.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("treadstorm-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& rel, const std::string& text) const {
        auto p = path_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path SourceDir() { return TREADSTORM_SOURCE_DIR; }
inline std::filesystem::path ContentDir() { return SourceDir() / "content"; }
inline std::string Binary() { return TREADSTORM_BINARY; }

}  // namespace ts::test
