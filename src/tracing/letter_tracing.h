// The letter tracing scene of capitals and small letters alike: the letter's outline with its stroke
// segments hidden behind the background, the guide line of the current stroke, the demonstration hand,
// and the finish: a blurred backdrop, a picture with its caption ("A for Apple"), three voice clips and
// the next letter.
#pragma once

#include "tracing/demo_hand.h"
#include "tracing/tracing_layer.h"

namespace engine {
class Label;
}  // namespace engine

namespace tracing {

struct LetterTable {
  TracingTable tracing;
  // Captions begin with the small letter instead of the capital.
  bool smallCaption;
  // The scene the finish opens for the next letter.
  Route next;
};

// The caption of letter n (1 = A), "A for Apple" or "a for Apple".
std::string letterCaption(int letter, bool small);
// How long the first voice clip of letter n is given before "for".
float letterVoiceSeconds(int letter);

}  // namespace tracing

class LetterTracing : public TracingLayer {
 public:
  bool init() override;
  bool onTouchBegan(engine::Touch* touch) override;

  const tracing::DemoHand& demonstration() const { return demo_; }

 protected:
  explicit LetterTracing(const tracing::LetterTable& table);

 private:
  // The tracing pictures and the hand's.
  std::vector<std::string> contentPictures() const override;
  void strokeChanged(int stroke) override;
  tracing::DemoHand* demonstrator() override { return &demo_; }
  // Hides the hand and lays the blurred backdrop, the picture and its caption over the scene.
  void showFinish() override;
  // The letter's name, "for", the picture's word, and then the next letter.
  std::vector<engine::FiniteTimeAction*> finishVoices() override;
  // The backdrop and the picture go before the writing from memory.
  void clearFinish() override;
  void afterGoodWriting() override { goTo(letters_.next); }
  Route ownRoute() const override { return letters_.next; }
  void showPicture();

  const tracing::LetterTable& letters_;
  tracing::DemoHand demo_;
  engine::Node* backdrop_ = nullptr;
  engine::Node* picture_ = nullptr;
};
