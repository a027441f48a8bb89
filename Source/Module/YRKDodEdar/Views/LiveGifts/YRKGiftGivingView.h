#pragma once
// YRKGiftGivingView: the gift panel at the bottom of a room page. A paged grid of the
// catalogue's gifts (YRKGiftItemView: picture, "%d 光币", a marker "gift_selected.png" when
// selected or "gift_hit.png" for a combo gift), the balance "余额：%d光币" (the first 3
// characters blue) with "充值", and the send button, a YRKTimingButton (5 s, 20 steps).
//
// For a panel of w × h: the grid (0, 0, w, h − 70); tip "还没选择礼物哦～" (w − 171, h − 70, 150, 30);
// page control ((w − 40) / 2, h − 70, 40, 15); balance (21, h − 40, fitted, 40); "充值" 20 right
// of the balance, (…, h − 32.5, 60, 25); "发送" (w − 88, h − 40, 88, 40), grey (184, 184, 184)
// without a selection, blue (88, 131, 219) with one. Grid: rows and columns from
// numberOfRows/numberOfColumns, items (W − 2m) / c wide and (H − 14) / r high, at
// x = trunc(m + W·page + iw·column), y = trunc(12 + row·(ih + 4)); m is 2 on device classes 0-2
// and 10 on the others. The selection is kept by gift id across rebuilds.
//
// A tap on an item: the red envelope (type 6) is handed to buyGift at once (hitCount 1) and
// never selected; any other item toggles. Send ("发送") without a selection shows the tip; else
// couldBuyGift decides; the gift's countid is recorded; a plain gift goes to buyGift at once
// (hitCount 1) and the selection is cleared; a combo gift is counted into its pending batch (one
// per gift, sent by buyGift 1.0 s after the batch's first tap) and the send button turns into
// the round count-down button ("连发", 20 down to 1 every 0.25 s; each tap starts it again).
// The count-down ends at 0, on a selection change, a plain send or hideGiftView; a batch made
// before a hide is still sent.
//
// Main thread. Test identifiers: "gift-panel", "gift-item-<id>", "gift-send", "gift-recharge",
// "gift-balance", "gift-tip", "gift-pages".

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/PageControl.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"
#include "YRKDodEdarGiftsManager.h"
#include "YRKTimingButton.h"

namespace yrk {

class YRKGiftItemView;

class YRKGiftItemViewDelegate {
 public:
  virtual ~YRKGiftItemViewDelegate() = default;
  virtual bool willSelectItem(YRKGiftItemView& item) = 0;
  virtual void didSelectItem(YRKGiftItemView& item) = 0;
};

class YRKGiftItemView : public ui::View {
  FND_CLASS(YRKGiftItemView)

 public:
  static constexpr double kPictureWidth = 72;
  static constexpr double kPictureHeight = 45;

  YRKGiftItemView(const gfx::Rect& frame, YRKGiftModelPtr model);
  const YRKGiftModelPtr& giftModel() const { return giftModel_; }
  bool selected() const { return selected_; }
  void setSelected(bool selected);
  void setDelegate(std::weak_ptr<YRKGiftItemViewDelegate> d) { delegate_ = std::move(d); }
  // What a tap does (the tap recogniser calls it).
  void tapAction();
  const std::shared_ptr<ui::ImageView>& marker() const { return marker_; }
  // Adds the tap recogniser (once the item is held by a shared pointer).
  void buildChildren();

 private:
  YRKGiftModelPtr giftModel_;
  bool selected_ = false;
  bool built_ = false;
  std::weak_ptr<YRKGiftItemViewDelegate> delegate_;
  std::shared_ptr<ui::ImageView> picture_, marker_;
  std::shared_ptr<ui::Label> price_;
};

class YRKGiftGivingDelegate {
 public:
  virtual ~YRKGiftGivingDelegate() = default;
  virtual bool couldBuyGift() = 0;
  virtual void buyGift(const std::shared_ptr<YRKGiftMsgModel>& message) = 0;
  virtual void recharge() = 0;
};

class YRKGiftGivingView : public ui::View,
                          public YRKGiftItemViewDelegate,
                          public YRKTimingButtonDelegate,
                          public ui::ScrollViewDelegate {
  FND_CLASS(YRKGiftGivingView)

 public:
  static constexpr double kBottomBarHeight = 70;
  static constexpr double kComboDelay = 1.0;
  static constexpr double kCountDownTime = 5;
  static constexpr int64_t kCountDownNumber = 20;
  static constexpr char kTipText[] = "还没选择礼物哦～";
  static constexpr char kSendTitle[] = "发送";
  static constexpr char kComboTitle[] = "连发";
  static const gfx::Color kIdleColor;      // (184, 184, 184)
  static const gfx::Color kSelectedColor;  // (88, 131, 219)

  // Grid counts: for a length L and cells a > b, p = trunc(L / a), q = trunc(L / b); p ≠ 0:
  // round((p + q) / 2) half away from zero; else q, or 1 when q is 0 too.
  static int64_t gridCount(double length, double a, double b);
  static int64_t numberOfRows(double gridHeight) { return gridCount(gridHeight - 24, 70, 60); }
  static int64_t numberOfColumns(double gridWidth, int32_t deviceClass);
  static double gridMargin(int32_t deviceClass) { return deviceClass <= 2 ? 2 : 10; }

  // Creates the panel; `deviceClass` nullopt: the application context's.
  static std::shared_ptr<YRKGiftGivingView> create(const gfx::Rect& frame, YRKGiftList gifts,
                                                   std::optional<int32_t> deviceClass = std::nullopt);
  ~YRKGiftGivingView() override;

  void setFrame(const gfx::Rect& frame) override;
  void resetWithGiftModes(YRKGiftList gifts);
  void setMoney(int32_t money);
  int32_t money() const { return money_; }
  bool isShowing() const { return alpha() == 1.0; }
  void hideGiftView();
  void setDelegate(std::weak_ptr<YRKGiftGivingDelegate> d) { delegate_ = std::move(d); }
  const YRKGiftList& giftModels() const { return giftModels_; }
  void setGiftModels(YRKGiftList gifts) { giftModels_ = std::move(gifts); }

  // The send button's action and the grid's page.
  void sendGift();
  int64_t currentPage() const { return currentPage_; }

  // Item, timing button and scroll delegates.
  bool willSelectItem(YRKGiftItemView& item) override;
  void didSelectItem(YRKGiftItemView& item) override;
  void startTiming(YRKTimingButton& button) override;
  void endTiming(YRKTimingButton& button) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  // For tests and the room pages.
  const std::vector<std::shared_ptr<YRKGiftItemView>>& items() const { return items_; }
  std::shared_ptr<YRKGiftItemView> selectedItem() const { return selectedItem_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }
  const std::shared_ptr<YRKTimingButton>& sendButton() const { return sendButton_; }
  const std::shared_ptr<ui::Label>& comboLabel() const { return comboLabel_; }
  const std::shared_ptr<ui::Label>& tipLabel() const { return tipLabel_; }
  const std::shared_ptr<ui::Label>& balanceLabel() const { return balanceLabel_; }
  const std::shared_ptr<ui::Button>& rechargeButton() const { return rechargeButton_; }
  // The combo batches not sent yet: (gift id, taps).
  std::vector<std::pair<int32_t, int64_t>> pendingBatches() const;

 private:
  YRKGiftGivingView(const gfx::Rect& frame, YRKGiftList gifts, int32_t deviceClass);
  void buildChildren();
  void placeBottomBar();
  void setupWithGifts(const gfx::Rect& gridFrame);
  void buildAndSendGiftMsg(const YRKGiftModelPtr& gift);
  void sendHitMsg(const std::shared_ptr<YRKGiftMsgModel>& message);
  void restyleSendButton();

  YRKGiftList giftModels_;
  int32_t money_ = 0;
  int32_t deviceClass_ = 3;
  int64_t currentPage_ = 0;
  std::weak_ptr<YRKGiftGivingDelegate> delegate_;
  std::vector<std::shared_ptr<YRKGiftItemView>> items_;
  std::shared_ptr<YRKGiftItemView> selectedItem_;
  mutable std::mutex pendingMutex_;
  std::vector<std::shared_ptr<YRKGiftMsgModel>> pending_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::PageControl> pageControl_;
  std::shared_ptr<ui::Label> tipLabel_, balanceLabel_, comboLabel_;
  std::shared_ptr<ui::Button> rechargeButton_;
  std::shared_ptr<YRKTimingButton> sendButton_;
};

}  // namespace yrk
