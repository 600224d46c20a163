#include "model/GameGlobals.h"

#include "model/ShipShape.h"
#include "placement/EditLayout.h"

TRevealMode RevealMode = rmFull;
bool ShotHit = false;

void ResetCoreState() {
    ResetEditLayoutState();
    SetCornerTouchRule(false);
    RevealMode = rmFull;
    ShotHit = false;
}
