// The parts every finish is built from: the praise, the celebration burst at the canvas centre, the blurred
// backdrop over the window and the pulsing next button in the bottom-right corner.
//
// Letter and number tracing and the train put their finishes together from these; matching, word matching
// and spelling show the level-complete panel (toolkit/level_complite.h), which is built from them too. Each
// part is added to the finished screen's layer, at the z-order the screen gives, so that the screen decides
// what lies above what.
//   void SequenceGame::GameDone() {
//     addCelebration(this, 200);
//     nextButton_ = addPulsingNextButton(this);
//   }
#pragma once

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

// The z-order of the blurred backdrop in every finish that has one; what the finish shows lies above it.
inline constexpr int kFinishBackdropZOrder = 1000;

// One of four praise clips, drawn with the engine's random integer.
void PlayPraise();
// The celebration particles at the canvas centre, at the base scale; they remove themselves when done.
engine::ParticleSystem* addCelebration(engine::Node* screen, int zOrder);
// The screen frozen and blurred, laid over the whole window at kFinishBackdropZOrder.
engine::Sprite* addFinishBackdrop(engine::Node* screen);
// The next button in the bottom-right corner, pulsing for ever round the base scale.
engine::Sprite* addPulsingNextButton(engine::Node* screen);
