#include "platform/ui/ActionList.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace ts {

bool BoundAction::Invoke(const MethodArg* dynamicArg) const {
    Entity* e = entity.get();
    if (!e) return false;
    if (setActive) {
        e->SetActive(arg.b);
        return true;
    }
    Component* c = component.get();
    if (!c || !method) return false;
    method->call(c, (!hasArg && dynamicArg) ? *dynamicArg : arg);
    return true;
}

void ActionList::Invoke() const {
    for (const auto& a : actions)
        if (!a.Invoke()) Log::Warning("bound action " + a.label + ": its target is gone");
    for (const auto& l : listeners_) l();
}

void ActionList::Invoke(float value) const {
    MethodArg dyn;
    dyn.kind = MethodArg::Kind::Float;
    dyn.f = value;
    for (const auto& a : actions) {
        bool takesValue = a.method && a.method->arg == MethodArg::Kind::Float;
        if (!a.Invoke(takesValue ? &dyn : nullptr)) Log::Warning("bound action " + a.label + ": its target is gone");
    }
    for (const auto& l : listeners_) l();
    for (const auto& l : valueListeners_) l(value);
}

namespace {

const char* KindName(MethodArg::Kind k) {
    switch (k) {
        case MethodArg::Kind::None: return "no argument";
        case MethodArg::Kind::Int: return "an int";
        case MethodArg::Kind::Float: return "a float";
        case MethodArg::Kind::Bool: return "a bool";
        case MethodArg::Kind::String: return "a string";
        case MethodArg::Kind::Entity: return "an entity path";
    }
    return "?";
}

void ReadArg(const nlohmann::json& v, MethodArg::Kind want, MethodArg& out, LoadContext& ctx, const std::string& label) {
    out.kind = want;
    auto wrong = [&] {
        ctx.Fail(label + " takes " + KindName(want) + ", \"arg\" is " + codec::JsonTypeName(v));
    };
    switch (want) {
        case MethodArg::Kind::None: ctx.Fail(label + " takes no argument");
        case MethodArg::Kind::Int:
            if (!v.is_number_integer()) wrong();
            FieldCodec<int>::Read(v, out.i, ctx);
            break;
        case MethodArg::Kind::Float:
            if (!v.is_number()) wrong();
            out.f = v.get<float>();
            break;
        case MethodArg::Kind::Bool:
            if (!v.is_boolean()) wrong();
            out.b = v.get<bool>();
            break;
        case MethodArg::Kind::String:
            if (!v.is_string()) wrong();
            out.s = v.get<std::string>();
            break;
        case MethodArg::Kind::Entity:
            if (!v.is_string()) wrong();
            out.s = v.get<std::string>();  // resolved with the target
            break;
    }
}

}  // namespace

void FieldCodec<ActionList>::Read(const nlohmann::json& v, ActionList& out, LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail(std::string("expected a list of actions, got ") + codec::JsonTypeName(v));
    out.actions.clear();
    out.actions.resize(v.size());
    std::string base = ctx.jsonPath;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        ctx.jsonPath = base + "[" + std::to_string(i) + "]";
        std::string at = "action " + std::to_string(i) + ": ";
        if (!a.is_object()) ctx.Fail(at + "expected {\"target\", \"component\", \"method\", \"arg\"}");
        for (auto it = a.begin(); it != a.end(); ++it)
            if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg" &&
                it.key() != "comment")
                ctx.Fail(at + "unknown key \"" + it.key() + "\"");
        std::string target = ".";
        if (a.contains("target")) {
            if (!a["target"].is_string() || a["target"].get<std::string>().empty())
                ctx.Fail(at + "\"target\" is an entity path");
            target = a["target"].get<std::string>();
        }
        if (!a.contains("component") || !a["component"].is_string()) ctx.Fail(at + "needs \"component\" (a class name)");
        if (!a.contains("method") || !a["method"].is_string()) ctx.Fail(at + "needs \"method\"");
        std::string cls = a["component"].get<std::string>();
        std::string method = a["method"].get<std::string>();
        BoundAction& b = out.actions[i];
        b.label = cls + "." + method;
        nlohmann::json arg = a.contains("arg") ? a["arg"] : nlohmann::json();
        b.hasArg = a.contains("arg");
        if (cls == "Entity") {
            if (method != "SetActive") ctx.Fail(at + "Entity has only SetActive(bool)");
            if (!b.hasArg) ctx.Fail(at + "Entity.SetActive needs \"arg\": true or false");
            b.setActive = true;
            ReadArg(arg, MethodArg::Kind::Bool, b.arg, ctx, at + b.label);
        } else {
            const ClassDesc* desc = Registry::Get().Find(cls);
            if (!desc) ctx.Fail(at + "unknown component \"" + cls + "\"");
            const MethodDesc* m = desc->FindMethod(method);
            if (!m) ctx.Fail(at + cls + " has no method \"" + method + "\"");
            b.method = m;
            if (b.hasArg) ReadArg(arg, m->arg, b.arg, ctx, at + b.label);
            else if (m->arg != MethodArg::Kind::None && m->arg != MethodArg::Kind::Float)
                ctx.Fail(at + b.label + " needs \"arg\" (" + KindName(m->arg) + ")");
            else b.arg.kind = m->arg;
        }
        // Targets resolve once the whole file is built.
        Entity* from = ctx.entity;
        BoundAction* slot = &b;
        std::string clsName = cls;
        std::string where = at;
        ctx.Defer([slot, target, from, clsName, where](LoadContext& c) {
            Entity* e = c.ResolvePath(target, from);
            if (!e) c.Fail(where + "no entity at \"" + target + "\"");
            slot->entity = e;
            if (!slot->setActive) {
                Component* comp = nullptr;
                for (auto& cc : e->components())
                    if (!cc->destroyed() && cc->Desc().name == clsName) { comp = cc.get(); break; }
                if (!comp) c.Fail(where + "entity \"" + target + "\" has no " + clsName + " component");
                slot->component = comp;
            }
            if (slot->arg.kind == MethodArg::Kind::Entity && slot->hasArg) {
                Entity* argE = c.ResolvePath(slot->arg.s, from);
                if (!argE) c.Fail(where + "no entity at \"" + slot->arg.s + "\" (the argument)");
                slot->arg.entity = argE;
            }
        });
    }
    ctx.jsonPath = base;
}

}  // namespace ts
