#include "weapons/SawWeapon.h"

// Everything the saw does is in its header: it grinds through the base's zombie-dog hit.
