#pragma once
// The audio mixer: named groups ("Master", "SFX", "Music") whose volume is set in decibels
// through exposed parameters. A source plays through the group its `mixerGroup` names; the
// "Master" group, when there is one, applies to every source. Gain = 10^(dB / 20); -80 dB or
// less (and minus infinity) is silence.
//
//   { "type": "AudioMixer", "groups": ["Master", "SFX", "Music"],
//     "exposed": [ { "name": "sfxVolume", "group": "SFX" },
//                  { "name": "musicVolume", "group": "Music", "value": -6 } ] }
//
// Group volumes are process-wide: they outlive the mixer's scene (a source that survives a scene
// load keeps its group's volume). A mixer sets its parameters' values when it is created.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

struct MixerParam {
    static constexpr const char* kStructName = "MixerParam";
    std::string name;
    std::string group;
    float value = 0;  // dB set when the mixer is created
    static void Describe(StructDescriber<MixerParam>& d);
};

class AudioMixer : public Component {
    TS_COMPONENT(AudioMixer)
public:
    std::vector<std::string> groups;
    std::vector<MixerParam> exposed;

    // False when no parameter has the name.
    bool SetFloat(std::string_view name, float dB);
    bool GetFloat(std::string_view name, float& dB) const;
    bool ClearFloat(std::string_view name);  // back to 0 dB

    static float DbToGain(float dB);

    void OnCreate() override;
    static void Describe(Describer<AudioMixer>& d);

private:
    struct Resolved { int group; };
    std::vector<Resolved> resolved_;
};

// The process-wide group table (at most kMaxGroups groups).
class MixerGroups {
public:
    static constexpr int kMaxGroups = 16;
    static int Find(std::string_view name);    // -1 when unknown
    static int Intern(std::string_view name);  // -1 when the table is full
    static void SetDb(int group, float dB);
    static float Db(int group);
    // The gain of a group times the master group's (1 for -1: no group).
    static float Gain(int group);
    static void ResetAll();                    // forgets every group (tests)
};

}  // namespace ts
