#pragma once
// Each component class declares its authored fields and its named methods once, in a static
// Describe(). The same declaration binds content files, checks them, and lets buttons,
// cutscenes and scheduled calls reach methods by name.
//
//   class Coin : public Component {
//       TS_COMPONENT(Coin)
//   public:
//       int amount = 1;                       // the default is the member's initial value
//       Ref<Entity> sparkle;
//       void Collect();
//       static void Describe(Describer<Coin>& d) {
//           d.Field("amount", &Coin::amount);
//           d.Field("sparkle", &Coin::sparkle);
//           d.Method("Collect", &Coin::Collect);
//       }
//   };

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ts {

class Component;
class Entity;
class LoadContext;

// A content file that cannot be used: the message names the file, the entity path and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Binds one JSON value into a C++ value. Specialise for new field types; throw ContentError
// through ctx.Fail() on a wrong value.
template <class T, class Enable = void>
struct FieldCodec;

// The argument of a method called by name (a button's bound action, a cutscene event).
struct MethodArg {
    enum class Kind { None, Int, Float, Bool, String, Entity } kind = Kind::None;
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Entity* entity = nullptr;
};

struct FieldDesc {
    std::string name;
    std::string typeName;
    std::function<void(Component* obj, const nlohmann::json& value, LoadContext& ctx)> bind;
    // A copy of the field's value, and putting such a copy back (pools reset their copies this
    // way). Putting back assigns into the field, so a string or list of the same size keeps its
    // storage. Both are empty for a field type that cannot be copied.
    std::function<std::any(const Component* obj)> save;
    std::function<void(Component* obj, const std::any& value)> restore;
};

struct MethodDesc {
    std::string name;
    MethodArg::Kind arg = MethodArg::Kind::None;
    std::function<void(Component* self, const MethodArg& arg)> call;
};

// Lifecycle hooks a class overrides; the runtime only calls a hook on classes that have it.
enum Hook : uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookCollision = 1u << 3,
    kHookTrigger = 1u << 4,
    kHookVisibility = 1u << 5,
    kHookCollisionStay = 1u << 6,  // OnCollisionStay in particular: most contacts last many steps
    kHookTriggerStay = 1u << 7,    // OnTriggerStay
};

struct ClassDesc {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDesc> fields;
    std::vector<MethodDesc> methods;
    uint32_t hooks = 0;

    const FieldDesc* FindField(std::string_view n) const;
    const MethodDesc* FindMethod(std::string_view n) const;
};

template <class T>
class Describer {
public:
    explicit Describer(ClassDesc& d) : desc_(d) {}

    // Members of T or of one of its bases (&Derived::x has the type of the base that declares x).
    template <class F, class B>
        requires std::is_base_of_v<B, T>
    void Field(const char* name, F B::*member) {
        FieldDesc f;
        f.name = name;
        f.typeName = FieldCodec<F>::TypeName();
        f.bind = [member](Component* obj, const nlohmann::json& v, LoadContext& ctx) {
            FieldCodec<F>::Read(v, static_cast<T*>(obj)->*member, ctx);
        };
        if constexpr (std::is_copy_constructible_v<F> && std::is_copy_assignable_v<F>) {
            f.save = [member](const Component* obj) { return std::any(static_cast<const T*>(obj)->*member); };
            f.restore = [member](Component* obj, const std::any& v) {
                if (const F* p = std::any_cast<F>(&v)) static_cast<T*>(obj)->*member = *p;
            };
        }
        desc_.fields.push_back(std::move(f));
    }

    template <class B>
        requires std::is_base_of_v<B, T>
    void Method(const char* name, void (B::*fn)()) {
        desc_.methods.push_back({name, MethodArg::Kind::None,
                                 [fn](Component* c, const MethodArg&) { (static_cast<T*>(c)->*fn)(); }});
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    void Method(const char* name, void (B::*fn)(int)) {
        desc_.methods.push_back({name, MethodArg::Kind::Int,
                                 [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(a.i); }});
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    void Method(const char* name, void (B::*fn)(float)) {
        desc_.methods.push_back({name, MethodArg::Kind::Float,
                                 [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(a.f); }});
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    void Method(const char* name, void (B::*fn)(bool)) {
        desc_.methods.push_back({name, MethodArg::Kind::Bool,
                                 [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(a.b); }});
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    void Method(const char* name, void (B::*fn)(const std::string&)) {
        desc_.methods.push_back({name, MethodArg::Kind::String,
                                 [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(a.s); }});
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    void Method(const char* name, void (B::*fn)(std::string_view)) {
        desc_.methods.push_back({name, MethodArg::Kind::String,
                                 [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(a.s); }});
    }
    template <class B>
        requires std::is_base_of_v<B, T>
    void Method(const char* name, void (B::*fn)(Entity*)) {
        desc_.methods.push_back({name, MethodArg::Kind::Entity,
                                 [fn](Component* c, const MethodArg& a) { (static_cast<T*>(c)->*fn)(a.entity); }});
    }
    // Inherit the fields and methods of a base class (its own Describe adds to this class).
    template <class Base>
    void Inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        Describer<Base> base(desc_);
        Base::Describe(base);
    }

private:
    ClassDesc& desc_;
};

// Plain structs inside components (list elements such as a level's reward entry) describe
// their fields the same way: static void Describe(StructDescriber<S>&).
template <class S>
class StructDescriber {
public:
    struct Entry {
        std::string name;
        std::string typeName;
        std::function<void(S& obj, const nlohmann::json& value, LoadContext& ctx)> bind;
    };
    template <class F>
    void Field(const char* name, F S::*member) {
        entries.push_back({name, FieldCodec<F>::TypeName(),
                           [member](S& obj, const nlohmann::json& v, LoadContext& ctx) {
                               FieldCodec<F>::Read(v, obj.*member, ctx);
                           }});
    }
    std::vector<Entry> entries;
};

// All component classes the content may name.
class Registry {
public:
    static Registry& Get();

    template <class T>
    const ClassDesc& Add(const char* name) {
        auto d = std::make_unique<ClassDesc>();
        d->name = name;
        d->type = typeid(T);
        d->create = [] { return std::unique_ptr<Component>(new T()); };
        d->hooks = HooksOf<T>();
        Describer<T> describer(*d);
        if constexpr (requires { T::Describe(describer); }) T::Describe(describer);
        return Insert(std::move(d));
    }

    const ClassDesc* Find(std::string_view name) const;
    const ClassDesc* Find(std::type_index type) const;
    const std::vector<std::unique_ptr<ClassDesc>>& All() const { return classes_; }

private:
    template <class T>
    static uint32_t HooksOf();
    const ClassDesc& Insert(std::unique_ptr<ClassDesc> d);
    std::vector<std::unique_ptr<ClassDesc>> classes_;
};

}  // namespace ts
