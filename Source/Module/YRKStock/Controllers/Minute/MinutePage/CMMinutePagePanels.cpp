// The minute page's parts made of the real panels: the right panel the configuration names, the
// Level-2 queue strip, the cursor value panel and the volume caption. The rise/fall and capital
// strips stay stand-ins.
#include "CMMinutePageParts.h"

#include "CMBaseMinuteRightView.h"
#include "CMChartFloatPanels.h"
#include "CMLevel2QueueViews.h"
#include "CMLogMessage.h"
#include "CMMinuteRightPanels.h"
#include "CMMinuteRightStockView.h"
#include "CMMinuteRightTips.h"
#include "MRDPackageData2917.h"

namespace yrk {

namespace CMMinutePagePanels_detail {

// The column: the right panel of the class the configuration names (an unknown name gets the
// tabbed stock panel). The page is the panel's delegate through this column, which hands the
// panel's reports on unchanged.
class RightColumn : public YRKMinuteRightColumn,
                    public CMMinuteRightViewDelegate,
                    public std::enable_shared_from_this<RightColumn> {
 public:
  // Only stores its arguments. panel_ stays null until build() runs, and nearly all the methods
  // below use it without a check, so build() must come before any other call.
  RightColumn(std::string clazz, std::weak_ptr<YRKMinuteRightColumnDelegate> delegate)
      : clazz_(std::move(clazz)), delegate_(std::move(delegate)) {}

  void build() {
    // An unknown name comes back as null here and is replaced below, so panel_ is set once build()
    // returns.
    panel_ = CMMinuteRightPanels::panelWithClassName(clazz_);
    if (!panel_) {
      CMLOG(CMLogLevelInfo, "no right panel named %s", clazz_.c_str());
      panel_ = CMMinuteRightStockView::create();
    }
    // shared_from_this() works only once a shared_ptr owns the column; in the constructor it would
    // throw std::bad_weak_ptr. That is why this step is in build() and not there.
    panel_->setDelegate(std::static_pointer_cast<CMMinuteRightViewDelegate>(shared_from_this()));
  }

  ui::ViewPtr view() override { return panel_; }
  // The name the column was asked for, even when build() fell back to the tabbed panel. For an
  // unknown name "X" it returns "X", not the class of the panel shown.
  const std::string& columnClass() const override { return clazz_; }
  int32_t viewTag() const override { return panel_->viewTag(); }
  void showViewWithTag(int32_t tag) override {
    // Only the tabbed stock panel and classes derived from it can switch by tag. With another
    // panel the cast gives null and the request is ignored.
    if (auto tabbed = std::dynamic_pointer_cast<CMMinuteRightStockView>(panel_)) tabbed->showViewWithTag(tag);
  }
  void changeViewToDefault() override { panel_->changeViewToDefault(); }
  void setHorizon(bool on) override {
    panel_->setHorizon(on);
    // The new orientation changes what is drawn, so the panel is marked for drawing again after
    // the flag is set.
    panel_->setNeedsDisplay();
  }
  const YRKPanModelList& dataPan() const override { return panel_->dataPan(); }
  void setDataPan(YRKPanModelList data) override { panel_->setDataPan(std::move(data)); }
  const YRKMingModelList& dataMing() const override { return panel_->dataMing(); }
  void setDataMing(YRKMingModelList data) override { panel_->setDataMing(std::move(data)); }
  const std::shared_ptr<YRKDrawingStockDetailModel>& dataXiang() const override { return panel_->dataXiang(); }
  void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) override { panel_->setDataXiang(std::move(data)); }
  void didReceiveData() override { panel_->didReceiveData(); }
  gfx::Rect rectForIndex(int32_t index) const override { return panel_->rectForIndex(index); }
  void updateColors() override { panel_->updateColors(); }
  void showEarlyWarningButton() override { panel_->showEarlyWarningButton(); }
  void hideEarlyWarningButton() override { panel_->hideEarlyWarningButton(); }
  void redraw() override {
    // The tabbed panel is called through its own type, so the lookup of redraw() starts in that
    // class and not in the base.
    if (auto tabbed = std::dynamic_pointer_cast<CMMinuteRightStockView>(panel_)) tabbed->redraw();
    else panel_->redraw();
  }

  // --- CMMinuteRightViewDelegate
  void rightViewWillShowSubViewWithTag(CMBaseMinuteRightView&, int32_t tag) override {
    // The panel argument is dropped, as the page's interface has no place for it. If the delegate
    // is already gone, lock() gives null and the report is lost without effect.
    if (auto d = delegate_.lock()) d->rightViewWillShowSubViewWithTag(tag);
  }
  void rightViewActionWithType(CMBaseMinuteRightView&, int32_t type) override {
    if (auto d = delegate_.lock()) d->rightViewActionWithType(type);
  }
  // view() returns the panel itself, so the region needs no conversion between panel and column
  // coordinates.
  void rightViewLongPressAtRegion(CMBaseMinuteRightView&, const gfx::Rect& region,
                                  const std::shared_ptr<YRKDrawingPanModel>& panModel, bool isAsk) override {
    if (auto d = delegate_.lock()) d->rightViewLongPressAtRegion(region, panModel, isAsk);
  }

  const std::shared_ptr<CMBaseMinuteRightView>& panel() const { return panel_; }

 private:
  std::string clazz_;
  // Weak, so the column never keeps its delegate alive.
  std::weak_ptr<YRKMinuteRightColumnDelegate> delegate_;
  std::shared_ptr<CMBaseMinuteRightView> panel_;
};

// Works in both directions: the page's calls go down to view_, and the view's expand reports come
// back through level2QueueViewExpand() to the page's delegate. The maker in panels() connects the
// second direction.
class QueueStrip : public YRKMinuteQueueStrip, public CMLevel2QueueDelegate {
 public:
  explicit QueueStrip(std::weak_ptr<YRKMinuteQueueStripDelegate> delegate) : delegate_(std::move(delegate)) {
    // view_ already exists here because its member initializer runs before the constructor body.
    // Redraw mode draws the strip anew when its bounds change, as on expanding, where the old
    // picture would otherwise be stretched.
    view_->setContentMode(ui::ContentMode::Redraw);
  }
  ui::ViewPtr view() override { return view_; }
  bool isExpand() const override { return view_->expand(); }
  void setExpand(bool on) override { view_->setExpand(on); }
  void setContentData(std::shared_ptr<YRKLevel2Queue> queue) override { view_->setContentData(std::move(queue)); }
  void updateBuySellOneQueue(const std::shared_ptr<MRDPackageData2917>& reply) override {
    // A null reply leaves the strip as it is, whereas a null queue in setContentData() is passed
    // on to the view.
    if (reply) view_->updateBuySellOneQueue(*reply);
  }
  void level2QueueViewExpand(bool expand) override {
    if (auto d = delegate_.lock()) d->level2QueueViewExpand(expand);
  }
  const std::shared_ptr<CMLeve2QueueView>& strip() const { return view_; }

 private:
  std::weak_ptr<YRKMinuteQueueStripDelegate> delegate_;
  std::shared_ptr<CMLeve2QueueView> view_ = std::make_shared<CMLeve2QueueView>();
};

class CursorPanel : public YRKMinuteCursorPanel {
 public:
  ui::ViewPtr view() override { return view_; }
  void setAvarage(const std::string& caption) override { view_->setAvarage(caption); }
  void setData(std::shared_ptr<YRKDrawingMinuteFloatPanelModel> model) override {
    view_->setContentData(std::move(model));
  }
  void updateColors() override { view_->updateColors(); }

 private:
  std::shared_ptr<CMMinuteStockFloatPanelView> view_ = std::make_shared<CMMinuteStockFloatPanelView>();
};

// Adapts the page's 64-bit volumes to a caption view that is given 32-bit ones.
class VolumeTip : public YRKMinuteVolumeTip {
 public:
  VolumeTip() {
    // A clear background lets what lies beneath the caption show through.
    view_->setBackgroundColor(gfx::Color::clear());
    view_->setContentMode(ui::ContentMode::Redraw);
  }
  ui::ViewPtr view() override { return view_; }
  void setVolume(int64_t lastMinuteVolume, int64_t currentVolume) override {
    // Limited before the cast so that a large volume does not wrap: 3000000000 becomes 2147483647,
    // where a bare cast would give -1294967296.
    view_->setVolume(int32_t(std::min<int64_t>(lastMinuteVolume, INT32_MAX)));
    view_->setCurVolume(int32_t(std::min<int64_t>(currentVolume, INT32_MAX)));
  }
  void reset() override { view_->reset(); }

 private:
  std::shared_ptr<CMVolumeTipView> view_ = CMView::create<CMVolumeTipView>();
};

}  // namespace CMMinutePagePanels_detail

// Fills the set with makers only. No panel exists until the page calls one, and each call makes a
// new object.
YRKMinutePageParts YRKMinutePageParts::panels() {
  namespace D = CMMinutePagePanels_detail;
  YRKMinutePageParts parts;
  parts.rightColumn = [](const std::string& clazz, std::weak_ptr<YRKMinuteRightColumnDelegate> delegate) {
    auto column = std::make_shared<D::RightColumn>(clazz, std::move(delegate));
    // Must follow make_shared, which gives the column its owner, and precede the return, so that
    // the page never gets a column without a panel.
    column->build();
    return std::static_pointer_cast<YRKMinuteRightColumn>(column);
  };
  parts.queueStrip = [](std::weak_ptr<YRKMinuteQueueStripDelegate> delegate) {
    auto strip = std::make_shared<D::QueueStrip>(std::move(delegate));
    // Done here and not in the constructor, where no shared_ptr to the strip exists yet.
    strip->strip()->setDelegate(std::static_pointer_cast<CMLevel2QueueDelegate>(strip));
    return std::static_pointer_cast<YRKMinuteQueueStrip>(strip);
  };
  parts.cursorPanel = [] { return std::static_pointer_cast<YRKMinuteCursorPanel>(std::make_shared<D::CursorPanel>()); };
  parts.volumeTip = [] { return std::static_pointer_cast<YRKMinuteVolumeTip>(std::make_shared<D::VolumeTip>()); };
  parts.figureStrips = makeMinuteFigureStrips;
  return parts;
}

}  // namespace yrk
