#pragma once
// What the result screens ask of the game around them and what they tell it
// besides their buttons. The game's controller implements it; the default
// offers no video, sees no prompt and hears nothing, so the screens run alone
// in tests.
class ResultListener {
 public:
  virtual ~ResultListener() = default;

  // Whether the collect may offer a rewarded video: a connection and a video ready.
  virtual bool CollectVideoAvailable() const { return false; }
  // The enjoying prompt is up: the garage button keeps still under it.
  virtual bool EnjoyingPromptShown() const { return false; }
  // A completed level's panel or celebration opened, on `level` with `cash` earned.
  virtual void LevelCompleteShown(int /*level*/, int /*cash*/) {}
  // The game-over screen paid the level's cash into the purse; `jackpot` is
  // what a doubled collect paid, 0 after a single one.
  virtual void CashPaid(int /*jackpot*/) {}

  // Hears nothing; where a screen's listener starts.
  static ResultListener& Unheard() {
    static ResultListener unheard;
    return unheard;
  }
};
