#pragma once
// All shared enumerations of the saved data in one include: PlayerData, LevelData, ProfileData and
// ProfileSuffix (SaveKeys.h), Module (Module.h), body types and slots (Body.h), Tags (Tags.h).

#include "data/Body.h"
#include "data/Module.h"
#include "data/SaveKeys.h"
#include "data/Tags.h"
