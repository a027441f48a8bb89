#pragma once
// YRKLTPoker3BetView: the betting surface of the Poker3 page: one panel of items per play page
// (pages 0 triple, 1 straight, 3 pair and 5-10 any-one to any-six on the rank panel; 2 straight
// flush and 4 flush on the suit panel), the bottom bar ("清空" 8000, "已选%d注", "共%d元", "下注"
// 8001), the floating bonus line, the slide toggle (8002) and "走势分析" (8003).
//
// Each page keeps its own flags (theAllData "0".."10": 14, 13, 5, 14, 5 and 13 each for 5-10;
// item tag - 3000, the all item of the rank panel (3013) at 12 on page 1 and 13 on pages 0, 3;
// the suit panel's all item 3004 at 4). Only the items the page shows count; showing a page sets
// its items from its flags and leaves the other pages' flags alone.
//
// Counting: any-two to any-six C(m, k) of m ranks, other pages one note per item. The bonus line
// (a = the distinct prizes of the selected items, c notes, p = a - 2c): "若中奖：奖金%d元，盈利%d元";
// on any-four to any-six, where a win pays C(m - 3, k - 3) to C(m - 1, k - 1) notes of m ranks
// (three ranks drawn or one), "若中奖：奖金%d至%d元，盈利%d至%d元" of those wins when they differ, as
// the server pays them; hidden without notes.
//
// "下注": on any-two to any-six 1..k-1 ranks give the toast "最少选择%d项"; with no note a random
// item (a random set of k ranks) is selected first; then the delegate's lotteryBettingBuy. The
// hand-over (getPoker3BetData) gives the selected items' notes by tag, each note's play code and
// bet number fixed for the page.
//
// Sliding: the container moves down 300 points (the recent draws behind it show) or back up,
// in 0.7 s, by the slide toggle (8002) or the swipes on the container. A pull of the panels of
// 30 points or more while the view is up slides it down, stops the panels scrolling and turns
// both swipes on; an upward swipe slides it up, lets the panels scroll again and turns both
// swipes off. The panels bounce on every page, also where they fit the view, so the pull works
// on every page.
//
// Panel captions (createGameTitle): a caption field on the stretched picture
// "poker3GameButtonBG.png" (cap insets 18, 23, 18, 23), 12-point text in RGB(60, 181, 226), 5
// points in from the left; it takes no touches. The suit panel's all item writes its name in
// RGB(70, 70, 70).
//
// Missing counts: from the kept home reply's miss entry min(page, 5) while its last draw has a
// result, written into the items in tag order ("-" past the values; the straight page takes a 0
// before its last value, so that its all item gets the last one).
//
// Main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIKit/TextField.h"
#include "YRKLTPoker3Views.h"

namespace yrk {

struct YRKLTDigitalIssueData;
class YRKLTPoker3BetView;

class YRKLTPoker3BetViewDelegate {
 public:
  virtual ~YRKLTPoker3BetViewDelegate() = default;
  virtual void lotteryBettingBuy(YRKLTPoker3BetView&) {}
  virtual void lotteryBettingClear(YRKLTPoker3BetView&) {}
  virtual void betPoker3View(YRKLTPoker3BetView&, int) {}
};

// A panel of items: the rank panel (YRKLTPoker3NumberSubView) or the suit panel
// (YRKLTPoker3SuitSubView).
class YRKLTPoker3SubView : public ui::View {
  FND_CLASS(YRKLTPoker3SubView)

 public:
  YRKLTPoker3SubView(const gfx::Rect& frame, int pageType);
  virtual void switchSubView(int pageType);
  void updateMissData(const std::optional<std::vector<std::string>>& values);
  std::shared_ptr<YRKLTPoker3ItemView> item(int64_t tag) const;
  // The item tags in order, the all item last.
  virtual std::vector<int64_t> itemTags() const = 0;
  int pageType() const { return pageType_; }
  // The caption of that tag (4000 the single plays', 4001 the all item's), or null.
  std::shared_ptr<ui::TextField> caption(int64_t tag) const;
  static std::shared_ptr<ui::TextField> createGameTitle(const gfx::Rect& frame, const std::string& text);

 protected:
  void setLabel(int64_t tag, const std::string& text, double x, std::optional<double> y = std::nullopt);
  int pageType_ = 0;
  std::map<int64_t, std::shared_ptr<YRKLTPoker3ItemView>> items_;
  std::map<int64_t, std::shared_ptr<ui::TextField>> labels_;
};

class YRKLTPoker3NumberSubView : public YRKLTPoker3SubView {
  FND_CLASS(YRKLTPoker3NumberSubView)

 public:
  YRKLTPoker3NumberSubView(const gfx::Rect& frame, int pageType);
  void switchSubView(int pageType) override;
  std::vector<int64_t> itemTags() const override;
};

class YRKLTPoker3SuitSubView : public YRKLTPoker3SubView {
  FND_CLASS(YRKLTPoker3SuitSubView)

 public:
  YRKLTPoker3SuitSubView(const gfx::Rect& frame, int pageType);
  void switchSubView(int pageType) override;
  std::vector<int64_t> itemTags() const override { return {3000, 3001, 3002, 3003, 3004}; }
};

class YRKLTPoker3BetView : public CMView, public ui::ScrollViewDelegate {
  FND_CLASS(YRKLTPoker3BetView)

 public:
  // Use make(): the view hears its items' taps from then on.
  YRKLTPoker3BetView(const gfx::Rect& frame, int type);
  static std::shared_ptr<YRKLTPoker3BetView> make(const gfx::Rect& frame, int type = 5);
  ~YRKLTPoker3BetView() override;

  void setP3delegate(const std::shared_ptr<YRKLTPoker3BetViewDelegate>& d) { delegate_ = d; }
  void switchPoker3GamePage(int page);
  void updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply);
  // Tag (as "%d") -> the note of each selected item of the current panel, in tag order.
  std::vector<std::pair<std::string, std::shared_ptr<YRKLTPoker3Node>>> getPoker3BetData(int page);
  void modifyNode(const YRKLTDigitalIssueData* line);
  void clearSelected();
  void onButton(int tag);
  void scrollView(bool down);
  // The panels' scroll view: a pull of 30 points or more slides the view down.
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  int thePoker3GamePageType() const { return page_; }
  bool isHalfBetView() const { return isHalf_; }
  int getCurCount() const;
  const std::vector<int>& flagsOf(int page) const { return theAllData_.at(std::to_string(page)); }
  std::shared_ptr<YRKLTPoker3SubView> theCurPanel() const { return curPanel_; }
  std::shared_ptr<ui::Label> selectCountLabel() const { return selectCountLabel_; }
  std::shared_ptr<ui::Label> selectTotalMoneyLabel() const { return selectTotalMoneyLabel_; }
  std::shared_ptr<ui::Label> priceInfoLabel() const { return priceInfoLabel_; }
  std::shared_ptr<ui::View> priceBackView() const { return priceBackView_; }
  std::shared_ptr<ui::View> theBGView() const { return bgView_; }
  std::shared_ptr<ui::ScrollView> bgScrollView() const { return scroll_; }
  std::shared_ptr<ui::SwipeGestureRecognizer> recognizer1() const { return recognizer1_; }
  std::shared_ptr<ui::SwipeGestureRecognizer> recognizer2() const { return recognizer2_; }
  // An item of the current panel was toggled (what "kNotificationPoker3Item" runs).
  void itemTapped(const YRKLTPoker3ItemView& item);

 private:
  void getCurPanelView();
  void updateAmountDisplay();
  void updateCurPageWithMissData();
  bool checkBetView();
  void randomPick();
  size_t indexOf(int64_t tag) const;
  void setItem(int64_t tag, bool on);
  void swipedUp();
  // Scrolling of the panels on, the swipes off; or the other way round.
  void setPanelsScroll(bool on);

  int page_ = 5;
  bool isHalf_ = false;
  std::weak_ptr<YRKLTPoker3BetViewDelegate> delegate_;
  std::map<std::string, std::vector<int>> theAllData_;
  std::shared_ptr<YRKLTInterface204SubType1100> theCurData_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::ScrollView> scroll_;
  std::shared_ptr<YRKLTPoker3SubView> curPanel_, panelNumber_, panelSuit_;
  std::shared_ptr<ui::Label> selectCountLabel_, selectTotalMoneyLabel_, priceInfoLabel_;
  std::shared_ptr<ui::View> priceBackView_;
  std::shared_ptr<ui::SwipeGestureRecognizer> recognizer1_, recognizer2_;
};

}  // namespace yrk
