/*
 * Builds the article page's bottom bar and the sliding font panel, and loads and caches the
 * pictures both show. Each view comes from a static factory that first makes the shared object and
 * then builds its content, since the tap callbacks need a weak pointer to a view that is already
 * shared. A tap on the bar records the button's index and then runs the stored action while its
 * target lives. A choice in the panel records the step and then calls the confirm callback, which
 * reads it from the panel.
 */
#include "NewsDetailToolBar.h"

#include <map>
#include <mutex>

#include "CMTabBarButton+badge.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKImageCache.h"

namespace yrk {

namespace NewsDetailToolBar_detail {

struct ButtonSpec {
  const char* title;
  const char* picture;
};
// The position here is the button's index: setBadgeNumber counts on the comments button being at
// 1. The number of entries has to match kButtonCount, since each button takes width /
// kButtonCount; a sixth entry with the count left at 5 would start at the bar's right edge.
constexpr ButtonSpec kButtons[] = {
    {"写评论", "xiepinglun"}, {"评论", "pinglun"}, {"收藏", "shoucang"}, {"分享", "share"}, {"更多", "more"}};

// In the order of the sizes 12 to 20: stepForSize and sizeForStep work with the indexes 0 to 4 of
// this list.
constexpr const char* kSteps[] = {"特小", "小", "中", "大", "特大"};

gfx::Color rgb(int r, int g, int b) { return gfx::Color::fromRGB(r, g, b); }

std::shared_ptr<ui::Window> window() { return ui::WindowRegistry::shared().keyWindow(); }

}  // namespace NewsDetailToolBar_detail

namespace NTBD = NewsDetailToolBar_detail;

namespace NewsDetailArtwork {

gfx::Image image(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, gfx::Image> cache;
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const std::string folder = name == "requestFail2" ? "Image/SportsLottery" : "Image/NewsModule";
  gfx::Image picture = YRKImageCache::sharedInstance().marketImageNamed(folder, name + "@2x.png", name);
  // An empty picture is not cached, so the next call for that name tries the load again.
  if (picture) cache.emplace(name, picture);
  return picture;
}

}  // namespace NewsDetailArtwork

// ---- NewsDetailToolBar

std::shared_ptr<NewsDetailToolBar> NewsDetailToolBar::initWithOrgY(double y) {
  auto bar = std::make_shared<NewsDetailToolBar>(y);
  bar->buildContent();
  return bar;
}

NewsDetailToolBar::NewsDetailToolBar(double y)
    : ui::View(gfx::Rect{0, y, ui::Screen::main().bounds().width(), kHeight}), orgY_(y) {}

void NewsDetailToolBar::buildContent() {
  btns_.clear();
  const double width = bounds().width();
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 0, width, 1});
  line->setBackgroundColor(NTBD::rgb(216, 216, 216));
  addSubview(line);
  setBackgroundColor(NTBD::rgb(246, 246, 246));
  // The bar owns the buttons and the buttons own these callbacks; a strong pointer here would keep
  // the bar alive for good.
  std::weak_ptr<NewsDetailToolBar> weak = sharedAs<NewsDetailToolBar>();
  double x = 0;
  int64_t i = 0;
  for (const auto& spec : NTBD::kButtons) {
    auto button = CMTabBarButton::newsDetailBarButton(spec.title, NewsDetailArtwork::image(spec.picture));
    button->setFrame({x, 0, width / kButtonCount, bounds().height()});
    button->setTag(kButtonTagBase + i);
    button->setBackgroundColor(gfx::Color::clear());
    button->addActionBlock(
        [weak](CMTabBarButton& b, ui::ControlEvents) {
          if (auto self = weak.lock()) self->handleClick(b);
        },
        ui::ControlEvents::TouchUpInside);
    x += button->frame().width();
    btns_.push_back(button);
    ++i;
  }
  for (const auto& button : btns_) addSubview(button);
}

void NewsDetailToolBar::addTargetAction(const std::shared_ptr<void>& target, Action action) {
  target_ = target;
  hasTarget_ = target != nullptr;
  action_ = std::move(action);
}

void NewsDetailToolBar::show() {
  auto self = sharedAs<NewsDetailToolBar>();
  ui::View::animate(0.2, [self] {
    gfx::Rect f = self->frame();
    self->setFrame({f.x(), self->orgY_, f.width(), f.height()});
  });
}

void NewsDetailToolBar::hide() {
  auto self = sharedAs<NewsDetailToolBar>();
  ui::View::animate(0.2, [self] {
    gfx::Rect f = self->frame();
    // Counted from orgY_, not from the current y, so a second hide does not push the bar further:
    // with orgY_ 553 it rests at 603 each time.
    self->setFrame({f.x(), self->orgY_ + kHeight, f.width(), f.height()});
  });
}

std::shared_ptr<CMTabBarButton> NewsDetailToolBar::btnAtIndex(int64_t index) const {
  if (index < 0 || index >= static_cast<int64_t>(btns_.size())) return nullptr;
  return btns_[static_cast<size_t>(index)];
}

void NewsDetailToolBar::setBadgeNumber(int64_t number) {
  if (auto comments = btnAtIndex(1)) CMTabBarButton_badge::setBadgeNumber(*comments, number);
}

void NewsDetailToolBar::handleClick(CMTabBarButton& button) {
  // Stored before the checks and before the action: tag 100003 gives 3, which the action reads
  // from the bar, and the index moves even when nothing is sent.
  index_ = button.tag() - kButtonTagBase;
  if (!hasTarget_ || !action_) return;
  auto target = target_.lock();
  if (!target) return;
  action_(*this);
}

// ---- NewsDetailFontChangeView

int64_t NewsDetailFontChangeView::stepForSize(double size) {
  // Exact comparison works because the sizes are small whole numbers, which a double holds
  // exactly: 18 matches step 3 (12 + 2 × 3), while 15 matches none and falls to 2.
  for (int64_t step = 0; step < 5; ++step)
    if (size == sizeForStep(step)) return step;
  return 2;
}

double NewsDetailFontChangeView::sizeForStep(int64_t step) {
  if (step < 0 || step > 4) return 16;
  return 12 + 2 * static_cast<double>(step);
}

double NewsDetailFontChangeView::storedFontSize() {
  const double size = fnd::UserDefaults::standard().doubleForKey(kFontSizeKey);
  // A missing key reads as 0 and gives 16. Any positive value passes unchanged, so a stored 15
  // stays 15 here though the panel opens on step 2.
  return size > 0 ? size : 16;
}

std::shared_ptr<NewsDetailFontChangeView> NewsDetailFontChangeView::viewWithConfirm(Confirm confirm) {
  auto panel = std::make_shared<NewsDetailFontChangeView>();
  panel->confirm_ = std::move(confirm);
  panel->build();
  // The cover goes in first so that the panel lies above it. Without a key window the panel is
  // returned unattached.
  if (auto window = NTBD::window()) {
    if (!panel->cover_->superview()) window->addSubview(panel->cover_);
    if (!panel->superview()) window->addSubview(panel);
  }
  return panel;
}

NewsDetailFontChangeView::NewsDetailFontChangeView()
    : ui::View(gfx::Rect{0, ui::Screen::main().bounds().height(), ui::Screen::main().bounds().width(), kHeight}) {}

void NewsDetailFontChangeView::build() {
  const gfx::Rect screen = ui::Screen::main().bounds();
  const double w = screen.width();
  setBackgroundColor(gfx::Color::white());
  const gfx::Color blue = NTBD::rgb(58, 131, 215);
  // At a width of 375 the control runs from 125 to 365, ten points short of the right edge, and
  // the label below ends at 125, where the control begins.
  segment_ = CustomSegmentControl::initWithFrame(gfx::Rect{w / 3, 17, w * 2 / 3 - 10, 30},
                                                 std::vector<std::string>(std::begin(NTBD::kSteps), std::end(NTBD::kSteps)),
                                                 gfx::Color::white(), {gfx::Color::clear(), blue}, {blue, gfx::Color::white()},
                                                 14, gfx::Image(), gfx::Image(), std::nullopt, false);
  segment_->setAllHaveBorderStyle(blue, 0.5);
  segment_->layer()->setCornerRadius(5);
  segment_->layer()->setMasksToBounds(true);
  segment_->layer()->setBorderColor(blue);
  segment_->layer()->setBorderWidth(1);
  segment_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleBottomMargin);
  value_ = stepForSize(fnd::UserDefaults::standard().doubleForKey(kFontSizeKey));
  // Selected before the action is attached, so opening the panel does not reach confirm_.
  segment_->setSelectedSegmentIndex(value_, true);
  std::weak_ptr<NewsDetailFontChangeView> weak = sharedAs<NewsDetailFontChangeView>();
  segment_->addTargetAction([weak](CustomSegmentControl& s) {
    if (auto self = weak.lock()) self->segmentAction(s);
  });
  addSubview(segment_);

  auto icon = std::make_shared<ui::ImageView>(gfx::Rect{10, 17, 25, 25});
  icon->setImage(NewsDetailArtwork::image("A"));
  addSubview(icon);
  auto label = std::make_shared<ui::Label>(gfx::Rect{36, 17, w / 3 - 36, 25});
  label->setText("字体大小");
  label->setFont(gfx::Font::systemFont(15));
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextColor(NTBD::rgb(44, 44, 44));
  addSubview(label);

  confirmButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  confirmButton_->setFrame({10, 62, w - 20, 35});
  confirmButton_->setTitle("确定");
  confirmButton_->setTitleColor(NTBD::rgb(44, 44, 44));
  confirmButton_->layer()->setCornerRadius(5);
  confirmButton_->layer()->setBorderWidth(0.5);
  confirmButton_->layer()->setBorderColor(NTBD::rgb(180, 189, 206));
  confirmButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->handleConfrol();
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(confirmButton_);

  cover_ = std::make_shared<ui::View>(screen);
  cover_->setBackgroundColor(gfx::Color::black());
  cover_->setAlpha(0);
  ui::addGestureRecognizer(*cover_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->hide();
  }));
}

// The animation uses cover_, which destory empties, so show and hide must come before destory.
void NewsDetailFontChangeView::show() {
  auto self = sharedAs<NewsDetailFontChangeView>();
  if (auto window = NTBD::window()) {
    // The panel stays above whatever opened on the window since it was made.
    if (cover_->superview().get() == window.get()) window->bringSubviewToFront(cover_.get());
    // Raised second, so the panel ends up over its cover.
    if (superview().get() == window.get()) window->bringSubviewToFront(self.get());
  }
  ui::View::animate(0.2, [self] {
    const gfx::Rect screen = ui::Screen::main().bounds();
    gfx::Rect f = self->frame();
    self->setFrame({f.x(), screen.height() - kHeight, f.width(), f.height()});
    self->cover_->setAlpha(0.5);
  });
}

void NewsDetailFontChangeView::hide() {
  auto self = sharedAs<NewsDetailFontChangeView>();
  ui::View::animate(0.2, [self] {
    const gfx::Rect screen = ui::Screen::main().bounds();
    gfx::Rect f = self->frame();
    self->setFrame({f.x(), screen.height(), f.width(), f.height()});
    self->cover_->setAlpha(0);
  });
}

void NewsDetailFontChangeView::destory() {
  // The check lets destory run twice. The panel leaves the window last, when no member is needed
  // any more.
  if (cover_) cover_->removeFromSuperview();
  cover_.reset();
  removeFromSuperview();
}

void NewsDetailFontChangeView::segmentAction(CustomSegmentControl& segment) {
  // Stored first, because confirm_ reads the choice through value().
  value_ = segment.selectedSegmentIndex();
  if (confirm_) confirm_(*this);
}

void NewsDetailFontChangeView::handleConfrol() { hide(); }

}  // namespace yrk
