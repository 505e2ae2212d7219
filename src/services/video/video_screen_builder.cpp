/*
 * Lays out the rewarded video's screen from one set of constants, kVideo, and starts it.
 * BuildVideoScreen makes a canvas and adds the parts from the backdrop to the controls, and the
 * helpers hand the moving ones to the VideoScreen as pointers. Begin has to come last, because its
 * first Draw already uses those pointers.
 */
#include "services/video/video_screen_builder.h"

#include <string>

#include "engine/resources/sprite_size.h"
#include "engine/scene/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/graphic.h"
#include "engine/scene/scene.h"
#include "services/video/video_screen.h"
#include "ui/display/base_obj.h"
#include "ui/display/fonts.h"
#include "ui/display/txt.h"
#include "ui/util/util.h"

namespace {

// A flat tinted image. The position is its centre, and the colour is hex digits without a leading
// mark, with the alpha kept apart.
struct BandValues {
  const char* sprite;
  const char* colour;
  double alpha;
  engine::Vec2 position;
  engine::Vec2 size;
};

// The one size serves as both width and height, which keeps the tree's circles round.
struct TreeValues {
  engine::Vec2 position;
  float size;
};

// The sign of the speed also decides which way the sprite faces.
struct CarValues {
  const char* sprite;
  float lane;  // y of its lane
  float startX;
  float speed;  // units a second; negative drives to the left
};

// The clip is the game's own look: the navy of its load cover, a road of the
// boards with their grass, trees and yellow lane marks, vehicles of the
// catalogue and the logo.
struct VideoScreenValues {
  int sortingOrder = 1000;  // over every screen of the game
  const char* backdropColour = "1B2233";
  BandValues verge{"square", "5AA647", 1, {0, -0.3f}, {5.4f, 4.6f}};
  const char* treeSprite = "meterCircle";
  const char* treeColour = "3D8F37";
  const char* treeLightColour = "57AD47";
  float treeLightSize = 0.6f;  // of the tree's
  engine::Vec2 treeLightOffset{-0.04f, 0.05f};
  TreeValues trees[6] = {{{-2.2f, 1.55f}, 0.6f},   {{-0.7f, 1.6f}, 0.5f},  {{1.7f, 1.5f}, 0.62f},
                         {{-1.6f, -2.15f}, 0.56f}, {{0.5f, -2.2f}, 0.48f}, {{2.2f, -2.1f}, 0.6f}};
  BandValues road{"square", "3A3F47", 1, {0, -0.3f}, {5.4f, 2.6f}};
  // The kerbs lie on the road's edges: -0.3 plus or minus half of 2.6 gives 1.0 and -1.6. Move or
  // resize the road and they must follow.
  BandValues kerbs[2] = {{"whitePixel", "D9DCD6", 1, {0, 1.0f}, {5.4f, 0.08f}},
                         {"whitePixel", "D9DCD6", 1, {0, -1.6f}, {5.4f, 0.08f}}};
  // The position is that of the leftmost mark. Six marks 0.98 apart end at -2.45 + 5 × 0.98 =
  // 2.45, so the row is centred.
  BandValues laneMark{"whitePixel", "FFD21F", 1, {-2.45f, -0.3f}, {0.5f, 0.08f}};
  int laneMarks = 6;
  float laneMarkSpacing = 0.98f;
  float carScale = 1.5f;    // of the sprite's own size
  float laneLength = 7.6f;  // the screen's width and a vehicle's length beyond each side
  // Two cars on one lane share a speed, so they never catch each other. Their starts are 3.8
  // apart, half the lane's length, which keeps the gaps even after they wrap round.
  CarValues cars[4] = {{"car_3", 0.35f, -1.6f, 2.2f},
                       {"car_12", 0.35f, 2.2f, 2.2f},
                       {"car_7", -0.95f, 0.8f, -1.5f},
                       {"car_21", -0.95f, -3.0f, -1.5f}};
  const char* logo = "logo";
  engine::Vec2 logoPosition{0, 2.9f};
  float logoPulse = 0.04f;
  float logoPulseSeconds = 1.2f;
  BandValues countdownDisc{"meterCircle", "000000", 0.45, {-2.2f, 4.3f}, {0.7f, 0.7f}};
  int countdownFontSize = 40;
  BandValues close{"videoClose", "FFFFFF", 1, {2.2f, 4.3f}, {0.7f, 0.7f}};
  float closeAlphaWhilePlaying = 0.35f;  // it closes early too, before the reward event
  BandValues progressTrack{"whitePixel", "FFFFFF", 0.25, {0, -4.4f}, {4.6f, 0.1f}};
  const char* progressColour = "FFD21F";
};
constexpr VideoScreenValues kVideo{};

BaseObj& Band(engine::GameObject& parent, const BandValues& values) {
  BaseObj& band = Util::MakeImage(&parent, values.sprite);
  band.trans()->SetSize(values.size);
  band.x(values.position.x);
  band.y(values.position.y);
  band._img->color = Util::GetColor(values.colour, values.alpha);
  return band;
}

engine::GameObject& VideoCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateObject(std::string(video_screen::kCanvas));
  canvas.AddComponent<engine::Canvas>().sortingOrder = kVideo.sortingOrder;
  canvas.transform().AddRect().SetSize(engine::kReferenceSize);
  // The whole screen catches every press: nothing of the game below is touched.
  BaseObj& backdrop = Band(canvas, {"square", kVideo.backdropColour, 1, {0, 0}, {0, 0}});
  engine::RectTransform& rect = *backdrop.trans();
  // Anchors on opposite corners with no extra size stretch the backdrop over the whole canvas,
  // replacing the zero size it was made with.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return canvas;
}

void Road(engine::GameObject& canvas) {
  Band(canvas, kVideo.verge);
  for (const TreeValues& tree : kVideo.trees) {
    // A dark circle with a smaller light one shifted up and to the left: a tree of 0.6 gets a
    // light of 0.36.
    Band(canvas, {kVideo.treeSprite, kVideo.treeColour, 1, tree.position, {tree.size, tree.size}});
    const engine::Vec2 light{tree.size * kVideo.treeLightSize, tree.size * kVideo.treeLightSize};
    Band(canvas,
         {kVideo.treeSprite, kVideo.treeLightColour, 1, tree.position + kVideo.treeLightOffset, light});
  }
  Band(canvas, kVideo.road);
  for (const BandValues& kerb : kVideo.kerbs) Band(canvas, kerb);
  for (int mark = 0; mark < kVideo.laneMarks; ++mark) {
    const float x = kVideo.laneMark.position.x + static_cast<float>(mark) * kVideo.laneMarkSpacing;
    Band(canvas, kVideo.laneMark).x(x);
  }
}

// Gives each car its lane and facing but no x; the first Draw works that out from startX. The lane
// length must be set by then, since wrapping on a length of 0 gives no valid number.
void Cars(engine::GameObject& canvas, VideoScreen& screen) {
  screen.laneLength = kVideo.laneLength;
  for (const CarValues& car : kVideo.cars) {
    BaseObj& image = Util::MakeImage(&canvas, car.sprite);
    // Scaled from the sprite's own size, so each vehicle keeps its proportions.
    image.trans()->SetSize(image.trans()->size() * kVideo.carScale);
    image.y(car.lane);
    image._img->flipX = car.speed < 0;
    screen.drivers.push_back({image.trans(), car.startX, car.speed});
  }
}

void Countdown(engine::GameObject& canvas, VideoScreen& screen) {
  // The text is a child of the disc, so hiding the disc at the video's end hides the number too.
  BaseObj& disc = Band(canvas, kVideo.countdownDisc);
  screen.countdownDisc = &disc.gameObject();
  screen.countdown = &Util::MakeText(&disc.gameObject(), std::string(Fonts::Base), kVideo.countdownFontSize,
                                     Util::GetColor("FFFFFF", 1), Util::kAlignCentre);
}

void CloseButton(engine::GameObject& canvas, VideoScreen& screen) {
  BaseObj& close = Band(canvas, kVideo.close);
  close.gameObject().SetName(std::string(video_screen::kCloseButton));
  // A click goes straight through this pointer without a null check, so it is set as soon as the
  // button exists.
  close.gameObject().AddComponent<VideoCloseButton>().screen = &screen;
  screen.closeImage = close._img;
  screen.closeAlphaWhilePlaying = kVideo.closeAlphaWhilePlaying;
}

void Progress(engine::GameObject& canvas, VideoScreen& screen) {
  const BandValues& track = kVideo.progressTrack;
  Band(canvas, track);
  BaseObj& fill = Band(canvas, {track.sprite, kVideo.progressColour, 1, track.position, track.size});
  // With the pivot on its left edge, the fill grows to the right only. Its x moves from the
  // track's centre to the track's left end: 0 - 4.6 / 2 = -2.3.
  fill.trans()->pivot = {0, 0.5f};
  fill.x(track.position.x - track.size.x / 2);
  screen.progress = fill.trans();
  screen.progressWidth = track.size.x;
}

}  // namespace

VideoScreen& BuildVideoScreen(engine::Scene& scene, platform::Advertising& sdk) {
  engine::GameObject& canvas = VideoCanvas(scene);
  // The screen sits on the canvas itself, so destroying its object at the close takes all the
  // parts with it.
  VideoScreen& screen = canvas.AddComponent<VideoScreen>();
  Road(canvas);
  Cars(canvas, screen);
  BaseObj& logo = Util::MakeImage(&canvas, kVideo.logo);
  logo.x(kVideo.logoPosition.x);
  logo.y(kVideo.logoPosition.y);
  screen.logo = &logo;
  screen.logoPulse = kVideo.logoPulse;
  screen.logoPulseSeconds = kVideo.logoPulseSeconds;
  Countdown(canvas, screen);
  CloseButton(canvas, screen);
  Progress(canvas, screen);
  screen.Begin(sdk);
  return screen;
}
