#include "layouts/LayoutFile.h"
