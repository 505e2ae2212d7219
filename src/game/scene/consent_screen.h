#pragma once
// The consent pages as a first scene: the same four pages as in the game,
// their texts in the player's language, and the settings button that brings
// the options back once the player agreed. No launch opens it by itself.
#include <string_view>

namespace engine {
class Scene;
}
class Consent;

namespace consent_screen {
inline constexpr std::string_view kCanvas = "ConsentCanvas";
inline constexpr std::string_view kData = "consentData";
inline constexpr std::string_view kFirstWindow = "firstWindow";
inline constexpr std::string_view kSecondWindow = "secondWindow";
inline constexpr std::string_view kThirdWindow = "thirdWindow";
inline constexpr std::string_view kFourthWindow = "fourthWindow";
inline constexpr std::string_view kSettings = "settingsBtn";
// Every name the scene's tests look up under the canvas.
inline constexpr std::string_view kLookedUp[] = {kData,        kFirstWindow,  kSecondWindow,
                                                 kThirdWindow, kFourthWindow, kSettings};
}  // namespace consent_screen

Consent& BuildConsentScene(engine::Scene& scene);
