#include "model/GameGlobals.h"

#include "model/ShipShape.h"
#include "layouts/Generator.h"
#include "placement/EditLayout.h"
#include "computer/Levels.h"

TRevealMode RevealMode = rmFull;
bool ShotHit = false;

void ResetCoreState() {
    ResetEditLayoutState();
    ResetGeneratorState();
    SetCornerTouchRule(false);
    RevealMode = rmFull;
    ShotHit = false;
    SetComputerLevel(TComputerLevel::Normal);
}
