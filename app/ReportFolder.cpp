#include "app/ReportFolder.h"

#include <cstdio>
#include <fstream>

#include "app/Replay.h"
#include "frontend/SceneTransition.h"
#include "platform/core/Log.h"

namespace ts {

ReportFolder::ReportFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

std::string ReportFolder::FileName(int visit, const std::string& scene) {
    char num[16];
    std::snprintf(num, sizeof num, "%02d-", visit);
    return num + scene + ".json";
}

void ReportFolder::OnSceneUnloading(World& w) {
    if (!w.activeScene().empty()) Write(w);
}

void ReportFolder::OnSceneBuilding(World&) {
    // The change that asked for this scene is the visit's first; a scene built without one
    // (the first, or a load by code) starts with the next.
    const unsigned long long made = SceneTransition::made();
    visitFrom_ = SceneTransition::loading() && made > 0 ? made - 1 : made;
}

void ReportFolder::Finish(World& w) {
    if (!w.activeScene().empty()) Write(w);
}

void ReportFolder::Write(World& w) {
    const std::filesystem::path file = dir_ / FileName(written_ + 1, w.activeScene());
    std::ofstream out(file, std::ios::trunc);
    if (out) out << RunReport(w, visitFrom_).dump(2) << "\n";
    out.close();
    if (!out) {
        Log::Error("--report-dir: cannot write the report of " + w.activeScene() + " to " + file.string());
        failed_ = true;
    }
    ++written_;  // the numbers stay the visits' numbers even when a file is missing
}

}  // namespace ts
