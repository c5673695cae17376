/*
 * Runs the calls bound in content in list order, then the code listeners; a bound call that fails
 * is logged and the rest still run.
 */
#include "platform/ui/ActionList.h"

#include "platform/core/Log.h"

namespace ts {

void ActionList::Invoke() const {
    // An action may change the list's owner; index, don't iterate.
    for (size_t i = 0; i < actions.size(); ++i)
        if (!actions[i].Invoke()) Log::Warning("bound action " + actions[i].Label() + ": its target is gone");
    for (const auto& l : listeners_) l();
}

// Every bound call is offered the value; plain listeners run before value listeners.
void ActionList::Invoke(float value) const {
    MethodArg dyn;
    dyn.kind = MethodArg::Kind::Float;
    dyn.f = value;
    for (size_t i = 0; i < actions.size(); ++i)
        if (!actions[i].Invoke(&dyn)) Log::Warning("bound action " + actions[i].Label() + ": its target is gone");
    for (const auto& l : listeners_) l();
    for (const auto& l : valueListeners_) l(value);
}

void FieldCodec<ActionList>::Read(const nlohmann::json& v, ActionList& out, LoadContext& ctx) {
    // Reading fills only the bound calls, leaving code listeners in place.
    FieldCodec<std::vector<BoundCall>>::Read(v, out.actions, ctx);
}

}  // namespace ts
