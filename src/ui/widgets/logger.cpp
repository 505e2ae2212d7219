/*
 * Builds a hidden log panel and, beside it, samples of what the Util factories make. Setup must
 * run first, since it fills the button pointers that the animation methods use unchecked. AddStr
 * and Clear then work on the panel's text and do nothing if the panel has none.
 */
#include "ui/widgets/logger.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/scene/game_object.h"
#include "ui/tween/t.h"
#include "ui/util/util.h"
#include "ui/widgets/scroller.h"

namespace {

BaseButton& PlaceButton(engine::GameObject& panel, const std::string& type, const std::string& sprite, double x,
                        double y) {
  BaseButton& button = Util::MakeButton(&panel, type, sprite);
  button.x(x);
  button.y(y);
  return button;
}

}  // namespace

void Logger::Setup() {
  engine::GameObject& panel = gameObject();
  // Looked up before the buttons are added, so it can only find a text the panel already had.
  txt = panel.GetComponentInChildren<engine::Text>(true);
  closeBtn = &PlaceButton(panel, "closeLogger", "backBtn", 1.99, -4.65);
  clearBtn = &PlaceButton(panel, "clearLogger", "buttonBkgd", -1.31, -4.56);
  clearBtn->text("CLEAR");
  clearBtn2 = &PlaceButton(panel, "clearLogger", "buttonBkgd", -1.31, -3.56);
  clearBtn2->text("CLEAR 2");
  active(false);
  x(0);
  Clear();

  // Each holder is filled first; MakeScroller then moves it, with its children, into the scroller.
  BaseObj& holder = Util::MakeEmpty(&panel, "TestHolder");
  MakeATon(holder);
  Util::MakeScroller(&panel, holder, 3, 3, "vertical");
  BaseObj& holder2 = Util::MakeEmpty(&panel, "TestHolder2");
  MakeATon2(holder2);
  Util::MakeScroller(&panel, holder2, 3, 3, "horizontal");

  clearBtn->txt->SetStroke("000000", 0.5, 0.5);
  clearBtn2->txt->SetStroke("FFFFFF", 1, 1);
  closeBtn->z(0);
}

// The line break goes in front, so the first string after Clear follows an empty line.
void Logger::AddStr(const std::string& _str) {
  if (txt) txt->text += "\n" + _str;
}

void Logger::Clear() {
  if (txt) txt->text.clear();
}

// Passing true asks for the completion action to fire as well.
void Logger::killAnim() { t::kill(*clearBtn, true); }

void Logger::OnUpdateAnim(float _val) { engine::log::Debug("VALUE: " + engine::ShortestText(_val)); }

void Logger::CompletedAnim() {
  clearBtn->x(999);
  engine::log::Debug("COMPLETE FIRED");
}

// Puts the button back at a saved x, for instance after CompletedAnim has moved it to 999.
void Logger::CompletedAnimParam(const GenericObj& _params) { clearBtn->x(_params.savedX); }

// Steps down by 1.5 units, from 0 to -13.5 for the tenth button.
void Logger::MakeATon(BaseObj& _obj) {
  for (int i = 0; i < 10; ++i) {
    BaseButton& button = Util::MakeButton(&_obj.gameObject(), "closeLogger", "backBtn");
    button.x(0);
    button.y(-1.5 * i);
  }
}

void Logger::MakeATon2(BaseObj& _obj) {
  for (int i = 0; i < 10; ++i) {
    BaseObj& image = Util::MakeImage(&_obj.gameObject(), "boss_7_0");
    image.y(0);
    image.x(1.5 * i);
  }
}
