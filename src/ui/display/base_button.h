#pragma once
// A display object that reports presses to the registered controller by its
// type string. No state between reports: no debounce, no pressed look.
#include <string>

#include "engine/input/pointer.h"
#include "ui/display/txt.h"

class BaseButton : public BaseObj {
 public:
  Txt* txt = nullptr;                     // the label, made on demand
  engine::GameObject* imgContainer = nullptr;
  std::string myType;
  int myID = 0;
  bool useOnDown = false;                 // report on press instead of click

  void Setup() {}
  void SetTextRef();
  // "null" when there is no label.
  std::string text() const;
  void text(const std::string& value);

  void Awake() override;
  // Reports what a tap on it would, for a press that comes from elsewhere (a key).
  void Press();

 private:
  // The engine's pointer events reach the button through this relay.
  class Relay : public engine::PointerHandler {
   public:
    explicit Relay(BaseButton& button) : button_(button) {}
    void OnPointerDown() override;
    void OnPointerClick() override;

   private:
    BaseButton& button_;
  };
  void Report();
};
