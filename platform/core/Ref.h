#pragma once
// A reference to an entity or a component that knows when its target is gone: get() returns
// nullptr once the entity has been destroyed (and swept) or the component removed.

#include <cstddef>
#include <type_traits>

#include "platform/core/Ids.h"

namespace ts {

class Entity;
class Component;

namespace detail {
bool IsAlive(EntityId id);
bool ComponentAlive(const Component* c);
EntityId IdOf(const Entity* e);
EntityId IdOf(const Component* c);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref& operator=(T* p) { Reset(p); return *this; }

    void Reset(T* p) {
        ptr_ = p;
        id_ = p ? detail::IdOf(p) : EntityId{};
    }
    T* get() const {
        if (!ptr_ || !detail::IsAlive(id_)) return nullptr;
        if constexpr (!std::is_same_v<T, Entity>) {
            if (!detail::ComponentAlive(ptr_)) return nullptr;
        }
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    // The raw target without a liveness check, for loader bookkeeping.
    T* raw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    EntityId id_{};
};

}  // namespace ts
