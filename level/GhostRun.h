#pragma once
// The ghost of the best run and the split against it. A level run is a stretch: from the start
// (or the checkpoint it was started at) to the next gas station or the finish. GhostRun keeps
// the tank's way along it (displacement, height and angle every sampleInterval seconds of game
// time, in a buffer sized at start), draws the best run of the same level from the same
// checkpoint as a translucent tank beside the player's, and when the stretch ends shows the time
// against the best: green and "-" when ahead, red and "+" when behind. The best run is kept in
// DATA_DIR/ghosts/LEVEL-from-C.json and written only when a run does better: it reaches the end
// of the stretch sooner, or, while no run has reached it, gets further. A session whose store
// is in memory (a replay, a store that cannot be saved) writes no ghost.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ts {

class Text;
class GameManager;

struct GhostSample {
    float t = 0;             // game seconds since the stretch began
    float displacement = 0;  // distance along the level
    float y = 0;
    float angle = 0;
};

struct GhostFile {
    std::vector<GhostSample> samples;
    bool finished = false;  // reached the end of the stretch
    float time = 0;         // when it did (finished) or when it ended
    float reached = 0;      // the furthest displacement
};

class GhostRun : public Component {
    TS_COMPONENT(GhostRun)
public:
    Ref<Entity> ghost;       // the translucent tank
    Ref<Text> splitText;     // the split, shown for a few seconds when the stretch ends
    float sampleInterval = 0.1f;
    float splitSeconds = 3.0f;  // real time the split stays up
    int capacity = 12000;       // samples kept (20 minutes at 0.1 s)

    void Start() override;
    void Update() override;

    // Whether `run` does better than `best` (see above).
    static bool Better(const GhostFile& run, const GhostFile& best);
    static bool Load(const std::string& file, GhostFile* out);
    static bool Save(const std::string& file, const GhostFile& g);
    const std::string& file() const { return file_; }

    static void Describe(Describer<GhostRun>& d);

private:
    void End(bool finished);
    void PlaceGhost();

    GameManager* gm_ = nullptr;
    std::string file_;
    int startCheckpoint_ = 0;
    GhostFile best_;
    bool haveBest_ = false;
    GhostFile run_;
    float t_ = 0;
    float nextSample_ = 0;
    size_t cursor_ = 0;
    bool ended_ = false;
    double splitUntil_ = -1;
};

}  // namespace ts
