/*
 * Keeps a process-wide table of named volume groups in decibels and lets an AudioMixer component
 * set them through named parameters. On creation a mixer registers its groups, resolves each
 * parameter to a table index and applies its value; SetFloat later goes through the same index.
 * Sources ask Gain for the factor of their group. Indices stay fixed until ResetAll, because
 * groups are only appended.
 */
#include "platform/audio/AudioMixer.h"

#include <array>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace ts {

namespace {
struct GroupTable {
    std::array<std::string, MixerGroups::kMaxGroups> names;
    std::array<float, MixerGroups::kMaxGroups> dB{};
    int count = 0;
    int master = -1;
};
GroupTable& Table() {
    static GroupTable t;
    return t;
}
}  // namespace

int MixerGroups::Find(std::string_view name) {
    if (name.empty()) return -1;
    auto& t = Table();
    for (int i = 0; i < t.count; ++i)
        if (t.names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

// Returns the existing index when the name is known and keeps its current volume, so a second
// mixer listing the same group does not reset it.
int MixerGroups::Intern(std::string_view name) {
    int i = Find(name);
    if (i >= 0 || name.empty()) return i;
    auto& t = Table();
    if (t.count >= kMaxGroups) return -1;
    i = t.count++;
    t.names[static_cast<size_t>(i)] = std::string(name);
    // Needed because ResetAll leaves old volumes in the array, and a reused entry would otherwise
    // inherit one.
    t.dB[static_cast<size_t>(i)] = 0;
    if (name == "Master") t.master = i;
    return i;
}

void MixerGroups::SetDb(int group, float dB) {
    auto& t = Table();
    // Also absorbs the -1 that a failed lookup or a full table gives.
    if (group < 0 || group >= t.count) return;
    t.dB[static_cast<size_t>(group)] = dB;
    AudioDevice::RefreshVolumes();
}

float MixerGroups::Db(int group) {
    auto& t = Table();
    return group >= 0 && group < t.count ? t.dB[static_cast<size_t>(group)] : 0.0f;
}

float MixerGroups::Gain(int group) {
    auto& t = Table();
    float g = group >= 0 && group < t.count ? AudioMixer::DbToGain(t.dB[static_cast<size_t>(group)]) : 1.0f;
    // Master is left out for itself, or its gain would count twice. With a group at -20 dB and
    // Master at -20 dB the result is 0.1 * 0.1 = 0.01; a source without a group still gets
    // Master's 0.1.
    if (t.master >= 0 && group != t.master) g *= AudioMixer::DbToGain(t.dB[static_cast<size_t>(t.master)]);
    return g;
}

// Group indices held from before this call no longer mean anything and must be looked up again.
void MixerGroups::ResetAll() {
    auto& t = Table();
    t.count = 0;
    t.master = -1;
    AudioDevice::RefreshVolumes();
}

void MixerParam::Describe(StructDescriber<MixerParam>& d) {
    d.Field("name", &MixerParam::name);
    d.Field("group", &MixerParam::group);
    d.Field("value", &MixerParam::value);
}

float AudioMixer::DbToGain(float dB) {
    if (!(dB > -80.0f)) return 0.0f;  // -80 dB and below, minus infinity and NaN are silence
    return std::pow(10.0f, dB / 20.0f);
}

void AudioMixer::OnCreate() {
    // Groups are registered before the parameters are resolved, so that a parameter can name a
    // group from this same mixer.
    for (const auto& g : groups)
        if (MixerGroups::Intern(g) < 0) Log::Warning(entity().Path() + ": AudioMixer: too many groups");
    resolved_.clear();
    for (const auto& p : exposed) {
        int g = MixerGroups::Find(p.group);
        if (g < 0) {
            Log::Warning(entity().Path() + ": AudioMixer: parameter \"" + p.name + "\" names an unknown group \"" +
                         p.group + "\"");
            g = MixerGroups::Intern(p.group);
        }
        // Pushed even when the group is -1, because SetFloat uses one index for both exposed and
        // resolved_.
        resolved_.push_back({g});
        MixerGroups::SetDb(g, p.value);
    }
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
    for (size_t i = 0; i < exposed.size(); ++i)
        if (exposed[i].name == name) {
            exposed[i].value = dB;
            // Before OnCreate nothing is resolved, so the value is just stored, and OnCreate
            // applies it.
            if (i < resolved_.size()) MixerGroups::SetDb(resolved_[i].group, dB);
            return true;
        }
    return false;
}

// Reads the parameter's own value and not the group's, so a change made through another parameter
// of the same group does not show. When the name is unknown, dB is left untouched.
bool AudioMixer::GetFloat(std::string_view name, float& dB) const {
    for (const auto& p : exposed)
        if (p.name == name) {
            dB = p.value;
            return true;
        }
    return false;
}

// Sets 0 dB, not the value written in content.
bool AudioMixer::ClearFloat(std::string_view name) { return SetFloat(name, 0); }

void AudioMixer::Describe(Describer<AudioMixer>& d) {
    d.Field("groups", &AudioMixer::groups);
    d.Field("exposed", &AudioMixer::exposed);
}

}  // namespace ts
