/*
 * Loads sound files through SDL_mixer and shares one AudioClip per file for the life of the
 * process. Get finds or creates the clip, and chunk() hands out its samples, decoding them again
 * if they were released. Clip objects stay in the map, so their pointers remain valid while the
 * samples come and go with the audio device.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace ts {

class AudioClipLibrary {
public:
    static std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Clips() {
        // The map owns the clips by unique_ptr, so a rehash moves the owners and not the clips
        // that callers point to.
        static std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;
        return clips;
    }
    static bool Load(AudioClip& c, std::string* error) {
        Mix_Chunk* ch = Mix_LoadWAV(c.file_.string().c_str());
        if (!ch) {
            if (error) *error = c.file_.string() + ": not a sound file (" + Mix_GetError() + ")";
            return false;
        }
        c.chunk_ = ch;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
            const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
            // SDL_mixer converts samples to the open device's format, so the byte count is divided
            // by that format's bytes per second. At 44100 Hz, 2 channels and 16 bits, 176400 bytes
            // are 1 second.
            c.length_ = static_cast<float>(ch->alen) / static_cast<float>(freq * channels * (bytes > 0 ? bytes : 2));
        }
        return true;
    }
};

AudioClip* AudioClip::Get(const std::filesystem::path& contentDir, std::string_view name, std::string* error) {
    std::filesystem::path file = contentDir / std::filesystem::path(std::string(name));
    // Normalizing lets "audio/./jump.wav" and "audio/jump.wav" share a clip, which keeps the name
    // it was first asked for.
    std::string key = file.lexically_normal().string();
    auto& clips = AudioClipLibrary::Clips();
    auto it = clips.find(key);
    if (it != clips.end()) return it->second.get();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = "no sound file " + file.string();
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name_ = std::string(name);
    clip->file_ = file;
    // Decoding needs a device; the dummy one serves when none is open yet.
    if (!AudioDevice::IsOpen()) AudioDevice::Open(true);
    // If no device could be opened, the clip is still stored, with length 0 and no samples, and
    // chunk() can load it later. A file that fails to decode is not stored, so the next Get tries
    // again.
    if (AudioDevice::IsOpen() && !AudioClipLibrary::Load(*clip, error)) return nullptr;
    return clips.emplace(key, std::move(clip)).first->second.get();
}

// A failed load is remembered, so that later calls do not reread a bad file each time;
// ReleaseAllSamples clears that memory.
Mix_Chunk* AudioClip::chunk() {
    if (!chunk_ && !failed_ && AudioDevice::IsOpen()) failed_ = !AudioClipLibrary::Load(*this, nullptr);
    return chunk_;
}

// Chunk pointers handed out earlier dangle after this, but the clips and their lengths remain.
void AudioClip::ReleaseAllSamples() {
    for (auto& [k, c] : AudioClipLibrary::Clips()) {
        if (c->chunk_) Mix_FreeChunk(c->chunk_);
        c->chunk_ = nullptr;
        c->failed_ = false;
    }
}

void FieldCodec<AudioClip*>::Read(const nlohmann::json& v, AudioClip*& out, LoadContext& ctx) {
    // Null and the empty string both mean no clip and are not errors.
    if (v.is_null()) { out = nullptr; return; }
    if (!v.is_string()) ctx.Fail(std::string("expected an audio clip path, got ") + codec::JsonTypeName(v));
    std::string name = v.get<std::string>();
    if (name.empty()) { out = nullptr; return; }
    std::string err;
    out = AudioClip::Get(ctx.world().contentDir(), name, &err);
    if (!out) ctx.Fail("audio clip \"" + name + "\": " + err);
}

}  // namespace ts
