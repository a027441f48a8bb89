#pragma once
// YRKLTLuckyNUmberVC: the lucky-number wheel: a game (双色球 ... 七星彩, from the drop-down menu of
// the title in the navigation bar; opening it hides the result panel), one of six lucky inputs
// (a constellation or zodiac sector of the wheel, a birthday, a phone number, a QQ number or a
// name), 1 or 5 notes, and start: the pointer turns two whole rounds in two seconds and the
// result panel lists that many random single-note lines of the game. "立即投注" asks for the
// game's current issue and hands the lines to the game's confirmation page (found by its class
// name in the shared class registry; logged while those pages are not registered).
//
// A tap on a sector of the wheel turns the pointer there in one second (the sector's name shows on
// the centre cap); while the pointer turns or spins, kinds, sectors and start are ignored. During
// a spin the two light rings round the wheel (or, with an input panel up, its two backgrounds)
// swap every 0.3 s. While a field is edited the page's view moves up so that the field stays
// above the keyboard, and comes back when editing ends.
//
// The inputs only gate the spin (YRKLTLuckyNumbers checks them); they stay in the page's fields:
// no request carries them, nothing logs or stores them. An issue reply counts only while a bet
// waits and only for the game now chosen, so lines are never bet on a game the user has left.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "UIKit/TextField.h"
#include "YRKLTMenus.h"
#include "YRKLTLuckyNumbers.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class Label;
class Button;
}  // namespace ui

namespace yrk {

// The wheel: twelve 30-degree sectors with their names, the pointer resting on one.
class YRKLTLuckyWheelView : public ui::View {
  FND_CLASS(YRKLTLuckyWheelView)

 public:
  explicit YRKLTLuckyWheelView(const gfx::Rect& frame = {});
  void setKind(int kind);  // constellation or zodiac
  void setPointerAngle(double radians);
  double pointerAngle() const { return angle_; }
  // The sector whose name shows on the centre cap.
  void setSelectedSector(int sector);
  // The sector (0..11, clockwise from the top) under a point of the view; -1 off the wheel.
  int sectorAt(gfx::Point point) const;
  // A tap that lifts on a sector.
  std::function<void(int sector)> onSector;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  int kind_ = 0, sector_ = 0;
  double angle_ = 0;
};

// A ring of lights round the wheel; the page shows one of two, their lights on alternate places.
class YRKLTLuckyLightRingView : public ui::View {
  FND_CLASS(YRKLTLuckyLightRingView)

 public:
  YRKLTLuckyLightRingView(const gfx::Rect& frame, int phase);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int phase_;
};

class YRKLTLuckyNUmberVC : public YRKLotteryBaseViewController, public ui::TextFieldDelegate, public TitlePopMenuViewDelegate {
  FND_CLASS(YRKLTLuckyNUmberVC)

 public:
  static constexpr int64_t kResultPanelTag = 7400;
  // The game menu under the title, while it is open.
  static constexpr int64_t kGameMenuTag = 2199;

  void initExtendedData() override;
  void loadUIData() override;
  // The lottery pages' red bar on the page's own navigation, so that the white title reads.
  void viewWillAppear(bool animated) override;
  // Going away stops the lights of a spin and lets go of the title's taps.
  void viewDidDisappear(bool animated) override;

  int64_t lotteryId() const { return lotteryId_; }
  int servieceLuckyType() const { return service_; }
  int lotteryCount() const { return count_; }
  int currentSelectedBtnTag() const { return kind_; }
  bool animationIng() const { return spinning_; }
  int currentTag() const { return currentTag_; }
  double currentAngle() const { return currentAngle_; }
  std::shared_ptr<YRKLTLuckyWheelView> wheel() const { return wheel_; }
  std::shared_ptr<ui::View> jpView1() const { return jpView1_; }
  std::shared_ptr<ui::View> jpView2() const { return jpView2_; }
  std::shared_ptr<ui::View> inputPanel() const { return inputPanel_; }
  // The light timer of a running spin (null between spins).
  std::shared_ptr<fnd::Timer> lightTimer() const { return timer_; }
  ~YRKLTLuckyNUmberVC() override;
  const std::vector<YRKLTLuckyNumbers::Line>& issueResultArray() const { return lines_; }
  // The last alert's message ("" none).
  const std::string& lastAlert() const { return lastAlert_; }
  // The confirmation page's class name the lines go to, the issue they were bet on, and the
  // page made by the last bet.
  const std::string& handedTo() const { return handedTo_; }
  const std::string& gameId() const { return gameId_; }
  const std::string& gameName() const { return gameName_; }
  std::shared_ptr<ui::ViewController> issueVC() const { return issueVC_.lock(); }

  // Fixes the random source (a gallery shows the same lines every run).
  void setRandomSeed(uint64_t seed) { random_.seed(seed); }

  void getLotteryId(int index);
  // The title's drop-down: the seven games (nothing when the menu is open already).
  void titleViewClick() override;
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  std::shared_ptr<NewTitleView> titleV() const { return titleV_; }
  void btnAction(int kind);
  void buttonDown(int sector);
  void segmentAction(int index);
  void btn1Action();
  void tzAction();
  void closeAction();
  void back();
  std::shared_ptr<ui::TextField> field(int tag) const;

  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& field) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

 private:
  void alert(const YRKLTLuckyNumbers::Alert& a);
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;
  void buildInputPanel();
  void refreshButtons();
  void spinEnded();
  // Turns the pointer from one angle to another over `seconds`, easing in and out, then runs `done`.
  void turnPointer(double from, double to, double seconds, std::function<void()> done);
  void swapLights();
  void stopLights();
  void showResults();
  void submitBetInfo();

  int64_t lotteryId_ = 2;
  int service_ = 205;
  int count_ = 5;
  int kind_ = 0;
  bool spinning_ = false;
  bool betPending_ = false;
  int64_t betGame_ = 0;
  int lastAlertTag_ = 0;
  int currentTag_ = 0;
  double currentAngle_ = 0;
  // How far the view is moved up for the field being edited, and its top before.
  double lift_ = 0, normalTop_ = 0;
  std::shared_ptr<fnd::Timer> timer_;
  std::string lastAlert_, handedTo_, gameId_, gameName_;
  std::weak_ptr<ui::ViewController> issueVC_;
  std::mt19937_64 random_{std::random_device{}()};
  std::vector<YRKLTLuckyNumbers::Line> lines_;
  std::shared_ptr<ui::Label> title_;
  std::shared_ptr<NewTitleView> titleV_;
  std::shared_ptr<YRKLTLuckyWheelView> wheel_;
  std::shared_ptr<ui::View> inputPanel_, resultPanel_, kindRow_, countRow_, jpView1_, jpView2_;
};

}  // namespace yrk
