#pragma once
// The net-value trend chart of the open-end and money-market fund pages.
//
// OpenFundMinuteView: one pane (CMOpenFundMinuteDrawing) with its own YRKMinuteColorProvider; the
// fund page sets the main strategy (YRKOpenFundMinuteDataStrategy or
// YRKMonetaryOpenFundMinuteDataStrategy), the shared context, itself as delegate, and gives it a
// model of fund trend items (setData) before reloadData. Every paint: a line along the bottom of
// the drawn area and one down its middle (theme colour 417), then the x geometry over the view's
// own items (itemPadding = (main width - 2) / count - 1, 0 without items; toIndex = count - 1),
// then the pane.
//
// CMOpenFundMinuteDrawing: the fund curve(s) with five axis lines, bottom (0) to top (4): the
// bottom and top ones draw no line, the three between are dashed 2/2; their labels are min,
// min + q, min + 2q, min + 3q and max with q = (max - min) / 4 of the pane's range, each written
// with the context's precision ("--" for 0). Labels 0, 2 and 4 take the provider's rise colour
// (colorForKLineType 0); 1 and 3 the axis's label colour.
// Main thread; redraw from any thread.

#include <memory>

#include "CMChartDrawings.h"
#include "CMMarketView.h"
#include "YRKMinuteColorProvider.h"

namespace yrk {

class CMOpenFundMinuteDrawing : public CMTecLineDrawing {
  FND_CLASS(CMOpenFundMinuteDrawing)

 public:
  static constexpr int kAxisLineCount = 5;

  using CMTecLineDrawing::CMTecLineDrawing;
  void initDrawing() override;
  void setColorProvider(std::shared_ptr<YRKColorDataProviderProtocol> provider) override;
  YRKDrawingDatas datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override;
  const YRKItemList<YRKAxisItem>& axisYLeftData() const { return axisYLeftData_; }

 private:
  YRKItemList<YRKAxisItem> axisYLeftData_;
};

class OpenFundMinuteView : public CMMarketView {
  FND_CLASS(OpenFundMinuteView)

 public:
  static constexpr uint32_t kGuideColorID = 417;

  explicit OpenFundMinuteView(const gfx::Rect& frame = {});

  // The pane gets the model, the view its items (null clears both).
  void setData(const std::shared_ptr<YRKDrawingComplexModel>& model);
  void resetFromAndToIndexForContext() override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  std::shared_ptr<CMOpenFundMinuteDrawing> fundDrawing() const;
};

}  // namespace yrk
