/*
 * Shows stock web pages in two ways: as a row inside a market table and as full pages with their
 * own navigation bar. The row object hands its address to a CMWebLoadCell, is that cell's
 * delegate, and uses isPullRefresh_ to report the end of a pull refresh once. Its height_ starts
 * from the screen size and is corrected from the page's own height when a drag begins. The full
 * pages build their address from the stock code and load it when the page is set up, on refresh
 * and after a theme change.
 */
#include "CMWebViewLoadExtendObject.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "NavigationItemArtwork.h"
#include "NewTitleView.h"
#include "SegmentButton.h"
#include "UIImage+Util.h"
#include "UIKit/Application.h"
#include "UIKit/Screen.h"
#include "UIKit/URLCache.h"
#include "YRKAppContext.h"
#include "YRKCommonWebView.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace CMWebViewLoadExtendObject_detail {
constexpr char kThemeChange[] = "ThemeChangeNotification";
namespace NavItems = YRKStockBaseViewController_CustomNavigationItem;

// The refresh picture is an outline for tinting: the bar items' colours of the current theme
// make it show on either bar.
gfx::Image refreshImage(const char* name, uint64_t colorID) {
  const gfx::Image image = NavigationItemArtwork::image(name);
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  const auto color = theme ? theme->colorWithID(colorID) : std::nullopt;
  // Without a picture, a theme or a colour for the id, the picture is returned untinted.
  return image.isNull() || !color ? image : UIImage_Util::fillImageWithColor(image, *color);
}

void showNetworkIndicator() {
  auto& app = ui::Application::sharedApplication();
  if (!app.isNetworkActivityIndicatorVisible()) app.setNetworkActivityIndicatorVisible(true);
}
}  // namespace CMWebViewLoadExtendObject_detail

namespace WLD = CMWebViewLoadExtendObject_detail;

// Escapes each byte that is not a letter or digit, so that a slash or question mark in a code
// cannot change the structure of the address. For example "A/1" becomes "A%2F1": the byte 0x2F
// gives the hex digits 2 and F.
std::string F10PathSegment(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a negative char would be invalid for isalnum and would index
  // outside kHex.
  for (unsigned char c : text) {
    if (std::isalnum(c)) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// ---- CMWebViewLoadExtendObject

double CMWebViewLoadExtendObject::initialHeight() { return ui::Screen::main().bounds().height() - 44 - 20 - 30 - 45; }

std::shared_ptr<CMWebViewLoadExtendObject> CMWebViewLoadExtendObject::initWithUrl(const std::string&) {
  auto block = std::make_shared<CMWebViewLoadExtendObject>();
  // On a screen 1024 high this gives 1024 - 139 = 885.
  block->height_ = initialHeight();
  block->isPullRefresh_ = false;
  // The callback holds the block weakly, so the observer does not keep it alive.
  std::weak_ptr<CMWebViewLoadExtendObject> weak = block;
  fnd::NotificationCenter::defaultCenter().addObserver(block, WLD::kThemeChange, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->vcMsgThemeChange();
                                                       });
  return block;
}

CMWebViewLoadExtendObject::~CMWebViewLoadExtendObject() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  // The cell can outlive this object in the table, so it is detached first, then made to forget
  // its address and blanked. If the address were kept, a later owner asking for the same page
  // would be left with the blank one.
  if (auto c = cell_.lock()) {
    c->setDelegate({});
    c->setLastUrl(std::nullopt);
    c->resetData();
  }
}

ui::TableViewCellPtr CMWebViewLoadExtendObject::tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath&) {
  // The cast also yields null for a cell of another class, and a new one is made then.
  auto c = std::dynamic_pointer_cast<CMWebLoadCell>(table.dequeueReusableCellWithIdentifier(kCellIdentifier));
  if (!c) c = CMWebLoadCell::make(kCellIdentifier);
  c->setFrame({0, 0, table.bounds().width(), height_});
  // Set before loadUrl, so that the result of this load comes to this object. A reused cell that
  // already holds the address does not load again.
  c->setDelegate(std::static_pointer_cast<CMWebCellDelegate>(sharedAs<CMWebViewLoadExtendObject>()));
  cell_ = c;
  c->loadUrl(url_);
  return c;
}

// The cell must forget its address, or the next loadUrl would skip it as unchanged. The flag stays
// set until loadData or the cell's result clears it.
void CMWebViewLoadExtendObject::pullRefreshContent() {
  isPullRefresh_ = true;
  if (auto c = cell_.lock()) c->setLastUrl(std::nullopt);
  askReload();
}

void CMWebViewLoadExtendObject::loadData() {
  askReload();
  if (auto page = delegate())
    if (auto table = page->marketTableView()) table->reloadData();
  // Clearing the flag here keeps a page result that arrives later from reporting the same refresh
  // a second time.
  if (isPullRefresh_) {
    tellReceived();
    isPullRefresh_ = false;
  }
}

void CMWebViewLoadExtendObject::loadWebData() {
  // Shrinks the row to one point; the next drag measures the page and gives the row its real
  // height.
  height_ = 1;
  if (auto page = delegate())
    if (auto table = page->marketTableView()) table->reloadData();
}

void CMWebViewLoadExtendObject::webCellLoadSuccess(CMWebLoadCell&, double) {
  // Loads outside a pull refresh end without a report.
  if (!isPullRefresh_) return;
  tellReceived();
  isPullRefresh_ = false;
}

void CMWebViewLoadExtendObject::webCellLoadFailure(CMWebLoadCell& cell, double) {
  // The page is not there: the next time the row is asked for it loads again.
  cell.setLastUrl(std::nullopt);
  if (!isPullRefresh_) return;
  tellReceived();
  isPullRefresh_ = false;
}

void CMWebViewLoadExtendObject::scrollViewWillBeginDragging(ui::ScrollView&) {
  auto c = cell_.lock();
  if (!c || !c->webView()) return;
  // The script's answer arrives as text, and atof reads text that does not start with a number as
  // 0.
  const double h = std::atof(c->webView()->evaluateJavaScript(kHeightScript).c_str());
  // Small differences are ignored to avoid needless table reloads: with height_ at 600, a page of
  // 608 changes nothing, while 611 is taken over. The reload asks for the row again, but the
  // unchanged address keeps the page from loading again.
  if (std::fabs(height_ - h) <= 10) return;
  height_ = h;
  if (auto page = delegate())
    if (auto table = page->marketTableView()) table->reloadData();
}

// The theme marker is part of the requested address, so the page has to be requested again. The
// height returns to its starting value because the old measurement belongs to the old page.
void CMWebViewLoadExtendObject::vcMsgThemeChange() {
  height_ = initialHeight();
  pullRefreshContent();
}

void CMWebViewLoadExtendObject::onMemoryWarning() {
  // With an empty address loadUrl returns at once, so rows built after this load nothing until
  // url_ is set again.
  url_.clear();
  cell_.reset();
  CMextendBaseObject::onMemoryWarning();
}

// ---- F10ViewController

std::shared_ptr<F10ViewController> F10ViewController::initWithCodeCodeNameIsNew(const std::string& code,
                                                                               const std::string& name, bool isNew) {
  auto page = CMViewController::create<F10ViewController>();
  // Must happen before loadUIData, which builds the title and the address from these values.
  page->setValues(code, name, isNew);
  return page;
}

std::string F10ViewController::newsServer() {
  // The paths appended to this begin with a slash, so trailing ones are removed to avoid doubling.
  // The empty check comes first because back() on an empty string is undefined.
  std::string base = YRKConfiguredServer("NewsWebServer");
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string F10ViewController::F10URL() const {
  // A shorter code has nothing after its two-character market prefix; the empty result makes load
  // do nothing.
  if (code_.size() < 3) return {};
  const std::string market = F10PathSegment(code_.substr(0, 2));
  // The last two characters form a directory level of the newer address. "SH600123" gives market
  // "SH", tail "23" and body "600123".
  const std::string tail = F10PathSegment(code_.substr(code_.size() - 2));
  const std::string body = F10PathSegment(code_.substr(2));
  if (isNew_) return newsServer() + "/wap/data/ipad/stock/" + market + "/" + tail + "/" + body + "/f10/f10.html";
  return newsServer() + "/wap/news/stock/" + market + "/" + body + "/trader-index.html";
}

void F10ViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  bindNavigationPage(this);
  view()->setBackgroundColor(gfx::Color::black());
  WLD::NavItems::setBackBtn(*this);
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  if (title->titleD()) title->titleD()->setTextColor(gfx::Color::fromRGB(182, 185, 187));
  title->setTitleText(name_, code_);
  navigationItem().setTitleView(title);
  auto refresh = std::make_shared<SegmentButton>(gfx::Rect{0, 0, 30, 32});
  std::weak_ptr<F10ViewController> weak = sharedAs<F10ViewController>();
  // The tint is painted into the pictures, so they are made again for each theme. The callback
  // holds the button and the page weakly and does nothing once the button is gone.
  attachThemeChangeCallback(
      [refresh = std::weak_ptr<SegmentButton>(refresh), weak](const fnd::Value&) {
        auto button = refresh.lock();
        if (!button) return;
        button->setSegmentWithBackImages(
            {}, {WLD::refreshImage("nav_refresh", WLD::NavItems::kItemColorID)}, gfx::Color::clear(),
            gfx::Color::clear(),
            [weak](ui::Button& segment) {
              if (auto self = weak.lock()) self->segmentAction(segment.tag());
            },
            {WLD::refreshImage("nav_refresh_highlight", WLD::NavItems::kRefreshPressedColorID)});
      },
      "F10RefreshButton");
  WLD::NavItems::setRightBarButtonItems(*this, {std::make_shared<ui::BarButtonItem>(refresh)});
  const gfx::Rect screen = ui::Screen::main().bounds();
  webView_ = YRKCommonWebView::create({0, 0, screen.width(), screen.height() - 64});
  webView_->setBackgroundColor(gfx::Color::black());
  webView_->setScalesPageToFit(true);
  webView_->setDelegate(std::static_pointer_cast<ui::WebViewDelegate>(sharedAs<F10ViewController>()));
  view()->addSubview(webView_);
  // Comes last, because load returns without effect while there is no web view.
  load(F10URL());
}

void F10ViewController::load(const std::string& url) {
  // An empty address loads nothing: the page stays blank.
  if (url.empty() || !webView_) return;
  loadedUrl_ = url;
  webView_->loadRequest(url);
}

void F10ViewController::vcMsgThemeChange(const fnd::Notification&) {
  // Nothing of the old theme may come back from the cache.
  auto& cache = ui::URLCache::shared();
  cache.removeAllCachedResponses();
  cache.setDiskCapacity(0);
  cache.setMemoryCapacity(0);
  WLD::showNetworkIndicator();
  // The blank page goes straight to the web view, since load ignores an empty address. It replaces
  // the old theme's page before the new request starts.
  if (webView_) webView_->loadRequest(std::string());
  WLD::showNetworkIndicator();
  load(F10URL());
}

void F10ViewController::handleRefreshBtnPressed(const Sender&) { segmentAction(0); }

void F10ViewController::segmentAction(int64_t tag) {
  // Both the bar segment and handleRefreshBtnPressed end here; tags other than 0 are ignored.
  if (tag == 0) load(F10URL());
}

// ---- F10IndexViewController

std::shared_ptr<F10IndexViewController> F10IndexViewController::initWithCodeCodeName(const std::string& code,
                                                                                    const std::string& name) {
  auto page = CMViewController::create<F10IndexViewController>();
  page->setValues(code, name, false);
  return page;
}

std::string F10IndexViewController::F10URL() const {
  if (code().size() < 3) return {};
  std::string upper;
  // This address takes the whole code in upper case, without splitting off the market: "sh600123"
  // becomes "SH600123".
  for (unsigned char c : code()) upper += char(std::toupper(c));
  return newsServer() + "/wap/html/1/spsc/" + F10PathSegment(upper) + "/1.html";
}

// Lets the pages be created by class name. These factories set no code or name, unlike the init
// functions, so the caller has to supply them before the page loads its address.
void registerF10Pages(fnd::ClassRegistry& registry) {
  auto add = [&registry](std::string_view name, std::function<std::shared_ptr<fnd::Object>()> factory) {
    fnd::ClassInfo info;
    info.name = std::string(name);
    info.superclass = std::string(YRKStockBaseViewController::staticClassName());
    info.factory = std::move(factory);
    registry.add(std::move(info));
  };
  add(F10ViewController::staticClassName(), [] { return CMViewController::create<F10ViewController>(); });
  add(F10IndexViewController::staticClassName(), [] { return CMViewController::create<F10IndexViewController>(); });
}

}  // namespace yrk
