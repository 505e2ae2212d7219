#pragma once
// The language picker: one button per language, the current one highlighted.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/graphic.h"

class LanguagePopup : public engine::Component {
 public:
  // The backgrounds of the eight language buttons, set in the scene.
  engine::Image* engBtn = nullptr;
  engine::Image* esBtn = nullptr;
  engine::Image* frBtn = nullptr;
  engine::Image* zhBtn = nullptr;
  engine::Image* jaBtn = nullptr;
  engine::Image* deBtn = nullptr;
  engine::Image* ruBtn = nullptr;
  engine::Image* koBtn = nullptr;

  // The field that holds the background of the language with that code.
  static engine::Image* LanguagePopup::*ButtonOf(std::string_view code);

  void Open();
  // Highlights the current language's button only; a language that is none of
  // the eight highlights none.
  void SetLanguage();
  void Close();
};
