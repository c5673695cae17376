#pragma once
// `treadstorm check-content`: builds every scene and every template of a content folder, each in
// a scratch world of its own, and reports every fault found rather than stopping at the first.

#include <filesystem>
#include <string>
#include <vector>

namespace ts {

// What is missing for `dir` to be a content folder (project.json, scenes/), or empty.
std::string ContentFolderProblem(const std::filesystem::path& dir);

// Loads one scene or copies one template into a scratch world, activated as in the game.
// Returns the fault as the game would print it, or an empty string when it loaded.
std::string CheckScene(const std::filesystem::path& dir, const std::string& name);
std::string CheckTemplate(const std::filesystem::path& dir, const std::string& name);

// Every scene and template of the folder; one message per faulty file, sorted by file.
std::vector<std::string> CheckContent(const std::filesystem::path& dir, int* filesChecked = nullptr);

// The command: prints each fault and a summary; 0 when clean, 1 when anything is wrong.
int RunContentCheck(const std::filesystem::path& dir);

}  // namespace ts
