#include "sound/SoundTable.h"
