#pragma once
// CMPriceInfoView: the price block at the top of the stock page (70 points high, as wide as the
// page; the page gives it theme colour 420 as background, sets `type` to the page configuration's
// infoType for each security and feeds it the security's detail model).
//
// Left part (width L = W x ratioOfWidthWithType(type), rounded up): the latest price in a text
// layer (0, 5, L, 45; system 32, centred) and "<change>  <change %>" under it (0, 47, L, H - 47;
// system 16, centred), both in the rise/fall colour of the price. Right part: a grid of two rows
// of labelled quote fields (labels system 12 in 40101, values system 13 in 40102, never rise/fall
// coloured), columnWithType(type) columns of (W - L - 15) / n, rows of rh = (H - 10) / 4: labels
// of row 1 at y 5, values at 5 + rh, labels of row 2 at 2 rh + 8, values at 3 rh + 8; then a line
// in 40202 along the bottom. Which fields a type shows is gridCells(type, model):
//
//   0, 9, 10  总手 市值 最高 / 换手 量比 最低       5  今开 最高 / 昨收 最低
//   1, 2      最高 今开 均价 / 最低 昨收 振幅       6  今开 成交额 / 昨收 成交量
//   3         最高 今开 均价 / 最低 昨收 —          7  最高 今开 金额 / 最低 昨收 换手
//   4         成交额 市值 / 成交量 流通 (index)     8  最高 今开 总手 / 最低 昨收 换手
//
// Any other type draws no grid. Prices, change and colours follow CMPriceInfoFormat: a model
// without its previous close (static data not there yet) shows "--" and the flat colour 15.
//
// The whole right part is one button (detailBtn, L..W); its tap asks the delegate to show the
// detail pop-up (infoViewShowDetail). The arrow "finance_arrow" (15 x 15) stands at (W - 20,
// (H - 15) / 2), placed once at creation.
//
// Data: updateAll(model or nil) keeps the model, refreshes the two text layers and redraws the
// grid; updateWithPrice(v) is the push path: it writes v into the kept model (every holder of the
// same model sees it) and refreshes only the text layers. updateTheme reloads the arrow and
// redraws the grid; the text layers keep their colours until the next price.
//
// Ready for tests: priceLayer(), priceChangeLayer(), detailBtn(), imgView(), gridCells().
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/TextLayer.h"
#include "UIKit/View.h"
#include "YRKDrawingModels.h"

namespace yrk {

class CMPriceInfoView;

class CMPriceInfoViewDelegate {
 public:
  virtual ~CMPriceInfoViewDelegate() = default;
  // The default (a delegate that does not take the tap) does nothing.
  virtual void infoViewShowDetail(CMPriceInfoView& /*infoView*/) {}
};

// One field of the grid: its row (0 or 1), column, label and value text.
struct CMPriceInfoCell {
  int row = 0;
  int column = 0;
  std::string label;
  std::string value;
  bool operator==(const CMPriceInfoCell&) const = default;
};

class CMPriceInfoView : public ui::View {
  FND_CLASS(CMPriceInfoView)

 public:
  static constexpr double kHeight = 70;
  static constexpr uint32_t kBackgroundColorID = 420;
  static constexpr uint32_t kLabelColorID = 40101;
  static constexpr uint32_t kValueColorID = 40102;
  static constexpr uint32_t kLineColorID = 40202;

  explicit CMPriceInfoView(const gfx::Rect& frame);

  int32_t type() const { return type_; }
  void setType(int32_t type);
  void setFrame(const gfx::Rect& frame) override;
  void resize();

  void updateAll(std::shared_ptr<YRKDrawingStockDetailModel> model);
  void updateWithPrice(float price);
  void showDetail();
  void updateTheme();

  // Share of the width the left part takes: 0.4, 0.382, 0.382, 0.5, 0.5, 0.5, 0.425, 0.382, 0.382,
  // 0.45 for types 1 to 10, 0.382 for 0 and any other value.
  static double ratioOfWidthWithType(int32_t type);
  // 2 for types 4, 5 and 6, else 3.
  static int64_t columnWithType(int32_t type);
  // The width of the left part for a block `width` wide.
  static double leftWidth(double width, int32_t type);
  // The grid's fields for `type` (none outside 0-10); a missing model reads as all zeros.
  static std::vector<CMPriceInfoCell> gridCells(int32_t type, const YRKDrawingStockDetailModel* model);

  std::shared_ptr<CMPriceInfoViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMPriceInfoViewDelegate>& delegate) { delegate_ = delegate; }
  const std::shared_ptr<YRKDrawingStockDetailModel>& data() const { return data_; }
  void setData(std::shared_ptr<YRKDrawingStockDetailModel> data) { data_ = std::move(data); }

  const std::shared_ptr<ui::Button>& detailBtn() const { return detailBtn_; }
  const std::shared_ptr<ui::TextLayer>& priceLayer() const { return priceLayer_; }
  const std::shared_ptr<ui::TextLayer>& priceChangeLayer() const { return priceChangeLayer_; }
  const std::shared_ptr<ui::ImageView>& imgView() const { return imgView_; }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::shared_ptr<ui::Button> detailBtn_;
  std::shared_ptr<ui::TextLayer> priceLayer_;
  std::shared_ptr<ui::TextLayer> priceChangeLayer_;
  std::shared_ptr<ui::ImageView> imgView_;
  int32_t type_ = 0;
  std::weak_ptr<CMPriceInfoViewDelegate> delegate_;
  std::shared_ptr<YRKDrawingStockDetailModel> data_;
};

}  // namespace yrk
