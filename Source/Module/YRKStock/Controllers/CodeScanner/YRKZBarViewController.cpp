/*
 * Presents a code reader with an overlay drawn over it and turns what it reads into an alert and,
 * if the user agrees, a browser page. The manager configures the reader, loads its view, lays the
 * overlay over it and then presents it. The reader is its own delegate: a result comes back to the
 * page, which sorts links from plain text, asks, closes itself and calls openLink. The link opener
 * is the state shared by the whole process, and a mutex guards it.
 */
#include "YRKZBarViewController.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "Foundation/Url.h"
#include "Graphics/Context.h"
#include "NavigationItemArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace YRKZBarViewController_detail {

const gfx::Color kBlue = gfx::Color::fromRGB(53, 114, 241);

std::mutex& mutex() {
  static std::mutex m;
  return m;
}

YRKZBarViewController::LinkOpener& opener() {
  // Allocated once and not destroyed, so the opener stays usable while other static objects are
  // torn down at exit.
  static auto* o = new YRKZBarViewController::LinkOpener();
  return *o;
}

// The scan line: a thin blue line fading out at both ends.
gfx::Image scanLine() {
  gfx::Context ctx({220, 2}, 2);
  for (int x = 0; x < 220; ++x) {
    // Opacity grows over the 40 points next to each end: x = 0 gives 0, x = 20 gives 0.5, and from
    // x = 40 the line is solid. Using 219 - x mirrors this on the right.
    const double edge = std::min(x, 219 - x) / 40.0;
    ctx.setFillColor(kBlue.withAlpha(std::min(1.0, edge)));
    ctx.fillRect({double(x), 0, 1, 2});
  }
  return ctx.makeImage();
}

std::shared_ptr<ui::View> dimmed(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  // The transparency is in the colour and not in the view, so a subview such as the hint keeps its
  // full strength.
  v->setBackgroundColor(gfx::Color::black().withAlpha(0.3));
  v->setUserInteractionEnabled(false);
  return v;
}

}  // namespace YRKZBarViewController_detail

namespace ZB = YRKZBarViewController_detail;

// ---------------------------------------------------------------- corner mark

YRKZBarBorderView::YRKZBarBorderView(const gfx::Rect& frame) : ui::View(frame) { setUserInteractionEnabled(false); }

// Strokes the edges chosen by the bits of borderType_ as separate segments of one path. For 9
// (8+1) it draws the left and top sides. The stroke is centred on the rectangle's edge, so half of
// its width falls outside.
void YRKZBarBorderView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (borderType_ == 0) return;
  ctx.save();
  const double a = rect.x(), b = rect.y(), right = rect.maxX(), bottom = rect.maxY();
  ctx.beginPath();
  if (borderType_ & 1) {
    ctx.moveTo(a, b);
    ctx.lineTo(right, b);
  }
  if (borderType_ & 2) {
    ctx.moveTo(right, b);
    ctx.lineTo(right, bottom);
  }
  if (borderType_ & 4) {
    ctx.moveTo(right, bottom);
    ctx.lineTo(a, bottom);
  }
  if (borderType_ & 8) {
    ctx.moveTo(a, bottom);
    ctx.lineTo(a, b);
  }
  ctx.setStrokeColor(borderColor_.value_or(gfx::Color::black()));
  // An unset width of 0 is drawn as 1, just as an unset colour is drawn as black.
  ctx.setLineWidth(borderWidth_ == 0 ? 1 : borderWidth_);
  ctx.strokePath();
  ctx.restore();
}

// ---------------------------------------------------------------- manager

gfx::Rect YRKZBarManager::getScanCrop(const gfx::Rect& r, const gfx::Rect& v) {
  // A view without size would mean dividing by zero, so the whole picture is used as the crop.
  if (v.width() <= 0 || v.height() <= 0) return {0, 0, 1, 1};
  // The view's height scales the first and third values, its width the second and fourth, and the
  // horizontal axis runs from the right. The result holds two corners and not an origin with a
  // size. For the 220 box in a 375 x 603 view it is about {0.166, 0.207, 0.531, 0.793}.
  return {r.y() / v.height(), 1 - (r.x() + r.width()) / v.width(), (r.y() + r.height()) / v.height(), 1 - r.x() / v.width()};
}

// Returns the navigation controller that holds the reader, or null without a page to present from.
// Callers reach the reader as its top view controller.
std::shared_ptr<ui::NavigationController> YRKZBarManager::presentZBarAtController(const ui::ViewControllerPtr& page) {
  if (!page) return nullptr;
  auto reader = std::make_shared<YRKZBarViewController>();
  reader->setTitle("二维码/条码");
  auto nav = std::make_shared<ui::NavigationController>(reader);
  reader->setSupportedOrientationsMask(2);  // portrait
  reader->setShowsZBarControls(false);
  reader->setTracksSymbols(false);
  reader->setWantsFullScreenLayout(false);
  reader->setTorchOn(false);
  reader->setAllowsPinchZoom(false);
  // Loads the view, which runs viewDidLoad and sets the sizes that the overlay and the crop are
  // measured from. Laying the overlay out before that sizing would put the box in the wrong place.
  reader->view();
  setOverlayPickerView(*reader);
  reader->scanner().setSymbologyEnabled(media::CodeReader::Symbology::InterleavedTwoOfFive, false);
  page->presentViewController(nav, true);
  return nav;
}

// Meant to be called once for a reader: the loop removes just buttons and tool bars, so a second
// call would stack another overlay on the first.
void YRKZBarManager::setOverlayPickerView(YRKZBarViewController& reader) {
  auto& root = *reader.view();
  // The reader's own controls go: buttons, and tool bars (hidden first).
  for (const auto& child : root.subviews()) {
    for (const auto& grand : child->subviews()) {
      if (std::dynamic_pointer_cast<ui::Button>(grand)) {
        grand->removeFromSuperview();
      } else if (std::dynamic_pointer_cast<media::CodeReaderToolbar>(grand)) {
        grand->setHidden(true);
        grand->removeFromSuperview();
      }
    }
  }
  const double w = root.bounds().width(), hv = root.bounds().height();
  const double x0 = (w - kBoxSide) / 2;
  const gfx::Rect box{x0, kBoxTop, kBoxSide, kBoxSide};
  // The box is in the root view's coordinates while the crop is a share of the reader view. The
  // two agree because viewDidLoad gives the reader view the root's bounds.
  reader.setScanCrop(getScanCrop(box, reader.readerView() ? reader.readerView()->bounds() : root.bounds()));

  auto line = std::make_shared<ui::ImageView>(gfx::Rect{x0, box.midY() - 1, kBoxSide, 2});
  line->setImage(ZB::scanLine());
  root.addSubview(line);
  // Four panels surround the box and leave it clear. On a 375 x 603 view the side panels are 77.5
  // wide and the lower one starts at 320 and is 283 high.
  root.addSubview(ZB::dimmed({0, 0, w, kBoxTop}));
  root.addSubview(ZB::dimmed({0, kBoxTop, x0, kBoxSide}));
  root.addSubview(ZB::dimmed({x0 + kBoxSide, kBoxTop, w - x0 - kBoxSide, kBoxSide}));
  auto below = ZB::dimmed({0, kBoxTop + kBoxSide, w, hv - kBoxTop - kBoxSide});
  root.addSubview(below);
  struct Corner {
    double x, y;
    int32_t edges;
  };
  // The 205 is the box side less the mark's 15, and 305 is the box's top plus 205. These are
  // literals, so a change to kBoxSide, kBoxTop or the mark's size has to be carried over here.
  const Corner corners[] = {{x0, kBoxTop, 9}, {x0 + 205, kBoxTop, 3}, {x0, 305, 12}, {x0 + 205, 305, 6}};
  for (const auto& c : corners) {
    auto mark = std::make_shared<YRKZBarBorderView>(gfx::Rect{c.x, c.y, 15, 15});
    mark->setBackgroundColor(gfx::Color::clear());
    mark->setBorderWidth(2);
    mark->setBorderColor(ZB::kBlue);
    mark->setBorderType(c.edges);
    root.addSubview(mark);
  }
  auto hint = std::make_shared<ui::Label>(gfx::Rect{0, 20, w, 30});
  hint->setText(kHint);
  hint->setFont(gfx::Font::systemFont(16));
  hint->setTextColor(gfx::Color::white());
  hint->setTextAlignment(gfx::TextAlignment::Center);
  hint->setBackgroundColor(gfx::Color::clear());
  // A child of the lower panel, so its y of 20 counts from the bottom of the box.
  below->addSubview(hint);
}

// ---------------------------------------------------------------- reader page

void YRKZBarViewController::setLinkOpener(LinkOpener opener) {
  std::lock_guard lock(ZB::mutex());
  ZB::opener() = std::move(opener);
}

void YRKZBarViewController::viewDidLoad() {
  media::CodeReaderViewController::viewDidLoad();
  setReaderDelegate(this);
  const gfx::Rect screen = ui::Screen::main().bounds();
  // Leaves out the status bar (20) and the navigation bar (44): a 667-point screen gives a height
  // of 603. The overlay is laid out in this frame.
  view()->setFrame({0, 0, screen.width(), screen.height() - 20 - 44});
  if (readerView()) readerView()->setFrame(view()->bounds());
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*this);
  ui::Application::sharedApplication().setStatusBarStyle(ui::StatusBarStyle::LightContent);
  setBackBtn();
}

void YRKZBarViewController::viewWillAppear(bool animated) {
  media::CodeReaderViewController::viewWillAppear(animated);
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  if (!theme) return;
  theme->setupNavigationStyleForViewCtrl(*this);
  // The back picture in the bar items' colour of the theme.
  if (auto tint = theme->colorWithID(203); tint && backButton_)
    backButton_->setImage(NavigationItemArtwork::image("nav_back").tinted(*tint));
}

// Replaces the normal picture again in viewWillAppear when the theme has a tint; the highlighted
// one set here stays.
void YRKZBarViewController::setBackBtn() {
  auto back = backButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 40, 44});
  back->setImage(NavigationItemArtwork::image("nav_back"));
  back->setImage(NavigationItemArtwork::image("nav_back_highlight"), ui::ControlState::Highlighted);
  back->setContentMode(ui::ContentMode::Left);
  back->imageView()->setContentMode(ui::ContentMode::Left);
  back->setIdentifier("ZBarBack");
  // The page owns the button and the button owns this handler, so a strong pointer to the page
  // would keep both alive for good.
  std::weak_ptr<YRKZBarViewController> weak = sharedAs<YRKZBarViewController>();
  back->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->handleNaviBack();
      },
      ui::ControlEvents::TouchUpInside);
  // At the bar's edge, as on the stock pages.
  YRKStockBaseViewController_CustomNavigationItem::setLeftBarButtonItems(
      *this, {std::make_shared<CMFixedSpaceBarItem>(-15), std::make_shared<ui::BarButtonItem>(back)});
}

void YRKZBarViewController::handleNaviBack() {
  auto nav = navigationController();
  // The scanner is normally presented inside its own navigation controller, so the page to ask is
  // the one that presented that controller. If nothing presented it, the tap does nothing.
  auto presenting = nav ? nav->presentingViewController() : presentingViewController();
  if (presenting) presenting->dismissViewController(true);
}

bool YRKZBarViewController::isWebLink(const std::string& text) {
  std::string head = text.substr(0, 8);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) return false;
  if (text.find_first_of(" \t\r\n") != std::string::npos) return false;
  auto url = fnd::Url::parse(text);
  return url && url->host() && !url->host()->empty();
}

void YRKZBarViewController::openLink(const std::string& url) {
  LinkOpener opener;
  {
    std::lock_guard lock(ZB::mutex());
    // Copies the opener and calls it after the lock is released. The mutex isn't recursive, so an
    // opener that called setLinkOpener under the lock would deadlock.
    opener = ZB::opener();
  }
  if (opener) {
    opener(url);
    return;
  }
  auto& context = YRKProjectContext::sharedInstance();
  auto nav = context.currentNavigationViewControler();
  if (!nav) {
    auto visible = context.currentVisibleViewControler();
    nav = visible ? visible->navigationController() : nullptr;
  }
  // With no navigation controller to push on, the address is dropped without a message.
  if (!nav) return;
  auto page = CMViewController::create<YRKCommonWebViewController>(url);
  // The bridge is switched off and the origin set before the push, so both are settled before the
  // page comes on screen.
  page->setBridgeEnabled(false);
  page->setOriginPage(url);
  nav->pushViewController(page, true);
}

void YRKZBarViewController::imagePickerControllerDidFinishPickingMediaWithInfo(media::CodeReaderViewController&,
                                                                               const fnd::Value& info) {
  // Takes the first symbol alone; further codes in the same picture are ignored.
  const std::string text = info[kResultsKey][0].stringFor("data");
  if (!isWebLink(text)) {
    UIAlertView_Util::showWithCompletion(UIAlertView_Util::initWithTitle("提示", text, "确定"), nullptr);
    return;
  }
  std::weak_ptr<YRKZBarViewController> weak = sharedAs<YRKZBarViewController>();
  UIAlertView_Util::showWithCompletion(UIAlertView_Util::initWithTitle("打开链接", text, "取消", "打开"),
                                       [weak, text](int64_t index) {
                                         auto self = weak.lock();
                                         // Index 1 is the second button, "打开"; any other index, or
                                         // a scanner that has gone by then, opens nothing.
                                         if (index != 1 || !self) return;
                                         auto nav = self->navigationController();
                                         auto presenting = nav ? nav->presentingViewController() : nullptr;
                                         if (!presenting) {
                                           openLink(text);
                                           return;
                                         }
                                         // Opens the link after the dismissal, because openLink
                                         // looks up the current navigation controller when it runs
                                         // and the scanner's own must no longer be it. The text is
                                         // captured by value, as the scanner may be destroyed by
                                         // then.
                                         presenting->dismissViewController(true, [text] { openLink(text); });
                                       });
}

}  // namespace yrk
