// Timed actions of the game's own: a sound inside a sequence, a shake, and changes of picture, text, tag
// and z-order at a moment.
//
// SoundAction plays its file when it starts and stops it when it stops, so its duration is exactly the
// time the sound is heard (a longer recording is cut off) and the time the next part of a sequence waits.
//   node->runAction(engine::Sequence::create({engine::DelayTime::create(1.3f),
//                                              SoundAction::create("A.mp3", 1.2f),
//                                              SoundAction::create("for.mp3", 0.81f)}));
#pragma once

#include <cstdint>
#include <string>

#include "engine/action/action.h"
#include "engine/base/geometry.h"

class SoundAction final : public engine::ActionInterval {
 public:
  static SoundAction* create(const std::string& fileName, float duration);

  void start(engine::Node* target) override;
  void stop() override;

  const std::string& getFileName() const { return fileName_; }
  // The audio player's handle of the sound started last; 0 before the first start.
  unsigned getID() const { return soundId_; }
  bool init(const std::string& fileName, float duration);
  SoundAction* clone() const override;
  // A sound has no way back: a fresh action with the same file and duration.
  SoundAction* reverse() const override;

 private:
  std::string fileName_;
  unsigned soundId_ = 0;
};

// min + (max − min) × r with r uniform in [0, 1).
float fgRangeRand(float min, float max);

// Jitters the node by up to the strengths on each axis every frame, and takes the last offset back at the
// end, so that the node ends where it would be without the shake.
class FShake final : public engine::ActionInterval {
 public:
  static FShake* create(float duration, float strength);
  static FShake* create(float duration, float strengthX, float strengthY);
  static FShake* actionWithDuration(float duration, float strength);
  static FShake* actionWithDuration(float duration, float strengthX, float strengthY);

  bool init(float duration, float strengthX, float strengthY);
  bool initWithDuration(float duration, float strengthX, float strengthY);

  void update(float fraction) override;
  void stop() override;
  FShake* clone() const override;
  // A shake undoes nothing: its reverse is another shake like it.
  FShake* reverse() const override;

 private:
  engine::Vec2 displacement_;
  float strengthX_ = 0;
  float strengthY_ = 0;
};

// Shows another picture on the sprite once the duration has passed.
class ImageChange final : public engine::ActionInterval {
 public:
  static ImageChange* create(const std::string& fileName, float duration);
  static ImageChange* create(const std::string& fileName);
  bool init(const std::string& fileName, float duration);
  bool init(const std::string& fileName);

  void start(engine::Node* target) override;
  const std::string& getFileName() const { return fileName_; }
  ImageChange* clone() const override;
  ImageChange* reverse() const override;

 private:
  std::string fileName_;
};

// Sets a label's text when it starts.
class StringChange final : public engine::ActionInterval {
 public:
  static StringChange* create(const std::string& text);
  bool init(const std::string& text);

  void start(engine::Node* target) override;
  const std::string& getFileName() const { return text_; }
  StringChange* clone() const override;
  StringChange* reverse() const override;

 private:
  std::string text_;
};

// Sets the node's tag when it starts.
class TagChange final : public engine::ActionInterval {
 public:
  static TagChange* create(uint32_t tag);
  bool init(uint32_t tag);

  void start(engine::Node* target) override;
  uint32_t getFileName() const { return tag_; }
  TagChange* clone() const override;
  TagChange* reverse() const override;

 private:
  uint32_t tag_ = 0;
};

// Sets the node's z-order among its siblings when it starts.
class ZorderChange final : public engine::ActionInterval {
 public:
  static ZorderChange* create(uint32_t zOrder);
  bool init(uint32_t zOrder);

  void start(engine::Node* target) override;
  uint32_t getFileName() const { return zOrder_; }
  ZorderChange* clone() const override;
  ZorderChange* reverse() const override;

 private:
  uint32_t zOrder_ = 0;
};
