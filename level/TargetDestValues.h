#pragma once
// One entry of a level's reward table: the level scene's name and the coins its pass pays.

#include <string>

#include "platform/core/ContentLoader.h"

namespace ts {

struct TargetDestValues {
    static constexpr const char* kStructName = "TargetDestValues";
    std::string level;
    int rewardCount = 0;

    static void Describe(StructDescriber<TargetDestValues>& d) {
        d.Field("level", &TargetDestValues::level);
        d.Field("rewardCount", &TargetDestValues::rewardCount);
    }
};

}  // namespace ts
