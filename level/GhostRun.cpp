/*
 * Records the current stretch while replaying a stored one, and keeps whichever is better as JSON.
 * Start sizes the buffer, picks the file and loads the best run, so it has to come before the
 * first Update. Update then advances t_, the one clock behind sampling, playback and the final
 * time, and calls PlaceGhost on each running frame. End closes the stretch, shows the split and
 * passes the run through Better to Save.
 */
#include "level/GhostRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/SaveKeys.h"
#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/ui/Graphic.h"

namespace ts {

namespace fs = std::filesystem;

namespace {

// The highest flag set decides, so cP3 alone gives 3 even if the lower flags are clear.
int CheckpointsOf(const GameManager& gm) { return gm.cP3 ? 3 : gm.cP2 ? 2 : gm.cP1 ? 1 : 0; }

}  // namespace

// A tie is not better, so an equal time or distance leaves the stored run in place. A finished run
// beats an unfinished one whatever their distances.
bool GhostRun::Better(const GhostFile& run, const GhostFile& best) {
    if (run.finished) return !best.finished || run.time < best.time;
    return !best.finished && run.reached > best.reached;
}

// Parses into a local GhostFile and moves it out only at the end, so a failure leaves *out as it
// was. A file that cannot be opened returns false silently; bad JSON, a missing key or a sample
// with under four values throws and is logged.
bool GhostRun::Load(const std::string& file, GhostFile* out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    try {
        nlohmann::json j = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        GhostFile g;
        g.finished = j.at("finished").get<bool>();
        g.time = j.at("time").get<float>();
        g.reached = j.at("reached").get<float>();
        for (const nlohmann::json& s : j.at("samples"))
            g.samples.push_back({s.at(0).get<float>(), s.at(1).get<float>(), s.at(2).get<float>(), s.at(3).get<float>()});
        *out = std::move(g);
        return true;
    } catch (const std::exception& e) {
        Log::Warning("ghost " + file + " is not usable (" + e.what() + "); the next run replaces it");
        return false;
    }
}

// Writes a .part file beside the target and renames it over the old one, so a failed write leaves
// the previous best intact.
bool GhostRun::Save(const std::string& file, const GhostFile& g) {
    nlohmann::json samples = nlohmann::json::array();
    for (const GhostSample& s : g.samples) samples.push_back({s.t, s.displacement, s.y, s.angle});
    nlohmann::json j = {{"finished", g.finished}, {"time", g.time}, {"reached", g.reached}, {"samples", samples}};
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    const std::string part = file + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << j.dump() << "\n";
        // Closing flushes the buffer, so the check below also catches errors that only show on the
        // final write. It catches a folder that could not be created too, since the open then
        // fails.
        out.close();
        if (!out) return false;
    }
    fs::rename(part, file, ec);
    return !ec;
}

void GhostRun::Start() {
    gm_ = GameManager::current;
    run_.samples.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0));
    PrefStore& prefs = Prefs::Get();
    const int length = prefs.GetInt(keys::LevelDestination, 0);
    const int start = prefs.GetInt(NameOf(PlayerData::Checkpoint), 0);
    // Turns the saved position into quarters of the level: with length 2000 and start 1000, 1000 /
    // 500 gives checkpoint 2. A length of 0 skips the division.
    startCheckpoint_ = length > 0 ? static_cast<int>(std::lround(start / (length * 0.25))) : 0;
    if (startCheckpoint_ < 0 || startCheckpoint_ > 3) startCheckpoint_ = 0;
    // With any other store file_ stays empty, which is what makes End return before saving.
    if (auto* store = dynamic_cast<SqlitePrefStore*>(&prefs)) {
        file_ = (store->Path().parent_path() / "ghosts" /
                 (world().activeScene() + "-from-" + std::to_string(startCheckpoint_) + ".json"))
                    .string();
        // PlaceGhost calls back() on the samples, so a file with none must not count as a best
        // run.
        haveBest_ = Load(file_, &best_) && !best_.samples.empty();
    }
    if (Entity* g = ghost.get()) g->SetActive(false);
    if (Text* s = splitText.get()) s->entity().SetActive(false);
}

void GhostRun::PlaceGhost() {
    Entity* g = ghost.get();
    Entity* player = gm_ && gm_->Player.get() ? gm_->Player.get() : nullptr;
    if (!g) return;
    const auto& s = best_.samples;
    if (!haveBest_ || !player || ended_ || t_ > s.back().t) {
        if (g->activeSelf()) g->SetActive(false);
        return;
    }
    while (cursor_ + 1 < s.size() && s[cursor_ + 1].t <= t_) ++cursor_;
    // The cursor only moves forward, as t_ never decreases, and rests on the last sample not later
    // than t_.
    const GhostSample& a = s[cursor_];
    const GhostSample& b = cursor_ + 1 < s.size() ? s[cursor_ + 1] : a;
    // For samples at 1.0 and 1.1 and t_ 1.05, k is 0.5. Before the first sample the clamp holds it
    // at 0, and equal times avoid a division by zero.
    const float k = b.t > a.t ? std::clamp((t_ - a.t) / (b.t - a.t), 0.0f, 1.0f) : 0.0f;
    const float disp = a.displacement + (b.displacement - a.displacement) * k;
    const Vec3 p = player->position();
    // Beside the player: the ghost is as far ahead or behind as the best run was at this time.
    g->SetPosition(Vec3{p.x + (disp - gm_->currentDisplacement), a.y + (b.y - a.y) * k, p.z + 0.01f});
    g->SetRotation(a.angle + (b.angle - a.angle) * k);
    if (!g->activeSelf()) g->SetActive(true);
}

void GhostRun::Update() {
    World& w = world();
    // Stands ahead of the ended_ return because the split is shown only after the stretch has
    // ended.
    if (splitUntil_ >= 0 && w.time().unscaledTime >= splitUntil_) {
        if (Text* s = splitText.get()) s->entity().SetActive(false);
        splitUntil_ = -1;
    }
    if (!gm_ || ended_) return;
    const float dt = w.time().deltaTime;
    if (dt <= 0) return;  // a panel holds the game
    t_ += dt;
    Entity* player = gm_->Player.get();
    // Stopping at the reserved capacity keeps push_back from reallocating; time and reached still
    // count on.
    if (player && t_ >= nextSample_ && run_.samples.size() < run_.samples.capacity()) {
        run_.samples.push_back({t_, gm_->currentDisplacement, player->position().y, player->rotation()});
        nextSample_ = t_ + sampleInterval;
    }
    if (gm_->currentDisplacement > run_.reached) run_.reached = gm_->currentDisplacement;
    PlaceGhost();
    const std::string outcome = gm_->outcome();
    // Starting from checkpoint 1, cP2 gives 2 > 1 and finishes the stretch. This is tested before
    // gameOver, so a checkpoint reached on the same frame wins.
    if (CheckpointsOf(*gm_) > startCheckpoint_ || outcome == "passed") End(true);
    else if (outcome == "gameOver") End(false);
}

void GhostRun::End(bool finished) {
    ended_ = true;
    run_.finished = finished;
    run_.time = t_;
    if (Entity* g = ghost.get()) g->SetActive(false);
    if (finished) {
        if (Text* s = splitText.get()) {
            char buf[32];
            if (haveBest_ && best_.finished) {
                const float diff = t_ - best_.time;
                // Differences under 0.005 would print as 0.00, so they get no sign and a neutral
                // white.
                const bool even = std::fabs(diff) < 0.005f;
                std::snprintf(buf, sizeof buf, "%s%.2f s", even ? "" : diff < 0 ? "-" : "+", std::fabs(diff));
                s->SetColor(even ? Color{1, 1, 1, 1} : diff < 0 ? Color{0.35f, 0.9f, 0.4f, 1} : Color{1, 0.35f, 0.35f, 1});
            } else {
                std::snprintf(buf, sizeof buf, "%.2f s", t_);
                s->SetColor(Color{1, 0.85f, 0.3f, 1});
            }
            s->SetText(buf);
            s->entity().SetActive(true);
            splitUntil_ = world().time().unscaledTime + splitSeconds;
        }
    }
    // Without a stored best, even an unfinished run is saved.
    if (file_.empty() || (haveBest_ && !Better(run_, best_))) return;
    if (Save(file_, run_)) Log::Info("ghost: the best run so far, kept in " + file_);
    else Log::Warning("ghost: could not write " + file_);
}

void GhostRun::Describe(Describer<GhostRun>& d) {
    d.Field("ghost", &GhostRun::ghost);
    d.Field("splitText", &GhostRun::splitText);
    d.Field("sampleInterval", &GhostRun::sampleInterval);
    d.Field("splitSeconds", &GhostRun::splitSeconds);
    d.Field("capacity", &GhostRun::capacity);
}

}  // namespace ts
