#pragma once
// --report-dir DIR: the report of every scene visit, one JSON file each, numbered in the order
// the scenes were visited ("01-StoryScene.json", "02-HomeScene.json", "03-Level1.json", ...).
// A visit ends when its scene is left (a reload of the same scene, as at a gas station, is a
// new visit) or when the game ends; its file is the report --report writes, taken at that moment,
// with the visit's own scene changes: the one that led into it and the one that left it.
// A file that cannot be written is logged and turns the exit status to 1; the game goes on.

#include <filesystem>
#include <string>

#include "platform/core/World.h"

namespace ts {

class ReportFolder : public System {
public:
    explicit ReportFolder(std::filesystem::path dir);

    void OnSceneUnloading(World& w) override;
    void OnSceneBuilding(World& w) override;
    // The game is ending: the scene on screen gets its file too.
    void Finish(World& w);

    int written() const { return written_; }
    bool failed() const { return failed_; }
    const std::filesystem::path& dir() const { return dir_; }

    // "07-Level2.json" for the 7th visit of Level2.
    static std::string FileName(int visit, const std::string& scene);

private:
    void Write(World& w);
    std::filesystem::path dir_;
    int written_ = 0;
    unsigned long long visitFrom_ = 0;  // the visit's first scene change (SceneTransition::made())
    bool failed_ = false;
};

}  // namespace ts
