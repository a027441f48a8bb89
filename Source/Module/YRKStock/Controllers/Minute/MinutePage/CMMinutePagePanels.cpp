// The minute page's parts made of the real panels: the right column of order book / ticks /
// details panels under three tabs, the Level-2 queue strip, the cursor value panel and the
// volume caption. The rise/fall and capital strips stay stand-ins.
#include "CMMinutePageParts.h"

#include "CMBaseMinuteRightView.h"
#include "CMChartFloatPanels.h"
#include "CMLevel2QueueViews.h"
#include "CMMinuteRightMingView.h"
#include "CMMinuteRightPanView.h"
#include "CMMinuteRightTips.h"
#include "CMMinuteRightXiangView.h"
#include "Foundation/Text.h"
#include "MRDPackageData2917.h"
#include "UIKit/Button.h"
#include "YRKKLineColorProvider.h"

namespace yrk {

namespace CMMinutePagePanels_detail {

gfx::Color theme(uint32_t id) { return YRKKLineColorProvider::themeColor(id).value_or(gfx::Color::clear()); }

// The column: the panel of the shown tag over the tabs "盘" "明" "详". It keeps the three kinds of
// data and hands the shown panel its kind; the order book's long press goes to the page in the
// column's coordinates.
class RightColumn : public YRKMinuteRightColumn,
                    public CMMinuteRightPanViewDelegate,
                    public std::enable_shared_from_this<RightColumn> {
 public:
  static constexpr double kTabHeight = 24;

  RightColumn(std::string clazz, std::weak_ptr<YRKMinuteRightColumnDelegate> delegate)
      : clazz_(std::move(clazz)), delegate_(std::move(delegate)) {}

  void build() {
    std::weak_ptr<RightColumn> weak = shared_from_this();
    view_ = std::make_shared<Container>(weak);
    const char* titles[] = {"盘", "明", "详"};
    for (int32_t tag = kYRKMinuteRightTagPan; tag <= kYRKMinuteRightTagXiang; ++tag) {
      auto tab = std::make_shared<ui::Button>();
      tab->setTitle(std::string(titles[tag - 1]));
      tab->titleLabel()->setFont(gfx::Font::systemFont(12));
      tab->setIdentifier(fnd::format("minute-right-tab-%d", tag));
      tab->addTarget(
          [weak, tag](ui::Control&, const ui::Event*) {
            auto self = weak.lock();
            if (!self || self->tag_ == tag) return;
            if (auto d = self->delegate_.lock()) d->rightViewWillShowSubViewWithTag(tag);
            self->showViewWithTag(tag);
          },
          ui::ControlEvents::TouchUpInside);
      view_->addSubview(tab);
      tabs_.push_back(tab);
    }
    showViewWithTag(kYRKMinuteRightTagPan);
    updateColors();
  }

  ui::ViewPtr view() override { return view_; }
  const std::string& columnClass() const override { return clazz_; }
  int32_t viewTag() const override { return tag_; }

  void showViewWithTag(int32_t tag) override {
    tag_ = tag;
    std::shared_ptr<CMBaseMinuteRightView> panel;
    if (tag == kYRKMinuteRightTagMing) {
      panel = std::make_shared<CMMinuteRightMingView>();
    } else if (tag == kYRKMinuteRightTagXiang) {
      panel = std::make_shared<CMMinuteRightXiangView>();
    } else {
      auto pan = clazz_ == kYRKRightStockLevel2View ? CMMinuteRightPanView::create<CMLevel2MinuteRightPanView>()
                                                     : CMMinuteRightPanView::create();
      pan->setPanDelegate(std::static_pointer_cast<CMMinuteRightPanViewDelegate>(shared_from_this()));
      panel = pan;
    }
    panel->setViewTag(tag);
    panel->setHorizon(horizon_);
    panel->setDataPan(pan_);
    panel->setDataMing(ming_);
    panel->setDataXiang(xiang_);
    if (panel_) panel_->removeFromSuperview();
    panel_ = panel;
    view_->insertSubviewAtIndex(panel_, 0);
    layout();
  }
  void changeViewToDefault() override { showViewWithTag(kYRKMinuteRightTagPan); }
  void setHorizon(bool on) override {
    horizon_ = on;
    panel_->setHorizon(on);
    panel_->setNeedsDisplay();
  }
  const YRKPanModelList& dataPan() const override { return pan_; }
  void setDataPan(YRKPanModelList data) override {
    pan_ = std::move(data);
    panel_->setDataPan(pan_);
    panel_->redraw();
  }
  const YRKMingModelList& dataMing() const override { return ming_; }
  void setDataMing(YRKMingModelList data) override {
    ming_ = std::move(data);
    panel_->setDataMing(ming_);
    panel_->redraw();
  }
  const std::shared_ptr<YRKDrawingStockDetailModel>& dataXiang() const override { return xiang_; }
  void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) override {
    xiang_ = std::move(data);
    panel_->setDataXiang(xiang_);
    panel_->redraw();
  }
  void didReceiveData() override { panel_->didReceiveData(); }
  gfx::Rect rectForIndex(int32_t index) const override {
    auto pan = std::dynamic_pointer_cast<CMMinuteRightPanView>(panel_);
    if (!pan || index < 0 || index >= 2 * pan->shelfCount()) return gfx::Rect::zero();
    const double h = pan->rowHeight();
    const gfx::Rect f = pan->frame();
    return {f.x(), f.y() + h * index, f.width(), h};
  }
  void updateColors() override {
    for (const auto& tab : tabs_) {
      tab->setTitleColor(theme(40303));
      tab->setTitleColor(theme(402), ui::ControlState::Selected);
    }
    panel_->updateColors();
    view_->setNeedsDisplay();
  }

  // --- CMMinuteRightPanViewDelegate
  void longPressAtRegion(const gfx::Rect& region, const std::shared_ptr<YRKDrawingPanModel>& panModel,
                         bool isAsk) override {
    const gfx::Rect f = panel_->frame();
    if (auto d = delegate_.lock())
      d->rightViewLongPressAtRegion({region.x() + f.x(), region.y() + f.y(), region.width(), region.height()}, panModel,
                                    isAsk);
  }

  const std::shared_ptr<CMBaseMinuteRightView>& panel() const { return panel_; }

 private:
  // The column's view: lays the panel and the tabs out when its size changes, strokes the tab
  // strip's top line.
  class Container : public ui::View {
   public:
    explicit Container(std::weak_ptr<RightColumn> column) : column_(std::move(column)) {
      setBackgroundColor(gfx::Color::clear());
      setContentMode(ui::ContentMode::Redraw);
    }
    void layoutSubviews() override {
      ui::View::layoutSubviews();
      if (auto c = column_.lock()) c->layout();
    }
    void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
      const gfx::Rect b = bounds();
      ctx.setStrokeColor(theme(18));
      ctx.setLineWidth(0.5);
      ctx.moveTo(0, b.height() - kTabHeight);
      ctx.lineTo(b.width(), b.height() - kTabHeight);
      ctx.strokePath();
    }

   private:
    std::weak_ptr<RightColumn> column_;
  };

  void layout() {
    const gfx::Rect b = view_->bounds();
    const double panelHeight = std::max(0.0, b.height() - kTabHeight);
    if (panel_) panel_->setFrame({0, 0, b.width(), panelHeight});
    const double w = b.width() / 3;
    for (size_t i = 0; i < tabs_.size(); ++i) {
      tabs_[i]->setFrame({w * double(i), panelHeight, w, kTabHeight});
      tabs_[i]->setSelected(int32_t(i) + 1 == tag_);
    }
  }

  std::string clazz_;
  std::weak_ptr<YRKMinuteRightColumnDelegate> delegate_;
  std::shared_ptr<Container> view_;
  std::vector<std::shared_ptr<ui::Button>> tabs_;
  std::shared_ptr<CMBaseMinuteRightView> panel_;
  int32_t tag_ = kYRKMinuteRightTagPan;
  bool horizon_ = false;
  YRKPanModelList pan_;
  YRKMingModelList ming_;
  std::shared_ptr<YRKDrawingStockDetailModel> xiang_;
};

class QueueStrip : public YRKMinuteQueueStrip, public CMLevel2QueueDelegate {
 public:
  explicit QueueStrip(std::weak_ptr<YRKMinuteQueueStripDelegate> delegate) : delegate_(std::move(delegate)) {
    view_->setContentMode(ui::ContentMode::Redraw);
  }
  ui::ViewPtr view() override { return view_; }
  bool isExpand() const override { return view_->expand(); }
  void setExpand(bool on) override { view_->setExpand(on); }
  void setContentData(std::shared_ptr<YRKLevel2Queue> queue) override { view_->setContentData(std::move(queue)); }
  void updateBuySellOneQueue(const std::shared_ptr<MRDPackageData2917>& reply) override {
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

class VolumeTip : public YRKMinuteVolumeTip {
 public:
  VolumeTip() {
    view_->setBackgroundColor(gfx::Color::clear());
    view_->setContentMode(ui::ContentMode::Redraw);
  }
  ui::ViewPtr view() override { return view_; }
  void setVolume(int64_t lastMinuteVolume, int64_t currentVolume) override {
    view_->setVolume(int32_t(std::min<int64_t>(lastMinuteVolume, INT32_MAX)));
    view_->setCurVolume(int32_t(std::min<int64_t>(currentVolume, INT32_MAX)));
  }
  void reset() override { view_->reset(); }

 private:
  std::shared_ptr<CMVolumeTipView> view_ = CMView::create<CMVolumeTipView>();
};

}  // namespace CMMinutePagePanels_detail

YRKMinutePageParts YRKMinutePageParts::panels() {
  namespace D = CMMinutePagePanels_detail;
  YRKMinutePageParts parts;
  parts.rightColumn = [](const std::string& clazz, std::weak_ptr<YRKMinuteRightColumnDelegate> delegate) {
    auto column = std::make_shared<D::RightColumn>(clazz, std::move(delegate));
    column->build();
    return std::static_pointer_cast<YRKMinuteRightColumn>(column);
  };
  parts.queueStrip = [](std::weak_ptr<YRKMinuteQueueStripDelegate> delegate) {
    auto strip = std::make_shared<D::QueueStrip>(std::move(delegate));
    strip->strip()->setDelegate(std::static_pointer_cast<CMLevel2QueueDelegate>(strip));
    return std::static_pointer_cast<YRKMinuteQueueStrip>(strip);
  };
  parts.cursorPanel = [] { return std::static_pointer_cast<YRKMinuteCursorPanel>(std::make_shared<D::CursorPanel>()); };
  parts.volumeTip = [] { return std::static_pointer_cast<YRKMinuteVolumeTip>(std::make_shared<D::VolumeTip>()); };
  parts.figureStrips = YRKMinuteFigureStripsStandIn;
  return parts;
}

}  // namespace yrk
