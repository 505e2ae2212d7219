/*
 * Sets the turning speed afresh on each update, so a change of the loss state shows without a
 * restart.
 */
#include "traffic/spinner.h"

#include "engine/physics/rigid_body.h"
#include "traffic/easier_after_loss.h"

namespace {
constexpr float kDegreesPerSecond = 50;
constexpr float kEasierDegreesPerSecond = 35;
}  // namespace

void Spinner::Update() { body->SetAngularVelocity(EasierAfterLoss() ? kEasierDegreesPerSecond : kDegreesPerSecond); }
