#pragma once
// What the controller tells of the runs it plays to whoever watches the game
// from outside it (the program's run report). Each call has a default that
// hears nothing, so a game without a watcher needs none.

// A run that ended for good, as the game-over screen takes it up.
struct RunEnd {
  int board;       // -1 when no board was on screen
  int level;       // the saved level it was played at
  bool completed;  // its level was completed, else it crashed
  int score;
  int cash;  // collected in the run, before any doubling
  int levelSelectBoard;  // the replayed board, -1 in regular play
  int bestScore;  // that board's best score with this run's kept, -1 in regular play
};

class RunListener {
 public:
  virtual ~RunListener() = default;

  virtual void RunEnded(const RunEnd& /*run*/) {}
  // A crashed run went on, paid with a heart or else a rewarded video.
  virtual void RunContinued(bool /*withHeart*/) {}
  // The game-over screen paid this much into the purse.
  virtual void CashPaidOut(int /*amount*/) {}

  // Hears nothing; where the controller's listener starts.
  static RunListener& Unheard() {
    static RunListener unheard;
    return unheard;
  }
};
