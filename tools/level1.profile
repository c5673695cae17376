# The Level 1 test profile: profile 1 on a fresh data folder, with the medium body, a saw, the first
# engine and the medium body's fuel tank, about to start Level 1 from the beginning.
# Testers set up a run of Level 1 from the shell this way, without the menus. It is the one copy:
# scripts/level1_profile.sh (and so the README), the level tests and the level benchmark all
# read it.
# One setting a line, as `treadstorm prefs set` takes them: TYPE KEY VALUE (TYPE: int, float, bool,
# string); a # starts a comment.
int GameInstance 1
int ActiveProfile 1
bool P1ProfileActivation true
int P1VehicleType 2               # 1 small, 2 medium, 3 large
string P1Slot1 HandSawSingle
string P1Slot2 EngineLevel1
string P1Slot3 NULL
string P1Slot4 MediumTank         # the medium body's fuel-tank slot
string P1Slot5 NULL
int P1FuelValue 100
int P1HPValue 120
int P1CoinCount 100
int P1UnlockedLevelsCount 1
int LevelDestination 1000         # the level's length (shortened: the map's table has 6800); checkpoints at 1/4, 1/2, 3/4
int Checkpoint 0                  # the start distance (e.g. 250 to start at checkpoint 1)
