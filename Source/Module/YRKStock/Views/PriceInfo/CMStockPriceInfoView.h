#pragma once
// CMStockPriceInfoView: the compact price bar of the Level-2 page (45 points high, as wide as the
// page): the price (bold 23, centred), its change and change percentage (bold 13, right-aligned),
// and two label/value pairs (names bold 13 in 40306, values bold 13 in 40303, right-aligned):
// "总 手"/"换 手" with the day's volume and turnover rate, or, for type 3, "最 高"/"最 低" with the
// high and low in their rise/fall colours. Created with an action it also carries the self-stock
// button (W - 44, 0, 40, H; tag 1003 "market_stock_add", or 1004 "market_stock_delete" after
// changeOptionalButtonWithState(true)), lit by a glow while a finger is on it; a tap hands the
// tag to the delegate (priceInfoView).
//
// Layout (W x H, h = H / 2, frames rounded outward to whole points): price (10, 5, W/2 - 15, h);
// change (10, h, W/4 - 25, h); percentage (W/4, h, W/4 - 25, h); names (W/2 - 20, 3 and h, W/6,
// h); values (2W/3 - 10, 3 and h, 0.2 W, h). A label lower than one line of its font grows to that
// height about its centre (the price's line is higher than half the bar). Until the first model the three price labels are
// system red. A frame line in 417 is drawn round the view.
//
// Prices, changes and colours follow CMPriceInfoFormat: a model without its previous close
// (static data not there yet) shows "--" in the flat colour 15.
//
// Threads: setData may be called on any thread: it holds the model and fills the labels at once
// on the main thread, else from a task on the main queue (without waiting). Everything else is
// main thread only.
//
// Ready for tests: priceLabel(), riseLabel(), riseRateLabel(), the name and value labels,
// optionalButton().

#include <cstdint>
#include <memory>
#include <mutex>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKDrawingModels.h"

namespace yrk {

class CMStockPriceInfoView;

class CMStockPriceInfoViewDelegate {
 public:
  virtual ~CMStockPriceInfoViewDelegate() = default;
  // The default (a delegate that does not take the tap) does nothing.
  virtual void priceInfoView(CMStockPriceInfoView& /*view*/, int64_t /*actionType*/) {}
};

class CMStockPriceInfoView : public ui::View {
  FND_CLASS(CMStockPriceInfoView)

 public:
  static constexpr double kHeight = 45;
  static constexpr int64_t kAddTag = 1003;
  static constexpr int64_t kDeleteTag = 1004;
  static constexpr uint32_t kNameColorID = 40306;
  static constexpr uint32_t kValueColorID = 40303;
  static constexpr uint32_t kFrameColorID = 417;

  explicit CMStockPriceInfoView(const gfx::Rect& frame, bool needAction = true);

  int32_t type() const { return type_; }
  void setType(int32_t type);
  int32_t lastActionType() const { return lastActionType_; }
  void setLastActionType(int32_t type) { lastActionType_ = type; }

  void setData(std::shared_ptr<YRKDrawingStockPriceInfoModel> model);
  std::shared_ptr<YRKDrawingStockPriceInfoModel> data() const;
  void updateViewInMainThreadWithData(const std::shared_ptr<YRKDrawingStockPriceInfoModel>& model);
  void reset();
  void buttonAction(ui::Button& button);
  void changeOptionalButtonWithState(bool added);
  void updateTheme();
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  std::shared_ptr<CMStockPriceInfoViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMStockPriceInfoViewDelegate>& delegate) { delegate_ = delegate; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<ui::Label>& riseLabel() const { return riseLabel_; }
  const std::shared_ptr<ui::Label>& riseRateLabel() const { return riseRateLabel_; }
  const std::shared_ptr<ui::Label>& topNameLabel() const { return topNameLabel_; }
  const std::shared_ptr<ui::Label>& topValueLabel() const { return topValueLabel_; }
  const std::shared_ptr<ui::Label>& bottomNameLabel() const { return bottomNameLabel_; }
  const std::shared_ptr<ui::Label>& bottomValueLabel() const { return bottomValueLabel_; }
  // Null unless created with an action.
  const std::shared_ptr<ui::Button>& optionalButton() const { return optionalButton_; }

 private:
  int32_t type_ = 0;
  int32_t lastActionType_ = 0;
  std::weak_ptr<CMStockPriceInfoViewDelegate> delegate_;
  std::shared_ptr<ui::Label> priceLabel_, riseLabel_, riseRateLabel_;
  std::shared_ptr<ui::Label> topNameLabel_, topValueLabel_;
  std::shared_ptr<ui::Label> bottomNameLabel_, bottomValueLabel_;
  std::shared_ptr<ui::Button> optionalButton_;
  mutable std::mutex dataMutex_;  // data_: setData comes from any thread
  std::shared_ptr<YRKDrawingStockPriceInfoModel> data_;
};

}  // namespace yrk
