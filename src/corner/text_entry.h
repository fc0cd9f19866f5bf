// A line of text typed on the device keyboard, on a board laid over a screen: a child's name or a file's
// path. Enter or the board's OK button gives the text; the back key takes the last letter off, and on an
// empty line closes the board without an answer. The screen below must leave its own back key alone while
// the board is there (hasTextEntry).
//   auto* entry = TextEntry::create("Name", "", TextEntry::Kind::Name);
//   entry->setOnDone([](const std::string& name) { ... });
//   addChild(entry, kTextEntryTag, kTextEntryTag);
#pragma once

#include <functional>
#include <string>

#include "corner/corner_widgets.h"
#include "toolkit/screen_frame.h"

inline constexpr int kTextEntryTag = 5100;

bool hasTextEntry(const engine::Node& screen);

class TextEntry final : public ScreenFrame {
 public:
  enum class Kind { Name, Path };

  static TextEntry* create(const std::string& prompt, const std::string& text, Kind kind);

  TextEntry();
  using ScreenFrame::init;
  bool init(const std::string& prompt, const std::string& text, Kind kind);
  void setOnDone(std::function<void(const std::string&)> onDone) { onDone_ = std::move(onDone); }
  bool onTouchBegan(engine::Touch* touch) override;
  void onKeyReleased(engine::KeyCode key) override;

  const std::string& text() const { return text_; }
  engine::Sprite* okButton() const { return ok_.face; }

 private:
  void placeContent() override;
  void type(char letter);
  void showText();
  void finish();
  void close();

  std::string prompt_;
  std::string text_;
  Kind kind_ = Kind::Name;
  std::function<void(const std::string&)> onDone_;
  engine::Label* line_ = nullptr;
  corner::TextButton ok_;
  bool closing_ = false;
};
