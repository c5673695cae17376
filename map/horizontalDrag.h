#pragma once
// The map view: the entity whose position is the map camera's. Dragging moves it sideways (the
// further the finger is from where it went down, the faster, and against the finger's offset),
// the quick-travel buttons jump it to a location, it stays between its two limits, and the
// title of the location in view is drawn white while the others take `disableColor`. Page Up /
// Page Down and a controller's shoulder buttons step from location to location. On opening
// it starts at the player's vehicle marker once two checkpoints have been reached.
// The map's controller must start first (it places the marker this reads).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Text;
class PanelNavigator;

class horizontalDrag : public Component {
    TS_COMPONENT(horizontalDrag)
public:
    float dragSpeed = 2;
    Vec3 dragOrigin;
    Vec3 limitLeft;
    Vec3 limitRight;
    Vec3 move;
    Vec3 cityQuickTravel;
    Vec3 fairQuickTravel;
    Vec3 statueQuickTravel;
    Vec3 towerQuickTravel;
    Vec3 twinClocksQuickTravel;
    std::vector<Ref<Text>> locationTitleText;
    Color disableColor{0.6f, 0.65f, 0.72f, 1};
    int _ActiveProfile = 0;
    std::vector<Ref<Entity>> cars;
    Vec3 carPos;
    float wheelStep = 1.5f;  // world units per wheel notch
    // While this navigator is the open one, Page Up / Page Down and a controller's shoulder
    // buttons jump to the previous / next location.
    Ref<PanelNavigator> mapNavigator;

    void Start() override;
    void Update() override;

    void cityTravel() { Travel(cityQuickTravel, 0); }
    void fairTravel() { Travel(fairQuickTravel, 1); }
    void statueTravel() { Travel(statueQuickTravel, 2); }
    void towerTravel() { Travel(towerQuickTravel, 3); }
    void twinClocksTravel() { Travel(twinClocksQuickTravel, 4); }
    bool isMouseOverUI() const;

    // The location (0 city .. 4 twin clocks) in view at view x.
    int LocationAt(float x) const;

    static void Describe(Describer<horizontalDrag>& d);

private:
    void Travel(Vec3 point, int location);
    void TravelBy(int step);
    void ColourTitles(int location);
    bool pressed_ = false;  // the press began off the UI and is still held
};

}  // namespace ts
