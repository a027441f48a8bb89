#pragma once
// The Quick3 table and the Quick3 draw history (views; the table's options, prize line and
// missing counts are YRKLTQuick3Table).
//
// YRKLTQuick3Button: one option of the table, owning its note. Shows the number (26-point white),
// the prize "中%d元" on the sum options, the missing count (yellow) with the "遗漏:" caption on a
// page's first option. A single tap hands the delegate the touch point moved at least 10 points
// inside the button (in the superview's coordinates), then the button turns staked (dark green).
// addCounter adds one chip of a type to the note; clearCounter takes them all off.
//
// YRKLTQuick3Chip: a chip drawn as a coloured disc with its value (2 red, 10 blue, 50 gold); the
// table's chip buttons are larger chips, the markers 20 x 20.
//
// YRKLTBetQuick3View: the felt table. Six pages of option panels (built on first use and kept,
// so chips stay on a page while others are shown), the bottom bar (chips 2, 10, 50; the staked
// money "%d元"; clear, tag 1001; confirm, tag 1003), the prize line on a dark strip above the bar
// (hidden while empty), "走势分析" (tag 2000) and "高概率排行" (tag 2001) at the top right, and a
// 50 x 25 toggle at the top centre. The chip type is the data centre's quick3CounterNumberType
// (read when the table is built, written when the player picks a chip). A tap on an option flies
// the waiting marker there in 0.1 s, where it stays as the chip; a new marker waits at the chosen
// chip. Confirm with nothing staked stakes 10 yuan on the page's most overdue option first. Swipe
// down or the toggle slides the table 300 points down in 0.7 s (the draw history shows), swipe up
// or the toggle brings it back. updateData takes the home reply (missing counts, "-" without a
// draw). modifyNote puts a line being edited back on its button with its chips.
//
// YRKLTRecentLotteryInformationCell: the current issue row: the last draw (issue "%@期:", dice,
// "和值: %d"), "%02d期截止" and a mm:ss countdown that a 0.5-second thread timer counts down
// (the seconds left and the half-second phase shared with the main thread under the cell's
// lock; the label is set on the main thread). Off sale: the pre-sale label, no countdown. At the
// deadline: "%02d期开奖中...", and "kObserveQuick3Notification" when the cell is set to post.
// The countdown sits on the bundle's clock face ("countDownClock.png"; a drawn dark face when
// the bundle has none).
//
// YRKLTLotteryInformationHistoryView: a fixed table of 30-point rows: the current issue row, then
// the past draws of the draw list reply (YRKLTLotteryInformationCell). Its first row's countdown
// ends with the view (stopCountdown).
//
// Main thread, apart from the countdown's tick.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CMView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTLotteryInformationCells.h"
#include "YRKLTQuick3Note.h"
#include "YRKLTQuick3Table.h"

namespace yrk {

class YRKLTInterface204SubType1100;
class YRKLTSubInterfaceBase;
class YRKLTQuick3Button;

namespace YRKLTQuick3Look {
// A clear label of the system font.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center);
}  // namespace YRKLTQuick3Look

class YRKLTQuick3ButtonDelegate {
 public:
  virtual ~YRKLTQuick3ButtonDelegate() = default;
  virtual void quick3ButtonTouchPoint(YRKLTQuick3Button& button, gfx::Point point) = 0;
};

class YRKLTQuick3Button : public ui::View {
  FND_CLASS(YRKLTQuick3Button)

 public:
  YRKLTQuick3Button(const gfx::Rect& frame, const std::string& number, int amount, bool showAmount, bool hasMissString,
                    int quick3GameDetailType);
  void setDelegate(YRKLTQuick3ButtonDelegate* delegate) { delegate_ = delegate; }
  // The tag, kept in the note too.
  void setButtonTag(int tag);
  const std::shared_ptr<YRKLTQuick3Note>& curQuick3Note() const { return note_; }

  void addCounter(int chipType);
  void clearCounter();
  int countMoney() const { return note_->getTotalMoney(); }
  int countBreakeven(int money) const { return money / 2 * note_->amount; }
  void setMissText(const std::string& text);
  std::shared_ptr<YRKLTQuick3Note> copyNoteIfEqualToBetNumber(const std::optional<std::string>& number) const;
  void setStakedLook(bool staked);
  // The point a tap at `p` (in the button) hands on: at least 10 points inside, in the superview.
  gfx::Point landingPoint(gfx::Point p) const;

  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  std::shared_ptr<ui::Label> numberLabel, amountLabel, missLabel;

 private:
  YRKLTQuick3ButtonDelegate* delegate_ = nullptr;
  std::shared_ptr<YRKLTQuick3Note> note_;
};

class YRKLTQuick3Chip : public ui::View {
  FND_CLASS(YRKLTQuick3Chip)

 public:
  YRKLTQuick3Chip(const gfx::Rect& frame, int chipType);
  int chipType() const { return chipType_; }
  void setChipType(int type);
  bool isChosen() const { return chosen_; }
  void setChosen(bool chosen);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int chipType_;
  bool chosen_ = false;
};

class YRKLTBetQuick3View;

class YRKLTBetQuick3ViewDelegate {
 public:
  virtual ~YRKLTBetQuick3ViewDelegate() = default;
  virtual void lotteryBettingBuy(YRKLTBetQuick3View& view) {}
  virtual void lotteryBettingClear(YRKLTBetQuick3View& view) {}
  virtual void betQuick3ViewClickTag(YRKLTBetQuick3View& view, int index) {}
};

class YRKLTBetQuick3View : public ui::View, public YRKLTQuick3ButtonDelegate {
  FND_CLASS(YRKLTBetQuick3View)

 public:
  static constexpr double kBarHeight = 77;
  static constexpr double kHalfDrop = 300;

  YRKLTBetQuick3View(const gfx::Rect& frame, int type);
  void setQ3delegate(const std::shared_ptr<YRKLTBetQuick3ViewDelegate>& d) { delegate_ = d; }

  int curQuick3GamePageType() const { return page_; }
  void switchQuick3GamePage(int page);
  bool isHalfBetView() const { return half_; }
  int curCounterNumberType() const { return chipType_; }
  void updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& home);
  void modifyNote(const YRKLTQuick3Note& note);
  // Tag -> the staked notes of the current page (the buttons' own notes).
  std::map<int, std::shared_ptr<YRKLTQuick3Note>> getQuick3Data() const;
  void updateAmountDisplay();
  int countAmount() const;
  void clearSelected();
  void generateRandomNoteByMiss();
  // A one-chip copy of the option of `play` showing `number` (plays 0, 2, 3, 5, 6, 8); none else.
  std::shared_ptr<YRKLTQuick3Note> generateNote(int chipType, const std::string& number, int play);
  void scrollView(bool half);

  // ---- actions (the event layer and tests) ----
  void jetonAction(int chipType);
  void buttonAction(int tag);
  void bottomBtnAction(int tag);
  void scrollButtonAction() { scrollView(!half_); }
  void quick3ButtonTouchPoint(YRKLTQuick3Button& button, gfx::Point point) override;

  // ---- views ----
  std::shared_ptr<YRKLTQuick3Button> buttonWithTag(int tag) const;
  std::shared_ptr<ui::View> getCurPanelView();
  std::shared_ptr<ui::Button> bottomDetail() const { return bottomDetail_; }
  std::shared_ptr<ui::Label> infoLabel() const { return infoLabel_; }
  std::shared_ptr<ui::View> infoBackView() const { return infoBackView_; }
  std::shared_ptr<ui::View> betView() const { return betView_; }
  std::shared_ptr<YRKLTQuick3Chip> chipButton(int chipType) const;
  // Chips lying on the current page's panel (the markers left where they landed).
  size_t chipsOnPanel() const;

  static std::shared_ptr<YRKLTQuick3Note> generateRandomNote(int chipType) { return YRKLTQuick3Table::randomNote(chipType); }
  static std::shared_ptr<YRKLTQuick3Note> generateRandomNoteTotal(int chipType, int sum) {
    return YRKLTQuick3Table::noteForSum(chipType, sum);
  }

 private:
  std::shared_ptr<ui::View> buildPanel(int page);
  void resetBetView();
  void upateCurPageMissData();
  void countBreakeven();
  void placeWaitingMarker();
  gfx::Point markerHome() const;
  std::vector<std::shared_ptr<YRKLTQuick3Button>> buttonsOf(int page) const;

  std::weak_ptr<YRKLTBetQuick3ViewDelegate> delegate_;
  int page_ = 0;
  bool half_ = false;
  int chipType_ = 1;
  std::shared_ptr<ui::View> betView_, operateView_, infoBackView_;
  std::shared_ptr<ui::Label> infoLabel_;
  std::shared_ptr<ui::Button> bottomDetail_;
  std::map<int, std::shared_ptr<YRKLTQuick3Chip>> chips_;
  std::shared_ptr<YRKLTQuick3Chip> curJeton_;
  std::vector<std::shared_ptr<ui::View>> panels_;
  std::map<int, std::vector<std::shared_ptr<YRKLTQuick3Button>>> buttons_;
  std::shared_ptr<YRKLTInterface204SubType1100> theCurData_;
};

class YRKLTRecentLotteryInformationCell : public ui::TableViewCell {
  FND_CLASS(YRKLTRecentLotteryInformationCell)

 public:
  explicit YRKLTRecentLotteryInformationCell(const std::string& reuseIdentifier = "identifier0");
  ~YRKLTRecentLotteryInformationCell() override;
  void updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& home);
  void showLastestLottery(const std::string& result, const std::string& gameName);
  void drawingALottery(bool drawing, const std::string& gameName);
  void startTimer();
  void stopTimer();
  void getCountDown();
  void updataDeadLineTime(const std::string& text);
  bool countdownRunning() const;
  double timeSpace() const;
  void setIsPostNotification(bool post) { post_ = post; }
  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  std::shared_ptr<ui::Label> lotteryNumber, quick3Total, deadline, deadlineDate;
  std::shared_ptr<YRKLTDiceView> dice1, dice2, dice3;
  // The clock face behind the countdown; hidden with it while the game is not on sale.
  std::shared_ptr<ui::ImageView> countDownClock;

 private:
  mutable std::mutex lock_;
  double timeSpace_ = 0;
  bool isHalf_ = false;
  bool post_ = false;
  std::shared_ptr<fnd::Object> countdown_;
  std::shared_ptr<YRKLTInterface204SubType1100> curData_;
};

class YRKLTLotteryInformationHistoryView : public CMView, public ui::TableViewDataSource {
  FND_CLASS(YRKLTLotteryInformationHistoryView)

 public:
  static std::shared_ptr<YRKLTLotteryInformationHistoryView> create(const gfx::Rect& frame, int number);
  YRKLTLotteryInformationHistoryView(const gfx::Rect& frame, int number);
  ~YRKLTLotteryInformationHistoryView() override;
  // The draw list reply's past draws (none: unchanged).
  void updateData(const std::shared_ptr<YRKLTSubInterfaceBase>& drawList);
  void updateDataForHeader(const std::shared_ptr<YRKLTInterface204SubType1100>& home);
  void stopCountdown();
  std::shared_ptr<ui::TableView> tableView() const { return table_; }
  std::shared_ptr<YRKLTRecentLotteryInformationCell> firstRowCell() const { return firstRow_; }
  size_t pastDraws() const { return draws_.size(); }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::shared_ptr<ui::TableView> table_;
  std::vector<std::shared_ptr<fnd::Object>> draws_;
  std::shared_ptr<YRKLTInterface204SubType1100> header_;
  std::shared_ptr<YRKLTRecentLotteryInformationCell> firstRow_;
};

}  // namespace yrk
