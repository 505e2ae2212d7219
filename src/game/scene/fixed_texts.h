#pragma once
// The fixed texts of the game scene's screens, named as the controller's
// LocalizeMisc finds them; their words come from the string tables.
class Core;

void AddFixedTexts(Core& core);
