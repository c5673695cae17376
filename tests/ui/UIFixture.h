#pragma once
// UI test helpers: a screen canvas at the reference resolution (canvas pixels = screen pixels,
// origin bottom left) and pointer gestures.

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "tests/render/MediaFixture.h"

namespace ts {

// Records the bound actions it receives.
class Receiver : public Component {
    TS_COMPONENT(Receiver)
public:
    std::vector<std::string> log;
    void Ping() { log.push_back("ping"); }
    void Count(int n) { log.push_back("count " + std::to_string(n)); }
    void Amount(float f) { log.push_back("amount " + std::to_string(f).substr(0, 4)); }
    void Flag(bool b) { log.push_back(b ? "flag on" : "flag off"); }
    void Named(std::string_view s) { log.push_back("named " + std::string(s)); }
    void Pick(Entity* e) { log.push_back("pick " + (e ? e->name() : std::string("none"))); }
    static void Describe(Describer<Receiver>& d) {
        d.Method("Ping", &Receiver::Ping);
        d.Method("Count", &Receiver::Count);
        d.Method("Amount", &Receiver::Amount);
        d.Method("Flag", &Receiver::Flag);
        d.Method("Named", &Receiver::Named);
        d.Method("Pick", &Receiver::Pick);
    }
};

namespace test {

// A root with a Receiver, and a canvas holding `widgets` (a JSON list body).
inline std::string UIScene(const std::string& widgets) {
    Registry::Get().Add<Receiver>("Receiver");
    return std::string(R"({"name": "Root", "children": [)") + kCamera +
           R"(, {"name": "Game", "components": [{"type": "Receiver"}]},
              {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" + widgets + "]}]}";
}

// A widget centred on the screen (x 860..1060, y 490..590 in screen pixels, y up).
inline std::string Widget(const std::string& name, const std::string& components, const std::string& children = "",
                          const char* size = "[200, 100]") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "sizeDelta": )" + size + "}, " +
           components + "]" + (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

inline void Press(MediaWorld& mw, Vec2 p, int id = 0) {
    Input::InjectPointerMove(id, p);
    Input::InjectPointer(id, p, true);
    mw.Tick();
}
inline void Move(MediaWorld& mw, Vec2 p, int id = 0) {
    Input::InjectPointerMove(id, p);
    mw.Tick();
}
inline void Release(MediaWorld& mw, Vec2 p, int id = 0) {
    Input::InjectPointerMove(id, p);
    Input::InjectPointer(id, p, false);
    mw.Tick();
}
inline void Click(MediaWorld& mw, Vec2 p) {
    Press(mw, p);
    Release(mw, p);
}

}  // namespace test
}  // namespace ts
