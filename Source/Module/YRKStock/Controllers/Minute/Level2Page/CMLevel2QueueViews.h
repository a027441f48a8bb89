#pragma once
// The Level-2 order-queue views:
//
//   CMLeve2View       the queue grid of the Level-2 page. Before the first queue it shows an
//                     introduction (background, description picture and an order button that
//                     offers to dial the maker's order line); from the first queue on, the grid:
//                     the ask half above the middle line, the bid half below (frame colour 417,
//                     the pictures "market_level2_sell" / "market_level2_buy" centred in each half),
//                     the level-one row of each side (price in the price colour against the
//                     previous close, volume in colour 40303, "<n>笔" orders in 40401), the hands
//                     per order of each side ("<x>手/笔", one decimal) and the queue itself, four
//                     orders a row in 13 point (asks 407 filling rows upwards from the middle,
//                     bids 404 downwards), each order in trading units ("--" for 0 or a unit of
//                     0). At most 33 orders are drawn; once the 33rd is drawn, "..." follows.
//   CMLeve2QueueView  the minute page's collapsible strip under the chart: asks (408) on the
//                     left, bids (402) on the right, four orders a row, the vertical caption "买卖队列"
//                     (40306) between them, hairlines (18) at top and bottom. Collapsed it holds 16
//                     slots a side (row height H / 4), expanded 48 (H / 12); a queue that fills
//                     the slots shows its first 15 (47) orders and "..." in the last slot. A touch
//                     ending on it flips `expand` and tells the delegate (the minute page then
//                     resizes the strip: 60 points collapsed, 180 expanded).
//                     updateBuySellOneQueue renews the held queue's order lists from a queue
//                     packet alone (prices, levels and the unit stay); without a held queue it
//                     only redraws.
//   CMLevel2BuyView   the limit-price panel: "涨停" and "跌停" with the detail model's limit prices
//                     (price colour against the previous close, "--" for 0), frame colour 417.
//
// The grid positions are computed by CMLevel2QueueLayout, so tests read where each order goes.
// Main thread (redraw from anywhere).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMBaseContainer.h"
#include "Graphics/Font.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "YRKDrawingModels.h"
#include "YRKLevel2Queue.h"

namespace yrk {

class MRDPackageData2917;

namespace CMLevel2QueueLayout {
struct Cell {
  std::string text;
  gfx::Rect rect;
};
// The orders of one queue placed four to a row from `start` (rows going up when `upwards`): the
// first `shown` orders, each in trading units ("--" for 0), then "..." in the next slot when
// `ellipsis`.
std::vector<Cell> cells(const std::vector<int32_t>& orders, int32_t volumeUnit, gfx::Point start, double slotWidth,
                        double rowHeight, bool upwards, size_t shown, bool ellipsis);
// An order in trading units: integer division, 0 for a unit of 0, written "--" for 0.
std::string orderText(int32_t volume, int32_t volumeUnit);
}  // namespace CMLevel2QueueLayout

class CMLeve2View : public CMBaseRootContainer, public ui::AlertViewDelegate {
  FND_CLASS(CMLeve2View)

 public:
  static constexpr size_t kMaxShownOrders = 33;
  static constexpr uint32_t kFrameColorID = 417;
  static constexpr uint32_t kAskColorID = 407;
  static constexpr uint32_t kBidColorID = 404;
  static constexpr uint32_t kVolumeColorID = 40303;
  static constexpr uint32_t kCountColorID = 40401;
  // User default holding the maker's order line (the product's own number when absent).
  static constexpr const char* kOrderTelephoneKey = "Level2OrderTelephone";
  static constexpr const char* kDefaultOrderTelephone = "4008000000";

  explicit CMLeve2View(const gfx::Rect& frame = {});

  using CMBaseRootContainer::setContentData;  // the chart models' form stays callable
  void setContentData(std::shared_ptr<YRKLevel2Queue> queue);
  const std::shared_ptr<YRKLevel2Queue>& queueModel() const { return queueModel_; }
  void updateColors() override { setNeedsDisplay(); }

  // The order button: on a phone an alert offering to call the order line ("确定" opens
  // "tel://<number>"), elsewhere an alert telling the number.
  void buyAction();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  static std::string orderTelephone();

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // The queue cells of both sides for a drawn rectangle (empty without a queue).
  std::vector<CMLevel2QueueLayout::Cell> askCells(const gfx::Rect& rect) const;
  std::vector<CMLevel2QueueLayout::Cell> bidCells(const gfx::Rect& rect) const;
  // "<x>手/笔" of a level-one record (0.0 without one or without orders).
  static std::string handsPerOrderText(const std::shared_ptr<YRKLevel2QueueItem>& level);

  const std::shared_ptr<ui::ImageView>& bgView() const { return bgView_; }
  const std::shared_ptr<ui::Button>& buyBtn() const { return buyBtn_; }
  const std::shared_ptr<ui::AlertView>& alert() const { return alert_; }

 private:
  void drawQueueItem(gfx::Context& ctx, const YRKLevel2QueueItem& item, const YRKLevel2Queue& queue,
                     const gfx::Rect& start, double itemWidth, const gfx::Font& font);

  std::shared_ptr<ui::ImageView> bgView_;
  std::shared_ptr<ui::Button> buyBtn_;
  std::shared_ptr<ui::AlertView> alert_;
  std::shared_ptr<YRKLevel2Queue> queueModel_;
};

class CMLevel2QueueDelegate {
 public:
  virtual ~CMLevel2QueueDelegate() = default;
  // The strip was expanded (true) or collapsed (false).
  virtual void level2QueueViewExpand(bool expand) = 0;
};

class CMLeve2QueueView : public CMBaseRootContainer {
  FND_CLASS(CMLeve2QueueView)

 public:
  static constexpr size_t kCollapsedSlots = 16;
  static constexpr size_t kExpandedSlots = 48;
  static constexpr double kCaptionWidth = 16;
  static constexpr uint32_t kCaptionColorID = 40306;
  static constexpr uint32_t kAskColorID = 408;
  static constexpr uint32_t kBidColorID = 402;
  static constexpr uint32_t kLineColorID = 18;
  // The heights the minute page gives the strip.
  static constexpr double kCollapsedHeight = 60;
  static constexpr double kExpandedHeight = 180;

  explicit CMLeve2QueueView(const gfx::Rect& frame = {});

  using CMBaseRootContainer::setContentData;  // the chart models' form stays callable
  void setContentData(std::shared_ptr<YRKLevel2Queue> queue);
  const std::shared_ptr<YRKLevel2Queue>& queueModel() const { return queueModel_; }
  void updateBuySellOneQueue(const MRDPackageData2917& packet);
  void updateColors() override { setNeedsDisplay(); }

  bool expand() const { return expand_; }
  void setExpand(bool expand);
  std::shared_ptr<CMLevel2QueueDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMLevel2QueueDelegate>& d) { delegate_ = d; }

  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  std::vector<CMLevel2QueueLayout::Cell> askCells(const gfx::Rect& rect) const;
  std::vector<CMLevel2QueueLayout::Cell> bidCells(const gfx::Rect& rect) const;

 private:
  std::vector<CMLevel2QueueLayout::Cell> sideCells(const std::vector<int32_t>& orders, double x,
                                                   const gfx::Rect& rect) const;

  bool expand_ = false;
  std::shared_ptr<YRKLevel2Queue> queueModel_;
  std::weak_ptr<CMLevel2QueueDelegate> delegate_;
};

class AdvertisementView;

class CMLevel2BuyView : public CMBaseRootContainer {
  FND_CLASS(CMLevel2BuyView)

 public:
  static constexpr uint32_t kFrameColorID = 417;
  static constexpr uint32_t kLabelColorID = 40201;

  explicit CMLevel2BuyView(const gfx::Rect& frame = {}) : CMBaseRootContainer(frame) {}

  using CMBaseRootContainer::setContentData;  // the chart models' form stays callable
  void setContentData(std::shared_ptr<YRKDrawingStockDetailModel> detail);
  const std::shared_ptr<YRKDrawingStockDetailModel>& detail() const { return detail_; }
  void updateColors() override { setNeedsDisplay(); }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  // Kept only (no page of the system gives it one).
  std::shared_ptr<yrk::AdvertisementView> adView() const { return adView_.lock(); }
  void setAdView(const std::shared_ptr<yrk::AdvertisementView>& view) { adView_ = view; }

 private:
  std::shared_ptr<YRKDrawingStockDetailModel> detail_;
  std::weak_ptr<yrk::AdvertisementView> adView_;
};

}  // namespace yrk
