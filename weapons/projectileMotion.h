#pragma once
// A boss shell: after a short moment it flies along its local x axis (-x, or +x when reversed)
// at `speed` while turning towards `angle` degrees, so its path bends; its first solid contact
// ends its own motion for good and physics alone moves it afterwards. A pooled shell handed out
// again starts as its template made it (speed, direction, timer), whatever its last flight was given.

#include "platform/core/Component.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class projectileMotion : public Component {
    TS_COMPONENT(projectileMotion)
public:
    float speed = 0;
    float timer = 0;
    float TimeBeforeChangeDirection = 0.05f;
    bool isStopMotion = false;
    float angle = 45;
    bool reverse = false;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;

    static void Describe(Describer<projectileMotion>& d);

private:
    bool made_ = false;
    float authoredSpeed_ = 0;
    bool authoredReverse_ = false;
};

}  // namespace ts
