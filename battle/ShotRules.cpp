#include "battle/ShotRules.h"
