#include "layouts/Generator.h"
