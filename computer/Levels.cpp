#include "computer/Levels.h"

#include "computer/Targeting.h"

namespace {
TComputerLevel Level = TComputerLevel::Normal;
}

TComputerLevel ComputerLevel() {
    return Level;
}

void SetComputerLevel(TComputerLevel level) {
    Level = level;
}

TCellPos ChooseComputerShot(const TPlayerState& target) {
    // Weak and Strong have hunters of their own; until then every level shoots as Normal.
    return target.Wounded ? ChooseTargetedShot(target) : ChooseRandomShot(target);
}
