#pragma once
// The views of the number games' selection and confirmation pages.
//
// YRKLTDigitalPrevResultView: the grey bar with the previous draw ("上期开奖:" and the result;
// the two-colour games colour the front red and the back, after "|", blue) and the deadline or
// pool text on the right. YRKLTDigitalLotteryAwardPoolView: the pool banner ("今晚" when the
// deadline is under 21 hours away, then "%d个500万在等您"). YRKLTDigitalMissingView: "摇一摇机选"
// (or "摇一注"), "选五注", "遗漏期数: " and the switch. YRKLTDigitalLotteryBettingView: "清空",
// the notes and cost, and the confirm button. The bars and rows hold their delegate weakly and
// tell it nothing while it is unset or gone.
//
// YRKLTDigitalBallCell: one row of red or blue balls numbered from 1, drawn by the cell itself:
// the title above, the balls in lines, the missing count under each (empty while the counts do
// not match the balls). A touch that lifts on a ball toggles it (a pick past the row's maximum is
// ignored, with no callback); the list does not scroll while a finger is on the balls, and
// scrolls again when it lifts or the touch is cancelled. While the finger is on a ball a bubble
// with the ball's number stands over it on the window, 9 points left of and 47 above the ball (it
// follows the finger from ball to ball and goes 0.1 s after the finger lifts).
//
// YRKLTDigitalTicketCell: the digit games' row (rank three, rank five, seven star, 3D,
// 11-select-5), built on the ball cell's touch handling: the title at the left of the first line
// (15-point dark grey; none in the group plays, whose balls then start near the left edge), the
// balls 33/320 of the screen wide with 10/320 between them from 65/320 (15/320 untitled), lines
// 53 points apart (38 with the missing counts off), "--" under each ball until its count comes,
// no maximum, and the play's hint in a 20-point red line above the first row (showAlter). Any
// touch on the row holds the list still; the bubble stands 10 points left of and 46 above the
// ball. Rows are 120 points high (140 with the hint), 15 less per line with the counts off.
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

class YRKLTDigitalMissingView;
class YRKLTDigitalLotteryBettingView;
class YRKLTDigitalBallCell;
class YRKLTDigitalTicketCell;

class YRKLTDigitalMissingViewDelegate {
 public:
  virtual ~YRKLTDigitalMissingViewDelegate() = default;
  virtual void missViewRandomGetBtnClick(YRKLTDigitalMissingView&) {}
  virtual void missViewRandomFiveGetBtnClick(YRKLTDigitalMissingView&) {}
  virtual void missViewswitchChange(YRKLTDigitalMissingView&) {}
};

class YRKLTDigitalLotteryBettingViewDelegate {
 public:
  virtual ~YRKLTDigitalLotteryBettingViewDelegate() = default;
  virtual void lotteryBettingClear(YRKLTDigitalLotteryBettingView&) {}
  virtual void lotteryBettingBuy(YRKLTDigitalLotteryBettingView&) {}
};

// A ball row's page: the toggled ball (row, the full mask, picked count, ball) and whether the
// list may scroll.
class numberCellDelegate {
 public:
  virtual ~numberCellDelegate() = default;
  virtual void tableViewScroll(bool enabled) = 0;
  virtual void YRKLTDigitalBallCellClick(YRKLTDigitalBallCell& cell, int colIndex, int64_t selectFlag, int selectNum,
                                         int curSelect) = 0;
};

// A digit row's page; its rows have at most 16 balls, so the mask is 16 bits.
class YRKLTDigitalTicketCellDelegate {
 public:
  virtual ~YRKLTDigitalTicketCellDelegate() = default;
  virtual void YRKLTDigitalTicketCellClick(YRKLTDigitalTicketCell&, int /*colIndex*/, uint16_t /*selectFlag*/,
                                           int /*selectNum*/, int /*curSelect*/) {}
  virtual void YRKLTDigitalTicketCellSetListscrollEnabled(bool) {}
};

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
  void setDelegate(std::weak_ptr<YRKLTDigitalMissingViewDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<YRKLTDigitalMissingViewDelegate> delegate() const { return delegate_.lock(); }

 private:
  std::weak_ptr<YRKLTDigitalMissingViewDelegate> delegate_;
};

class YRKLTDigitalLotteryBettingView : public ui::View {
  FND_CLASS(YRKLTDigitalLotteryBettingView)

 public:
  explicit YRKLTDigitalLotteryBettingView(const gfx::Rect& frame);
  void setIssueBtnTitle(const std::string& title);
  std::shared_ptr<ui::Label> lotteryBettingLabel, lotteryBettingMoneyLabel;
  std::shared_ptr<ui::Button> clearBtn, confirmBtn;
  void setDelegate(std::weak_ptr<YRKLTDigitalLotteryBettingViewDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<YRKLTDigitalLotteryBettingViewDelegate> delegate() const { return delegate_.lock(); }

 private:
  std::weak_ptr<YRKLTDigitalLotteryBettingViewDelegate> delegate_;
};

class YRKLTDigitalBallCell : public ui::TableViewCell {
  FND_CLASS(YRKLTDigitalBallCell)

 public:
  static constexpr double kBallSize = 34;
  static constexpr double kAlterHeight = 20;
  static constexpr int64_t kTicketBubbleTag = 4599, kBallBubbleTag = 12345;
  YRKLTDigitalBallCell(const std::string& reuseIdentifier, const YRKLTDigitaTicketsRowBallObject& row, int colIndex);
  ~YRKLTDigitalBallCell() override;

  void setNumberDelegate(std::weak_ptr<numberCellDelegate> delegate) { numberDelegate_ = std::move(delegate); }
  std::shared_ptr<numberCellDelegate> numberDelegate() const { return numberDelegate_.lock(); }
  void setColIndex(int index) { colIndex_ = index; }
  // Builds the balls again: count, balls per line, colour (1 red, 0 blue) and the most picks; no
  // ball picked and row index 0 afterwards.
  void withBallCount(int count, int perLine, int colourTag, int max);
  void setTitleStr(const std::string& title);
  int maxball() const { return row_.maxPicks(); }
  int ballcount() const { return row_.balls(); }
  int ballcolortag() const { return row_.isRed() ? 1 : 0; }

  void setSelectBitFlag(int64_t mask);
  void setRemoveSelected(int ball);
  void setMissValueShowOrHidden(bool show);
  virtual void setMissTitle(const std::vector<int64_t>& values);
  // The missing count under a ball (empty while the counts do not match the balls).
  virtual std::string missText(int ball) const;
  int64_t selectBitFlag() const { return selectBitFlag_; }
  int selectedCount() const { return selectedCount_; }
  int colIndex() const { return colIndex_; }
  // The ball under a point of the cell (-1: none).
  int ballAt(gfx::Point point) const;
  virtual gfx::Rect ballRect(int ball) const;
  static double heightFor(const YRKLTDigitaTicketsRowBallObject& row, bool missShown, bool alterShown = false);
  // A ball's number: index + 1, with a leading zero on rows of more than 10 balls.
  static std::string getBallNumberStr(int ballCount, int ball);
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

 protected:
  // The number a ball shows ("07" with leading zeros).
  std::string numberText(int ball) const;
  // The most balls the row takes.
  virtual int maxPicks() const { return row_.maxPicks(); }
  // Tell the delegate of a toggled ball and of the list's scrolling.
  virtual void reportToggle(int ball);
  virtual void reportScroll(bool enabled);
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
  std::weak_ptr<numberCellDelegate> numberDelegate_;
};

class YRKLTDigitalTicketCell : public YRKLTDigitalBallCell {
  FND_CLASS(YRKLTDigitalTicketCell)

 public:
  // 10 balls, 5 a line, numbered from 0 without zeros.
  explicit YRKLTDigitalTicketCell(const std::string& reuseIdentifier);
  YRKLTDigitalTicketCell(const std::string& reuseIdentifier, int ballNum, int lineBallNum, int startIndex, bool needZero);
  // The title; a new number per line also takes the new ball count and lays the balls out again.
  void setTitleStr(const std::string& title, int ballNum, int lineBallNum);
  const std::string& titleStr() const { return title_; }
  void setDelegate(std::weak_ptr<YRKLTDigitalTicketCellDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<YRKLTDigitalTicketCellDelegate> delegate() const { return delegate_.lock(); }
  void setMissOpenFlag(bool open) { setMissValueShowOrHidden(open); }
  bool missOpenFlag() const { return missShown_; }
  // One value per ball shows the values, any other count "--"; an empty list changes nothing.
  void setMissTitle(const std::vector<int64_t>& values) override;
  // Tells the delegate whether the list may scroll.
  void setListScrollEnable(bool enabled);
  // "--" until one count per ball has come.
  std::string missText(int ball) const override;
  static double cellHeight(int lines, bool alterShown, bool missShown);

  gfx::Rect ballRect(int ball) const override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;

 protected:
  int maxPicks() const override { return 64; }
  void reportToggle(int ball) override;
  void reportScroll(bool enabled) override { setListScrollEnable(enabled); }

 private:
  std::string title_;
  std::weak_ptr<YRKLTDigitalTicketCellDelegate> delegate_;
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
