/*
 * Clears the remembered sprite sizes and sprite shapes in one call.
 */
#include "engine/caches.h"

#include "engine/resources/sprite_shape.h"
#include "engine/resources/sprite_size.h"

namespace engine {

void ResetCaches() {
  ForgetSpriteSizes();
  ForgetSpriteShapes();
}

}  // namespace engine
