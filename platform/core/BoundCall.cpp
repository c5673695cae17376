/*
 * Turns a call authored in JSON into a BoundCall and later runs it. Read checks at once what needs
 * no entity, such as keys, class and arg kind, and defers the rest until entity paths can be
 * resolved. The deferred step fills in target, argEntity and, when no class was named, component
 * and method. Invoke relies on those fields and only has to find the matching live component on
 * the target.
 */
#include "platform/core/BoundCall.h"

#include "platform/core/Entity.h"
#include "platform/core/Log.h"

namespace ts {

namespace {

const char* ArgKindName(MethodArg::Kind k) {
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

// Makes the authored argument fit the method; entity paths are resolved later.
void FitArg(const MethodDesc& m, MethodArg& a, bool authored, LoadContext& ctx) {
    using K = MethodArg::Kind;
    // Tells a missing arg from one of the wrong kind, since both reach here as a mismatch.
    auto fail = [&] {
        if (!authored) ctx.Fail("method \"" + m.name + "\" needs \"arg\" (" + ArgKindName(m.arg) + ")");
        ctx.Fail("method \"" + m.name + "\" takes " + ArgKindName(m.arg) + ", the arg is " + ArgKindName(a.kind));
    };
    switch (m.arg) {
        case K::None:
            if (authored && a.kind != K::None) fail();
            break;
        case K::Int:
            if (a.kind != K::Int) fail();
            break;
        // An int is widened, so 2 becomes 2.0f. A missing arg passes and leaves hasArg false,
        // which lets Invoke take an event's value instead.
        case K::Float:
            if (a.kind == K::Int) a.f = static_cast<float>(a.i);
            else if (a.kind != K::Float && authored) fail();  // no arg: the event's value
            a.kind = K::Float;
            break;
        case K::Bool:
            if (a.kind != K::Bool) fail();
            break;
        case K::String:
            if (a.kind != K::String) fail();
            break;
        // A path is still a String at this point. None is let through and leaves argEntity unset,
        // so the method gets a null entity.
        case K::Entity:
            if (a.kind != K::String && a.kind != K::None) fail();
            break;
    }
}

}  // namespace

void FieldCodec<MethodArg>::Read(const nlohmann::json& v, MethodArg& out, LoadContext& ctx) {
    out = MethodArg{};
    if (v.is_null()) return;
    if (v.is_boolean()) { out.kind = MethodArg::Kind::Bool; out.b = v.get<bool>(); return; }
    // Must come before is_number, which is also true for integers: 3 gives Int with i = 3 and f =
    // 3.0, while 2.5 falls through to Float.
    if (v.is_number_integer()) {
        out.kind = MethodArg::Kind::Int;
        FieldCodec<int>::Read(v, out.i, ctx);
        out.f = static_cast<float>(out.i);
        return;
    }
    if (v.is_number()) { out.kind = MethodArg::Kind::Float; out.f = Number(v, ctx, kMaxContentNumber); return; }
    if (v.is_string()) { out.kind = MethodArg::Kind::String; out.s = v.get<std::string>(); return; }
    ctx.Fail(std::string("expected an int, float, bool or string argument, got ") + codec::JsonTypeName(v));
}

void FieldCodec<BoundCall>::Read(const nlohmann::json& v, BoundCall& out, LoadContext& ctx) {
    if (!v.is_object())
        ctx.Fail(std::string("expected a call {\"target\", \"component\", \"method\", \"arg\"}, got ") +
                 codec::JsonTypeName(v));
    out = BoundCall{};
    std::string path;
    bool authoredArg = false;
    bool entityClass = false;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        if (k == "target") {
            if (!it.value().is_null()) detail::ReadPathString(it.value(), path, ctx);
        } else if (k == "component") {
            std::string cls;
            FieldCodec<std::string>::Read(it.value(), cls, ctx);
            // "Entity" is not looked up in the registry; component stays null, which leads to the
            // SetActive branch below.
            entityClass = cls == "Entity";
            if (!cls.empty() && !entityClass) {
                out.component = Registry::Get().Find(cls);
                if (!out.component) ctx.Fail("unknown component \"" + cls + "\"");
            }
        } else if (k == "method") {
            FieldCodec<std::string>::Read(it.value(), out.methodName, ctx);
        } else if (k == "arg") {
            FieldCodec<MethodArg>::Read(it.value(), out.arg, ctx);
            // Set even for a null arg: a float method then fails to load, though leaving the key
            // out is allowed.
            authoredArg = true;
            out.hasArg = true;
        } else if (k != "comment") {
            ctx.Fail("unknown key \"" + k + "\" of a call (target, component, method, arg)");
        }
    }
    if (out.methodName.empty()) ctx.Fail("a call needs a \"method\"");
    if (entityClass && out.methodName != "SetActive") ctx.Fail("Entity has only SetActive(bool)");
    // A class that declares its own SetActive is reached only when "component" names it.
    if (!out.component && out.methodName == "SetActive") {
        if (out.arg.kind != MethodArg::Kind::Bool) ctx.Fail("SetActive takes a bool arg");
        out.setActive = true;
    } else if (out.component) {
        out.method = out.component->FindMethod(out.methodName);
        if (!out.method) ctx.Fail("class " + out.component->name + " has no method \"" + out.methodName + "\"");
        FitArg(*out.method, out.arg, authoredArg, ctx);
    }
    Entity* from = ctx.entity;
    // The deferred step writes through this pointer, so the BoundCall must stay at the same
    // address until it has run.
    BoundCall* slot = &out;
    ctx.Defer([slot, path, from, authoredArg](LoadContext& c) {
        Entity* e = path.empty() ? from : c.ResolvePath(path, from);
        if (!e) c.Fail("no entity at \"" + path + "\"");
        slot->target = e;
        if (slot->setActive) return;
        if (slot->component) {
            bool has = false;
            for (auto& comp : e->components())
                if (&comp->Desc() == slot->component) has = true;
            if (!has) c.Fail("entity \"" + e->Path() + "\" has no " + slot->component->name + " component");
        } else {
            // The first component in the entity's order that declares the method wins. The arg can
            // be checked only now, because its expected kind comes from that method.
            for (auto& comp : e->components())
                if (const MethodDesc* m = comp->Desc().FindMethod(slot->methodName)) {
                    slot->component = &comp->Desc();
                    slot->method = m;
                    break;
                }
            if (!slot->method)
                c.Fail("no component of \"" + e->Path() + "\" has a method \"" + slot->methodName + "\"");
            FitArg(*slot->method, slot->arg, authoredArg, c);
        }
        if (slot->method->arg == MethodArg::Kind::Entity && slot->arg.kind == MethodArg::Kind::String) {
            // Resolved from the entity that holds the call, not from its target.
            Entity* a = c.ResolvePath(slot->arg.s, from);
            if (!a) c.Fail("no entity at \"" + slot->arg.s + "\" (the arg)");
            slot->argEntity = a;
        }
    });
}

bool BoundCall::Invoke(const MethodArg* eventArg) const {
    Entity* e = target.get();
    if (!e) return false;
    if (setActive) {
        e->SetActive(arg.b);
        return true;
    }
    if (!component || !method) return false;
    for (auto& c : e->components()) {
        // With two components of the same class, the first live one is called. The return below
        // also keeps the loop from stepping on after a call that may have changed the list.
        if (c->destroyed() || &c->Desc() != component) continue;
        if (method->arg == MethodArg::Kind::Entity) {
            MethodArg a;
            a.kind = MethodArg::Kind::Entity;
            a.entity = argEntity.get();
            method->call(c.get(), a);
        } else if (!hasArg && eventArg && eventArg->kind == method->arg) {
            // This serves Float methods, as the other kinds that carry a plain value fail at load
            // without an arg. With neither an arg nor a matching event, the stored arg is passed
            // as it is.
            method->call(c.get(), *eventArg);
        } else {
            method->call(c.get(), arg);
        }
        return true;
    }
    return false;
}

std::string BoundCall::Label() const {
    if (setActive) return "Entity.SetActive";
    return (component ? component->name : std::string("?")) + "." + methodName;
}

void InvokeAll(const std::vector<BoundCall>& calls) {
    // A call may change the list's owner; index, don't iterate.
    for (size_t i = 0; i < calls.size(); ++i) calls[i].Invoke();
}

}  // namespace ts
