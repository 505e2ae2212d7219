#pragma once
// The settings popup: the switches for sound, haptics and reduced motion, the
// language picker, the page links, the consent button, the debug menu's
// button and, in its corner, a hidden button that reveals the tuning read-out.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
}
struct GameScreens;

namespace settings_popup_screen {
inline constexpr std::string_view kSettingsTitle = "settingsTitle";
inline constexpr std::string_view kNoteButton = "noteButton";
inline constexpr std::string_view kHapticsButton = "hapticsButton";
inline constexpr std::string_view kMotionButton = "motionButton";
inline constexpr std::string_view kLanguageButton = "languageButton";
inline constexpr std::string_view kPrivacyButton = "privacyButton";
inline constexpr std::string_view kTermsButton = "termsButton";
inline constexpr std::string_view kGdprButton = "gdprBtn";
inline constexpr std::string_view kDebugMenuButton = "debugMenuBtn";
inline constexpr std::string_view kDebugView = "debugView";
inline constexpr std::string_view kDebugTxt = "debugTxt";
inline constexpr std::string_view kClose = "closeSettings";
// Each button's label is its child "label".
inline constexpr std::string_view kLabel = "label";
inline constexpr std::string_view kNoteLabelPath = "noteButton/label";
inline constexpr std::string_view kHapticsLabelPath = "hapticsButton/label";
inline constexpr std::string_view kMotionLabelPath = "motionButton/label";
inline constexpr std::string_view kLanguageTextPath = "languageButton/label";
inline constexpr std::string_view kPrivacyLabelPath = "privacyButton/label";
inline constexpr std::string_view kTermsLabelPath = "termsButton/label";
inline constexpr std::string_view kGdprLabelPath = "gdprBtn/label";
inline constexpr std::string_view kDebugMenuLabelPath = "debugMenuBtn/label";
static_assert(IsChildPath(kNoteLabelPath, kNoteButton, kLabel));
static_assert(IsChildPath(kHapticsLabelPath, kHapticsButton, kLabel));
static_assert(IsChildPath(kMotionLabelPath, kMotionButton, kLabel));
static_assert(IsChildPath(kLanguageTextPath, kLanguageButton, kLabel));
static_assert(IsChildPath(kPrivacyLabelPath, kPrivacyButton, kLabel));
static_assert(IsChildPath(kTermsLabelPath, kTermsButton, kLabel));
static_assert(IsChildPath(kGdprLabelPath, kGdprButton, kLabel));
static_assert(IsChildPath(kDebugMenuLabelPath, kDebugMenuButton, kLabel));
// Every name the controller looks up under the popup.
inline constexpr std::string_view kLookedUp[] = {
    kSettingsTitle,    kNoteLabelPath,     kHapticsLabelPath, kMotionLabelPath,    kLanguageTextPath,
    kPrivacyLabelPath, kTermsLabelPath,    kGdprLabelPath,    kDebugMenuLabelPath, kDebugView,
    kDebugTxt,         kClose};
}  // namespace settings_popup_screen

// Builds the popup closed, its debug button and read-out hidden.
void BuildSettingsPopup(engine::GameObject& popups, GameScreens& screens);
// Its texts, added once every screen is built.
void AddSettingsPopupTexts(GameScreens& screens);
