/*
 * Builds the launcher page in two stages and routes its taps. initExtendedData copies the tool
 * table into icon and title lists; loadUIData then stacks header, tile panel and web view in one
 * scroll view, and the panel calls back to have its tiles drawn. A tap goes from the tile's button
 * to handleIconItemPressedWithRow, which picks the table entry by position and acts through the
 * shared services or the quote list router. The web view starts at a fixed height and is refitted
 * when its load ends or after a drag.
 */
#include "YRKDecisionViewController.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "UIImage+Util.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIScrollView+Layout.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKImageCache.h"
#include "YRKProjectContext.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

namespace YRKDecisionViewController_detail {

// One instance for all pages, built on first use. The helpers below read it at the time of the
// call, so a replaced hook also applies to taps on a page already on screen.
YRKDecisionViewController::Services& services() {
  static YRKDecisionViewController::Services services;
  return services;
}

constexpr gfx::Color kHeaderColor = gfx::Color::fromRGB(53, 53, 53);
constexpr gfx::Color kLineColor = gfx::Color::fromRGB(207, 207, 207);
constexpr gfx::Color kPressedColor = gfx::Color::fromRGB(230, 230, 230);
constexpr gfx::Color kTitleColor = gfx::Color::fromRGB(94, 94, 94);
constexpr double kIconSize = 24;

void addOperationItem(int64_t operation) {
  if (services().addOperationItem) services().addOperationItem(operation);
  else YRKCommonRequestModule::sharedInstance().addOperationItem(operation);
}

void showPriceAlertList() {
  if (services().showPriceAlertList) {
    services().showPriceAlertList();
    return;
  }
  // The block captures nothing: the class and the current navigation controller are looked up when
  // it runs, not when the tile is tapped.
  fnd::DispatchQueue::mainQueue().async([] {
    auto page = std::dynamic_pointer_cast<ui::ViewController>(
        fnd::ClassRegistry::shared().create("YRKPriceAlertListViewController"));
    auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    if (page && nav) nav->pushViewController(page, true);
    else CMLOG(CMLogLevelWarn, "decision tools: no price alert list to open");
  });
}

void openWebPage(const std::string& url) {
  if (services().openWebPage) services().openWebPage(url);
  else CMLOG(CMLogLevelWarn, "decision tools: no browser to open %@", url);
}

YRKDecisionViewController::Browser makeBrowser(const gfx::Rect& frame) {
  YRKDecisionViewController::Browser browser;
  if (services().browserMaker) browser = services().browserMaker(frame);
  // A maker that returns no view has its whole result replaced, hooks included, so callers can
  // rely on a view being there and take the plain delegate and load paths.
  if (!browser.view) browser = {std::make_shared<ui::WebView>(frame), {}, {}, {}};
  return browser;
}

std::shared_ptr<ui::View> line(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(kLineColor);
  return v;
}

}  // namespace YRKDecisionViewController_detail

// Replaces all hooks at once; fields left empty fall back to their defaults, so passing {} resets
// everything. browserMaker is read only while a page loads its views, so a page already loaded
// keeps its browser.
void YRKDecisionViewController::setServices(Services services) {
  YRKDecisionViewController_detail::services() = std::move(services);
}

const std::vector<YRKDecisionViewController::Tool>& YRKDecisionViewController::tools() {
  // The order matters: an entry's place is its tile index, and the press handler tells the two
  // entries with router kind -1 apart by index 5. Moving entries means changing that test as well.
  static const std::vector<Tool> tools = {
      {"DDE决策", "dec_dde.png", 1238, 12},   {"个股资金", "dec_ggzj.png", 1145, 13},
      {"板块资金", "dec_bkzj.png", 1239, 14}, {"5分钟涨幅", "dec_5minzf.png", 1240, 15},
      {"盈利预期", "dec_yqyl.png", 1241, 16}, {"股价预警", "dec_gjyj.png", 0, -1},
      {"阶段统计", "dec_jdtj.png", 1242, 17}, {"交易关注", "dec_jygz.png", 1146, 18},
      {"异动主题", "dec_ydzt.png", 1147, -1}};
  return tools;
}

std::string YRKDecisionViewController::toolsPageUrl() {
  return YRKTokenLinks::withSpecialFlags(YRKConfiguredServer("NewsWebServer") + kToolsPagePath, kSpecialFlags,
                                         YRKTokenLinks::tokenHosts());
}

std::string YRKDecisionViewController::themeSiteUrl() { return YRKConfiguredServer("ThemeInvestmentServer") + "/"; }

void YRKDecisionViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("推荐");
  bindNavigationPage(this);
  // Cleared first so that a second call does not append a second set and leave the lists longer
  // than the table.
  icons_.clear();
  titles_.clear();
  for (const Tool& t : tools()) {
    icons_.push_back(t.icon);
    titles_.push_back(t.title);
  }
}

void YRKDecisionViewController::loadUIData() {
  namespace d = YRKDecisionViewController_detail;
  YRKStockBaseViewController::loadUIData();
  CNI::setBackBtn(*this);

  scrollView_ = std::make_shared<ui::ScrollView>(view()->bounds());
  scrollView_->setBackgroundColor(gfx::Color::white());
  scrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  scrollView_->setAlwaysBounceVertical(true);
  scrollView_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
  view()->addSubview(scrollView_);

  const double screenWidth = ui::Screen::main().bounds().width();
  const double w = view()->bounds().width();
  auto header = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {screenWidth, kHeaderHeight}});
  auto label = std::make_shared<ui::Label>(gfx::Rect{});
  label->setFont(gfx::Font::systemFont(14));
  label->setTextColor(d::kHeaderColor);
  label->setText("推荐工具");
  label->sizeToFit();
  label->setFrame({{10, (kHeaderHeight - label->frame().height()) / 2}, label->frame().size});
  header->addSubview(label);
  scrollView_->addSubview(header);

  // The slots must exist before the panel is made with this page as its delegate, because
  // rendering a tile stores its button by index.
  tileButtons_.assign(tools().size(), nullptr);
  panel_ = CMTilePanelView::initWithFrame({{0, kHeaderHeight}, {w, kPanelHeight}}, 3, 3, this);
  scrollView_->addSubview(panel_);

  // Starts at y 30 + 195 = 225 and ends at 425 until the first fit.
  browser_ = d::makeBrowser({{0, panel_->frame().maxY()}, {screenWidth, kWebHeight}});
  nestWebView_ = browser_.view;
  const auto self = std::dynamic_pointer_cast<ui::WebViewDelegate>(shared_from_this());
  // The delegate goes in before the load starts, so that the end of the load cannot be missed.
  if (browser_.setPageDelegate) browser_.setPageDelegate(self);
  else nestWebView_->setDelegate(self);
  nestWebView_->scrollView()->setScrollEnabled(false);
  scrollView_->addSubview(nestWebView_);
  if (browser_.load) browser_.load(toolsPageUrl());
  else nestWebView_->loadRequest(toolsPageUrl());

  UIScrollView_Layout::contentSizeToFit(*scrollView_);
}

void YRKDecisionViewController::cmTilePanelViewDoRenderTileView(CMTilePanelView&, const std::shared_ptr<CMTileView>& tile) {
  namespace d = YRKDecisionViewController_detail;
  const int64_t r = tile->numRow();
  const int64_t c = tile->numCol();
  // Row 1, column 2 gives 5. The check on the next line also covers icons_ and titles_, which are
  // filled from the same table and read below without a check of their own.
  const size_t index = size_t(3 * r + c);
  if (index >= tools().size()) return;
  const gfx::Rect b = tile->bounds();
  auto body = std::make_shared<ui::View>(b);
  auto button = std::make_shared<ui::Button>(b);
  button->setBackgroundImage(UIImage_Util::imageWithColor(gfx::Color::white()), ui::ControlState::Normal);
  button->setBackgroundImage(UIImage_Util::imageWithColor(d::kPressedColor), ui::ControlState::Highlighted);
  button->setBackgroundColor(gfx::Color::clear());
  // The page holds the button, so a strong reference in the button's handler would form a cycle
  // and keep both alive.
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  button->addTarget(
      [weak, this, r, c](ui::Control&, const ui::Event*) {
        if (weak.lock()) handleIconItemPressedWithRow(r, c);
      },
      ui::ControlEvents::TouchUpInside);
  body->addSubview(button);
  tileButtons_[index] = button;

  const std::string& icon = icons_[index];
  // "dec_dde.png" gives "dec_dde"; a name without the suffix stays whole, since substr then runs
  // to the end.
  const std::string source = icon.substr(0, icon.rfind(".png"));
  auto image = std::make_shared<ui::ImageView>(
      YRKImageCache::sharedInstance().marketImageNamed("Image/Decision", icon, source));
  // The picture and title lie over the button; with interaction off, touches on them reach it.
  image->setUserInteractionEnabled(false);
  // In a tile 125 wide and 65 high the picture sits at x 50.5, y 9.75 and ends at 33.75, which
  // puts the title at 38.75.
  image->setFrame({{(b.width() - d::kIconSize) / 2, b.height() * 0.15}, {d::kIconSize, d::kIconSize}});
  body->addSubview(image);

  auto title = std::make_shared<ui::Label>(gfx::Rect{});
  title->setUserInteractionEnabled(false);
  title->setFont(gfx::Font::systemFont(12));
  title->setTextColor(d::kTitleColor);
  title->setText(titles_[index]);
  title->sizeToFit();
  title->setFrame({{(b.width() - title->frame().width()) / 2, image->frame().maxY() + 5}, title->frame().size});
  body->addSubview(title);

  // The last column gets no right-hand line, while each tile draws its own top line.
  if (c != 2) body->addSubview(d::line({{b.width() - 0.5, 0}, {0.5, b.height()}}));
  body->addSubview(d::line({{0, 0}, {b.width(), 0.5}}));
  tile->addSubview(body);
}

// Null for an index outside the slots, before loadUIData has run, and for a tile not rendered yet.
std::shared_ptr<ui::Button> YRKDecisionViewController::tileButton(int64_t row, int64_t col) const {
  const int64_t index = 3 * row + col;
  return index >= 0 && index < int64_t(tileButtons_.size()) ? tileButtons_[size_t(index)] : nullptr;
}

void YRKDecisionViewController::handleIconItemPressedWithRow(int64_t row, int64_t col) {
  namespace d = YRKDecisionViewController_detail;
  const int64_t index = 3 * row + col;
  // The column is checked on its own because row 0, column 3 would otherwise give index 3, the
  // tile at row 1, column 0.
  if (row < 0 || col < 0 || col > 2 || index >= int64_t(tools().size())) return;
  const Tool& tool = tools()[size_t(index)];
  if (tool.operation) d::addOperationItem(tool.operation);
  if (tool.routerKind >= 0) {
    if (tool.routerKind == 12) CMLOG(CMLogLevelDebug, "dde jc");
    YRKQuoteMarketFactory::sharedInstance().redirectToQuoteListByType(tool.routerKind);
  } else if (index == 5) {
    d::showPriceAlertList();
  } else {
    d::openWebPage(themeSiteUrl());
  }
}

// Keeps the web view's origin and width and takes the content's height, so it can shrink as well
// as grow. The outer content size is computed last because it depends on the new frame: 640 of
// content gives 225 + 640 = 865.
void YRKDecisionViewController::fitWebViewToContent() {
  if (!nestWebView_ || !scrollView_) return;
  const gfx::Rect f = nestWebView_->frame();
  nestWebView_->setFrame({f.origin, {f.width(), nestWebView_->scrollView()->contentSize().height}});
  UIScrollView_Layout::contentSizeToFit(*scrollView_);
}

void YRKDecisionViewController::webViewDidFinishLoad(ui::WebView& webView) {
  if (&webView == nestWebView_.get()) fitWebViewToContent();
}

void YRKDecisionViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  if (&scrollView != scrollView_.get() || !nestWebView_) return;
  // Only growth triggers a refit: content of 900 in a view of 640 does, an equal or smaller height
  // leaves the layout alone.
  if (nestWebView_->scrollView()->contentSize().height > nestWebView_->frame().height()) fitWebViewToContent();
}

void registerDecisionPage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKDecisionViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] {
    return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKDecisionViewController>());
  };
  registry.add(std::move(info));
}

}  // namespace yrk
