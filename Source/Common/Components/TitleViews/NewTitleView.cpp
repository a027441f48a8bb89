/*
 * Arranges two text labels, two flag labels, an arrow and a transparent tap button, and lays them
 * out again whenever the texts are set. setTitleText stores the texts and goes through resizeView
 * to resizeViewWithOrientation; resizeViewsPos takes the same path and then replaces the frames
 * with screen-wide ones. Taps enter at the button and leave through the weakly held delegate,
 * which picks the title view whose arrow turns.
 */
#include "NewTitleView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"

namespace yrk {

namespace NewTitleView_detail {

constexpr gfx::Color kFlagOrange = gfx::Color::fromRGB(255, 162, 0);
constexpr double kStatusBarSide = 20;  // the smaller side of the status bar

bool isLandscape(int64_t orientation) { return orientation == 3 || orientation == 4; }

int64_t keyWindowOrientation() {
  auto window = ui::WindowRegistry::shared().keyWindow();
  // Without a key window the layout falls back to portrait.
  return window ? int64_t(ui::interfaceOrientation(*window)) : int64_t(ui::InterfaceOrientation::Portrait);
}

// A missing and an empty text count alike, so an empty code gives the one-line layout.
bool hasText(const std::optional<std::string>& text) { return text && !text->empty(); }

std::shared_ptr<ui::Label> flagLabel(const gfx::Rect& frame, const char* text, double size) {
  auto label = ui::makeLabel(frame, gfx::Font::systemFont(size), kFlagOrange, text, gfx::TextAlignment::Center);
  label->layer()->setBorderWidth(0.8);
  label->layer()->setBorderColor(kFlagOrange);
  label->setHidden(true);
  return label;
}

// Measures with the label's own font, wrapped at `width`; the height of 1000 leaves room for many
// lines. An empty text takes no width.
double measuredWidth(const ui::Label& label, double width) {
  const std::string text = label.text();
  if (text.empty()) return 0;
  return gfx::measureText(text, label.font(), {width, 1000}, gfx::LineBreakMode::WordWrap).width;
}

}  // namespace NewTitleView_detail

NewTitleView::NewTitleView(const gfx::Rect& frame, std::weak_ptr<ui::ViewController> crl)
    : ui::View(frame), ownCrl_(std::move(crl)) {
  namespace d = NewTitleView_detail;
  // These sizes shape only the first frames: the resizeView at the end replaces those of the
  // texts, the button and the arrow. The two flags keep theirs.
  const double W = frame.width(), H = frame.height(), s = d::kStatusBarSide;
  setBackgroundColor(gfx::Color::clear());
  setMultipleTouchEnabled(true);
  setOpaque(false);
  setAutoresizesSubviews(true);

  titleS_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, W - 10, 44});
  titleS_->setBackgroundColor(gfx::Color::clear());
  titleS_->setTextColor(gfx::Color::white());
  titleS_->setTextAlignment(gfx::TextAlignment::Center);
  titleS_->setFont(gfx::Font::systemFont(20));
  titleS_->setAdjustsFontSizeToFitWidth(true);
  titleS_->setMinimumScaleFactor(14.0 / 20.0);

  titleD_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, W - 10, 44});
  titleD_->setBackgroundColor(gfx::Color::clear());
  titleD_->setTextColor(gfx::Color::white());
  titleD_->setTextAlignment(gfx::TextAlignment::Center);
  titleD_->setFont(gfx::Font::boldSystemFont(14));

  // With s at 20 the frames are (100, 27, 16, 14) and (110, 26, 18, 16). They overlap between x
  // 110 and 116, which is why the two flags must not show together.
  flagArea_ = d::flagLabel({100, s + 7, 16, s - 6}, "R", 11);
  xgmBondLabel_ = d::flagLabel({110, s + 6, 18, s - 4}, "Q", 12);

  imageView_ = std::make_shared<ui::ImageView>(gfx::Rect{W, (H - 10) / 2, 10, 5});
  btn_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, W, H});
  btn_->setBackgroundColor(gfx::Color::clear());
  btn_->setIdentifier("NewTitleView.button");
  btn_->addTarget(
      [this](ui::Control&, const ui::Event*) { titleViewOnClicked(); }, ui::ControlEvents::TouchUpInside);

  // Later subviews lie on top: the button has to follow the labels to receive the taps over them,
  // and the arrow comes last so that it is drawn above the button.
  for (const ui::ViewPtr& v : {ui::ViewPtr(titleS_), ui::ViewPtr(titleD_), ui::ViewPtr(flagArea_),
                               ui::ViewPtr(xgmBondLabel_), ui::ViewPtr(btn_), ui::ViewPtr(imageView_)})
    addSubview(v);

  resizeView();
  hideArrow();
}

void NewTitleView::setTitleText(const std::optional<std::string>& title, const std::optional<std::string>& code) {
  titleStr_ = title;
  codeStr_ = code;
  if (title) titleS_->setText(*title);
  if (code) titleD_->setText(*code);
  // Runs even when both texts are missing, since the stored code decides whether the code line
  // shows.
  resizeView();
}

void NewTitleView::resizeView() { resizeViewWithOrientation(NewTitleView_detail::keyWindowOrientation()); }

void NewTitleView::resizeViewWithOrientation(int64_t orientation) {
  namespace d = NewTitleView_detail;
  const bool landscape = d::isLandscape(orientation);
  const bool withCode = d::hasText(codeStr_);
  const double h = landscape ? 32 : 44;
  const gfx::Rect screen = ui::Screen::main().bounds();
  // Picking the longer or shorter side makes the width depend on the orientation passed in, not on
  // whether the screen bounds turn with the device.
  const double screenWidth = landscape ? std::max(screen.width(), screen.height())
                                       : std::min(screen.width(), screen.height());
  isTransform_ = false;
  setFrame({0, 0, kWidth, h});
  // Must follow setFrame, which puts the view at the origin. On a screen 390 wide the centre is x
  // 195, so the view spans 125 to 265.
  setCenter({screenWidth / 2, h / 2});
  titleS_->setFrame({0, 0, kWidth, landscape ? 32.0 : withCode ? 30.0 : 44.0});
  // With a code in portrait the title is 30 high and this line starts at 25, overlapping its last
  // 5 points.
  titleD_->setFrame({0, titleS_->frame().maxY() - 5, kWidth, 20});
  titleD_->setHidden(!withCode);
  // Rounded down to whole points for the integer arithmetic below. With m = 80 in portrait the
  // button starts at x 30 and is 95 wide, while the arrow sits at x 112 (225 / 2 cut down) and y
  // 20, just right of centred text that ends at 110.
  const int64_t m = int64_t(std::floor(std::max(d::measuredWidth(*titleS_, kWidth), d::measuredWidth(*titleD_, kWidth))));
  const int64_t w = int64_t(kWidth), hi = int64_t(h);
  btn_->setFrame({double((w - m) / 2), 0, double(m + 15), h});
  btn_->setBackgroundColor(gfx::Color::clear());
  imageView_->setFrame({double((m + 145) / 2), double((hi - 3) / 2), arrowWidth_, arrowHeight_});
}

void NewTitleView::resizeViewsPos(const std::optional<std::string>& title, const std::optional<std::string>& code) {
  namespace d = NewTitleView_detail;
  // Comes first because it stores the code read below and runs the ordinary layout, whose frames
  // are then overwritten; its reset of isTransform_ remains.
  setTitleText(title, code);
  const bool landscape = d::isLandscape(d::keyWindowOrientation());
  const bool withCode = d::hasText(codeStr_);
  const gfx::Rect screen = ui::Screen::main().bounds();
  const double shortSide = std::min(screen.width(), screen.height());
  const double longSide = std::max(screen.width(), screen.height());
  const gfx::Rect frame = landscape ? gfx::Rect{0, 0, longSide, 32} : gfx::Rect{0, 0, shortSide + 44, 44};
  setFrame(frame);
  titleS_->setFrame({0, 0, frame.width() - 10, landscape ? 32.0 : withCode ? 30.0 : 44.0});
  titleD_->setFrame({0, titleS_->frame().maxY() - 17, frame.width() - 10, d::kStatusBarSide});
  titleD_->setHidden(landscape || !withCode);
  btn_->setFrame({0, 0, frame.width() - 6, frame.height() - 6});
  // In portrait with a short side of 390 the view is 434 wide, the title 424, and the arrow starts
  // at x 424, y 17.
  imageView_->setFrame({titleS_->frame().maxX(), (frame.height() - 10) / 2, arrowWidth_, arrowHeight_});
}

void NewTitleView::retsetArrowbgImg(const gfx::Image& image) { imageView_->setImage(image); }

void NewTitleView::showArrow() {
  btn_->setHidden(false);
  imageView_->setHidden(false);
}

void NewTitleView::hideArrow() {
  btn_->setHidden(true);
  imageView_->setHidden(true);
}

void NewTitleView::showRongFlag(bool show) {
  // The request is dropped, not remembered: hiding "Q" later does not bring "R" up.
  if (show && !xgmBondLabel_->isHidden()) return;
  flagArea_->setHidden(!show);
}

void NewTitleView::showXGMBondFlag(bool show) {
  xgmBondLabel_->setHidden(!show);
  if (show) flagArea_->setHidden(true);
}

void NewTitleView::setDelegate(const std::shared_ptr<NewTitleViewDelegate>& delegate) {
  // Setting the same delegate again does not repeat the notice. As the delegate is held weakly,
  // its owner must keep it alive.
  if (delegate == delegate_.lock()) return;
  delegate_ = delegate;
  if (delegate) delegate->setCurTitleView(sharedAs<NewTitleView>());
}

void NewTitleView::titleViewOnClicked() {
  // The strong pointer keeps the delegate alive through both calls below.
  auto delegate = delegate_.lock();
  if (!delegate) return;
  if (auto t = delegate->curTitleView()) {
    // Reads the state before it is flipped: false turns the arrow over, true turns it back. The
    // title view may be another one than this.
    t->imageView()->setTransform(t->isTransform() ? gfx::AffineTransform()
                                                  : gfx::AffineTransform::rotation(std::numbers::pi));
    t->setIsTransform(!t->isTransform());
  }
  // Called last, so the delegate already sees the new arrow state.
  delegate->titleViewClick();
}

}  // namespace yrk
