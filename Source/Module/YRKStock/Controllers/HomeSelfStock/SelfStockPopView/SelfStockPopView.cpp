/*
 * Builds a small bubble menu of text buttons and reports the tapped one to a weakly held delegate.
 * The constructor picks the background and lays the buttons left to right from the same flags that
 * bubbleWidth() sums, so the two must change together. A tap goes from the button through its
 * superview to choose(), which calls the delegate but does not close the menu itself. Closing goes
 * through dismiss() or the destructor, which share one flag so that the delegate hears of it at
 * most once.
 */
#include "SelfStockPopView.h"

#include "CMLoadingArtwork.h"
#include "CommonDrawFunc.h"
#include "Graphics/Context.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace SelfStockPopView_detail {

// Negative so that they stay apart from the kSelect values passed to the same choose(); these two
// have delegate callbacks of their own and their numbers never reach the delegate.
constexpr int kChooseDelete = -1;
constexpr int kChooseRight = -2;
constexpr double kNarrow = 55;
constexpr double kUnpinWidth = 75;

gfx::Color theme(uint64_t id) {
  // With no current theme, or no colour under this id, the result is clear, so text or dividers
  // turn invisible rather than failing.
  auto t = YRKProjectContext::sharedInstance().currentTheme();
  return t ? t->colorWithID(id).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

bool lightTheme() {
  // Having no current theme fails the cast too and counts as dark.
  return std::dynamic_pointer_cast<YRKUIThemeLightPlain>(YRKProjectContext::sharedInstance().currentTheme()) !=
         nullptr;
}

// The bubble drawn when the resources ship no picture: a rounded panel over a pointer at the
// middle of its lower edge.
gfx::Image drawnBubble(double width, bool light) {
  gfx::Context ctx({width, SelfStockPopView::kHeight}, 2);
  const gfx::Color fill = light ? gfx::Color::fromRGB(255, 255, 255) : gfx::Color::fromRGB(43, 47, 56);
  const gfx::Color edge = light ? gfx::Color::fromRGB(200, 204, 212) : gfx::Color::fromRGB(64, 70, 82);
  const double body = SelfStockPopView::kButtonHeight, mid = width / 2;
  ctx.beginPath();
  // The half-point inset keeps the one-point edge, stroked later on the same line, inside the
  // image instead of cut in half at its border.
  ctx.addRoundedRect({0.5, 0.5, width - 1, body - 1}, 4);
  ctx.moveTo(mid - 6, body - 0.5);
  ctx.lineTo(mid, SelfStockPopView::kHeight - 1);
  ctx.lineTo(mid + 6, body - 0.5);
  ctx.closePath();
  ctx.setFillColor(fill);
  ctx.fillPath();
  // The edge is traced as one outline around panel and pointer, clockwise from the top left;
  // stroking the two filled shapes instead would draw a line across the pointer's base.
  ctx.beginPath();
  ctx.moveTo(4.5, 0.5);
  ctx.addArcToPoint({width - 0.5, 0.5}, {width - 0.5, body - 0.5}, 4);
  ctx.addArcToPoint({width - 0.5, body - 0.5}, {0.5, body - 0.5}, 4);
  ctx.lineTo(mid + 6, body - 0.5);
  ctx.lineTo(mid, SelfStockPopView::kHeight - 1);
  ctx.lineTo(mid - 6, body - 0.5);
  ctx.addArcToPoint({0.5, body - 0.5}, {0.5, 0.5}, 4);
  ctx.addArcToPoint({0.5, 0.5}, {width - 0.5, 0.5}, 4);
  ctx.closePath();
  ctx.setStrokeColor(edge);
  ctx.setLineWidth(1);
  ctx.strokePath();
  return ctx.makeImage();
}

gfx::Image bubble(double width, bool withTrade) {
  const bool light = lightTheme();
  std::string name = withTrade ? "homecellpopview4" : "homecellpopview";
  name += light ? "_white.png" : ".png";
  // A shipped picture is chosen by flag and theme alone; the width matters only to the drawn
  // fallback.
  gfx::Image shipped = CommonDrawFunc::retinaImageNamed(name, CMLoadingArtwork::imageFolder("Home"));
  return shipped.isNull() ? drawnBubble(width, light) : shipped;
}

}  // namespace SelfStockPopView_detail

// Must equal the summed widths of the buttons the constructor adds. With canOperation and toTop on
// a non-history stock: 110 + 20 + 110 = 240, matching three buttons of 55 and one of 75. A history
// stock ignores toTop here, as it does there.
double SelfStockPopView::bubbleWidth(bool isTrade, bool canOperation, bool isHistoryStock, bool toTop) {
  namespace d = SelfStockPopView_detail;
  if (isTrade) return 2 * d::kNarrow;
  double width = 2 * d::kNarrow;
  if (!isHistoryStock && toTop) width += d::kUnpinWidth - d::kNarrow;
  if (canOperation) width += 2 * d::kNarrow;
  return width;
}

SelfStockPopView::SelfStockPopView(const gfx::Rect& frame, DelegatePtr delegate, bool isHistoryStock, bool canOperation,
                                   bool isTrade, const ui::ViewPtr& sender, bool toTop)
    : ui::View(frame),
      delegate_(std::move(delegate)),
      historyStock_(isHistoryStock),
      canOperation_(canOperation),
      isTrade_(isTrade),
      isToTop_(toTop) {
  namespace d = SelfStockPopView_detail;
  setBackgroundColor(gfx::Color::clear());
  // A sender replaces the origin of the given frame but keeps its size. For a sender at {0, 100,
  // 320, 50} and a frame 110 wide, the menu lands at x = 160 - 55 = 105, y = 125 - 50 = 75. These
  // are coordinates of the sender's superview.
  if (sender) {
    const gfx::Rect s = sender->frame();
    setFrame({s.x() + s.width() / 2 - frame.width() / 2, s.y() + s.height() / 2 - 50, frame.width(), frame.height()});
  }
  const double width = bubbleWidth(isTrade_, canOperation_, historyStock_, isToTop_);
  bubble_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, width, kHeight});
  bubble_->setImage(d::bubble(width, isTrade_ || canOperation_));
  addSubview(bubble_);
  double x = 0;
  if (isTrade_ || canOperation_) {
    addButton("买入", 0, d::kNarrow, 402, kSelectBuy);
    addButton("卖出", d::kNarrow, d::kNarrow, 408, kSelectSell);
    x = 2 * d::kNarrow;
  }
  if (isTrade_) return;
  addButton("删除", x, d::kNarrow, 424, d::kChooseDelete);
  x += d::kNarrow;
  // The last slot depends on the stock, history first. Adding and pinning share kChooseRight, so
  // the delegate's callback is the same for both and the choice itself does not tell them apart.
  if (historyStock_)
    addButton("添自选", x, d::kNarrow, 424, d::kChooseRight);
  else if (isToTop_)
    addButton("取消置顶", x, d::kUnpinWidth, 424, kSelectUnpin);
  else
    addButton("置顶", x, d::kNarrow, 424, d::kChooseRight);
}

std::shared_ptr<SelfStockPopView> SelfStockPopView::initWithFrameDelegateIsTradeSender(const gfx::Rect& frame,
                                                                                       DelegatePtr delegate, bool,
                                                                                       const ui::ViewPtr& sender) {
  // The bool argument is ignored: this always makes the two-button buy and sell menu.
  return std::make_shared<SelfStockPopView>(frame, std::move(delegate), false, false, true, sender, false);
}

SelfStockPopView::~SelfStockPopView() {
  // Covers a menu released without dismiss(). The object is already being destroyed, so the
  // delegate may use the reference only during the call and cannot take shared ownership from it.
  if (dismissed_) return;
  dismissed_ = true;
  auto delegate = delegate_.lock();
  if (delegate && delegate->answersSelfStockPopViewDismiss()) delegate->selfStockPopViewDismiss(*this, indexPath_);
}

void SelfStockPopView::addButton(const std::string& title, double x, double width, uint64_t colorID, int choice) {
  namespace d = SelfStockPopView_detail;
  // Dividers sit centred on the boundary between two buttons, so the first button gets none.
  if (!buttons_.empty()) {
    auto divider = std::make_shared<ui::View>(gfx::Rect{x - 0.5, 7.5, 1, 17});
    divider->setBackgroundColor(d::theme(433));
    addSubview(divider);
  }
  auto button = std::make_shared<ui::Button>(gfx::Rect{x, 0, width, kButtonHeight});
  button->setTitle(title);
  button->setTitleColor(d::theme(colorID));
  button->titleLabel()->setFont(gfx::Font::systemFont(13));
  // The menu is the button's superview (made in the constructor, before the menu is shared).
  button->addTarget(
      [choice](ui::Control& sender, const ui::Event*) {
        if (auto menu = std::dynamic_pointer_cast<SelfStockPopView>(sender.superview())) menu->choose(choice);
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(button);
  buttons_.push_back(std::move(button));
}

void SelfStockPopView::choose(int choice) {
  namespace d = SelfStockPopView_detail;
  auto delegate = delegate_.lock();
  // Once the delegate is gone, taps do nothing.
  if (!delegate) return;
  // The delegate may dismiss (and so release) the menu during the call.
  auto keep = shared_from_this();
  if (choice == d::kChooseDelete) {
    if (delegate->answersDeleteSelectPopView()) delegate->deleteSelectPopView(*this, indexPath_);
  } else if (choice == d::kChooseRight) {
    if (delegate->answersRightBtnSelectPopView()) delegate->rightBtnSelectPopView(*this, indexPath_);
  } else if (delegate->answersSelfStockPopViewSelectType()) {
    delegate->selfStockPopViewSelectType(*this, choice, indexPath_);
  }
}

void SelfStockPopView::dismiss() {
  // Removing the container below may drop the last other reference to the menu.
  auto keep = shared_from_this();
  if (!dismissed_) {
    // Set before the call, so a delegate that dismisses again from its callback is not notified
    // twice.
    dismissed_ = true;
    auto delegate = delegate_.lock();
    if (delegate && delegate->answersSelfStockPopViewDismiss()) delegate->selfStockPopViewDismiss(*this, indexPath_);
  }
  setHidden(true);
  std::shared_ptr<ui::Window> window = this->window();
  // A menu that is no longer in a window still clears its container, looked up by tag in the key
  // window.
  if (!window) window = ui::WindowRegistry::shared().keyWindow();
  if (window)
    if (auto container = window->viewWithTag(kContainerTag)) container->removeFromSuperview();
}

}  // namespace yrk
