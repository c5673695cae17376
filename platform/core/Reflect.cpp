/*
 * Stores class descriptions and finds them, their fields and their methods by linear search,
 * returning nullptr on a miss. Since the registry holds them through unique_ptr, a description
 * keeps its address when the list grows.
 */
#include "platform/core/Reflect.h"

namespace ts {

const FieldDesc* ClassDesc::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodDesc* ClassDesc::FindMethod(std::string_view n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

Registry& Registry::Get() {
    static Registry r;
    return r;
}

const ClassDesc* Registry::Find(std::string_view name) const {
    for (auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

const ClassDesc* Registry::Find(std::type_index type) const {
    for (auto& c : classes_)
        if (c->type == type) return c.get();
    return nullptr;
}

// A match on either type or name counts as a duplicate; d is then destroyed.
const ClassDesc& Registry::Insert(std::unique_ptr<ClassDesc> d) {
    for (auto& c : classes_)
        if (c->type == d->type || c->name == d->name) return *c;  // registered twice: keep the first
    classes_.push_back(std::move(d));
    return *classes_.back();
}

}  // namespace ts
