// The small acknowledgements of a child's action: click and other sounds, scale pulses, particle bursts.
//
// Every sound plays as an effect with loop off, pitch 1.0, pan 0.0 and gain 1.0, whatever the sound switch
// says: muting works through the audio player's effects volume. The tap pattern of a button is a pulse,
// then the click, then the button's own work.
//   ScaleInOutEffectOnce(button);
//   TapSound();
//   AddParticle(button, "connectPartical.plist", half(button->contentSize()), false, true, 0);
#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

// Sounds.
void TapSound();
void TapButtonSound();
void PlaySfx(const std::string& file);
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
void PlaySparkle();
// One of four praise clips, at most once per 1.5 s per node: the node's running actions are the guard.
void PlayAppriciation(engine::Node* node);

// Pulses: to 1.1 × base scale and back over 0.25 s each; the Child form uses 1.1 and 1.0 for nodes
// inside an already scaled parent.
void ScaleInOutEffectOnce(engine::Node* node);
void ScaleInOutEffectOnceChild(engine::Node* node);
// The Child pulse round a node whose resting scale is `rest`: to 1.1 × rest and back.
void ScaleInOutEffectOnceAt(engine::Node* node, float rest);
void ScaleInOutEffect(engine::Node* node);
void ScaleInOutEffect(engine::Node* node, float delay);
void TapEffect(engine::Node* node);
void MoveToPositionEffect(engine::Node* node, engine::Vec2 target, float delay);
void ToolBackToPositionEffect(engine::Node* node, engine::Node* other, engine::Vec2 target, float delay);

// A particle system from the description file at the position, added with the z-order; it stops
// emitting at once and/or removes itself after its last particle as the flags say.
engine::ParticleSystem* AddParticle(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                    bool stopAtOnce, bool removeWhenFinished, int zOrder);
// The particles that drift over a whole screen behind its buttons, at the base scale.
engine::ParticleSystem* AddDriftingParticles(engine::Node* screen);
