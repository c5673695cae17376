#include "world/GasStation.h"

#include "level/GameManager.h"
#include "platform/core/Entity.h"
#include "platform/physics/Collider.h"

namespace ts {

void GasStation::OnTriggerEnter(Collider& other) {
    static const TagId player = TagNames::Intern("Player");
    if (!other.entity().CompareTag(player)) return;
    if (GameManager* gm = GameManager::current) gm->ReachGasStation();
}

}  // namespace ts
