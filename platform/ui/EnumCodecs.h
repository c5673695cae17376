/*
 * Reads the UI's enumerations from JSON content by specialising FieldCodec for them. A macro local
 * to this header writes one specialisation per enum; it keeps a static table of names and values
 * and passes it to a shared template, which does the lookup and words the errors. Names match
 * exactly, including case. Sources that describe components with such fields need these
 * specialisations visible before the field is registered.
 */
#pragma once
// Content names for the UI's enumerations ("Sliced", "MiddleCenter", "LeftToRight", ...).

#include <string>
#include <utility>

#include "platform/core/ContentLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

namespace ts {

namespace detail {
// The table is taken by reference to an array, so N is deduced from the brace list in the macro
// and the loops need no separate count.
template <class E, size_t N>
void ReadEnum(const nlohmann::json& v, E& out, LoadContext& ctx, const char* type, const std::pair<const char*, E> (&names)[N]) {
    // Built ahead of the checks because both failure messages list the choices; for
    // CanvasRenderMode the list reads "Screen, World".
    std::string all;
    for (auto& [n, e] : names) all += (all.empty() ? "" : ", ") + std::string(n);
    // Reported before the conversion below, which on a non-string would throw the JSON library's
    // own type error without naming the choices.
    if (!v.is_string()) ctx.Fail(std::string("expected ") + type + " (" + all + "), got " + codec::JsonTypeName(v));
    const std::string s = v.get<std::string>();
    for (auto& [n, e] : names)
        if (s == n) { out = e; return; }
    // Reached when no entry matched, so "sliced" ends up here although "Sliced" is in the table.
    ctx.Fail("unknown " + std::string(type) + " \"" + s + "\" (" + all + ")");
}
}  // namespace detail

// The pairs come in as variadic arguments because the preprocessor splits at commas inside braces.
// #E gives the enum's spelling, used both as TypeName and in the error messages.
#define TS_UI_ENUM_CODEC(E, ...)                                                         \
    template <>                                                                          \
    struct FieldCodec<E> {                                                               \
        static const char* TypeName() { return #E; }                                     \
        static void Read(const nlohmann::json& v, E& out, LoadContext& ctx) {            \
            static const std::pair<const char*, E> names[] = {__VA_ARGS__};              \
            detail::ReadEnum(v, out, ctx, #E, names);                                    \
        }                                                                                \
    };

// The tables are written by hand. A new enumerator compiles without an entry here, but content
// that names it fails to load.
TS_UI_ENUM_CODEC(CanvasRenderMode, {"Screen", CanvasRenderMode::Screen}, {"World", CanvasRenderMode::World})
TS_UI_ENUM_CODEC(ImageType, {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled})
TS_UI_ENUM_CODEC(FillMethod, {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                 {"Radial360", FillMethod::Radial360})
TS_UI_ENUM_CODEC(TextAnchor, {"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                 {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                 {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                 {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                 {"LowerRight", TextAnchor::LowerRight})
TS_UI_ENUM_CODEC(SliderDirection, {"LeftToRight", SliderDirection::LeftToRight},
                 {"RightToLeft", SliderDirection::RightToLeft}, {"BottomToTop", SliderDirection::BottomToTop},
                 {"TopToBottom", SliderDirection::TopToBottom})
TS_UI_ENUM_CODEC(ScrollMovement, {"Unrestricted", ScrollMovement::Unrestricted},
                 {"Elastic", ScrollMovement::Elastic}, {"Clamped", ScrollMovement::Clamped})

#undef TS_UI_ENUM_CODEC

}  // namespace ts
