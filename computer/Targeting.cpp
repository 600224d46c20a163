#include "computer/Targeting.h"
