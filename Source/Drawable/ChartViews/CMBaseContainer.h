#pragma once
// The chart containers: one pane of a chart (CMBaseContainer), the root view of the panels drawn
// with the kit (CMBaseRootContainer) and the themed float panel (CMBaseFloatPanelRootContainer).
//
// A pane holds its model (the items and their value range), its data strategy, its axis-Y
// strategy, the chart's shared geometry context and a colour provider, and answers its own
// sub-drawings by drawing tag:
//   1  the y axis            axis items of the axis-Y strategy
//   2  items (candles, bars) the data strategy's extendDatasWithContext
//   3  curves                the data strategy's curveDatasWithContext
//   other                    nothing
// with the model's max and min and the top and bottom of the asking drawing's real rectangle.
//
// The value range is computed right before each sub-drawing that has the pane as its delegate
// (the y axis, painted first): over the visible items only, from the context's fromIndex to the
// smaller of its toIndex and the last item, by the data strategy; an assist pane copies the
// context's max and min instead. Then prepareForDraw runs (texts follow the cursor item).
//
// Layout (resizeWithDrawRect): for a plotting rectangle P and a label column w, the pane's frame
// is P widened by w on the labels' side; the axis fills it with one point kept free at top and
// bottom. Subclasses place their own drawings after the base.
//
// Make panes with CMBaseContainer::create<T>(args...): construction gives fields their values,
// initDrawing() (virtual, run once by create) builds the sub-drawings, which need the pane as
// their (weakly held) data source. Main thread only.

#include <cstdint>
#include <memory>

#include "Foundation/Thread.h"
#include "YRKAxisDrawing.h"
#include "YRKAxisYStrategies.h"
#include "YRKDataProviderContext.h"
#include "YRKDrawing.h"
#include "YRKDrawingModels.h"
#include "YRKKLineColorProvider.h"
#include "YRKRootContainers.h"
#include "YRKTecIndexDataStrategy.h"

namespace yrk {

enum CMDrawingTag : int64_t {
  kCMDrawingTagAxisY = 1,
  kCMDrawingTagItems = 2,
  kCMDrawingTagCurves = 3,
  kCMDrawingTagText = 4,
  kCMDrawingTagSecondText = 5,
  kCMDrawingTagRightAxisY = 6,
};

class CMBaseContainer : public YRKContainer, public YRKDrawingDataSource, public YRKDrawingDelegate {
  FND_CLASS(CMBaseContainer)

 public:
  static constexpr uint32_t kAxisLabelColorID = 40505;
  static constexpr uint32_t kAxisLineColorID = 18;

  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto pane = std::make_shared<T>(std::forward<Args>(args)...);
    pane->initDrawing();
    return pane;
  }

  explicit CMBaseContainer(const gfx::Rect& frame = gfx::Rect::zero(), bool enableAxis = true);
  ~CMBaseContainer() override;

  // Builds the sub-drawings (the y axis when enabled). Overrides call the base first.
  virtual void initDrawing();

  virtual void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth);
  // A new model is stored and handed to setContentData.
  void setData(const std::shared_ptr<YRKDrawingComplexModel>& data);
  virtual void setContentData(const std::shared_ptr<YRKDrawingComplexModel>&) {}
  virtual void updateColors();
  virtual void prepareForDraw() {}

  // --- Drawing protocols
  void prepareDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override;
  YRKDrawingDatas datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override;
  YRKDrawingDatas axisYDatasForDrawWithTopBottom(double top, double bottom);
  YRKDrawingDatas itemDatasForDrawWithTopBottom(double top, double bottom);
  YRKDrawingDatas curveDatasForDrawWithTopBottom(double top, double bottom);

  // --- Fields
  const std::shared_ptr<YRKDataProviderContextProtocol>& context() const { return context_; }
  virtual void setContext(std::shared_ptr<YRKDataProviderContextProtocol> context) { context_ = std::move(context); }
  const std::shared_ptr<YRKColorDataProviderProtocol>& colorProvider() const { return colorProvider_; }
  virtual void setColorProvider(std::shared_ptr<YRKColorDataProviderProtocol> p) { colorProvider_ = std::move(p); }
  const std::shared_ptr<YRKAxisYDataStrategyProtocol>& axisYDataStrategy() const { return axisYDataStrategy_; }
  void setAxisYDataStrategy(std::shared_ptr<YRKAxisYDataStrategyProtocol> s) { axisYDataStrategy_ = std::move(s); }
  const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& dataStrategy() const { return dataStrategy_; }
  void setDataStrategy(std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> s) { dataStrategy_ = std::move(s); }
  const std::shared_ptr<YRKDrawingComplexModel>& data() const { return data_; }
  const std::shared_ptr<YRKAxisYDrawing>& axisYDrawing() const { return axisYDrawing_; }
  int64_t selectedIndex() const { return selectedIndex_; }
  virtual void setSelectedIndex(int64_t index) { selectedIndex_ = index; }
  gfx::Rect mainRect() const { return mainRect_; }
  double axisTextWidth() const { return axisTextWidth_; }
  bool isAxisLocationRight() const { return isAxisLocationRight_; }
  void setIsAxisLocationRight(bool right) { isAxisLocationRight_ = right; }
  bool isAssist() const { return isAssist_; }
  void setIsAssist(bool assist) { isAssist_ = assist; }
  bool enableAxis() const { return enableAxis_; }

 protected:
  // The items of the model (none without one).
  YRKModelDatas modelDatas() const;
  // The item the pane's texts show: the cursor item, or the newest without a cursor or past the
  // end; null without items.
  const YRKDrawingItemModel* cursorItem() const;
  // x of the pane's own drawings: 0 with labels on the right, the label width otherwise.
  double primitiveX() const { return isAxisLocationRight_ ? 0 : axisTextWidth_; }
  // Adds a drawing with this pane as its data source (and delegate when asked).
  template <class D>
  std::shared_ptr<D> addPrimitive(int64_t tag, bool asDelegate = false) {
    auto d = std::make_shared<D>();
    d->setDrawingTag(tag);
    d->setDrawingDataSource(selfAsDataSource());
    if (asDelegate) d->setDrawingDelegate(selfAsDelegate());
    addDrawing(d);
    return d;
  }
  std::shared_ptr<YRKDrawingDataSource> selfAsDataSource();
  std::shared_ptr<YRKDrawingDelegate> selfAsDelegate();

 private:
  std::shared_ptr<YRKDrawingComplexModel> data_;
  std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> dataStrategy_;
  std::shared_ptr<YRKAxisYDataStrategyProtocol> axisYDataStrategy_;
  std::shared_ptr<YRKColorDataProviderProtocol> colorProvider_;
  std::shared_ptr<YRKDataProviderContextProtocol> context_;
  std::shared_ptr<YRKAxisYDrawing> axisYDrawing_;
  int64_t selectedIndex_ = -1;
  gfx::Rect mainRect_;
  double axisTextWidth_ = 0;
  bool isAxisLocationRight_ = false;
  bool isAssist_ = false;
  bool enableAxis_ = true;
};

// Marks `view` for display: at once on the main thread, else from a task on the main queue.
void CMRedrawView(ui::View& view);

class CMBaseRootContainer : public YRKViewRootContainer {
  FND_CLASS(CMBaseRootContainer)

 public:
  explicit CMBaseRootContainer(const gfx::Rect& frame = {});

  // Any thread.
  void redraw() { CMRedrawView(*this); }
  virtual void setContentData(const std::shared_ptr<YRKDrawingComplexModel>&) {}
  virtual void updateColors() {}

  const std::shared_ptr<YRKDataProviderContextProtocol>& context() const { return context_; }
  void setContext(std::shared_ptr<YRKDataProviderContextProtocol> context) { context_ = std::move(context); }
  int64_t selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(int64_t index) { selectedIndex_ = index; }

 private:
  std::shared_ptr<YRKDataProviderContextProtocol> context_;
  int64_t selectedIndex_ = -1;
};

class CMBaseFloatPanelRootContainerDelegate {
 public:
  virtual ~CMBaseFloatPanelRootContainerDelegate() = default;
  virtual void floatPanelTouchAction() = 0;
};

// A rounded (optionally), clipped, themed panel (background colour 425) that reports a touch on it to its
// delegate and keeps the touch from the views under it.
class CMBaseFloatPanelRootContainer : public CMBaseRootContainer {
  FND_CLASS(CMBaseFloatPanelRootContainer)

 public:
  static constexpr uint32_t kBackgroundColorID = 425;

  explicit CMBaseFloatPanelRootContainer(const gfx::Rect& frame = {}, bool enableCorner = false);

  void updateColors() override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;

  std::shared_ptr<CMBaseFloatPanelRootContainerDelegate> floatPanelDelegate() const { return floatPanelDelegate_.lock(); }
  void setFloatPanelDelegate(const std::shared_ptr<CMBaseFloatPanelRootContainerDelegate>& d) { floatPanelDelegate_ = d; }

 private:
  std::weak_ptr<CMBaseFloatPanelRootContainerDelegate> floatPanelDelegate_;
};

}  // namespace yrk
