#pragma once
// Sorting layers, drawn back to front in the order content/project.json lists them under
// "sortingLayers" (index 0 is drawn first). "Default" exists even when the list omits it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ContentLoader.h"

namespace ts {

class SortingLayers {
public:
    // Reads the list from the project settings of this loader (once per content folder).
    static void Load(ContentLoader& content);
    static int Index(std::string_view name);  // -1 when unknown
    static const std::string& Name(int index);
    static int DefaultIndex();  // where "Default" sits
    static const std::vector<std::string>& All();
};

// A sorting layer named in content; an unknown name is a load error.
struct SortingLayer {
    int index = -1;  // -1: "Default"
    int rank() const { return index < 0 ? SortingLayers::DefaultIndex() : index; }
    const std::string& name() const { return SortingLayers::Name(rank()); }
};

template <>
struct FieldCodec<SortingLayer> {
    static const char* TypeName() { return "sorting layer"; }
    static void Read(const nlohmann::json& v, SortingLayer& out, LoadContext& ctx);
};

}  // namespace ts
