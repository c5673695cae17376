#pragma once
// A sound asset: a WAV or OGG file under content/ ("audio/jump.wav"). Content names clips by
// path; a missing or unreadable file is a ContentError naming the file, the entity and the field.
// Clips are loaded once per process and live until it ends; their samples are (re)loaded while
// an audio device is open.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/ContentLoader.h"

struct Mix_Chunk;

namespace ts {

class AudioClip {
public:
    const std::string& name() const { return name_; }         // as written in content
    const std::filesystem::path& file() const { return file_; }
    float length() const { return length_; }                   // seconds
    // The samples in the open device's format; nullptr while no device is open.
    Mix_Chunk* chunk();

    // The clip of `name` under `contentDir`, loading it on first use; nullptr with *error when
    // the file is missing or not a sound.
    static AudioClip* Get(const std::filesystem::path& contentDir, std::string_view name, std::string* error);
    // Frees every clip's samples (the device is closing); they load again on the next use.
    static void ReleaseAllSamples();

private:
    friend class AudioClipLibrary;
    std::string name_;
    std::filesystem::path file_;
    float length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    bool failed_ = false;
};

template <>
struct FieldCodec<AudioClip*> {
    static const char* TypeName() { return "audio clip"; }
    static void Read(const nlohmann::json& v, AudioClip*& out, LoadContext& ctx);
};

}  // namespace ts
