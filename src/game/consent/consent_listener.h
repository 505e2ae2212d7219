#pragma once
// What the consent pages tell the game around them besides their buttons. The
// game's controller implements it; the default hears nothing, so the pages
// run alone in tests.
class ConsentListener {
 public:
  virtual ~ConsentListener() = default;

  // The player accepted on the pages opened before the game started: the
  // start-up goes on.
  virtual void ConsentGiven() {}

  // Hears nothing; where the pages' listener starts.
  static ConsentListener& Unheard() {
    static ConsentListener unheard;
    return unheard;
  }
};
