#include "platform/render/Drawable.h"

#include <algorithm>
#include <vector>

namespace ts {

namespace {
// Room for every effect a busy scene shows at once, made when the program starts, so that
// showing one never grows the list.
std::vector<Drawable*> g_drawables = [] {
    std::vector<Drawable*> r;
    r.reserve(256);
    return r;
}();

std::vector<Drawable*>& List() { return g_drawables; }
}  // namespace

Drawable::~Drawable() { Drawables::Remove(this); }

void Drawables::Add(Drawable* d) {
    auto& v = List();
    if (std::find(v.begin(), v.end(), d) == v.end()) v.push_back(d);
}

void Drawables::Remove(Drawable* d) {
    auto& v = List();
    auto it = std::find(v.begin(), v.end(), d);
    if (it != v.end()) v.erase(it);
}

size_t Drawables::Count() { return List().size(); }

namespace detail {
const std::vector<Drawable*>& AllDrawables() { return List(); }
}  // namespace detail

}  // namespace ts
