/*
 * Draws the share card from saved and live data and turns it into an image file. MakeBuildCard
 * fills the labels from the active profile's prefs and the running GameManager, switches the card
 * on and starts the CaptureCard sequence. That sequence waits one frame, grabs the screen, cuts
 * out the centred card, switches the card off and writes the file. The two halves share only the
 * component, held through a Ref because it may be gone after the wait.
 */
#include "frontend/BuildCard.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "data/Body.h"
#include "data/SaveKeys.h"
#include "level/GameManager.h"
#include "platform/capture/Capture.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Sequence.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ts {

// A capital gets a space before it except at the start, a digit only when the character before it
// is not a digit, so "Level12" gives "LEVEL 12". Capitals in a row are split too: "ABSaw" gives "A
// B SAW".
std::string BuildCard::ModuleCaption(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The cctype functions are undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool breakBefore = i > 0 && (std::isupper(c) || (std::isdigit(c) && !std::isdigit(static_cast<unsigned char>(name[i - 1]))));
        if (breakBefore) out += ' ';
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

std::string BuildCard::RunTime(double seconds) {
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(seconds >= 0)) seconds = 0;
    // Rounding to whole tenths before splitting lets the carry reach the minutes: 59.96 s is 600
    // tenths and prints "1:00.0", not "0:60.0".
    const long tenths = std::lround(seconds * 10);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld.%ld", tenths / 600, (tenths / 10) % 60, tenths % 10);
    return buf;
}

void BuildCard::Start() { startTime_ = world().time().time; }

void BuildCard::Fill() {
    PrefStore& p = Prefs::Get();
    const int profile = p.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    // Without a valid profile number the body stays 0 and no vehicle key is built.
    const int body = IsProfileNumber(profile) ? p.GetInt(ProfileKey(profile, ProfileSuffix::VehicleType), 0) : 0;
    static const char* const kBodies[] = {"NO TANK YET", "SMALL TANK", "MEDIUM TANK", "LARGE TANK"};
    if (Text* t = bodyText.get()) t->SetText(body >= 0 && body <= 3 ? kBodies[body] : kBodies[0]);
    if (Entity* e = smallHull.get()) e->SetActive(body == 1);
    // The medium hull also stands in for a body outside 1..3, so the card has a tank picture even
    // while its caption says "NO TANK YET".
    if (Entity* e = mediumHull.get()) e->SetActive(body == 2 || body < 1 || body > 3);
    if (Entity* e = largeHull.get()) e->SetActive(body == 3);
    std::string modules;
    for (int s = 1; s <= SlotCount(body); ++s) {
        const std::string m = p.GetString(ProfileKey(profile, SlotSuffix(s)), kEmptySlot);
        // A dash keeps the place of an empty slot, so the captions stay in slot order: "HAND SAW
        // ·  -  ·  ENGINE".
        modules += (modules.empty() ? "" : "  \u00b7  ") + (m == kEmptySlot || m.empty() ? std::string("-") : ModuleCaption(m));
    }
    if (Text* t = modulesText.get()) t->SetText(modules.empty() ? "-" : modules);
    GameManager* gm = GameManager::current;
    char buf[48];
    std::snprintf(buf, sizeof buf, "LEVEL %d", gm ? gm->currentLevel : 0);
    if (Text* t = levelText.get()) t->SetText(buf);
    // The cast drops the fraction: 812.9 shows as "812 m". With no GameManager, level and distance
    // both show 0.
    std::snprintf(buf, sizeof buf, "%d m", gm ? static_cast<int>(gm->currentDisplacement) : 0);
    if (Text* t = distanceText.get()) t->SetText(buf);
    if (Text* t = timeText.get()) t->SetText(RunTime(world().time().time - startTime_));
}

namespace {

// The Ref is taken by value so that the coroutine keeps its own copy while it is suspended.
Sequence CaptureCard(Ref<BuildCard> self) {
    co_await NextFrame();  // laid out and drawn with the card up
    BuildCard* c = self.get();
    if (!c) co_return;
    std::string err;
    CapturedImage frame = ScreenCapture::CaptureFrame(c->world(), &err);
    CapturedImage card;
    if (!frame.empty()) {
        // The card's rect, from canvas units (1920 x 1080, origin bottom left) to the frame's pixels.
        const float sx = static_cast<float>(frame.width()) / 1920.0f, sy = static_cast<float>(frame.height()) / 1080.0f;
        // The geometric mean gives one scale for both axes. In a 1280 x 720 frame it is 2/3, so a
        // 1600 x 840 card is cut as 1067 x 560 pixels from (106, 80). The cut is centred, so the
        // card has to sit in the middle of the canvas.
        const float scale = std::sqrt(sx * sy);
        Vec2 size{1600, 840};
        if (RectTransform* r = c->cardRect.get()) size = r->sizeDelta;
        const int w = static_cast<int>(std::lround(size.x * scale)), h = static_cast<int>(std::lround(size.y * scale));
        card = ScreenCapture::CropScaled(frame, (frame.width() - w) / 2, (frame.height() - h) / 2, w, h, c->width, c->height, &err);
    }
    // Done before the result is checked, so a failed capture does not leave the card on screen.
    if (Entity* e = c->card.get()) e->SetActive(false);
    std::filesystem::path written;
    // An empty card covers both a failed capture and a failed crop; err is handed to each step so
    // the log line can tell the cause.
    if (card.empty() || !ScreenCapture::WriteToDataDir(card, c->fileName, &err, &written)) {
        Log::Error("build card: " + err);
        co_return;
    }
    Log::Info("build card written to " + written.string());
}

}  // namespace

void BuildCard::MakeBuildCard() {
    Fill();
    if (Entity* e = card.get()) e->SetActive(true);
    // Started after the card is switched on, because the frame the sequence waits for must already
    // contain it.
    StartSequence(CaptureCard(Ref<BuildCard>(this)));
}

void BuildCard::Describe(Describer<BuildCard>& d) {
    d.Field("card", &BuildCard::card);
    d.Field("cardRect", &BuildCard::cardRect);
    d.Field("smallHull", &BuildCard::smallHull);
    d.Field("mediumHull", &BuildCard::mediumHull);
    d.Field("largeHull", &BuildCard::largeHull);
    d.Field("bodyText", &BuildCard::bodyText);
    d.Field("modulesText", &BuildCard::modulesText);
    d.Field("levelText", &BuildCard::levelText);
    d.Field("distanceText", &BuildCard::distanceText);
    d.Field("timeText", &BuildCard::timeText);
    d.Field("fileName", &BuildCard::fileName);
    d.Field("width", &BuildCard::width);
    d.Field("height", &BuildCard::height);
    d.Method("MakeBuildCard", &BuildCard::MakeBuildCard);
}

}  // namespace ts
