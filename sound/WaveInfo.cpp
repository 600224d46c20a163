#include "sound/WaveInfo.h"
