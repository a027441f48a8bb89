#pragma once
// CMBaseMinuteRightView: the base of the column beside the minute chart and of every panel in
// it. It holds the three kinds of data a panel draws and leaves the drawing to its subclasses:
//
//   dataPan    the order-book levels, the deepest ask first, then bid one onward (the minute page
//              and the Level-2 page hand over 20: asks ten to one, bids one to ten)
//   dataMing   the ticks, oldest first
//   dataXiang  the day's figures (a stock detail model or one of its subclasses)
//
// viewTag names the panel kind shown (CMMinuteRightViewTag). The right-side views of the stock
// page (the column containers) derive from it too and override the hooks: changeViewToDefault,
// showEarlyWarningButton, hideEarlyWarningButton, didReceiveData (nothing here), rectForIndex (the
// zero rectangle here), validateXiang (true here).
//
// The border (drawBorderWithRect): stroke colour 18; in landscape the outline inset by half a
// point, in portrait a line along the bottom and one along the left edge.
//
// Colour rules shared by the panels (CMMinuteRightColors): a price above the reference close is
// drawn in 402, below in 408, equal in 15; a level's or tick's priceType 0 gives 402, 1 gives
// 408, anything else 15. Colours are theme ids looked up at each paint.
//
// Main thread; redraw() may be called from any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CMBaseContainer.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "YRKDrawingModels.h"

namespace gfx {
class Context;
}

namespace yrk {

class CMBaseMinuteRightView;

enum CMMinuteRightViewTag : int32_t {
  kCMMinuteRightViewTagPan = 1,    // the order book ("盘")
  kCMMinuteRightViewTagMing = 2,   // the ticks ("明")
  kCMMinuteRightViewTagXiang = 3,  // the details ("详")
};

using CMPanModelList = std::vector<std::shared_ptr<YRKDrawingPanModel>>;
using CMMingModelList = std::vector<std::shared_ptr<YRKDrawingMingModel>>;

// The minute page's side of the column (every operation optional).
class CMMinuteRightViewDelegate {
 public:
  virtual ~CMMinuteRightViewDelegate() = default;
  // A long press on an order-book row: the row in the view's coordinates, the level (null when
  // the row holds none) and which half was pressed.
  virtual void rightViewLongPressAtRegion(CMBaseMinuteRightView& /*view*/, const gfx::Rect& /*region*/,
                                          const std::shared_ptr<YRKDrawingPanModel>& /*panModel*/, bool /*isAsk*/) {}
  virtual void rightViewWillShowSubViewWithTag(CMBaseMinuteRightView& /*view*/, int32_t /*tag*/) {}
  virtual void rightViewActionWithType(CMBaseMinuteRightView& /*view*/, int32_t /*type*/) {}
};

namespace CMMinuteRightColors {
inline constexpr uint32_t kRise = 402;
inline constexpr uint32_t kFall = 408;
inline constexpr uint32_t kFlat = 15;
inline constexpr uint32_t kBorder = 18;
// The theme's colour (clear when the theme has none).
gfx::Color color(uint32_t colorID);
// 402 above the reference, 408 below, 15 equal.
uint32_t priceColorID(float value, float lastClose);
// 402 for 0, 408 for 1, 15 otherwise.
uint32_t levelColorID(int32_t priceType);
}  // namespace CMMinuteRightColors

namespace CMMinuteRightText {
// The text vertically centred in `rect`, clipped at its width, aligned as asked.
void draw(gfx::Context& ctx, std::string_view text, const gfx::Rect& rect, const gfx::Font& font, gfx::Color color,
          gfx::TextAlignment alignment);
double width(std::string_view text, const gfx::Font& font);
// The change and the change in percent of a price (signed, at most seven characters each), with
// `separator` between them.
std::string changeText(float price, float lastClose, int precision, std::string_view separator);
}  // namespace CMMinuteRightText

class CMBaseMinuteRightView : public CMBaseRootContainer {
  FND_CLASS(CMBaseMinuteRightView)

 public:
  explicit CMBaseMinuteRightView(const gfx::Rect& frame = {});

  // --- Hooks of the column containers
  virtual void changeViewToDefault() {}
  virtual void showEarlyWarningButton() {}
  virtual void hideEarlyWarningButton() {}
  virtual void didReceiveData() {}
  virtual gfx::Rect rectForIndex(int32_t /*index*/) const { return gfx::Rect::zero(); }
  void updateColors() override { setNeedsDisplay(); }
  virtual bool validateXiang(const std::shared_ptr<YRKDrawingStockDetailModel>& /*model*/) const { return true; }

  void drawBorderWithRect(const gfx::Rect& rect, gfx::Context& ctx) const;

  // --- Fields
  bool horizon() const { return horizon_; }
  virtual void setHorizon(bool on) { horizon_ = on; }
  int32_t viewTag() const { return viewTag_; }
  void setViewTag(int32_t tag) { viewTag_ = tag; }
  std::shared_ptr<CMMinuteRightViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMMinuteRightViewDelegate>& d) { delegate_ = d; }
  const CMPanModelList& dataPan() const { return dataPan_; }
  virtual void setDataPan(CMPanModelList data) { dataPan_ = std::move(data); }
  const CMMingModelList& dataMing() const { return dataMing_; }
  virtual void setDataMing(CMMingModelList data) { dataMing_ = std::move(data); }
  const std::shared_ptr<YRKDrawingStockDetailModel>& dataXiang() const { return dataXiang_; }
  virtual void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) { dataXiang_ = std::move(data); }

 private:
  bool horizon_ = false;
  int32_t viewTag_ = 0;
  std::weak_ptr<CMMinuteRightViewDelegate> delegate_;
  CMPanModelList dataPan_;
  CMMingModelList dataMing_;
  std::shared_ptr<YRKDrawingStockDetailModel> dataXiang_;
};

}  // namespace yrk
