#pragma once
// A stable insertion sort for the short per-frame lists (cameras, canvases): std::stable_sort
// takes a temporary buffer from the heap on every call.

#include <utility>

namespace ts {

template <class T, class Less>
void StableSortSmall(T* first, T* last, Less less) {
    for (T* i = first + 1; i < last; ++i) {
        T v = std::move(*i);
        T* j = i;
        while (j > first && less(v, *(j - 1))) {
            *j = std::move(*(j - 1));
            --j;
        }
        *j = std::move(v);
    }
}

template <class V, class Less>
void StableSortSmall(V& v, Less less) {
    if (v.size() > 1) StableSortSmall(v.data(), v.data() + v.size(), less);
}

}  // namespace ts
