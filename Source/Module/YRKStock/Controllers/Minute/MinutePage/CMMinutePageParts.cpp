#include "CMMinutePageParts.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "MRDPackageData2917.h"
#include "NumberFormat.h"
#include "UIKit/Button.h"
#include "YRKKLineColorProvider.h"

namespace yrk {

namespace CMMinutePageParts_detail {

namespace NF = NumberFormat;

gfx::Color theme(uint32_t id) { return YRKKLineColorProvider::themeColor(id).value_or(gfx::Color::clear()); }

// 402 for a rising level or tick, 408 for a falling one, 15 otherwise.
uint32_t kindColorID(int32_t priceType) { return priceType == 0 ? 402 : priceType == 1 ? 408 : 15; }

void text(gfx::Context& ctx, std::string_view s, const gfx::Rect& r, uint32_t colorID,
          gfx::TextAlignment alignment = gfx::TextAlignment::Left, double size = 11) {
  const gfx::Font font = gfx::Font::systemFont(size);
  const double h = gfx::measureText("D", font).height;
  gfx::drawText(ctx, s, {r.x(), r.y() + (r.height() - h) / 2, r.width(), h}, font, theme(colorID), alignment,
                gfx::LineBreakMode::Clip, 1);
}

// A plain view that paints through a function (the stand-ins' drawing).
class PaintedView : public ui::View {
 public:
  explicit PaintedView(std::function<void(gfx::Context&, const gfx::Rect&)> paint) : paint_(std::move(paint)) {
    setBackgroundColor(gfx::Color::clear());
    setContentMode(ui::ContentMode::Redraw);
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override {
    if (paint_) paint_(ctx, rect);
  }

 private:
  std::function<void(gfx::Context&, const gfx::Rect&)> paint_;
};

// --- Right column: the sub-view's figures as rows, the three tabs along the bottom.
class RightColumnStandIn : public YRKMinuteRightColumn, public std::enable_shared_from_this<RightColumnStandIn> {
 public:
  static constexpr double kTabHeight = 24;

  RightColumnStandIn(std::string clazz, std::weak_ptr<YRKMinuteRightColumnDelegate> delegate)
      : clazz_(std::move(clazz)), delegate_(std::move(delegate)) {}

  void build() {
    std::weak_ptr<RightColumnStandIn> weak = shared_from_this();
    view_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect& r) {
      if (auto self = weak.lock()) self->paint(ctx, r);
    });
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
    updateColors();
  }

  ui::ViewPtr view() override { return view_; }
  const std::string& columnClass() const override { return clazz_; }
  int32_t viewTag() const override { return tag_; }
  void showViewWithTag(int32_t tag) override {
    tag_ = tag;
    layoutTabs();
    redraw();
  }
  void changeViewToDefault() override { showViewWithTag(kYRKMinuteRightTagPan); }
  void setHorizon(bool on) override {
    horizon_ = on;
    redraw();
  }
  const YRKPanModelList& dataPan() const override { return pan_; }
  void setDataPan(YRKPanModelList data) override {
    pan_ = std::move(data);
    redraw();
  }
  const YRKMingModelList& dataMing() const override { return ming_; }
  void setDataMing(YRKMingModelList data) override {
    ming_ = std::move(data);
    redraw();
  }
  const std::shared_ptr<YRKDrawingStockDetailModel>& dataXiang() const override { return xiang_; }
  void setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) override {
    xiang_ = std::move(data);
    redraw();
  }
  void didReceiveData() override {}
  gfx::Rect rectForIndex(int32_t index) const override {
    const size_t shown = levelsShown();
    if (index < 0 || size_t(index) >= shown) return gfx::Rect::zero();
    return {0, rowHeight(shown) * index, view_->bounds().width(), rowHeight(shown)};
  }
  void updateColors() override {
    for (const auto& tab : tabs_) {
      tab->setTitleColor(theme(15));
      tab->setTitleColor(theme(402), ui::ControlState::Selected);
    }
    redraw();
  }

 private:
  // The Level-2 column shows all twenty levels, the others the middle ten.
  size_t levelsShown() const { return clazz_ == kYRKRightStockLevel2View && !horizon_ ? 20 : 10; }
  double rowHeight(size_t rows) const {
    return std::max(0.0, view_->bounds().height() - kTabHeight) / double(std::max<size_t>(rows, 1));
  }
  void layoutTabs() {
    const gfx::Rect b = view_->bounds();
    const double w = b.width() / 3;
    for (size_t i = 0; i < tabs_.size(); ++i) {
      tabs_[i]->setFrame({w * double(i), b.height() - kTabHeight, w, kTabHeight});
      tabs_[i]->setSelected(int32_t(i) + 1 == tag_);
    }
  }

  void paint(gfx::Context& ctx, const gfx::Rect&) {
    layoutTabs();
    const gfx::Rect b = view_->bounds();
    ctx.setStrokeColor(theme(18));
    ctx.setLineWidth(0.5);
    ctx.strokeRect(b.insetBy(0.25, 0.25));
    if (tag_ == kYRKMinuteRightTagPan) paintPan(ctx, b);
    else if (tag_ == kYRKMinuteRightTagMing) paintMing(ctx, b);
    else paintXiang(ctx, b);
  }

  void paintPan(gfx::Context& ctx, const gfx::Rect& b) {
    const size_t shown = levelsShown();
    const size_t first = pan_.size() > shown ? (pan_.size() - shown) / 2 : 0;
    const double h = rowHeight(shown), w = b.width();
    for (size_t k = 0; k < shown && first + k < pan_.size(); ++k) {
      const auto& level = pan_[first + k];
      if (!level) continue;
      const gfx::Rect row{4, h * double(k), w - 8, h};
      text(ctx, level->sequence(), row, 15);
      text(ctx, NF::format_stringNoZeroWithFloatValuePrecision(level->price(), level->precision()),
           {row.x(), row.y(), row.width() * 0.62, h}, kindColorID(level->priceType()), gfx::TextAlignment::Right);
      text(ctx, level->volume() > 0 ? NF::format_stringWithVolume(int64_t(level->volume())) : std::string("--"), row,
           15, gfx::TextAlignment::Right);
    }
  }

  void paintMing(gfx::Context& ctx, const gfx::Rect& b) {
    const size_t rows = 12;
    const double h = rowHeight(rows), w = b.width();
    const size_t first = ming_.size() > rows ? ming_.size() - rows : 0;
    for (size_t k = 0; first + k < ming_.size(); ++k) {
      const auto& tick = ming_[first + k];
      if (!tick) continue;
      const gfx::Rect row{4, h * double(k), w - 8, h};
      text(ctx, fnd::format("%02d:%02d", tick->time() / 10000, tick->time() / 100 % 100), row, 15, gfx::TextAlignment::Left,
           10);
      text(ctx, NF::format_stringWithFloatValuePrecision(tick->price(), tick->precision()),
           {row.x(), row.y(), row.width() * 0.68, h}, kindColorID(tick->priceType()), gfx::TextAlignment::Right, 10);
      text(ctx, NF::format_stringWithVolume(int64_t(tick->volume())), row, tick->isBuy() ? 402 : 408,
           gfx::TextAlignment::Right, 10);
    }
  }

  void paintXiang(gfx::Context& ctx, const gfx::Rect& b) {
    if (!xiang_) return;
    const int p = xiang_->precesion();
    const std::pair<const char*, std::string> rows[] = {
        {"最新", NF::format_stringNoZeroWithFloatValuePrecision(xiang_->price(), p)},
        {"开盘", NF::format_stringNoZeroWithFloatValuePrecision(xiang_->open(), p)},
        {"最高", NF::format_stringNoZeroWithFloatValuePrecision(xiang_->high(), p)},
        {"最低", NF::format_stringNoZeroWithFloatValuePrecision(xiang_->low(), p)},
        {"均价", NF::format_stringNoZeroWithFloatValuePrecision(xiang_->average(), p)},
        {"昨收", NF::format_stringNoZeroWithFloatValuePrecision(xiang_->lastClose(), p)},
        {"成交", NF::format_stringWithVolume(xiang_->volume())},
        {"外盘", NF::format_stringWithVolume(xiang_->buy())},
        {"内盘", NF::format_stringWithVolume(xiang_->sell())},
    };
    const double h = rowHeight(12), w = b.width();
    for (size_t k = 0; k < std::size(rows); ++k) {
      const gfx::Rect row{4, h * double(k), w - 8, h};
      text(ctx, rows[k].first, row, 15);
      text(ctx, rows[k].second, row, 15, gfx::TextAlignment::Right);
    }
  }

  std::string clazz_;
  std::weak_ptr<YRKMinuteRightColumnDelegate> delegate_;
  std::shared_ptr<PaintedView> view_;
  std::vector<std::shared_ptr<ui::Button>> tabs_;
  int32_t tag_ = kYRKMinuteRightTagPan;
  bool horizon_ = false;
  YRKPanModelList pan_;
  YRKMingModelList ming_;
  std::shared_ptr<YRKDrawingStockDetailModel> xiang_;
};

// --- Queue strip: the best ask and bid queues as counts and the first orders; a tap expands it.
class QueueStripStandIn : public YRKMinuteQueueStrip, public std::enable_shared_from_this<QueueStripStandIn> {
 public:
  explicit QueueStripStandIn(std::weak_ptr<YRKMinuteQueueStripDelegate> delegate) : delegate_(std::move(delegate)) {}
  void build() {
    std::weak_ptr<QueueStripStandIn> weak = shared_from_this();
    view_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect& r) {
      if (auto self = weak.lock()) self->paint(ctx, r);
    });
    auto toggle = std::make_shared<ui::Button>();
    toggle->setIdentifier("minute-queue-expand");
    toggle->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          auto self = weak.lock();
          if (!self) return;
          self->setExpand(!self->expand_);
          if (auto d = self->delegate_.lock()) d->level2QueueViewExpand(self->expand_);
        },
        ui::ControlEvents::TouchUpInside);
    view_->addSubview(toggle);
    toggle_ = toggle;
  }
  ui::ViewPtr view() override { return view_; }
  bool isExpand() const override { return expand_; }
  void setExpand(bool on) override {
    expand_ = on;
    redraw();
  }
  void setContentData(std::shared_ptr<YRKLevel2Queue> queue) override {
    queue_ = std::move(queue);
    reply_.reset();
    redraw();
  }
  void updateBuySellOneQueue(const std::shared_ptr<MRDPackageData2917>& reply) override {
    reply_ = reply;
    redraw();
  }
  const std::shared_ptr<YRKLevel2Queue>& queue() const { return queue_; }

 private:
  void paint(gfx::Context& ctx, const gfx::Rect&) {
    const gfx::Rect b = view_->bounds();
    toggle_->setFrame(b);
    ctx.setStrokeColor(theme(18));
    ctx.setLineWidth(0.5);
    ctx.strokeRect(b.insetBy(0.25, 0.25));
    const double half = b.height() / 2;
    const auto side = [&](const char* name, const std::shared_ptr<YRKLevel2QueueItem>& level,
                          const std::vector<int32_t>& orders, double y, uint32_t colorID) {
      std::string line = name;
      if (level && queue_) {
        line += " " + NF::format_stringWithFloatValuePrecision(level->price(), queue_->precision());
        line += fnd::format("  %d笔 ", level->itemCount());
      }
      for (size_t i = 0; i < orders.size() && i < 8; ++i) line += " " + std::to_string(orders[i]);
      if (orders.size() > 8) line += " ...";
      text(ctx, line, {6, y, b.width() - 12, std::min(half, 30.0)}, colorID);
    };
    if (queue_) {
      side("卖一队列", queue_->sellModel(), queue_->sells(), 0, 408);
      side("买一队列", queue_->buyModel(), queue_->buys(), half, 402);
    } else if (reply_) {
      side("队列", nullptr, reply_->sellList(), 0, 15);
    } else {
      text(ctx, "Level-2 委托队列", {6, 0, b.width() - 12, b.height()}, 15);
    }
  }

  std::weak_ptr<YRKMinuteQueueStripDelegate> delegate_;
  std::shared_ptr<PaintedView> view_;
  std::shared_ptr<ui::Button> toggle_;
  bool expand_ = false;
  std::shared_ptr<YRKLevel2Queue> queue_;
  std::shared_ptr<MRDPackageData2917> reply_;
};

// --- Cursor panel: time, price, change, average and volume of the cursor minute.
class CursorPanelStandIn : public YRKMinuteCursorPanel, public std::enable_shared_from_this<CursorPanelStandIn> {
 public:
  void build() {
    std::weak_ptr<CursorPanelStandIn> weak = shared_from_this();
    view_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect& r) {
      if (auto self = weak.lock()) self->paint(ctx, r);
    });
    updateColors();
  }
  ui::ViewPtr view() override { return view_; }
  void setAvarage(const std::string& caption) override { caption_ = caption; }
  void setData(std::shared_ptr<YRKDrawingMinuteFloatPanelModel> model) override {
    model_ = std::move(model);
    view_->setNeedsDisplay();
  }
  void updateColors() override {
    view_->setBackgroundColor(theme(425));
    view_->setNeedsDisplay();
  }
  const std::string& caption() const { return caption_; }
  const std::shared_ptr<YRKDrawingMinuteFloatPanelModel>& model() const { return model_; }
  // The texts shown, in order (time, price, change, average, volume).
  std::vector<std::string> texts() const {
    if (!model_) return {};
    const auto& m = *model_;
    return {fnd::format("%02d:%02d", m.time() / 100, m.time() % 100),
            "价 " + NF::format_stringWithFloatValuePrecision(m.price(), m.precision()),
            NF::format_stringForPriceChangePercentSignWithPrice(m.price(), m.lastClose(), 7, 2),
            caption_ + " " + NF::format_stringWithFloatValuePrecision(m.average(), m.precision()),
            "量 " + NF::format_stringWithVolume(m.volume())};
  }

 private:
  void paint(gfx::Context& ctx, const gfx::Rect&) {
    const auto parts = texts();
    if (parts.empty()) return;
    const gfx::Rect b = view_->bounds();
    const double w = b.width() / double(parts.size());
    const uint32_t change = model_->price() > model_->lastClose() ? 402 : model_->price() < model_->lastClose() ? 408 : 15;
    for (size_t i = 0; i < parts.size(); ++i)
      text(ctx, parts[i], {w * double(i) + 4, 0, w - 4, b.height()}, i == 1 || i == 2 ? change : 15,
           gfx::TextAlignment::Left, 11);
  }

  std::shared_ptr<PaintedView> view_;
  std::string caption_ = "均";
  std::shared_ptr<YRKDrawingMinuteFloatPanelModel> model_;
};

class VolumeTipStandIn : public YRKMinuteVolumeTip, public std::enable_shared_from_this<VolumeTipStandIn> {
 public:
  void build() {
    std::weak_ptr<VolumeTipStandIn> weak = shared_from_this();
    view_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect& r) {
      if (auto self = weak.lock()) self->paint(ctx, r);
    });
  }
  ui::ViewPtr view() override { return view_; }
  void setVolume(int64_t last, int64_t current) override {
    last_ = last;
    current_ = current;
    shown_ = true;
  }
  void reset() override { shown_ = false; }
  std::string text() const {
    return shown_ ? "量 " + NF::format_stringWithVolume(last_) + "  现手 " + NF::format_stringWithVolume(current_)
                  : std::string();
  }

 private:
  void paint(gfx::Context& ctx, const gfx::Rect&) {
    if (shown_) CMMinutePageParts_detail::text(ctx, text(), view_->bounds(), 40303, gfx::TextAlignment::Left, 10);
  }
  std::shared_ptr<PaintedView> view_;
  int64_t last_ = 0, current_ = 0;
  bool shown_ = false;
};

class FigureStripsStandIn : public YRKMinuteFigureStrips, public std::enable_shared_from_this<FigureStripsStandIn> {
 public:
  void build() {
    std::weak_ptr<FigureStripsStandIn> weak = shared_from_this();
    riseFall_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect&) {
      auto self = weak.lock();
      if (!self) return;
      const gfx::Rect b = self->riseFall_->bounds();
      const double w = b.width() / 3;
      text(ctx, fnd::format("涨 %d", self->rise_), {8, 0, w, b.height()}, 402);
      text(ctx, fnd::format("平 %d", self->flat_), {w + 8, 0, w, b.height()}, 15);
      text(ctx, fnd::format("跌 %d", self->fall_), {2 * w + 8, 0, w, b.height()}, 408);
    });
    capital_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect&) {
      auto self = weak.lock();
      if (!self) return;
      const gfx::Rect b = self->capital_->bounds();
      text(ctx, "流入 " + NF::format_stringWithAmount(self->in_), {8, 0, b.width() / 2, b.height()}, 402);
      text(ctx, "流出 " + NF::format_stringWithAmount(self->out_), {b.width() / 2 + 8, 0, b.width() / 2, b.height()}, 408);
    });
  }
  ui::ViewPtr riseFallView() override { return riseFall_; }
  ui::ViewPtr capitalView() override { return capital_; }
  void setRise(int32_t rise, int32_t flat, int32_t fall) override {
    rise_ = rise;
    flat_ = flat;
    fall_ = fall;
    riseFall_->setNeedsDisplay();
  }
  void setCapitalIn(int64_t in, int64_t out) override {
    in_ = in;
    out_ = out;
    capital_->setNeedsDisplay();
  }
  int32_t rise() const { return rise_; }
  int64_t capitalIn() const { return in_; }

 private:
  std::shared_ptr<PaintedView> riseFall_, capital_;
  int32_t rise_ = 0, flat_ = 0, fall_ = 0;
  int64_t in_ = 0, out_ = 0;
};

template <class T, class... Args>
std::shared_ptr<T> built(Args&&... args) {
  auto part = std::make_shared<T>(std::forward<Args>(args)...);
  part->build();
  return part;
}

}  // namespace CMMinutePageParts_detail

YRKMinutePageParts YRKMinutePageParts::standIns() {
  namespace D = CMMinutePageParts_detail;
  YRKMinutePageParts parts;
  parts.rightColumn = [](const std::string& clazz, std::weak_ptr<YRKMinuteRightColumnDelegate> delegate) {
    return std::static_pointer_cast<YRKMinuteRightColumn>(D::built<D::RightColumnStandIn>(clazz, std::move(delegate)));
  };
  parts.queueStrip = [](std::weak_ptr<YRKMinuteQueueStripDelegate> delegate) {
    return std::static_pointer_cast<YRKMinuteQueueStrip>(D::built<D::QueueStripStandIn>(std::move(delegate)));
  };
  parts.cursorPanel = [] { return std::static_pointer_cast<YRKMinuteCursorPanel>(D::built<D::CursorPanelStandIn>()); };
  parts.volumeTip = [] { return std::static_pointer_cast<YRKMinuteVolumeTip>(D::built<D::VolumeTipStandIn>()); };
  parts.figureStrips = [] { return std::static_pointer_cast<YRKMinuteFigureStrips>(D::built<D::FigureStripsStandIn>()); };
  return parts;
}

}  // namespace yrk
