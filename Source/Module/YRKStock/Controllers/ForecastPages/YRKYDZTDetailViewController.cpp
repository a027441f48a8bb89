#include "YRKYDZTDetailViewController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CMLogMessage.h"
#include "CMMatrixCellView.h"
#include "Graphics/Context.h"
#include "JSONFormatFunc.h"
#include "UIImage+Util.h"
#include "UIScrollView+Layout.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

namespace YRKYDZTDetailViewController_detail {

constexpr gfx::Color kSummaryColor = gfx::Color::fromRGB(150, 150, 150);
constexpr gfx::Color kTopicColor = gfx::Color::fromRGB(120, 120, 120);
constexpr gfx::Color kNameColor = gfx::Color::fromRGB(225, 144, 3);
constexpr gfx::Color kStarColor = gfx::Color::fromRGB(240, 195, 50);
constexpr double kExplanationX = 100;

std::shared_ptr<ui::Label> label(const std::string& text, double size, gfx::Color color) {
  auto l = ui::makeLabel({}, gfx::Font::systemFont(size), color, text);
  l->sizeToFit();
  return l;
}

std::shared_ptr<ui::TextView> readOnlyText(const gfx::Rect& frame) {
  auto t = std::make_shared<ui::TextView>(frame);
  t->setEditable(false);
  t->setFont(gfx::Font::systemFont(14));
  t->setTextColor(kSummaryColor);
  t->setBackgroundColor(gfx::Color::clear());
  return t;
}

// The star rating of a header: a number, or a text that reads as one; 0 otherwise.
int64_t starOf(const fnd::Value& header) {
  const fnd::Value n = JSONFormatFunc::numberValueForKey("star", header);
  if (!n.isNumber()) return 0;
  const double v = n.doubleValue();
  return std::isfinite(v) ? int64_t(std::clamp(v, 0.0, 100.0)) : 0;
}

}  // namespace YRKYDZTDetailViewController_detail

// ---- star view

void YRKThemeStarView::setRating(int64_t rating) {
  rating_ = std::clamp<int64_t>(rating, 0, kStars);
  setNeedsDisplay();
}

void YRKThemeStarView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  namespace d = YRKYDZTDetailViewController_detail;
  const double size = std::min(bounds().height(), bounds().width() / double(kStars));
  if (size <= 0) return;
  const double r = size / 2;
  for (int64_t i = 0; i < kStars; ++i) {
    const double cx = r + double(i) * size;
    const double cy = bounds().height() / 2;
    ctx.moveTo(cx, cy - r);
    for (int k = 1; k < 10; ++k) {
      const double radius = (k % 2) ? r * 0.45 : r;
      const double a = -std::numbers::pi / 2 + double(k) * std::numbers::pi / 5;
      ctx.lineTo(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    ctx.closePath();
    ctx.setFillColor(i < rating_ ? d::kStarColor : gfx::Color::fromRGB(150, 150, 150, 0.35));
    ctx.fillPath();
  }
}

// ---- page

void YRKYDZTDetailViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("异动主题");
  bindNavigationPage(this);
  newsServer_ = YRKNewsDocument::newsServer();
}

void YRKYDZTDetailViewController::loadUIData() {
  namespace d = YRKYDZTDetailViewController_detail;
  YRKStockBaseViewController::loadUIData();
  CNI::setBackBtn(*this);
  CNI::setSearchBtnItem(*this);
  CNI::setRefreshBtnItem(*this);

  bodyView_ = std::make_shared<ui::ScrollView>(view()->bounds());
  bodyView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  bodyView_->setAlwaysBounceVertical(true);
  view()->addSubview(bodyView_);
  const double w = bodyView_->bounds().width();

  title_ = std::make_shared<ui::Label>(gfx::Rect{{10, 10}, {w - 20, 20}});
  title_->setFont(gfx::Font::systemFont(14));
  title_->setTextAlignment(gfx::TextAlignment::Center);
  title_->setBackgroundColor(gfx::Color::clear());
  // White on the dark theme; the theme's name colour (12) keeps it readable on the light one.
  attachThemeChangeCallback([this](const fnd::Value&) { title_->setTextColor(matrixThemeColor(12)); }, "ydzt_title");
  bodyView_->addSubview(title_);

  starView_ = std::make_shared<YRKThemeStarView>(gfx::Rect{{10, 30}, {w - 20, 17}});
  bodyView_->addSubview(starView_);

  tf_ = d::readOnlyText({{10, 50}, {w - 20, 200}});
  bodyView_->addSubview(tf_);

  aboutZT_ = d::label(topic_, 14, d::kTopicColor);
  aboutZT_->setFrame({{10, tf_->frame().maxY()}, aboutZT_->frame().size});
  bodyView_->addSubview(aboutZT_);

  panel_ = std::make_shared<ui::View>(gfx::Rect{{0, tf_->frame().maxY() + 10}, {w, 1}});
  bodyView_->addSubview(panel_);
}

void YRKYDZTDetailViewController::updateLayout() {
  YRKStockBaseViewController::updateLayout();
  if (!tf_ || !aboutZT_ || !panel_) return;
  aboutZT_->setFrame({{aboutZT_->frame().x(), tf_->frame().maxY()}, aboutZT_->frame().size});
  panel_->setFrame({{panel_->frame().x(), aboutZT_->frame().maxY()}, panel_->frame().size});
}

void YRKYDZTDetailViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  refreshData(fnd::Value());
}

void YRKYDZTDetailViewController::handleRefreshBtnPressed(const Sender&) {
  CNI::startRefreshAnimation(*this);
  refreshData(fnd::Value());
}

void YRKYDZTDetailViewController::fetchDocument(const std::string& url,
                                                std::function<void(YRKNewsDocument::Result)> done) {
  YRKNewsDocument::load(url, std::move(done));
}

void YRKYDZTDetailViewController::refreshData(const fnd::Value&) {
  if (url_.empty()) {
    CNI::endRefreshAnimation(*this);
    return;
  }
  if (!YRKNewsDocument::isOnServer(url_, newsServer_)) {
    CMLOG(CMLogLevelWarn, "theme detail: %@ is not on the news server; not fetched", url_);
    CNI::endRefreshAnimation(*this);
    return;
  }
  const uint64_t generation = ++loadGeneration_;
  loading_ = true;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fetchDocument(url_, [weak, this, generation](YRKNewsDocument::Result result) {
    if (!weak.lock() || generation != loadGeneration_) return;  // a newer load runs
    loading_ = false;
    applyDocument(result);
  });
}

void YRKYDZTDetailViewController::applyDocument(const YRKNewsDocument::Result& result) {
  if (auto document = YRKNewsDocument::replacement(result, "theme detail")) item_ = *document;
  layoutFromItem();
}

void YRKYDZTDetailViewController::layoutFromItem() {
  namespace d = YRKYDZTDetailViewController_detail;
  if (!bodyView_) return;
  const fnd::Value header = JSONFormatFunc::dictionaryValueForKey("header", item_);
  title_->setText(JSONFormatFunc::strValueForKey("title", header));
  tf_->setText(JSONFormatFunc::strValueForKey("Summary", header));
  const gfx::Rect tf = tf_->frame();
  tf_->setFrame({tf.origin, {tf.width(), tf_->sizeThatFits({tf.width(), 0}).height}});
  starView_->setRating(d::starOf(header));

  for (const auto& row : std::vector<ui::ViewPtr>(panel_->subviews())) row->removeFromSuperview();
  rowButtons_.clear();
  double bottom = 0;
  const fnd::Value stocks = JSONFormatFunc::arrayValueForKey("data", item_);
  for (const fnd::Value& stock : stocks.items()) {
    if (!stock.isDictionary()) continue;
    const std::string name = JSONFormatFunc::strValueForKey("sname", stock);
    const std::string code = JSONFormatFunc::strValueForKey("scode", stock);
    auto row = _addPanelItemWithTitle(name, code, JSONFormatFunc::strValueForKey("summary", stock));
    row->setFrame({{0, bottom}, row->frame().size});
    auto button = std::make_shared<ui::Button>(row->bounds());
    button->setBackgroundColor(gfx::Color::clear());
    button->setBackgroundImage(UIImage_Util::imageWithColorSizeAlpha(gfx::Color::white(), {1, 1}, 0.2),
                               ui::ControlState::Highlighted);
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    button->addTarget(
        [weak, this, name, code](ui::Control&, const ui::Event*) {
          if (weak.lock()) openStock(name, code);
        },
        ui::ControlEvents::TouchUpInside);
    row->addSubview(button);
    rowButtons_.push_back(button);
    panel_->addSubview(row);
    bottom = row->frame().maxY();
  }
  panel_->setFrame({panel_->frame().origin, {panel_->frame().width(), std::max(1.0, bottom)}});

  CNI::endRefreshAnimation(*this);
  updateLayout();
  UIScrollView_Layout::contentSizeToFit(*bodyView_);
}

std::shared_ptr<ui::View> YRKYDZTDetailViewController::_addPanelItemWithTitle(const std::string& name,
                                                                              const std::string& code,
                                                                              const std::string& desc) {
  namespace d = YRKYDZTDetailViewController_detail;
  const double w = bodyView_ ? bodyView_->bounds().width() : view()->bounds().width();
  auto explanation = d::readOnlyText({{d::kExplanationX, 0}, {w - 110, kMinRowHeight}});
  explanation->setUserInteractionEnabled(false);
  explanation->setText(desc);
  const double h = std::max(kMinRowHeight, explanation->sizeThatFits({w - 110, 0}).height);
  explanation->setFrame({{d::kExplanationX, 0}, {w - 110, h}});

  auto row = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {w, h}});
  auto nameLabel = d::label(name, 14, d::kNameColor);
  nameLabel->setFrame({{20, 20}, nameLabel->frame().size});
  auto codeLabel = d::label(code, 14, d::kSummaryColor);
  codeLabel->setFrame({{20, 40}, codeLabel->frame().size});
  row->addSubview(nameLabel);
  row->addSubview(codeLabel);
  row->addSubview(explanation);
  return row;
}

void YRKYDZTDetailViewController::openStock(const std::string& name, const std::string& code) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setName(name);
  item->setCode(code);
  item->setType(1);
  if (auto container = YRKTrendManager::trendForMinuteFrom(1)) container->resetWithStockListCurrentCode({item}, code);
}

}  // namespace yrk
