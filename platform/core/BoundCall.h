#pragma once
// A method of a component called by name, authored in content: a button's click, a slider's
// value change, a tween's end, a cutscene's event.
//
//   { "target": "/UI/ComboTitle", "component": "TweenPreset", "method": "DORestartById", "arg": "1" }
//   { "target": "../Panel", "component": "Entity", "method": "SetActive", "arg": false }
//
// "target" is an entity path (omitted: the entity that holds the field); "component" a class
// name (omitted: the first component of the target that declares the method); "arg" an int,
// float, bool, string or, for a method that takes an entity, an entity path. "SetActive" with a
// bool arg and no component (or the pseudo-class "Entity") activates or deactivates the target
// entity. A float method without an authored arg takes the value of a value event (a slider's).
// Everything is checked when the content is loaded: a missing entity, class or method, or an
// argument of the wrong kind, is a ContentError naming the file, the entity and the field.

#include <string>
#include <vector>

#include "platform/core/ContentLoader.h"
#include "platform/core/Ref.h"
#include "platform/core/Reflect.h"

namespace ts {

struct BoundCall {
    Ref<Entity> target;
    const ClassDesc* component = nullptr;  // nullptr: the first component with the method
    std::string methodName;
    const MethodDesc* method = nullptr;    // resolved when loaded (nullptr for SetActive)
    bool setActive = false;                // the entity activation form
    MethodArg arg;
    bool hasArg = false;                   // the content gave an arg
    Ref<Entity> argEntity;                 // for a method that takes an entity

    // Calls it now; false when the target is gone or has no such component any more. A value
    // event passes its value, used when the content gave no arg.
    bool Invoke(const MethodArg* eventArg = nullptr) const;
    // "Class.Method", for messages.
    std::string Label() const;
};

// Calls every entry of a list in order.
void InvokeAll(const std::vector<BoundCall>& calls);

template <>
struct FieldCodec<BoundCall> {
    static const char* TypeName() { return "call"; }
    static void Read(const nlohmann::json& v, BoundCall& out, LoadContext& ctx);
};

// A plain method argument (int, float, bool or string) for animation events.
template <>
struct FieldCodec<MethodArg> {
    static const char* TypeName() { return "arg"; }
    static void Read(const nlohmann::json& v, MethodArg& out, LoadContext& ctx);
};

}  // namespace ts
