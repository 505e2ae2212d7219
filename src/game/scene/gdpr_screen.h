#pragma once
// The consent pages over the game: agreement, more information, the options
// and going on without analytics, each with its buttons, over a background
// of their own that the options page opened from the settings leaves out.
#include <string_view>

#include "game/scene/child_path.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
struct GameScreens;

namespace gdpr_screen {
inline constexpr std::string_view kWindow0 = "window0";
inline constexpr std::string_view kWindow1 = "window1";
inline constexpr std::string_view kWindow2 = "window2";
inline constexpr std::string_view kWindow3 = "window3";
// Page 1: the agreement.
inline constexpr std::string_view kTitlePath = "window0/consentTitle";
inline constexpr std::string_view kBodyPath = "window0/consentBody";
inline constexpr std::string_view kAgreeTxtPath = "window0/consentAgree";
inline constexpr std::string_view kAgreeToggle = "agreeToggle";
inline constexpr std::string_view kAgreeTogglePath = "window0/agreeToggle";
static_assert(IsChildPath(kAgreeTogglePath, kWindow0, kAgreeToggle));
// The pages' buttons, by the names their labels' paths go through.
inline constexpr std::string_view kPlayBtn = "playBtn";
inline constexpr std::string_view kMoreInfoBtn = "moreInfoBtn";
inline constexpr std::string_view kOptionsBtn = "optionsBtn";
inline constexpr std::string_view kBackBtn = "backBtn";
inline constexpr std::string_view kPrivacyBtn = "privacyBtn";
inline constexpr std::string_view kFixBtn = "fixBtn";
inline constexpr std::string_view kUnderstandBtn = "understandBtn";
inline constexpr std::string_view kAnalyticsToggle = "analyticsToggle";
inline constexpr std::string_view kAdsToggle = "adsToggle";
inline constexpr std::string_view kPlayTxtPath = "window0/playBtn/consentPlay";
inline constexpr std::string_view kMoreInfoTxtPath = "window0/moreInfoBtn/consentMoreInfo";
// Page 2: more information.
inline constexpr std::string_view kInfoTitlePath = "window1/consentInfoTitle";
inline constexpr std::string_view kInfoBodyPath = "window1/consentInfoBody";
inline constexpr std::string_view kOptionsTxtPath = "window1/optionsBtn/consentOptions";
inline constexpr std::string_view kBackTxtPath = "window1/backBtn/consentBack";
// Page 3: the options.
inline constexpr std::string_view kChoicesTitlePath = "window2/consentChoicesTitle";
inline constexpr std::string_view kAnalyticsTxtPath = "window2/consentAnalytics";
inline constexpr std::string_view kAnalyticsTogglePath = "window2/analyticsToggle";
inline constexpr std::string_view kAdsTogglePath = "window2/adsToggle";
static_assert(IsChildPath(kAnalyticsTogglePath, kWindow2, kAnalyticsToggle));
static_assert(IsChildPath(kAdsTogglePath, kWindow2, kAdsToggle));
inline constexpr std::string_view kAdsLabel = "adsLabel";  // the ads toggle's own wording
inline constexpr std::string_view kAdsLabelPath = "window2/adsLabel";
static_assert(IsChildPath(kAdsLabelPath, kWindow2, kAdsLabel));
inline constexpr std::string_view kPrivacyTxtPath = "window2/privacyBtn/consentPrivacy";
inline constexpr std::string_view kPlay2TxtPath = "window2/playBtn/consentPlay";
// Page 4: without analytics.
inline constexpr std::string_view kNoAnalyticsTitlePath = "window3/consentNoAnalyticsTitle";
inline constexpr std::string_view kNoAnalyticsBodyPath = "window3/consentNoAnalyticsBody";
inline constexpr std::string_view kLetMeFixTxtPath = "window3/fixBtn/consentLetMeFix";
inline constexpr std::string_view kUnderstandTxtPath = "window3/understandBtn/consentUnderstand";
// Every name the controller looks up under the pages.
inline constexpr std::string_view kLookedUp[] = {
    kWindow0,          kWindow1,        kWindow2,          kWindow3,          kTitlePath,
    kBodyPath,         kAgreeTxtPath,   kAgreeTogglePath,  kPlayTxtPath,      kMoreInfoTxtPath,
    kInfoTitlePath,    kInfoBodyPath,   kOptionsTxtPath,   kBackTxtPath,      kChoicesTitlePath,
    kAnalyticsTxtPath, kAnalyticsTogglePath, kAdsTogglePath, kAdsLabelPath,   kPrivacyTxtPath,
    kPlay2TxtPath,     kNoAnalyticsTitlePath, kNoAnalyticsBodyPath, kLetMeFixTxtPath, kUnderstandTxtPath};
}  // namespace gdpr_screen

// Builds the pages hidden, the first one up for when they open.
void BuildGdprScreen(engine::Scene& scene, GameScreens& screens);
// Their texts, added once every screen is built.
void AddGdprTexts(GameScreens& screens);
