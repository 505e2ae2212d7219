#pragma once
// On-screen log panel; also a small bench for the factories and tweens.
#include <string>

#include "engine/scene/graphic.h"
#include "ui/display/base_button.h"
#include "ui/display/markers.h"

class Logger : public BaseObj {
 public:
  engine::Text* txt = nullptr;
  BaseButton* clearBtn = nullptr;
  BaseButton* clearBtn2 = nullptr;
  BaseButton* closeBtn = nullptr;

  // Builds the panel under this object; it starts hidden and empty.
  void Setup();
  void AddStr(const std::string& _str);
  void Clear();
  void killAnim();
  void OnUpdateAnim(float _val);
  void CompletedAnim();
  void CompletedAnimParam(const GenericObj& _params);
  // Ten "closeLogger" buttons down a column.
  void MakeATon(BaseObj& _obj);
  // Ten "boss_7_0" pictures along a row.
  void MakeATon2(BaseObj& _obj);
};
