#include "bosses/BossHealth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/SaveKeys.h"
#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "vehicle/VehicleController.h"

namespace ts {

namespace {
const Color kRed{1, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};
}  // namespace

void BossHealth::Start() {
    BossCurrentHealth = BossStartHealth;
    // A boss template cannot name the level's HUD: one without its own bar takes the level's boss
    // panel, its bar and the "HPValue" label on it.
    if (GameManager* gm = GameManager::current)
        if (Entity* panel = gm->BossPanel.get()) {
            if (!BossHP_Slider) BossHP_Slider = panel->GetComponentInChildren<Slider>(true);
            if (!BossHPvalue_Text)
                if (Entity* label = panel->Find("HPValue")) BossHPvalue_Text = label->GetComponent<Text>();
        }
    if (Slider* s = BossHP_Slider.get()) s->entity().SetActive(true);
    UpdateBossHPslider();
}

void BossHealth::Update() { WearDown(world().time().deltaTime); }

void BossHealth::WearDown(float dt) {
    GameManager* gm = GameManager::current;
    VehicleController* vc = gm ? gm->vehicleController.get() : nullptr;
    if (!gm || gm->BossHealth.get() != this || !gm->FightOn() || !vc || dead_) {
        unhurtFor_ = 0;
        healthLastTick_ = -1;
        return;
    }
    if (healthLastTick_ < 0 || BossCurrentHealth < healthLastTick_) {
        unhurtFor_ = 0;
        wearTick_ = 0;
    } else {
        unhurtFor_ += dt;
    }
    healthLastTick_ = BossCurrentHealth;
    if (unhurtFor_ < wearDownAfter) return;
    wearTick_ -= dt;
    if (wearTick_ > 0) return;
    wearTick_ = 1;
    if (unhurtFor_ < wearDownAfter + dt) Log::Info("BossHealth: the boss has lost no health for a while; the fight wears the tank down");
    // Past the speed mode's shield: a tank that flips on and on would otherwise never be worn
    // down, and a fight it cannot win would never end.
    vc->TakeDamageFrom(wearDownDamage, &entity(), true);
}

void BossHealth::UpdateBossHPslider() {
    if (Slider* s = BossHP_Slider.get())
        s->SetValue(BossStartHealth != 0 ? BossCurrentHealth / BossStartHealth : 0.0f);
    if (Text* t = BossHPvalue_Text.get()) {
        float shown = std::clamp(BossCurrentHealth, 0.0f, 50000.0f);
        if (shown == std::floor(shown)) {
            t->SetNumber(static_cast<long long>(shown));
        } else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(shown));
            t->SetText(buf);
        }
    }
}

void BossHealth::BossTakeDamage(float damage) {
    if (dead_) return;
    // Every hit turns the boss red and restarts the wait for white; one flash runs for a whole
    // grind (a sequence per hit would pile up hundreds under a saw).
    ++flashes_;
    lastHit_ = world().time().time;
    for (auto& r : spriteRenderers)
        if (SpriteRenderer* s = r.get()) s->color = kRed;
    if (!flashRunning_) StartSequence(GetHit_Proccess());
    BossCurrentHealth -= damage;
    UpdateBossHPslider();
    if (BossCurrentHealth <= 0) Death();
}

Sequence BossHealth::GetHit_Proccess() {
    flashRunning_ = true;
    unsigned flash = flashes_;
    if (!spriteRenderers.empty()) {
        // Red until 0.1 s have passed since the latest hit, then white for 0.1 s.
        for (;;) {
            const double left = lastHit_ + 0.1 - world().time().time;
            if (left <= 1e-6) break;
            co_await Wait(static_cast<float>(left));
        }
        for (auto& r : spriteRenderers)
            if (SpriteRenderer* s = r.get()) s->color = kWhite;
        flash = flashes_;
        co_await Wait(0.1f);
    }
    if (SpriteRenderer* mesh = meshRenderer.get()) {
        mesh->material().SetColor("_Color", kRed);
        do {
            flash = flashes_;
            co_await Wait(0.3f);
        } while (flash != flashes_);
        if (SpriteRenderer* still = meshRenderer.get()) still->material().SetColor("_Color", kWhite);
    }
    flashRunning_ = false;
    // A hit during the last white tenth: its own flash.
    if (flash != flashes_ && !dead_) StartSequence(GetHit_Proccess());
}

void BossHealth::Death() {
    if (dead_) return;
    dead_ = true;
    if (!DeathBody.empty()) {
        Entity* at = DeathBodySpawnPoint.get();
        world().Instantiate(DeathBody.name, at ? at->position() : entity().position(), entity().rotation());
    }
    // The boss goes last: it usually holds this component, and a destroy outside a tick is at once.
    WeaponUnlock();
    if (GameManager* gm = GameManager::current) {
        gm->NoteBossDeath();
        gm->OnLevelPassed();
    }
    world().Destroy(BossHolder ? BossHolder.get() : &entity());
}

void BossHealth::WeaponUnlock() {
    PrefStore& prefs = Prefs::Get();
    int profile = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    if (profile < 1 || profile > kProfileCount) return;
    GameManager* gm = GameManager::current;
    // A practice fight in a boss arena wins nothing.
    if (gm && gm->isBossArena) {
        gm->_bossName.clear();
        return;
    }
    auto setName = [gm](const std::string& n) {
        if (gm) gm->_bossName = n;
    };
    auto unlockOne = [&](ProfileSuffix key) {
        const char* k = ProfileKey(profile, key);
        if (prefs.GetBool(k, false)) {
            setName("");
        } else {
            prefs.SetBool(k, true);
            setName(bossName);
        }
    };
    if (bossName == "Boss1") {
        unlockOne(ProfileSuffix::CannonUnlocked);
    } else if (bossName == "Boss3") {
        unlockOne(ProfileSuffix::LaserGunUnlocked);
    } else if (bossName == "Boss4") {
        unlockOne(ProfileSuffix::RocketLauncherUnlocked);
    } else if (bossName == "Boss2") {
        const char* flame = ProfileKey(profile, ProfileSuffix::FlameThrowerUnlocked);
        const char* hail = ProfileKey(profile, ProfileSuffix::HailStormerUnlocked);
        if (prefs.GetBool(flame, false) || prefs.GetBool(hail, false)) {
            setName("");
        } else {
            prefs.SetBool(flame, true);
            prefs.SetBool(hail, true);
            setName(bossName);
        }
    } else {
        setName("");
    }
}

void BossHealth::Describe(Describer<BossHealth>& d) {
    d.Field("BossStartHealth", &BossHealth::BossStartHealth);
    d.Field("bossName", &BossHealth::bossName);
    d.Field("BossCurrentHealth", &BossHealth::BossCurrentHealth);
    d.Field("spriteRenderers", &BossHealth::spriteRenderers);
    d.Field("meshRenderer", &BossHealth::meshRenderer);
    d.Field("DeathBody", &BossHealth::DeathBody);
    d.Field("DeathBodySpawnPoint", &BossHealth::DeathBodySpawnPoint);
    d.Field("BossHolder", &BossHealth::BossHolder);
    d.Field("BossHP_Slider", &BossHealth::BossHP_Slider);
    d.Field("BossHPvalue_Text", &BossHealth::BossHPvalue_Text);
    d.Field("reportName", &BossHealth::reportName);
    d.Field("wearDownAfter", &BossHealth::wearDownAfter);
    d.Field("wearDownDamage", &BossHealth::wearDownDamage);
    d.Method("BossTakeDamage", &BossHealth::BossTakeDamage);
    d.Method("UpdateBossHPslider", &BossHealth::UpdateBossHPslider);
    d.Method("Death", &BossHealth::Death);
    d.Method("WeaponUnlock", &BossHealth::WeaponUnlock);
}

}  // namespace ts
