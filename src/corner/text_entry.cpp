// Typing a line: which keys make which letters, and the board that shows them.
#include "corner/text_entry.h"

#include <cctype>

#include "engine/action/actions.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "progress/family.h"
#include "toolkit/asset_files.h"
#include "toolkit/feedback.h"
#include "toolkit/layout.h"

namespace {

// Edits one line of text on a board over another screen and hands the result to a callback. Keys
// arrive in onKeyReleased, which edits text_ directly or through type(), and showText() then
// redraws the line. Enter and the OK button both end in finish(), while the back key on an empty
// line closes without calling back.
constexpr FrameTable kTable{.particles = false, .backButton = nullptr};

constexpr engine::Color4B kDimmer{0, 0, 0, 150};
constexpr engine::Vec2 kBoardAt{512, 430};
constexpr float kBoardScale = 1.4f;
constexpr engine::Vec2 kPromptAt{512, 560};
constexpr engine::Vec2 kLineAt{512, 460};
constexpr float kPromptSize = 28;
constexpr float kLineSize = 26;
constexpr engine::Vec2 kOkAt{512, 330};
constexpr engine::Size kOkSize{150, 62};
constexpr engine::KeyCode kEnter = '\r';
constexpr size_t kLongestPath = 200;

bool allowed(char letter, TextEntry::Kind kind) {
  // The character functions need a value in unsigned char's range; a negative char would be
  // undefined behaviour.
  const auto byte = static_cast<unsigned char>(letter);
  if (std::isalnum(byte) || letter == ' ' || letter == '-') return true;
  return kind == TextEntry::Kind::Path && (letter == '/' || letter == '.' || letter == '_' || letter == '~');
}

}  // namespace

bool hasTextEntry(const engine::Node& screen) {
  // Only direct children are searched, so the board must be added to the screen itself, under this
  // tag.
  return screen.getChildByTag(kTextEntryTag) != nullptr;
}

TextEntry* TextEntry::create(const std::string& prompt, const std::string& text, Kind kind) {
  return engine::make<TextEntry>(prompt, text, kind);
}

TextEntry::TextEntry() : ScreenFrame(kTable) {}

bool TextEntry::init(const std::string& prompt, const std::string& text, Kind kind) {
  // Stored ahead of the base init, because placeContent reads them to build the board.
  prompt_ = prompt;
  text_ = text;
  kind_ = kind;
  return ScreenFrame::init();
}

void TextEntry::placeContent() {
  addChild(engine::ColorLayer::create(kDimmer));
  placeOnScreen(this, asset::kBordSpelling, kBoardAt)->setScale(baseScale() * kBoardScale);
  corner::placeText(this, prompt_, kPromptAt, kPromptSize);
  line_ = corner::placeText(this, "", kLineAt, kind_ == Kind::Path ? kLineSize * 0.7f : kLineSize);
  ok_ = corner::placeButton(this, "OK", kOkAt, kOkSize, true);
  showText();
}

void TextEntry::showText() {
  // The underscore is a cursor on the label alone and never becomes part of text_.
  line_->setString(text_ + "_");
}

// Keys give small letters: a name takes a capital at the start of each word.
void TextEntry::type(char letter) {
  const size_t longest = kind_ == Kind::Name ? progress::Family::kLongestName : kLongestPath;
  if (!allowed(letter, kind_) || text_.size() >= longest) return;
  // Only an empty line or a space starts a word: "mary ann" becomes "Mary Ann", but "anna-li"
  // becomes "Anna-li".
  if (kind_ == Kind::Name && (text_.empty() || text_.back() == ' '))
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  text_ += letter;
  showText();
}

void TextEntry::onKeyReleased(engine::KeyCode key) {
  if (closing_) return;
  if (key == engine::kKeyBack) {
    if (text_.empty()) return close();
    text_.pop_back();
    return showText();
  }
  if (key == kEnter) return finish();
  // Codes outside 1 to 127 are dropped before the cast, which could otherwise turn them into some
  // other letter.
  if (key > 0 && key < 128) type(static_cast<char>(key));
}

bool TextEntry::onTouchBegan(engine::Touch* touch) {
  location_ = touchInLayer(*this, *touch);
  if (!closing_ && isHit(*ok_.face, *this, location_)) {
    TapSound();
    corner::pulse(ok_.face);
    finish();
  }
  return true;
}

void TextEntry::finish() {
  // Closing first sets closing_, so later keys or touches cannot give a second answer. An empty
  // line is handed over too.
  close();
  if (onDone_) onDone_(text_);
}

// Taken off at the end of the frame, so that the screen below still knows this key or touch was its.
void TextEntry::close() {
  closing_ = true;
  runAction(engine::RemoveSelf::create(true));
}
