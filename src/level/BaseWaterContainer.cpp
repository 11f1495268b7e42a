/*
 * Records a container's first spill before looking for the paint camera, so a spill counts even
 * when there is no camera to tell.
 */
#include "level/BaseWaterContainer.h"

#include "level/PaintCamera.h"

void BaseWaterContainer::SpilledFirstTime() {
    if (_spilledFirstTime) return;
    _spilledFirstTime = true;
    if (PaintCamera* paint = PaintCamera::Instance()) paint->Spilled();
}
