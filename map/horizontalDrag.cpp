/*
 * Scrolls the map view sideways by drag, wheel, keys and controller, and highlights the title of
 * the location in view. Start centres the view on the active vehicle marker when the profile has
 * got far enough. Each Update applies the limits and colours the titles first and only then reads
 * input, so a move past a limit is pulled back on the next tick. The drag comes last because it
 * returns early.
 */
#include "map/horizontalDrag.h"

#include "data/SaveKeys.h"
#include "level/PanelNavigator.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UI.h"

namespace ts {

void horizontalDrag::Start() {
    world().SetTimeScale(1);
    PrefStore& prefs = Prefs::Get();
    _ActiveProfile = prefs.GetInt(NameOf(PlayerData::ActiveProfile), 0);
    if (!IsProfileNumber(_ActiveProfile)) return;
    // With fewer than two checkpoints unlocked, the view stays where the scene put it.
    if (prefs.GetInt(ProfileKey(_ActiveProfile, ProfileSuffix::UnlockedCheckpointsCount), 0) < 2) return;
    bool any = false;
    for (const Ref<Entity>& c : cars)
        if (Entity* e = c.get(); e && e->activeInHierarchy()) {
            // The loop does not stop at the first match, so with several active cars the last in
            // the list sets the position.
            carPos = e->position();
            any = true;
        }
    if (!any) return;
    const Vec3 p = entity().position();
    // Only x comes from the car; the view keeps its own height and depth.
    entity().SetPosition(Vec3{carPos.x, p.y, p.z});
}

// Tests from the right, so the quick travel points must increase in x from city to twin clocks.
// With the statue at 40 and the tower at 60, x 45 fails the first two tests and gives 2. Left of
// the limit gives -1, which highlights no title.
int horizontalDrag::LocationAt(float x) const {
    if (x >= twinClocksQuickTravel.x) return 4;
    if (x >= towerQuickTravel.x) return 3;
    if (x >= statueQuickTravel.x) return 2;
    if (x >= fairQuickTravel.x) return 1;
    return x >= limitLeft.x ? 0 : -1;
}

void horizontalDrag::ColourTitles(int location) {
    for (int i = 0; i < static_cast<int>(locationTitleText.size()); ++i)
        if (Text* t = locationTitleText[static_cast<size_t>(i)].get())
            t->SetColor(i == location ? Color{1, 1, 1, 1} : disableColor);
}

bool horizontalDrag::isMouseOverUI() const { return UI::IsPointerOverUI(); }

void horizontalDrag::Update() {
    Entity& view = entity();
    // 1. Limits.
    if (view.position().x < limitLeft.x) view.SetPosition(limitLeft);
    else if (view.position().x > limitRight.x) view.SetPosition(limitRight);
    // 2. The title of the location in view.
    ColourTitles(LocationAt(view.position().x));
    // Location to location from the keyboard or a controller, while no panel is open over the map.
    if (PanelNavigator* nav = mapNavigator.get(); nav && PanelNavigator::Top() == nav) {
        // Static, so the key names are looked up once and not on every tick.
        static const int pageUp = Input::KeyCode("PageUp"), pageDown = Input::KeyCode("PageDown");
        if (Input::GetKeyDown(pageUp) || PanelNavigator::ControllerDown(ControllerButton::LeftShoulder)) TravelBy(-1);
        else if (Input::GetKeyDown(pageDown) || PanelNavigator::ControllerDown(ControllerButton::RightShoulder))
            TravelBy(1);
    }
    // A mouse wheel (or a touchpad's two-finger swipe) scrolls the map too.
    const Vec2 wheel = Input::wheelDelta();
    if ((wheel.x != 0 || wheel.y != 0) && !isMouseOverUI()) {
        const Vec3 p = view.position();
        // Both wheel axes scroll sideways: a vertical delta of 1 with a step of 0.5 moves the view
        // by -0.5.
        view.SetPosition(Vec3{p.x + (wheel.x - wheel.y) * wheelStep, p.y, p.z});
    }
    // 3. A press that starts on a button does not drag the map.
    if (Input::PointerDown()) pressed_ = !isMouseOverUI();
    // Runs after the press test, so a press already released within the same tick starts no drag.
    if (!Input::PointerHeld()) pressed_ = false;
    if (!pressed_) return;
    // 4..5.
    const Vec2 pointer = Input::pointerPosition();
    // The first tick only records the origin; moving at once would measure from the previous
    // drag's origin.
    if (Input::PointerDown()) {
        dragOrigin = Vec3{pointer.x, pointer.y, 0};
        return;
    }
    // The offset is a share of the screen width: 192 pixels on a 1920 wide screen is 0.1, and a
    // drag speed of 2 makes that a move of -0.2. The origin stays at the press point, so a pointer
    // held away from it keeps the map scrolling every tick.
    const float dx = (pointer.x - dragOrigin.x) / static_cast<float>(Screen::width());
    move = Vec3{-dx * dragSpeed, 0, 0};
    const Vec3 p = view.position();
    view.SetPosition(Vec3{p.x + move.x, p.y + move.y, p.z + move.z});
}

void horizontalDrag::TravelBy(int step) {
    const int here = LocationAt(entity().position().x);
    // Held to 0..4, so stepping left from the city or right from the twin clocks stays there.
    const int next = here + step < 0 ? 0 : here + step > 4 ? 4 : here + step;
    const Vec3 points[5] = {cityQuickTravel, fairQuickTravel, statueQuickTravel, towerQuickTravel,
                            twinClocksQuickTravel};
    Travel(points[next], next);
}

void horizontalDrag::Travel(Vec3 point, int location) {
    entity().SetPosition(point);
    // Update has already coloured the titles when a key travels, so without this the old title
    // would stay lit until the next tick.
    ColourTitles(location);
}

void horizontalDrag::Describe(Describer<horizontalDrag>& d) {
    d.Field("dragSpeed", &horizontalDrag::dragSpeed);
    d.Field("limitLeft", &horizontalDrag::limitLeft);
    d.Field("limitRight", &horizontalDrag::limitRight);
    d.Field("cityQuickTravel", &horizontalDrag::cityQuickTravel);
    d.Field("fairQuickTravel", &horizontalDrag::fairQuickTravel);
    d.Field("statueQuickTravel", &horizontalDrag::statueQuickTravel);
    d.Field("towerQuickTravel", &horizontalDrag::towerQuickTravel);
    d.Field("twinClocksQuickTravel", &horizontalDrag::twinClocksQuickTravel);
    d.Field("locationTitleText", &horizontalDrag::locationTitleText);
    d.Field("disableColor", &horizontalDrag::disableColor);
    d.Field("cars", &horizontalDrag::cars);
    d.Field("wheelStep", &horizontalDrag::wheelStep);
    d.Field("mapNavigator", &horizontalDrag::mapNavigator);
    d.Method("cityTravel", &horizontalDrag::cityTravel);
    d.Method("fairTravel", &horizontalDrag::fairTravel);
    d.Method("statueTravel", &horizontalDrag::statueTravel);
    d.Method("towerTravel", &horizontalDrag::towerTravel);
    d.Method("twinClocksTravel", &horizontalDrag::twinClocksTravel);
}

}  // namespace ts
