/*
 * Copies the source label's text to the Text on its own entity in the late tick, and does nothing
 * while either one is missing.
 */
#include "level/TextMirror.h"

#include "platform/core/ContentLoader.h"
#include "platform/ui/Graphic.h"

namespace ts {

void TextMirror::LateUpdate() {
    Text* src = source.get();
    if (!src) return;
    Text* own = own_.get();
    if (!own) {
        own = GetComponent<Text>();
        own_ = own;
        if (!own) return;
    }
    if (own->text() != src->text()) own->SetText(src->text());
}

void TextMirror::Describe(Describer<TextMirror>& d) { d.Field("source", &TextMirror::source); }

}  // namespace ts
