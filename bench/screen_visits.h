// The screens the frame benchmarks visit, reached as the game's buttons reach them, and the moments of
// screens whose animation changes over time; shared by the headless and the real-window benchmarks.
#pragma once

#include <span>
#include <string_view>

#include "app/routes.h"

struct ScreenVisit {
  const char* name;
  Route route;
  int item;                    // whichNumber while the scene is built
  void (*choose)() = nullptr;  // the other globals, set as the button that opens the screen sets them
};

// A screen whose animation changes over time, at a given moment: as many frames as the benchmark takes
// would otherwise average different moments from run to run.
struct ScreenMoment {
  const char* name;
  ScreenVisit screen;
  int after;                 // frames into the screen, once its fade has ended (and `lead` done)
  int frames;                // measured
  void (*lead)() = nullptr;  // what the child does first
};

// Every built screen but the splash, which leaves for the menu by itself.
std::span<const ScreenVisit> screenVisits();
// The visit of that name; the first one when there is none.
const ScreenVisit& screenNamed(std::string_view name);
std::span<const ScreenMoment> screenMoments();

// Goes to the screen as its buttons do (through the fade) and runs a few frames of it.
void visit(const ScreenVisit& screen);
// Capital M traced stroke by stroke on its open screen, which then finishes.
void traceCapitalM();
// The screen visited afresh (no pictures cached, the same seed each time: the same bubbles drift in every
// run), `lead` done and `after` frames run.
void reachMoment(const ScreenVisit& screen, int after, void (*lead)() = nullptr);
