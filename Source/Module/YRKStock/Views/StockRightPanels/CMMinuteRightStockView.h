#pragma once
// The tabbed right panels of the minute chart: a container that shows one sub-panel at a time
// (handicap "盘" tag 1, ticks "明" tag 2, details "详" tag 3; the sub-panels of MinuteRightPanels)
// and switches between them by its tab strip or by taps.
//
//   class                          tabs          default  contents by tag                     a tap
//   CMMinuteRightStockView         盘 明 详       1        1 pan, 2 ticks, 3 details           next tab
//   CMMinuteRightStockLevel1View   none          1        1 pan, 2 ticks                      toggles 1 / 2
//   CMMinuteRightStockLevel2View   none          1        1 ten-level pan, 2 ticks            toggles 1 / 2
//   CMMinuteRightHKLevel2View      none          1        1 ten-level pan, 2 ticks, 3 abroad  cycles 1 2 3
//   CMMinuteRightOnlyMingView      none          2        2 ticks only                        nothing
//   CMMinuteRightStockAbroadView   明 详          2        2 ticks, 3 abroad details           next tab
//   CMMinuteRightStockHKView       none          3        the Hong Kong details for any tag   nothing
//   CMMinuteRightOptionView        盘 明 详       1        1 pan, 2 ticks, 3 option details    next tab
//
// Make a panel with create<T>(frame) (it builds the tab strip, then shows the default content).
//
// Content changes: by the tab strip, the delegate hears rightViewWillShowSubViewWithTag first and
// the content changes after; a tap on a panel with a strip selects the next tab (the last wraps to
// the first) animated, which then takes the strip's path; a tap on the Level-1 / Level-2 / Hong
// Kong Level-2 panels changes the content first and tells the delegate afterwards. Each change
// makes a new sub-panel from the stored model, so a content shows the latest data even when it
// came while another content was shown. changeViewToDefault shows the default content and selects
// the first tab without animation and without telling the delegate.
//
// Data: setDataPan / setDataMing store and pass to the shown sub-panel when it is of that tag;
// setDataXiang asks validateXiang first (the option panel takes only a futures model; a refused
// model is dropped and the previous one stays).
//
// Long press: a handicap sub-panel (except the option panel's) reports long presses here; the
// delegate gets rightViewLongPressAtRegion with the row moved into the panel's coordinates.
//
// The Hong Kong panel carries the manual-refresh button in its detail sub-panel
// (showEarlyWarningButton / hideEarlyWarningButton; a tap reports rightViewActionWithType 0 and
// spins until didReceiveData).
//
// Entry points for tests: segment(), currentDrawView(), tapPanel() (what a tap on the panel does),
// refreshButton(). Main thread (redraw from any thread).

#include <memory>
#include <string>
#include <vector>

#include "CMBaseMinuteRightView.h"
#include "CMMinuteRightPanView.h"

namespace ui {
class Button;
}

namespace yrk {

class CMSegmentControl;
class CMMinuteRightRefreshButton;

class CMMinuteRightStockView : public CMBaseMinuteRightView, public CMMinuteRightPanViewDelegate {
  FND_CLASS(CMMinuteRightStockView)

 public:
  static constexpr double kSegmentHeight = 30;
  static constexpr uint32_t kSegmentTextColorID = 40401;
  static constexpr uint32_t kSegmentLineColorID = 417;

  template <class T = CMMinuteRightStockView>
  static std::shared_ptr<T> create(const gfx::Rect& frame = {}) {
    auto view = std::make_shared<T>(frame);
    view->initPanel();
    return view;
  }

  explicit CMMinuteRightStockView(const gfx::Rect& frame = {});

  // --- Class description
  virtual std::vector<std::string> segmentsTitles() const { return {"盘", "明", "详"}; }
  virtual int32_t tagWithSegmentIndex(int64_t index) const { return int32_t(index) + 1; }
  virtual int32_t defaultTag() const { return kCMMinuteRightViewTagPan; }
  virtual bool enableLongPress() const { return true; }

  // --- Host operations
  void setFrame(const gfx::Rect& frame) override;
  void setHorizon(bool on) override;
  void setDataPan(CMPanModelList data) override;
  void setDataMing(CMMingModelList data) override;
  void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) override;
  void changeViewToDefault() override;
  void updateColors() override;
  // Redraws the shown sub-panel (any thread).
  void redraw();

  // --- Inside the family
  void showViewWithTag(int32_t tag);
  void _changeVisibleSegment(int64_t index);
  // What a tap on the panel does (touchesEnded calls it).
  virtual void tapPanel();
  void longPressAtRegion(const gfx::Rect& region, const std::shared_ptr<YRKDrawingPanModel>& panModel,
                         bool isAsk) override;

  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

  const std::shared_ptr<CMSegmentControl>& segment() const { return segment_; }
  const std::shared_ptr<CMBaseMinuteRightView>& currentDrawView() const { return currentDrawView_; }

 protected:
  void initPanel();
  // The sub-panel of `tag` for this class (null for a tag the class does not have).
  virtual std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const;
  // The frame a new sub-panel of `tag` takes.
  virtual gfx::Rect subPanelFrame(int32_t tag) const;
  virtual bool handicapReportsLongPress() const { return enableLongPress(); }
  // After a new sub-panel was put in place.
  virtual void didShowSubPanel() {}
  double segmentTop() const { return segment_ ? kSegmentHeight : 0; }
  void applySegmentColors();

 private:
  std::shared_ptr<CMSegmentControl> segment_;
  std::shared_ptr<CMBaseMinuteRightView> currentDrawView_;
};

// Handicap and ticks without tabs; a tap toggles them.
class CMMinuteRightStockLevel1View : public CMMinuteRightStockView {
  FND_CLASS(CMMinuteRightStockLevel1View)

 public:
  using CMMinuteRightStockView::CMMinuteRightStockView;
  std::vector<std::string> segmentsTitles() const override { return {}; }
  gfx::Rect rectForIndex(int32_t index) const override;
  void tapPanel() override;

 protected:
  virtual int32_t handicapRowCount() const { return 10; }
  std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const override;
  gfx::Rect subPanelFrame(int32_t tag) const override;
};

// As Level-1 with the ten-level handicap.
class CMMinuteRightStockLevel2View : public CMMinuteRightStockLevel1View {
  FND_CLASS(CMMinuteRightStockLevel2View)

 public:
  using CMMinuteRightStockLevel1View::CMMinuteRightStockLevel1View;

 protected:
  int32_t handicapRowCount() const override { return 20; }
  std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const override;
};

// Hong Kong Level-2: ten-level handicap, ticks and the foreign details; a tap cycles them.
class CMMinuteRightHKLevel2View : public CMMinuteRightStockView {
  FND_CLASS(CMMinuteRightHKLevel2View)

 public:
  using CMMinuteRightStockView::CMMinuteRightStockView;
  std::vector<std::string> segmentsTitles() const override { return {}; }
  int32_t tagWithSegmentIndex(int64_t index) const override { return index == 0 ? 1 : 3; }
  void tapPanel() override;

 protected:
  std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const override;
  gfx::Rect subPanelFrame(int32_t) const override { return {0, 0, frame().width(), frame().height()}; }
};

// Only the ticks.
class CMMinuteRightOnlyMingView : public CMMinuteRightStockView {
  FND_CLASS(CMMinuteRightOnlyMingView)

 public:
  using CMMinuteRightStockView::CMMinuteRightStockView;
  std::vector<std::string> segmentsTitles() const override { return {}; }
  int32_t tagWithSegmentIndex(int64_t index) const override { return int32_t(index) + 2; }
  int32_t defaultTag() const override { return kCMMinuteRightViewTagMing; }
  void tapPanel() override {}

 protected:
  std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const override;
  gfx::Rect subPanelFrame(int32_t) const override { return {0, 0, frame().width(), frame().height()}; }
};

// Foreign stocks: ticks and details under the tabs "明" "详".
class CMMinuteRightStockAbroadView : public CMMinuteRightStockView {
  FND_CLASS(CMMinuteRightStockAbroadView)

 public:
  using CMMinuteRightStockView::CMMinuteRightStockView;
  std::vector<std::string> segmentsTitles() const override { return {"明", "详"}; }
  int32_t tagWithSegmentIndex(int64_t index) const override { return int32_t(index) + 2; }
  int32_t defaultTag() const override { return kCMMinuteRightViewTagMing; }

 protected:
  std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const override;
  gfx::Rect subPanelFrame(int32_t tag) const override;
};

// Hong Kong stocks without Level-2: the Hong Kong details only, with the manual-refresh button.
class CMMinuteRightStockHKView : public CMMinuteRightStockAbroadView {
  FND_CLASS(CMMinuteRightStockHKView)

 public:
  explicit CMMinuteRightStockHKView(const gfx::Rect& frame = {});
  ~CMMinuteRightStockHKView() override;
  std::vector<std::string> segmentsTitles() const override { return {}; }
  int32_t tagWithSegmentIndex(int64_t) const override { return kCMMinuteRightViewTagXiang; }
  int32_t defaultTag() const override { return kCMMinuteRightViewTagXiang; }
  void tapPanel() override {}

  void setFrame(const gfx::Rect& frame) override;
  void updateColors() override;
  void didReceiveData() override;
  void showEarlyWarningButton() override;
  void hideEarlyWarningButton() override;
  // The refresh button's view (null until first shown).
  std::shared_ptr<ui::Button> refreshBtn() const;
  const std::shared_ptr<CMMinuteRightRefreshButton>& refreshButton() const { return refresh_; }

 protected:
  std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const override;
  gfx::Rect subPanelFrame(int32_t) const override { return {0, 0, frame().width(), frame().height()}; }
  void didShowSubPanel() override;

 private:
  std::shared_ptr<CMMinuteRightRefreshButton> refresh_;
};

// Options: handicap, ticks and option details under three tabs; takes only futures models.
class CMMinuteRightOptionView : public CMMinuteRightStockView {
  FND_CLASS(CMMinuteRightOptionView)

 public:
  using CMMinuteRightStockView::CMMinuteRightStockView;
  bool validateXiang(const std::shared_ptr<YRKDrawingStockDetailModel>& model) const override;

 protected:
  std::shared_ptr<CMBaseMinuteRightView> makeSubPanel(int32_t tag) const override;
  gfx::Rect subPanelFrame(int32_t tag) const override;
  bool handicapReportsLongPress() const override { return false; }
};

}  // namespace yrk
