/*
 * Moves a shell along its own right axis once a short delay is over, turning it a little each
 * frame, until a collision sets isStopMotion. OnCreate saves the authored speed and direction, and
 * OnEnable puts them back for the next flight.
 */
#include "weapons/projectileMotion.h"

#include "platform/core/Entity.h"
#include "platform/core/World.h"

namespace ts {

void projectileMotion::Describe(Describer<projectileMotion>& d) {
    d.Field("speed", &projectileMotion::speed);
    d.Field("TimeBeforeChangeDirection", &projectileMotion::TimeBeforeChangeDirection);
    d.Field("angle", &projectileMotion::angle);
    d.Field("reverse", &projectileMotion::reverse);
}

void projectileMotion::OnCreate() {
    authoredSpeed_ = speed;
    authoredReverse_ = reverse;
    made_ = true;
}

void projectileMotion::OnEnable() {
    // Before OnCreate has saved them, the authored values are still zero and would wipe the speed.
    if (!made_) return;
    speed = authoredSpeed_;
    reverse = authoredReverse_;
    timer = 0;
    isStopMotion = false;
}

void projectileMotion::Update() {
    if (isStopMotion) return;
    const float dt = world().time().deltaTime;
    timer += dt;
    if (timer < TimeBeforeChangeDirection) return;
    Entity& e = entity();
    float step = (reverse ? speed : -speed) * dt;
    e.SetPosition(e.position() + Vec3{e.right() * step, 0});
    // Turns the short way round towards the fixed angle, by 2 x frame time of what is left.
    float cur = e.rotation();
    float t = mathf::Clamp01(2.0f * dt);
    // With a frame of 0.02 s, t is 0.04: from 0 towards 45 degrees the shell turns 1.8 degrees.
    e.SetRotation(cur + mathf::WrapAngle(angle - cur) * t);
}

void projectileMotion::OnCollisionEnter(const Collision&) { isStopMotion = true; }

}  // namespace ts
