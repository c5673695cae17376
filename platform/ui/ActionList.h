#pragma once
// Actions bound in content to a widget event (a button's onClick, a slider's onValueChanged):
// each names a component method that is resolved at load through the class registry.
//
//   "onClick": [
//     { "target": "/GameManager", "component": "GameManager", "method": "PauseGame" },
//     { "target": "../Panel", "component": "Entity", "method": "SetActive", "arg": false },
//     { "target": "/Garage", "component": "VehicleAssembler", "method": "SetSlotNumber", "arg": 2 }
//   ]
// "target" is an entity path (default "." = the widget's own entity). "arg" is an int, float, bool
// or string matching the method; an Entity* method takes an entity path. A float method of a
// value event without "arg" receives the event's value. "component": "Entity" reaches the
// entity's own SetActive(bool).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/BoundCall.h"
#include "platform/core/ContentLoader.h"

namespace ts {

class ActionList {
public:
    std::vector<BoundCall> actions;

    // Code listeners run after the bound actions. Add them once (set-up), not per frame.
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void AddListener(std::function<void(float)> fn) { valueListeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); valueListeners_.clear(); }

    void Invoke() const;
    void Invoke(float value) const;  // value events
    size_t size() const { return actions.size() + listeners_.size() + valueListeners_.size(); }

private:
    std::vector<std::function<void()>> listeners_;
    std::vector<std::function<void(float)>> valueListeners_;
};

template <>
struct FieldCodec<ActionList> {
    static const char* TypeName() { return "actions"; }
    static void Read(const nlohmann::json& v, ActionList& out, LoadContext& ctx);
};

}  // namespace ts
