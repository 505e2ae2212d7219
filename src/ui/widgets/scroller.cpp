/*
 * Adds a scroll view but, unlike Util::MakeScroller, sets no content or axis.
 */
#include "ui/widgets/scroller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/layout.h"

void Scroller::Setup(BaseObj&) { gameObject().AddComponent<engine::ScrollView>(); }
