#pragma once
// Key presses for the game: the few keys it answers, handed to the one
// listener that registered, in the frame's input step after the pointer.
namespace engine {

// A press, never a held key's repeats, except for the keys that scroll a list,
// which repeat while held as a desktop list does; the backend drops every other key.
enum class Key { Escape, Enter, Space, Up, Down, PageUp, PageDown, Home, End };

class KeyListener {
 public:
  virtual ~KeyListener() = default;
  virtual void KeyPressed(Key /*key*/) {}

  // Hears nothing; where a router's listener starts.
  static KeyListener& Unheard() {
    static KeyListener unheard;
    return unheard;
  }
};

class KeyRouter {
 public:
  // Null goes back to Unheard(); a listener that goes away unregisters itself.
  void SetListener(KeyListener* listener) { listener_ = listener ? listener : &KeyListener::Unheard(); }
  KeyListener* listener() const { return listener_; }
  void Dispatch(Key key) const { listener_->KeyPressed(key); }

 private:
  KeyListener* listener_ = &KeyListener::Unheard();
};

}  // namespace engine
