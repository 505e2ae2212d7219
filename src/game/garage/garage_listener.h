#pragma once
// What the garage tells the game around it besides its buttons. The game's
// controller implements it; the default hears nothing, so the garage runs
// alone in tests.
class GarageListener {
 public:
  virtual ~GarageListener() = default;

  // A purchase or the first visit's top-up changed the saved cash.
  virtual void CashChanged() {}

  // Hears nothing; where the garage's listener starts.
  static GarageListener& Unheard() {
    static GarageListener unheard;
    return unheard;
  }
};
