// What every screen layer of the shell does the same way: its scene, and its two listeners bound to it.
//
//   engine::Scene* MainScreen::createScene() { return sceneWith<MainScreen>(); }
//   listenToTouchesAndKeys(this);  // in init
#pragma once

#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"

// The tag and z-order of a pop-up on a screen (the exit pop-up on the main menu): while it is there the
// screen's touches do nothing, and the back key removes it.
inline constexpr int kPopupTag = 5000;

// A new scene holding one new layer of the screen's class.
template <class Screen>
engine::Scene* sceneWith() {
  auto* scene = engine::Scene::create();
  if (auto* layer = Screen::create()) scene->addChild(layer);
  return scene;
}

// One touch listener (began, moved, ended, and cancelled where the screen has it) and one key listener,
// both bound to the screen so that they die with it.
template <class Screen>
void listenToTouchesAndKeys(Screen* screen) {
  auto& dispatcher = engine::EventDispatcher::instance();
  auto* touches = engine::TouchListener::create();
  touches->onTouchBegan = [screen](engine::Touch* touch) { return screen->onTouchBegan(touch); };
  touches->onTouchMoved = [screen](engine::Touch* touch) { screen->onTouchMoved(touch); };
  touches->onTouchEnded = [screen](engine::Touch* touch) { screen->onTouchEnded(touch); };
  if constexpr (requires(engine::Touch * touch) { screen->onTouchCancelled(touch); })
    touches->onTouchCancelled = [screen](engine::Touch* touch) { screen->onTouchCancelled(touch); };
  dispatcher.addListener(touches, screen);
  auto* keys = engine::KeyListener::create();
  keys->onKeyReleased = [screen](engine::KeyCode key) { screen->onKeyReleased(key); };
  dispatcher.addListener(keys, screen);
}

// Switches the engine's event dispatching as a whole.
inline void switchTouches(bool on) {
  engine::EventDispatcher::instance().setEnabled(on);
}
