// The start-up sequence, all in the game scene's first frame, or where the
// consent pages ask first, from their play.
#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "engine/audio/audio_source.h"
#include "game/core/core.h"
#include "game/results/complete_popup.h"
#include "game/results/game_over.h"
#include "game/results/level_one_complete.h"
#include "game/consent/consent_record.h"
#include "game/consent/gdpr_manager.h"
#include "game/consent/persistent_data.h"
#include "game/scene/consent_screen.h"
#include "game/scene/continue_screen.h"
#include "game/scene/game_over_screen.h"
#include "game/scene/overlay_screen.h"
#include "game/set_language.h"
#include "game/settings/settings_screen.h"
#include "state/gv.h"
#include "localization/localizer.h"
#include "persistence/pd.h"
#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "progression/cars.h"
#include "progression/meter_manager.h"
#include "services/ga.h"
#include "services/is.h"
#include "services/video/desktop_video_player.h"
#include "traffic/board_base.h"
#include "traffic/cam_shake_simple.h"
#include "traffic/car_manager.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"

namespace {

constexpr int kTweenCapacity = 1600;
constexpr int kCashSpamSize = 10;
constexpr double kLogoShownSeconds = 2;
// Slightly later than the logo's 2 seconds, so on a first launch FadeOutLogo is due 0.3 seconds
// before the tutorial begins.
constexpr double kTutorialBeginSeconds = 2.3;

void Hide(engine::GameObject* object) {
  if (object) object->SetActive(false);
}

// A first launch follows the system's language.
std::string StartingLanguage(const SaveData& record) {
  return record.firstOpen ? Localizer::DecideLanguage() : record.activeLanguage;
}

// A missing screen, child or BaseObj just means no pulse. The repeat of -1 together with yoyo
// keeps the scale swinging to and fro.
void PulseForEver(engine::GameObject* screen, std::string_view child) {
  engine::GameObject* target = screen ? screen->Find(child) : nullptr;
  BaseObj* obj = target ? target->GetComponent<BaseObj>() : nullptr;
  if (!obj) return;
  to pulse;
  pulse.scale = 0.55;
  pulse.repeat = -1;
  pulse.yoyo = true;
  t::go(*obj, 0.3, pulse);
}

}  // namespace

void Core::Start() {
  engine().tweens().SetCapacity(kTweenCapacity);
  // Core makes itself reachable through these four registrations, and OnDestroy takes the same
  // four back.
  gv::core = this;
  ButtonController::registered = this;
  engine().keys().SetListener(this);
  engine().wheel().SetListener(this);
  // The listeners are wired before anything is loaded, so the consent pages and the board already
  // have someone to report to when they begin.
  if (carManager) carManager->listener = this;
  if (meterManager) meterManager->listener = this;
  if (completePopup) completePopup->listener = this;
  if (levelOneComplete) levelOneComplete->listener = this;
  if (gameOverRef) gameOverRef->listener = this;
  if (gdprManager) gdprManager->listener = this;
  engine().clock().targetFrameRate = 60;
  engine().clock().vSync = false;
  hasUsedContinue = false;
  Hide(tutorial0);
  Hide(tutorial1);
  Hide(tutorial2);
  Hide(handPointer);
  camShake = &gameObject().AddComponent<CamShakeSimple>();
  camShake->mainCamera = gameObject().GetComponent<engine::Camera>();
  // The camera's resting position is taken now, before a crash can start a shake. The camera must
  // be on this same object.
  camShake->originalCameraPosition = camShake->mainCamera->transform().position();
  Hide(HelpPopup);
  Hide(gameOver);
  Hide(ContinuePopup);
  PulseForEver(gameOver, game_over_screen::kRetryBtn);
  PulseForEver(ContinuePopup, continue_screen::kTapToContinue);
  // The record is bound before the load, which is not handed saveData itself.
  pd::Bind(&saveData);
  loadOutcome = DataManager::Load(Cars::SaveRecordDomain());
  LoadCheckGDPr();
}

// The order matters: answers kept from an earlier scene are stored first, because the tests below
// read personalisedAds and hasAcceptedGDPR from the record.
void Core::LoadCheckGDPr() {
  if (const auto folder = DataManager::DataFolder()) platform::analytics().WriteInFolder(*folder);
  // The test mode starts analytics here whatever the record says, and LoadComplete then leaves it
  // out, so it is not initialised twice.
  if (gv::testGA) {
    platform::analytics().Initialize();
    platform::analytics().DesignEvent("TestGA:Start");
  }
  // The pages of a first scene of their own leave the player's answer here.
  if (const PersistentData* kept = KeptConsentChoices(engine().scene()); kept && kept->hasAccepted)
    StoreConsentChoices(*kept, saveData);
  if (saveData.personalisedAds == 0) platform::advertising().SetConsent(false);
  // A publisher's build may ask first; the pages' play goes on with LoadComplete.
  if (gv::askConsentAtLaunch && gv::consentRegion && saveData.hasAcceptedGDPR == 0) {
    // The pages need their words before the rest of the game is set up, so the language is chosen
    // here and again in LoadComplete.
    game::SetLanguage(StartingLanguage(saveData));
    LocalizeMisc();
    gdprManager->Begin();
    // Until LoadComplete runs, the music, the services and the board stay unstarted.
    return;
  }
  LoadComplete();
}

void Core::LoadComplete() {
  if (MaxOverlay) MaxOverlay->SetActive(true);
  // Marked and saved first, so the record holds it even if a later step of the start-up does not
  // finish.
  saveData.gdprPassed = 1;
  pd::save();
  mainMusic->Play();
  if (saveData.analyticsOn == 1 && !gv::testGA) platform::analytics().Initialize();
  InitServices();
  SettingsScreen& settings = *SettingsPopup->GetComponent<SettingsScreen>();
  settings.UpdateAudio();
  settings.UpdateHaptics();
  LoadPreferences();
  carManager->Setup();
  carManager->Begin();
  // activeBoard is used without a test, so it must be set once carManager has been set up and
  // begun.
  if (activeBoard->logo) activeBoard->logo->SetActive(true);
  SetCashLinesActive();
  game::SetLanguage(StartingLanguage(saveData));
  // A first launch hides the star meter and the question button and starts the tutorial at state
  // 0. Later launches log the level start and go straight to state 4.
  if (saveData.firstOpen) {
    meterManager->starMeter->SetActive(false);
    if (MaxOverlay) Hide(MaxOverlay->Find(overlay_screen::kQuestionButton));
    tutorialState = 0;
    Invoke<&Core::TutorialBegin>(kTutorialBeginSeconds);
  } else {
    GA::LogLevelStart(saveData.activeLevel);
    tutorialState = 4;
  }
  Invoke<&Core::FadeOutLogo>(kLogoShownSeconds);
  UpdateGoldValues();
  Hide(LoadCover);
  LocalizeMisc();
  CreateGarageEntries(static_cast<int>(Cars::carTypes().size()));
  CreateCashSpam(kCashSpamSize);
  // The same flag gates the debug part of Update, so without it the menu has neither a button nor
  // an effect there.
  settings.debugMenuBtn->gameObject().SetActive(gv::debugActive);
}

void Core::InitServices() {
  if (tuningRef) {
    tuningRef->debugTxt = debugTxt;
    tuningRef->Setup();
  }
  // The desktop's stand-in SDK plays its videos on a screen of the game's.
  platform::advertising().SetPlayer(&desktopVideoPlayer());
  ISRef = &gameObject().AddComponent<IS>();
  // The listener is set before Setup, so a report made during Setup is not lost; the video player
  // above is in place by then too.
  ISRef->listener = this;
  ISRef->Setup();
}

// Both choices start switched on but unanswered: hasAcceptedGDPR at 0 is what LoadCheckGDPr tests
// before asking, and what the quit and focus hooks log.
void Core::InitStartingGDPRSettings() {
  saveData.analyticsOn = 1;
  saveData.personalisedAds = 1;
  saveData.hasAcceptedGDPR = 0;
}
