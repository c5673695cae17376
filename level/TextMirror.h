#pragma once
// Shows what another label shows (a panel that repeats a HUD figure: the coins and the fuel on
// the gas-station panel). The copy is made only when the source's text has changed.
//
//   { "type": "TextMirror", "source": "/GameplayCanvas/HUD/CoinChip/Coins" }

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Text;

class TextMirror : public Component {
    TS_COMPONENT(TextMirror)
public:
    Ref<Text> source;

    void LateUpdate() override;
    static void Describe(Describer<TextMirror>& d);

private:
    Ref<Text> own_;
};

}  // namespace ts
