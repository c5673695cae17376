#pragma once
// Whether anything is at a path (a file, a folder, even a link to nothing): the save store's
// files are never written over, so a name already taken in any way counts as taken.

#include <filesystem>
#include <system_error>

namespace ts {

inline bool PathExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found && !ec;
}

}  // namespace ts
