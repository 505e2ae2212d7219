/*
 * Hands the hazard's object and overlay to the flash that trains also use.
 */
#include "traffic/crash_static.h"

#include "traffic/car_flash.h"

void CrashStatic::Flash() {
  if (flashOverlay) FlashOverlay(gameObject(), *flashOverlay);
}
