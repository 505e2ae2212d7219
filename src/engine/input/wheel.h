#pragma once
// The mouse wheel for the game: each turn in notches, handed to the one
// listener that registered, in the frame's input step after the keys.
namespace engine {

class WheelListener {
 public:
  virtual ~WheelListener() = default;
  // Positive notches turn away from the player (up a list), negative ones
  // towards; a smooth wheel or a touchpad gives fractions.
  virtual void WheelTurned(float /*notches*/) {}

  // Hears nothing; where a router's listener starts.
  static WheelListener& Unheard() {
    static WheelListener unheard;
    return unheard;
  }
};

class WheelRouter {
 public:
  // Null goes back to Unheard(); a listener that goes away unregisters itself.
  void SetListener(WheelListener* listener) { listener_ = listener ? listener : &WheelListener::Unheard(); }
  WheelListener* listener() const { return listener_; }
  void Dispatch(float notches) const { listener_->WheelTurned(notches); }

 private:
  WheelListener* listener_ = &WheelListener::Unheard();
};

}  // namespace engine
