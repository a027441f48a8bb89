#pragma once
// The views of the number games' selection and confirmation pages.
//
// YRKLTDigitalPrevResultView: the grey bar with the previous draw ("上期开奖:" and the result;
// the two-colour games colour the front red and the back, after "|", blue) and the deadline or
// pool text on the right. YRKLTDigitalLotteryAwardPoolView: the pool banner ("今晚" when the
// deadline is under 21 hours away, then "%d个500万在等您"). YRKLTDigitalMissingView: "摇一摇机选"
// (or "摇一注"), "选五注", "遗漏期数: " and the switch. YRKLTDigitalLotteryBettingView: "清空",
// the notes and cost, and the confirm button. The bars call their delegate only when one is set.
//
// YRKLTDigitalBallCell: one row of red or blue balls numbered from 1, drawn by the cell itself:
// the title, the balls in lines, the missing count under each. A touch that lifts on a ball
// toggles it (a pick past the row's maximum is ignored, with no callback); the list does not
// scroll while a finger is on the balls, and scrolls again when it lifts or the touch is
// cancelled. While the finger is on a ball a bubble with the ball's number stands over it on the
// window (it follows the finger from ball to ball and goes 0.1 s after the finger lifts). The
// digit games' rows (setTicketRow) set it 10 points left of and 46 above the ball, the ball games'
// 9 and 47; the digit games' first row carries the play's hint in a 20-point red line above the
// balls (showAlter).
//
// YRKLTDigitalTicketsBuyCell: one bet line (coloured numbers, label, separator).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Switch.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/View.h"
#include "YRKLTDigitalTicketData.h"

namespace yrk {

class YRKLTDigitalPrevResultView : public ui::View {
  FND_CLASS(YRKLTDigitalPrevResultView)

 public:
  explicit YRKLTDigitalPrevResultView(const gfx::Rect& frame);
  void setPrevResultText(const std::string& prefix, const std::string& keyWords);
  void setLotteryPrevResultText(const std::string& prefix, const std::string& keyWords);
  void setDeadlineText(const std::string& prefix, const std::string& keyWords);
  void getLotteryChangeDeadLineLayout();
  std::shared_ptr<ui::Label> prevResultLabel, deadLineLabel;

 private:
  void place(double width);
};

class YRKLTDigitalLotteryAwardPoolView : public ui::View {
  FND_CLASS(YRKLTDigitalLotteryAwardPoolView)

 public:
  explicit YRKLTDigitalLotteryAwardPoolView(const gfx::Rect& frame);
  void setAwardPoolMoney(int64_t pool, int64_t seconds);
  // The banner's text for a pool and the seconds to the deadline.
  static std::string bannerText(int64_t pool, int64_t seconds);
  std::shared_ptr<ui::Label> label;
};

class YRKLTDigitalMissingView : public ui::View {
  FND_CLASS(YRKLTDigitalMissingView)

 public:
  explicit YRKLTDigitalMissingView(const gfx::Rect& frame);
  std::shared_ptr<ui::Button> randomGetBtn, randomFiveGetBtn;
  std::shared_ptr<ui::Switch> missSwitch;
  std::function<void()> onRandom, onRandomFive, onSwitch;
};

class YRKLTDigitalLotteryBettingView : public ui::View {
  FND_CLASS(YRKLTDigitalLotteryBettingView)

 public:
  explicit YRKLTDigitalLotteryBettingView(const gfx::Rect& frame);
  void setIssueBtnTitle(const std::string& title);
  std::shared_ptr<ui::Label> lotteryBettingLabel, lotteryBettingMoneyLabel;
  std::shared_ptr<ui::Button> clearBtn, confirmBtn;
  std::function<void()> onClear, onBuy;
};

class YRKLTDigitalBallCell : public ui::TableViewCell {
  FND_CLASS(YRKLTDigitalBallCell)

 public:
  static constexpr double kBallSize = 34;
  static constexpr double kAlterHeight = 20;
  static constexpr int64_t kTicketBubbleTag = 4599, kBallBubbleTag = 12345;
  YRKLTDigitalBallCell(const std::string& reuseIdentifier, const YRKLTDigitaTicketsRowBallObject& row, int colIndex);
  ~YRKLTDigitalBallCell() override;

  // The cell's delegate: a toggled ball (row, mask, count, ball) and the list's scrolling.
  std::function<void(int row, int64_t mask, int count, int ball)> onToggle;
  std::function<void(bool enabled)> tableViewScroll;

  void setSelectBitFlag(int64_t mask);
  void setRemoveSelected(int ball);
  void setMissValueShowOrHidden(bool show);
  void setMissTitle(const std::vector<int64_t>& values);
  int64_t selectBitFlag() const { return selectBitFlag_; }
  int selectedCount() const { return selectedCount_; }
  int colIndex() const { return colIndex_; }
  // The ball under a point of the cell (-1: none).
  int ballAt(gfx::Point point) const;
  gfx::Rect ballRect(int ball) const;
  static double heightFor(const YRKLTDigitaTicketsRowBallObject& row, bool missShown, bool alterShown = false);
  void setTicketRow(bool ticket) { ticketRow_ = ticket; }
  // The hint line above the balls (its text first, then whether it shows).
  void setAlterStr(const std::string& text);
  void showAlter(bool show);
  bool alterShown() const { return alterShown_; }
  std::shared_ptr<ui::Label> alterLabel;
  // The bubble on the window while a finger is on a ball (null when none shows).
  std::shared_ptr<ui::View> bubble() const { return bubble_; }
  // Toggles as a finished touch on the ball does.
  void toggle(int ball);

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  // The number a ball shows ("07" with leading zeros).
  std::string numberText(int ball) const;
  // Shows the bubble over `ball` (-1: removes it).
  void showBubble(int ball);
  double top() const { return alterShown_ ? kAlterHeight : 0; }

  YRKLTDigitaTicketsRowBallObject row_;
  int colIndex_ = 0;
  bool ticketRow_ = false, alterShown_ = false;
  int bubbleBall_ = -1;
  std::shared_ptr<ui::View> bubble_;
  int64_t selectBitFlag_ = 0;
  int selectedCount_ = 0;
  bool missShown_ = true;
  std::vector<int64_t> miss_;
};

class YRKLTDigitalTicketsBuyCell : public ui::TableViewCell {
  FND_CLASS(YRKLTDigitalTicketsBuyCell)

 public:
  explicit YRKLTDigitalTicketsBuyCell(const std::string& reuseIdentifier);
  void setTypeLabelStr(const std::string& text);
  void setNumbers(const gfx::AttributedString& text);
  std::shared_ptr<ui::Label> infoLabel, typeLabel;
  std::shared_ptr<ui::View> lineView;
};

}  // namespace yrk
