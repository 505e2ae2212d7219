// What a vehicle shows and plays: exhaust or trail by type, the scoring burst
// and sound, the boost puff, and the crash sound.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "state/gv.h"
#include "progression/cars.h"
#include "traffic/board_base.h"
#include "traffic/car.h"
#include "traffic/car_manager.h"
#include "traffic/car_spawn.h"
#include "traffic/traffic_game.h"
#include "ui/util/util.h"

namespace traffic_test {
namespace {

// Reads a vehicle's effects from the state of its particle systems and audio sources, so nothing
// is drawn or listened to. Each test starts a board, stops the traffic and places its own
// vehicles, mostly through PlaceType, which sends one as a chosen type. Whether an effect's object
// is active and whether the effect is playing are separate questions here: a booster's puff is
// shown from the send on but plays only after a tap.
bool Shown(const engine::ParticleSystem* effect) { return effect->gameObject().activeSelf(); }

class CarEffects : public TrafficGame {
 protected:
  // Place has already sent the vehicle once, so BeginCar runs again after SetRandomCar to make the
  // send apply to the chosen type. The index, lane and speed repeat those given to Place.
  Car& PlaceType(int type, CarSpawn& onLane, float speed = 1) {
    Car& car = Place(0, onLane, speed);
    car.SetRandomCar(type);
    car.BeginCar(0, &onLane, speed);
    return car;
  }
};

struct DressCase {
  int type;
  bool trail;
  float particleX;  // where both effects sit along the vehicle
};

TEST_F(CarEffects, TheTypeChoosesTrailOrExhaustAndWhereTheySit) {
  Start(ParallelBoard());
  StopTraffic();
  // Ordinary types show exhaust and the two special ones a trail, never both. The offset is
  // checked on both effects, the hidden one included, but only the shown one has to play.
  for (const DressCase& c : {DressCase{0, false, 0}, DressCase{1, false, 0.3f}, DressCase{7, false, 0.7f},
                             DressCase{41, false, 0.7f}, DressCase{1000, true, 0}, DressCase{1001, true, 0}}) {
    SCOPED_TRACE(c.type);
    Car& car = PlaceType(c.type, lane(0));
    EXPECT_EQ(Shown(car.particlesExtreme), c.trail);
    EXPECT_EQ(Shown(car.particles), !c.trail);
    EXPECT_FLOAT_EQ(car.particles->transform().localPosition().x, c.particleX);
    EXPECT_FLOAT_EQ(car.particlesExtreme->transform().localPosition().x, c.particleX);
    EXPECT_TRUE(c.trail ? car.particlesExtreme->isPlaying() : car.particles->isPlaying());
  }
}

TEST_F(CarEffects, EachSpecialVehicleHasItsOwnTrailColours) {
  Start(ParallelBoard());
  StopTraffic();
  struct Case {
    int type;
    const char* colours[3];
  };
  for (const Case& c : {Case{1000, {"E2382A", "FF9600", "000000"}}, Case{1001, {"FF5FC8", "63D0EC", "FFFFFF"}}}) {
    SCOPED_TRACE(c.type);
    const Car& car = PlaceType(c.type, lane(0));
    const engine::Gradient& gradient = car.particlesExtreme->settings().colorOverLife;
    // The loop below indexes three keys of each kind, so a wrong count has to end the test here.
    ASSERT_EQ(gradient.colorKeys.size(), 3u);
    ASSERT_EQ(gradient.alphaKeys.size(), 3u);
    const float colourTimes[] = {0, 0.2f, 0.3f}, alphaTimes[] = {0, 0.2f, 0.4f};
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Color want = Util::GetColor(c.colours[i], 1);
      const engine::Color got = gradient.colorKeys[i].color;
      EXPECT_FLOAT_EQ(gradient.colorKeys[i].time, colourTimes[i]);
      EXPECT_FLOAT_EQ(got.r, want.r);
      EXPECT_FLOAT_EQ(got.g, want.g);
      EXPECT_FLOAT_EQ(got.b, want.b);
      EXPECT_FLOAT_EQ(gradient.alphaKeys[i].time, alphaTimes[i]);
      EXPECT_FLOAT_EQ(gradient.alphaKeys[i].value, 1);
    }
    // Fully opaque at the end of life too: the keys hold the last alpha.
    EXPECT_FLOAT_EQ(gradient.Evaluate(1).a, 1);
  }
}

TEST_F(CarEffects, EveryScoreBurstsAndSoundsAtAPitchFromOneToOneNinetyNine) {
  BoardSpec spec;
  // The goal lies half a unit past the start, which at speed 3 takes about a sixth of a second,
  // well within the limit given to RunUntil.
  spec.lanes = {{"up", {0, -2}, {0, 1}, {0, -1.5f}}};
  Start(spec);
  StopTraffic();
  std::set<int> hundredths;
  for (int crossing = 0; crossing < 150; ++crossing) {
    Car& car = PlaceType(0, lane(0), 3);
    // A volume other than full is set first, so the check for 1 below proves that scoring sets it.
    car.blastSound->SetVolume(0.2f);
    ASSERT_TRUE(RunUntil([&car] { return car.hasGivenPoint; }, 1));
    EXPECT_TRUE(car.fanfare->isPlaying());
    EXPECT_TRUE(car.blastSound->isPlaying());
    EXPECT_FLOAT_EQ(car.blastSound->volume(), 1);
    const float pitch = car.blastSound->pitch();
    // Turns the pitch into whole hundredths above 1: 1.37 gives 37. Float rounding leaves a small
    // remainder, hence the tolerance before rounding.
    const float steps = (pitch - 1) * 100;
    EXPECT_NEAR(steps, std::round(steps), 1e-3) << pitch;
    hundredths.insert(static_cast<int>(std::lround(steps)));
  }
  // The set is sorted, so its first and last entries are the lowest and highest draw. With even
  // draws, the chance that 150 of them all miss the lowest ten values is 0.9 to the power 150,
  // roughly one in seven million.
  EXPECT_GE(*hundredths.begin(), 0);
  EXPECT_LE(*hundredths.rbegin(), 99);
  // Spread over the range, not stuck at one end.
  EXPECT_LT(*hundredths.begin(), 10);
  EXPECT_GT(*hundredths.rbegin(), 89);
}

TEST_F(CarEffects, ABoosterLaneShowsThePuffAndTheBoostTapPlaysIt) {
  BoardSpec spec;
  spec.lanes = {UpLane(-1, "up"), UpLane(1, "up2")};
  spec.finish = [](BoardBase& b) {
    b.carSpawners[1]->boosterCar = true;
    b.carSpawners[1]->boostAmt = 600;
  };
  Start(spec);
  StopTraffic();
  Car& ordinary = PlaceType(0, lane(0));
  EXPECT_FALSE(Shown(ordinary.particlesPoof));
  // Uses index 1 so that the ordinary vehicle keeps index 0.
  Car& booster = Place(1, lane(1), 1);
  EXPECT_TRUE(Shown(booster.particlesPoof));
  EXPECT_FALSE(booster.particlesPoof->isPlaying());
  booster.CarTapped(false);
  EXPECT_TRUE(booster.particlesPoof->isPlaying());
}

TEST_F(CarEffects, ACrashSoundsAtEightTenthsAndStopsTheExhaust) {
  Start(ParallelBoard());
  StopTraffic();
  Car& car = PlaceType(0, lane(0));
  Step();
  // Without this, the last check would also pass for a vehicle whose exhaust had never started.
  ASSERT_TRUE(car.particles->isEmitting());
  car.CrashResult();
  EXPECT_TRUE(car.crashSound->isPlaying());
  EXPECT_FLOAT_EQ(car.crashSound->volume(), 0.8f);
  EXPECT_FALSE(car.particles->isEmitting());
}

}  // namespace
}  // namespace traffic_test
