#pragma once
// The consent pages as a first scene: the same four pages as in the game,
// their texts in the player's language, and the settings button that brings
// the options back once the player agreed. The choices live on a root object
// of their own, which the game scene keeps.
#include <string_view>

namespace engine {
class Scene;
}
class Consent;
class PersistentData;

namespace consent_screen {
inline constexpr std::string_view kCanvas = "ConsentCanvas";
inline constexpr std::string_view kData = "consentData";
inline constexpr std::string_view kFirstWindow = "firstWindow";
inline constexpr std::string_view kSecondWindow = "secondWindow";
inline constexpr std::string_view kThirdWindow = "thirdWindow";
inline constexpr std::string_view kFourthWindow = "fourthWindow";
inline constexpr std::string_view kSettings = "settingsBtn";
// Every name the scene's tests look up: the data a root, the rest under the canvas.
inline constexpr std::string_view kLookedUp[] = {kData,        kFirstWindow,  kSecondWindow,
                                                 kThirdWindow, kFourthWindow, kSettings};
}  // namespace consent_screen

Consent& BuildConsentScene(engine::Scene& scene);
// Whether a launch starts with these pages (build index 0) before the game scene (1).
bool ConsentSceneFirst();
// The choices the pages left in the scene on stage; null when it has none.
PersistentData* KeptConsentChoices(const engine::Scene& scene);
