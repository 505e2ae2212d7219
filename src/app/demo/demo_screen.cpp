/*
 * Builds the whole demo under one canvas, with a helper for each section and the controller on the
 * canvas object itself. BuildDemoScreen calls the helpers in turn and adds the log panel after the
 * other sections. The buttons carry type strings that DemoController::ButtonClick compares, so a
 * type changed here must change there too. The controller holds plain pointers to the tap button,
 * the logger and the caller's click count.
 */
#include "app/demo/demo_screen.h"

#include <string>

#include "app/demo/demo_controller.h"
#include "engine/engine.h"
#include "engine/scene/canvas.h"
#include "ui/display/fonts.h"
#include "ui/tween/t.h"
#include "ui/tween/to.h"
#include "ui/util/util.h"
#include "ui/widgets/scroller.h"

namespace app {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

// The canvas takes the fixed reference size, and the children that stretch to their parent get
// their size from it.
engine::GameObject& MakeCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateObject("ToolkitDemo");
  canvas.AddComponent<engine::Canvas>();
  engine::RectTransform& rect = canvas.transform().AddRect();
  rect.SetSize(engine::kReferenceSize);
  return canvas;
}

void Backdrop(engine::GameObject& canvas) {
  BaseObj& backdrop = Util::MakeImage(&canvas, "square");
  engine::RectTransform& rect = *backdrop.trans();
  // Anchors in opposite corners with no size delta stretch the picture over the whole canvas.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  rect.anchoredPosition = {0, 0};
  backdrop._img->color = Util::GetColor("2B3A55", 1);
  // Leaves the picture out of pointer hit tests, although it covers the whole canvas.
  backdrop._img->raycastTarget = false;
}

Txt& Label(engine::GameObject& parent, const std::string& text, std::string_view font, int size, double x, double y,
           const std::string& colour = "FFFFFF") {
  Txt& label = Util::MakeText(&parent, std::string(font), size, Util::GetColor(colour, 1), Util::kAlignCentre);
  label.text(text);
  label.x(x);
  label.y(y);
  return label;
}

// One picture per curve, each swinging across the screen with its own easing.
void EasingRow(engine::GameObject& canvas) {
  struct Curve {
    int code;
    const char* name;
  };
  const Curve curves[] = {{1, "linear"}, {6, "out cubic"}, {16, "in-out sine"},
                          {24, "out bounce"}, {27, "out back"}, {30, "out elastic"}};
  // Six rows going down by 0.42: 1.9, 1.48, 1.06, 0.64, 0.22 and -0.2.
  double y = 1.9;
  for (const Curve& curve : curves) {
    Label(canvas, curve.name, Fonts::Base, 16, -1.9, y, "A9C4FF");
    BaseObj& car = Util::MakeImage(&canvas, "boss_7_0");
    car.x(-0.9);
    car.y(y);
    car.scale(0.7);
    // Move targets are world positions; the screen canvas sits on the origin.
    to swing;
    swing.x = 2.2;
    swing.ease = curve.code;
    swing.repeat = -1;
    swing.yoyo = true;
    t::go(car, 1.6, swing);
    y -= 0.42;
  }
}

void EntryList(engine::GameObject& canvas) {
  BaseObj& content = Util::MakeEmpty(&canvas, "Entries");
  // The entries share one type and differ by myID, 1 to 20, which ButtonClick writes to the log.
  for (int i = 1; i <= 20; ++i) {
    BaseButton& entry = Util::MakeButton(&content.gameObject(), "entry", "buttonBkgd");
    entry.myID = i;
    entry.text("Entry " + std::to_string(i));
  }
  Scroller& scroller = Util::MakeScroller(&canvas, content, 2.3, 3.1, "vertical");
  scroller.x(-1.35);
  scroller.y(-2.75);
  // Start the list at the scroller's top-left corner rather than its centre.
  engine::RectTransform& list = *content.trans();
  list.anchorMin = list.anchorMax = {0, 1};
  list.anchoredPosition = {0, 0};
}

void Greetings(engine::GameObject& canvas) {
  struct Greeting {
    const char* text;
    std::string_view font;
  };
  // The Chinese, Japanese and Korean lines each name a font of their own, while the Latin and
  // Cyrillic ones share the base font.
  const Greeting greetings[] = {{"Hello!", Fonts::Base}, {"Привет!", Fonts::Base}, {"你好！", Fonts::ZH},
                                {"こんにちは！", Fonts::JP}, {"안녕하세요!", Fonts::KR}};
  double y = -1.45;
  for (const Greeting& greeting : greetings) {
    Label(canvas, greeting.text, greeting.font, 30, 1.35, y);
    y -= 0.55;
  }
}

// The panel is stretched over the canvas and has the text as its child, which is what IsPanel in
// top_screen.cpp looks for, so TopScreen can name it as a screen.
Logger& LogPanel(engine::GameObject& canvas) {
  BaseObj& panel = Util::MakeImage(&canvas, "square");
  panel._img->color = Util::GetColor("000000", 0.85f);
  engine::RectTransform& rect = *panel.trans();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  // Made before the Logger is added, so the text is already in place when Setup runs.
  Txt& text = Util::MakeText(&panel.gameObject(), std::string(Fonts::Base), 20, kWhite, 257);
  text.y(3.4);
  text.txt->text = "";
  Logger& logger = panel.gameObject().AddComponent<Logger>();
  logger.Setup();
  return logger;
}

}  // namespace

void BuildDemoScreen(engine::Scene& scene, int& clicks) {
  engine::GameObject& canvas = MakeCanvas(scene);
  Backdrop(canvas);
  Label(canvas, "ZOOMTOWN", Fonts::Base, 64, 0, 4.1, "FFD447");
  Label(canvas, "the toolkit at work", Fonts::Base, 22, 0, 3.55, "A9C4FF");

  BaseButton& tap = Util::MakeButton(&canvas, "demoTap", "buttonBkgd");
  tap.text("TAP ME");
  tap.y(2.75);
  EasingRow(canvas);
  EntryList(canvas);
  Greetings(canvas);
  BaseButton& show = Util::MakeButton(&canvas, "showLogger", "backBtn");
  show.x(2.2);
  show.y(2.75);

  auto& controller = canvas.AddComponent<DemoController>();
  // Start calls Pulse, which dereferences pulseButton, so the pointers must be filled in before
  // Start runs.
  controller.pulseButton = &tap;
  controller.logger = &LogPanel(canvas);
  // The address is kept and written on later presses, so the caller's int must outlive the
  // controller.
  controller.clicks = &clicks;
  controller.logger->AddStr("Logger ready");
}

}  // namespace app
