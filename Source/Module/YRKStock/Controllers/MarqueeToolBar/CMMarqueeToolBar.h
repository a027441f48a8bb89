#pragma once
// CMMarqueeToolBar: the 45-point bottom bar of the stock page. Its left third shows the quote of
// the selected market index (上证, 深证, 创业 by default) and, on a tap, slides up the index panel
// over the page: a tap area that closes it, the index selector with its closing arrow, and the
// mini minute chart of the selected index. Its right two thirds hold the security's action
// buttons, one per bit of `type`:
//   0x1 交易, 0x2 涨跌问答, 0x4 预警, 0x8 刷新, 0x10 分享, 0x20 加自选, 0x40 删自选, 0x80 更多操作,
//   0x100 声明
// chosen by typeFor(stock type, market type, self-stock) and drawn in bit order.
//
// Quotes: while started, every 5 seconds one quote list (2955, list 60001) of the selected
// index; the reply's first row updates every entry of that code, the column and (panel up) the
// chart. Index prices pushed by the chart pages arrive through synchronPrice. Once the bar has
// left its superview its timer is gone and start does nothing.
//
// Buttons record their usage operation first (with the code) and then: the trade menu, the
// questions page ("<StockCommunityServer>/message/zdwd?code="), the price alert page (push
// animation 6), the page's refresh (item 8), the share panel, add or delete the self-stock (the
// delete sheet, tag 9199, asks first), the "more" menu (分享, 预警, 小澄诊股, 添至桌面, 换肤) and
// the Hong Kong disclaimer alert. The share panel (style 0, tag cover 3838238) sends the page's
// screenshot to WeChat, Weibo or the stock-friends composer.
//
// The add-to-home-screen link escapes the code and the name, and the questions and diagnosis
// pages open only from http(s) settings. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CMPopViewObject.h"
#include "CMStockDodEdarColView.h"
#include "YRKMarketViewController.h"
#include "YRKShareView.h"
#include "YRKStockToolBar.h"

namespace fnd {
class Timer;
}
namespace ui {
class Button;
class Label;
}

namespace yrk {

class YRKMiniMinuteViewController;
class YRKSegmentControl;
class YRKSocketDataRequest;
class YRKStockListItem;

// The index column of the bar, drawn on theme colour 507 (re-applied with the bar's theme): the
// latest price centred in (0, 5, w, h/2) in "Helvetica-Bold" 20, under it the whole name centred
// in (3, h/2, w/2, h/2) and the change rate centred in (w/2 - 3, h/2 + 1, w/2, h/2), both
// "Helvetica-Bold" 12; the name in theme colour 508, price and change in 402 above the last
// close, 408 below, 15 level. Nothing is drawn before a stock is set.
class CMStockColView : public ui::View {
  FND_CLASS(CMStockColView)

 public:
  explicit CMStockColView(const gfx::Rect& frame);
  const std::shared_ptr<YRKStockListItem>& stock() const { return stock_; }
  void setStock(std::shared_ptr<YRKStockListItem> stock);
  void updateTheme();
  // The texts shown ("--" without a price or without a stock).
  std::string priceText() const;
  std::string changeText() const;
  // What drawRect draws: price, name and change in the current size, or nothing without a stock.
  std::vector<CMColumnText> columnTexts() const;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::shared_ptr<YRKStockListItem> stock_;
};

class CMMarqueeToolBarDelegate {
 public:
  virtual ~CMMarqueeToolBarDelegate() = default;
  virtual void willUseFastTrade() {}
};

class CMMarqueeToolBar : public YRKStockToolBar,
                         public CMPopViewObjectDelegate,
                         public YRKShareViewDelegate,
                         public YRKMarqueePriceSync {
  FND_CLASS(CMMarqueeToolBar)

 public:
  enum Bits : int64_t {
    kTrade = 0x1,
    kQuestion = 0x2,
    kWarn = 0x4,
    kRefresh = 0x8,
    kShare = 0x10,
    kAdd = 0x20,
    kDelete = 0x40,
    kMore = 0x80,
    kDisclaimer = 0x100
  };
  static constexpr int64_t kSheetTag = 9199;
  static constexpr int64_t kCoverTag = 3838238;
  static constexpr double kRefreshSeconds = 5;
  // The disclaimer's message, three lines.
  static const std::string& disclaimerText();

  // The bar with the three default indices and its top line.
  static std::shared_ptr<CMMarqueeToolBar> toolBar(const gfx::Rect& frame);
  // The same with other index entries (dictionaries as refreshEntries takes them).
  static std::shared_ptr<CMMarqueeToolBar> toolBar(const gfx::Rect& frame, const std::vector<fnd::Value>& entries);
  // The default bar along the bottom of a page under the status and navigation bars.
  static std::shared_ptr<CMMarqueeToolBar> commonToolBar();
  explicit CMMarqueeToolBar(const gfx::Rect& frame);
  ~CMMarqueeToolBar() override;

  // The buttons of a security.
  static int64_t typeFor(int32_t stockType, int32_t marketType, bool isSelfStock);
  // The button titles of a bit set, in bit order.
  static std::vector<std::string> titlesFor(int64_t type);
  // The add-to-home-screen address of a security on `page`.
  static std::string homeScreenLink(const std::string& page, const std::string& code, const std::string& name);

  // YRKStockToolBar
  void refresh(int32_t stockType, int32_t marketType) override;
  void start() override;
  void end() override;
  void updateTheme() override;

  void setDelegate(CMMarqueeToolBarDelegate* delegate) { delegate_ = delegate; }
  int64_t type() const { return type_; }
  void setType(int64_t type);

  // Index entries from dictionaries ("code", "name", "anotherName", "stockType", "marketType").
  void refreshEntries(const std::vector<fnd::Value>& entries);
  size_t entryCount() const;
  std::shared_ptr<YRKStockListItem> currentStockItem() const;
  void segmentChange();
  void selectIndex(int64_t index);
  void minuteOn();
  void minuteDown();
  bool isPanelUp() const;
  void regularRefresh();
  // The chart pages' pushed prices (YRKMarqueePriceSync): taken for the index the bar shows.
  bool needSynchron(const std::string& code) const override;
  void synchronPrice(int64_t price, const std::string& code) override;
  void synchronPriceLastclose(int64_t price, int64_t lastclose, const std::string& code);

  // Buttons and menus
  void buttonTapped(int64_t bit);
  void popViewClick(CMPopViewObject& menu, int index) override;
  std::string getCodeString() override { return stockCode(); }
  void willUseFastTrade() override;
  void showDeleteAttention(std::function<void()> action);
  void cancelDeleteStock();
  void _showShareView();
  void onShareButtons(ui::Button& button) override;
  void doShareAction(int64_t tag);
  void _handleTouch();
  void removeShareView() { _handleTouch(); }
  // The panel's slide between just below the screen and its resting place, bouncing on the way up.
  void playAnimationUp();
  void playAnimationDown();
  void finishedByWeiXin(const std::string& message) override;

  // For the page and its tests.
  const std::shared_ptr<CMStockColView>& colView() const { return colView_; }
  const std::shared_ptr<ui::View>& rightTooBar() const { return rightTooBar_; }
  const std::shared_ptr<ui::View>& cover() const { return cover_; }
  const std::shared_ptr<YRKSegmentControl>& segment() const { return segment_; }
  const std::shared_ptr<YRKMiniMinuteViewController>& minuteController() const { return minuteController_; }
  const std::shared_ptr<CMPopViewObject>& tradePopObject() const { return tradePopObject_; }
  const std::shared_ptr<CMPopViewObject>& morePopObject() const { return morePopObject_; }
  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }
  std::shared_ptr<ui::View> buttonFor(int64_t bit) const;
  bool timerRunning() const;

  void layoutSubviews() override;
  void willMoveToSuperview(ui::View* newSuperview) override;
  void setFrame(const gfx::Rect& frame) override;
  void setBounds(const gfx::Rect& bounds) override;

 private:
  void build();
  void rebuildButtons();
  void resetSegmentAndColView();
  void flipSelfStock();
  void openAlertPage();
  void openUrl(const std::string& base, const std::string& rest);
  void record(int64_t operation) const;
  gfx::Image screenShot() const;

  CMMarqueeToolBarDelegate* delegate_ = nullptr;
  int64_t type_ = 0;
  mutable std::mutex itemsMutex_;
  std::vector<std::shared_ptr<YRKStockListItem>> items_;
  struct Extra {
    int32_t stockType = 0, marketType = 0;
    std::string anotherName;
  };
  std::vector<Extra> extras_;
  std::shared_ptr<CMStockColView> colView_;
  std::shared_ptr<ui::View> rightTooBar_;
  std::shared_ptr<ui::View> cover_;
  std::shared_ptr<YRKSegmentControl> segment_;
  std::shared_ptr<ui::Button> colTap_, arrow_;
  std::shared_ptr<YRKMiniMinuteViewController> minuteController_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<fnd::Timer> timer_;
  bool timerGone_ = false;
  std::shared_ptr<CMPopViewObject> tradePopObject_, morePopObject_;
  std::shared_ptr<YRKShareView> shareView_;
  std::vector<std::pair<int64_t, std::shared_ptr<ui::View>>> buttons_;
  std::shared_ptr<ui::View> topLine_;
};

// Installs the bar as the stock page's tool bar, the quick-trade pop view as the fund pages'
// order menu, and the chart pages' roads out (the K-line page's Level-2 shop page, the minute
// handicap's quick trade).
void installMarqueeToolBar();
// The Level-2 shop page: "/level2/rmb?YRKSPECIAL=33" on the "ShopWebServer" setting (the account
// web server when unset).
std::string level2PurchaseUrl();

}  // namespace yrk
