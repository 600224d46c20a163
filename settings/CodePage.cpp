#include "settings/CodePage.h"
