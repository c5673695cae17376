#pragma once
// A stamp of the local time now, for file names: "%Y%m%d-%H%M%S" gives 20270101-235900.

#include <ctime>
#include <string>

namespace ts {

inline std::string LocalTimeStamp(const char* format = "%Y%m%d-%H%M%S") {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

}  // namespace ts
