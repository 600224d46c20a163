#include "layouts/CellList.h"
