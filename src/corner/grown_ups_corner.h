// The grown-ups' corner, behind the gate: one child's progress (a chart of every letter and number, what
// needed most help, the write-from-memory stars), the minutes played each day of the last two weeks, the
// settings, the children, and the export and import of everyone's progress. Tabs along the top pick the
// page; the children's pictures down the left pick whose progress, time and settings are shown, without
// changing who plays. The back button and the back key lead to the main menu.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corner/corner_widgets.h"
#include "toolkit/screen_frame.h"

class GrownUpsCorner final : public ScreenFrame {
 public:
  enum class Page { Progress, Time, Settings, Children, Transfer };

  static engine::Scene* createScene();
  static GrownUpsCorner* create();
  // The corner opened at `page`, for the screenshots and the tests.
  static engine::Scene* sceneAt(Page page);

  GrownUpsCorner();
  // The corner's own time is not play: what was played before it is written now, so that the pages and an
  // export show it.
  void onEnter() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchMoved(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onKeyReleased(engine::KeyCode key) override;

  Page page() const { return page_; }
  void showPage(Page page);
  int viewedChild() const { return viewed_; }
  const std::string& status() const { return status_; }

 private:
  // A picture that does something when tapped.
  struct Hot {
    engine::Sprite* sprite;
    std::function<void()> action;
  };
  // A volume slider: a track, a knob on it, and the percent it shows.
  struct Slider {
    engine::Sprite* track = nullptr;
    engine::Sprite* knob = nullptr;
    engine::Label* value = nullptr;
    bool music = true;
  };

  void placeContent() override;
  void rebuild();
  void addHot(engine::Sprite* sprite, std::function<void()> action);
  corner::TextButton addButton(const std::string& text, engine::Vec2 at, engine::Size size, bool lit,
                               std::function<void()> action);

  void placeTabs();
  void placeChildColumn();
  void placeProgressPage();
  void placeChart(float top);
  void placeTimePage();
  void placeSettingsPage();
  void placeSlider(bool music, float y);
  void placeChildrenPage();
  void placeTransferPage();

  void slideTo(Slider& slider, engine::Vec2 point);
  void askName(const std::string& prompt, const std::string& name,
               std::function<void(const std::string&)> done);
  void confirm(const std::string& question, std::function<void()> yes);
  void exportProgress();
  void importProgress();
  bool overlaid() const;

  Page page_ = Page::Progress;
  int viewed_ = 0;
  std::string place_;
  std::string status_;
  engine::Node* content_ = nullptr;
  std::vector<Hot> hots_;
  std::vector<Slider> sliders_;
  int sliding_ = -1;
  // An export or an import may finish after the corner has gone (a browser's upload waits for its dialog):
  // what it then hands back finds this expired and is dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
