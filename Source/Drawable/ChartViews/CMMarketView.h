#pragma once
// CMMarketView: the scrolling chart view: a header, a main pane, a technical (indicator) pane and
// a Level-2 pane, laid out from rectangles its page supplies, with the gestures of a chart.
//
// Subclasses (the time-share and K-line views) create and add the four panes, set the visible
// range (resetFromAndToIndexForContext), swap indicator and Level-2 panes (switchTechnical,
// switchLevel2, nextLevel2Tag) and report cursor points relative to the visible area
// (convertToOffsetPoint). Operations on a pane that is missing do nothing.
//
// Gestures (touches on an exact ui::Button placed on the chart are left to the button):
//   long press (0.2 s): began in the main or technical pane (their last painted rectangles):
//     cursor at the press; moved: cursor follows inside the panes, outside it is hidden at once
//     (marketViewHideCursor force true); lifted or cancelled: hidden when the page chooses
//     (force false).
//   tap (after the long press failed), only when the delegate answers marketViewSwitchTrendType:
//     on the Level-2 pane: unless disableChangeLevel2, the delegate hears the next study tag
//     (marketViewWillShowLevel2WithTag), then switchLevel2 runs; on the main or technical pane:
//     marketViewSwitchTrendType.
// A cursor at item i selects i in every pane (header, technical, Level-2, main), redraws, and
// tells the delegate the point on the close price of i in the main pane and the item.
//
// Delegate: the four rectangle and axis-width members are required; the page says which of the
// others it answers through answers(). Main thread; redraw from any thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "CMBaseContainer.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

class CMMarketView;

enum class CMMarketViewDelegateMember {
  RectForHeaderDraw,
  MarketViewHorizon,
  ShowCursorAtPoint,
  HideCursor,
  WillShowLevel2WithTag,
  ZoomType,
  SwitchTrendType,
  LoadMoreData,
  AfterDraw,
  BeginScroll,
};

class CMMarketViewDelegate {
 public:
  virtual ~CMMarketViewDelegate() = default;
  // Whether the page answers an optional member (the view asks before every call).
  virtual bool answers(CMMarketViewDelegateMember) const { return false; }

  virtual double widthForAxisText(CMMarketView& view) = 0;
  virtual gfx::Rect rectForMainDraw(CMMarketView& view) = 0;
  virtual gfx::Rect rectForTecDraw(CMMarketView& view) = 0;
  virtual gfx::Rect rectForLevel2Draw(CMMarketView& view) = 0;

  virtual gfx::Rect rectForHeaderDraw(CMMarketView&) { return {}; }
  virtual bool marketViewHorizon() { return false; }
  virtual void marketViewShowCursorAtPoint(CMMarketView&, gfx::Point, int64_t /*index*/,
                                           const YRKDrawingItemModelPtr& /*model*/) {}
  virtual void marketViewHideCursor(CMMarketView&, bool /*isForce*/) {}
  virtual void marketViewWillShowLevel2WithTag(CMMarketView&, int /*tag*/) {}
  // 1 zoom out (narrower items), 2 zoom in.
  virtual void marketViewZoomType(CMMarketView&, int /*type*/) {}
  virtual void marketViewSwitchTrendType(CMMarketView&) {}
  virtual void marketViewLoadMoreData(CMMarketView&) {}
  virtual void marketViewAfterDraw(CMMarketView&) {}
  virtual void marketViewBeginScroll(CMMarketView&) {}
};

class CMMarketView : public YRKScrollContainer, public ui::GestureRecognizerDelegate {
  FND_CLASS(CMMarketView)

 public:
  static constexpr double kLongPressDuration = 0.2;
  static constexpr uint32_t kBackgroundColorID = 425;

  // The view with its recognisers (they need the view as their delegate).
  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto view = std::make_shared<T>(std::forward<Args>(args)...);
    view->installGestures();
    return view;
  }

  explicit CMMarketView(const gfx::Rect& frame = {});
  ~CMMarketView() override;

  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) override;

  void setSelectedIndex(int64_t index);
  void setMainDataStrategy(std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> strategy);
  void setTecDataStrategy(std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> strategy);
  void setLevel2DataStrategy(std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> strategy);
  void setContext(const std::shared_ptr<YRKDataProviderContextProtocol>& context);
  // Taken only for the study shown (tag equal to level2Tag).
  void setLevel2DataLevel2Tag(const std::shared_ptr<YRKDrawingComplexModel>& data, int tag);

  // Any thread.
  void redraw() { CMRedrawView(*this); }
  void reloadData() { redraw(); }
  virtual void updateColors();
  virtual void resize();

  // Items that fit the main pane's width (at most the item count).
  int64_t itemCountForDraw() const;
  // Where the cursor's y is placed, and where a long press shows it (chart views may narrow them).
  virtual gfx::Rect cursorRegion() const { return mainRect_.insetBy(0, 1); }
  virtual bool isPointAtCursorTriggerArea(gfx::Point point) const;
  bool isPointAtLevel2TriggerArea(gfx::Point point) const;
  bool isLevel2DrawingHide() const;

  void showCursorAtPoint(gfx::Point point);
  void showCursorAtIndex(int64_t index);
  void hideCursorWithForce(bool force);
  void longPressAction(ui::GestureRecognizer& recognizer);
  void tapAction(ui::GestureRecognizer& recognizer);

  // --- Hooks for the chart views
  virtual void resetWithStockTypeMarketType(int, int) {}
  virtual void switchLevel2(int) {}
  virtual void switchTechnical(int) {}
  virtual void resetFromAndToIndexForContext() {}
  virtual int nextLevel2Tag(int) { return 0; }
  virtual gfx::Point convertToOffsetPoint(gfx::Point point) { return point; }

  // --- Fields
  std::shared_ptr<YRKDataProviderContextProtocol> context() const { return context_.lock(); }
  std::shared_ptr<CMMarketViewDelegate> marketDelegate() const { return marketDelegate_.lock(); }
  void setMarketDelegate(const std::shared_ptr<CMMarketViewDelegate>& d) { marketDelegate_ = d; }
  const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& mainDataStrategy() const { return mainDataStrategy_; }
  const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& tecDataStrategy() const { return tecDataStrategy_; }
  const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& level2DataStrategy() const { return level2DataStrategy_; }
  int level2Tag() const { return level2Tag_; }
  void setLevel2Tag(int tag) { level2Tag_ = tag; }
  int tecTag() const { return tecTag_; }
  void setTecTag(int tag) { tecTag_ = tag; }
  const std::vector<YRKDrawingItemModelPtr>& datas() const { return datas_; }
  virtual void setDatas(std::vector<YRKDrawingItemModelPtr> datas) { datas_ = std::move(datas); }
  int64_t selectedIndex() const { return selectedIndex_; }
  int offset() const { return offset_; }
  void setOffset(int offset) { offset_ = offset; }
  bool disableChangeLevel2() const { return disableChangeLevel2_; }
  void setDisableChangeLevel2(bool on) { disableChangeLevel2_ = on; }
  bool isHorizon() const { return horizon_; }
  void setHorizon(bool on) { horizon_ = on; }
  gfx::Rect headerRect() const { return headerRect_; }
  gfx::Rect mainRect() const { return mainRect_; }
  gfx::Rect tecRect() const { return tecRect_; }
  gfx::Rect level2Rect() const { return level2Rect_; }
  const std::shared_ptr<CMBaseContainer>& headerDrawing() const { return headerDrawing_; }
  const std::shared_ptr<CMBaseContainer>& mainDrawing() const { return mainDrawing_; }
  const std::shared_ptr<CMBaseContainer>& tecDrawing() const { return tecDrawing_; }
  const std::shared_ptr<CMBaseContainer>& level2Drawing() const { return level2Drawing_; }
  const std::shared_ptr<ui::LongPressGestureRecognizer>& longPressRecognizer() const { return longPress_; }
  const std::shared_ptr<ui::TapGestureRecognizer>& tapRecognizer() const { return tap_; }

 protected:
  void installGestures();
  // The panes, set by the chart views (the pane is also added to the view's drawings by them).
  void setHeaderDrawing(std::shared_ptr<CMBaseContainer> d) { headerDrawing_ = std::move(d); }
  void setMainDrawing(std::shared_ptr<CMBaseContainer> d) { mainDrawing_ = std::move(d); }
  void setTecDrawing(std::shared_ptr<CMBaseContainer> d) { tecDrawing_ = std::move(d); }
  void setLevel2Drawing(std::shared_ptr<CMBaseContainer> d) { level2Drawing_ = std::move(d); }
  // The four panes in the order the cursor reaches them.
  std::vector<CMBaseContainer*> panes() const;

 private:
  std::shared_ptr<CMBaseContainer> headerDrawing_, mainDrawing_, tecDrawing_, level2Drawing_;
  gfx::Rect headerRect_, mainRect_, tecRect_, level2Rect_;
  std::weak_ptr<YRKDataProviderContextProtocol> context_;
  std::weak_ptr<CMMarketViewDelegate> marketDelegate_;
  std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> mainDataStrategy_, tecDataStrategy_, level2DataStrategy_;
  std::vector<YRKDrawingItemModelPtr> datas_;
  int64_t selectedIndex_ = -1;
  int tecTag_ = 0;
  int level2Tag_ = 0;
  int offset_ = 0;
  bool disableChangeLevel2_ = false;
  bool horizon_ = false;
  std::shared_ptr<ui::LongPressGestureRecognizer> longPress_;
  std::shared_ptr<ui::TapGestureRecognizer> tap_;
};

}  // namespace yrk
