/*
 * Bobs an entity on a sine wave and keeps one counter shared by all instances. The three counter
 * methods go through SetStabilizer, which clamps and logs.
 */
#include "frontend/TransitionHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/ContentLoader.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ts {

int TransitionHandler::Stabilizer = 0;

void TransitionHandler::SetStabilizer(int v) {
    // From 80, adding 40 gives 120, stored as 100; from 5, subtracting 10 gives -5, stored as 0.
    Stabilizer = std::clamp(v, 0, 100);
    Log::Info("Stabilizer " + std::to_string(Stabilizer));
}

void TransitionHandler::TransitionValues(float _value, float _speed) {
    const Vec3 p = entity().position();
    const float t = static_cast<float>(world().time().time);
    // The height is set outright, not added to, so the motion centres on y = 0 and repeated calls
    // in one tick do not accumulate.
    entity().SetPosition(Vec3{p.x, -(std::sin(t * _speed) * _value), p.z});
}

void TransitionHandler::Update() {
    if (bobEveryFrame) TransitionValues(bobValue, bobSpeed);
}

void TransitionHandler::Add() { SetStabilizer(Stabilizer + 40); }
// Zero stays zero here, so an Add has to come first for this to have an effect.
void TransitionHandler::multipl() { SetStabilizer(Stabilizer * 3); }
void TransitionHandler::subtract() { SetStabilizer(Stabilizer - 10); }

void TransitionHandler::Describe(Describer<TransitionHandler>& d) {
    d.Field("bobValue", &TransitionHandler::bobValue);
    d.Field("bobSpeed", &TransitionHandler::bobSpeed);
    d.Field("bobEveryFrame", &TransitionHandler::bobEveryFrame);
    d.Method("Bob", &TransitionHandler::Bob);
    d.Method("Add", &TransitionHandler::Add);
    d.Method("multipl", &TransitionHandler::multipl);
    d.Method("subtract", &TransitionHandler::subtract);
}

}  // namespace ts
