#pragma once
// The name of a pool of the scene's ObjectPoolManager, as a gun authors it. It is a string in
// every way; content that names a pool no pool manager of the scene (or of the file being
// loaded) holds is refused when it loads, with the file, entity and field in the message,
// instead of a gun that silently never fires.

#include <string>

#include "platform/core/ContentLoader.h"

namespace ts {

struct PoolName : std::string {
    using std::string::string;
    using std::string::operator=;
};

template <>
struct FieldCodec<PoolName> {
    static const char* TypeName() { return "pool"; }
    static void Read(const nlohmann::json& v, PoolName& out, LoadContext& ctx);
};

}  // namespace ts
