#pragma once
// The build card: beside the plain share picture, SHARE on the results draws a card for sharing,
// 1200 x 630: the tank's body, the modules fitted in its slots, the level, the distance and the
// run time, on the game's panel. The card goes up for one frame, that frame is drawn, the card's
// part of it is cut out and scaled to the card's size and written as DATA_DIR/BuildCard.png.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Text;
class RectTransform;

class BuildCard : public Component {
    TS_COMPONENT(BuildCard)
public:
    Ref<Entity> card;           // the card (in a canvas over everything), inactive
    Ref<RectTransform> cardRect;
    Ref<Entity> smallHull, mediumHull, largeHull;
    Ref<Text> bodyText, modulesText, levelText, distanceText, timeText;
    std::string fileName = "BuildCard.png";
    int width = 1200;
    int height = 630;

    void Start() override;
    void MakeBuildCard();
    const std::string& lastPath() const { return lastPath_; }

    // "HandSawSingle" -> "HAND SAW SINGLE"; "EngineLevel2" -> "ENGINE LEVEL 2".
    static std::string ModuleCaption(const std::string& name);
    // 83.4 s -> "1:23.4".
    static std::string RunTime(double seconds);

    static void Describe(Describer<BuildCard>& d);

private:
    void Fill();
    double startTime_ = 0;
    std::string lastPath_;
};

}  // namespace ts
