#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <unordered_map>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

namespace {

uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// A WAV file's length in seconds from its header, without decoding it; false with *why when the
// file is not a WAV file we can play.
bool WavLength(const std::filesystem::path& file, float* seconds, std::string* why) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        *why = "no RIFF/WAVE header";
        return false;
    }
    in.seekg(0, std::ios::end);
    const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
    uint64_t pos = 12;
    uint32_t byteRate = 0;
    while (pos + 8 <= fileSize) {
        unsigned char ch[8];
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(ch), 8)) break;
        const uint64_t size = U32(ch + 4);
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            const uint16_t channels = U16(fmt + 2);
            const uint32_t rate = U32(fmt + 4);
            byteRate = U32(fmt + 8);
            if (channels == 0 || rate == 0 || byteRate == 0) {
                *why = "a format with no channels or rate";
                return false;
            }
        } else if (std::memcmp(ch, "data", 4) == 0) {
            if (byteRate == 0) break;
            const uint64_t bytes = std::min<uint64_t>(size, fileSize - pos - 8);
            *seconds = static_cast<float>(static_cast<double>(bytes) / byteRate);
            return true;
        }
        pos += 8 + size + (size & 1);
    }
    *why = "no format or sample data";
    return false;
}

bool IsWav(const std::filesystem::path& f) {
    std::string ext = f.extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".wav";
}

}  // namespace

class AudioClipLibrary {
public:
    static std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Clips() {
        static std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;
        return clips;
    }
    static bool Load(AudioClip& c, std::string* error) {
        Mix_Chunk* ch = Mix_LoadWAV(c.file_.string().c_str());
        if (!ch) {
            if (error) *error = c.file_.string() + ": not a sound file (" + Mix_GetError() + ")";
            return false;
        }
        // The mixer converts a clip to the device's format in a buffer sized for the worst case
        // (several times the samples for a mono clip at half the device's rate): the music and
        // the ambience would hold 30 MiB they never use. Keep only the samples.
        if (ch->allocated && ch->abuf && ch->alen > 0)
            if (void* fit = SDL_realloc(ch->abuf, ch->alen)) ch->abuf = static_cast<Uint8*>(fit);
        c.chunk_ = ch;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
            const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
            c.length_ = static_cast<float>(ch->alen) / static_cast<float>(freq * channels * (bytes > 0 ? bytes : 2));
        }
        return true;
    }
};

AudioClip* AudioClip::Get(const std::filesystem::path& contentDir, std::string_view name, std::string* error) {
    std::filesystem::path file = contentDir / std::filesystem::path(std::string(name));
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
    if (IsWav(file)) {
        // A WAV file is checked and timed from its header; its samples are decoded when it first
        // plays (and never in a headless run).
        std::string why;
        if (!WavLength(file, &clip->length_, &why)) {
            if (error) *error = file.string() + ": not a sound file (" + why + ")";
            return nullptr;
        }
    } else if (AudioDevice::Decoding()) {
        // Other formats are decoded to learn their length; that needs a device, and the dummy
        // one serves when none is open yet.
        if (!AudioDevice::IsOpen()) AudioDevice::Open(true);
        if (AudioDevice::IsOpen() && !AudioClipLibrary::Load(*clip, error)) return nullptr;
    }
    return clips.emplace(key, std::move(clip)).first->second.get();
}

Mix_Chunk* AudioClip::chunk() {
    if (!chunk_ && !failed_ && AudioDevice::IsOpen() && AudioDevice::Decoding()) {
        std::string err;
        failed_ = !AudioClipLibrary::Load(*this, &err);
        if (failed_) Log::Warning("audio: " + err);
    }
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
