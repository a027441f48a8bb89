#include "YRKLTHeaderScrollView.h"

#include <algorithm>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKLTUIUtil.h"

namespace yrk {

// The strip's scroll events, for the view that owns it (the delegate slot keeps a shared owner).
class YRKLTHeaderScrollView::StripDelegate : public ui::ScrollViewDelegate {
 public:
  explicit StripDelegate(YRKLTHeaderScrollView* owner) : owner_(owner) {}
  void scrollViewDidScroll(ui::ScrollView&) override {
    if (owner_) owner_->scrollViewDidScroll();
  }
  YRKLTHeaderScrollView* owner_;
};

YRKLTHeaderScrollView::YRKLTHeaderScrollView(const gfx::Rect& frame) : ui::View(frame) {
  const gfx::Color background = gfx::Color::fromRGB(255, 248, 237);
  setBackgroundColor(background);
  mScrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, frame.width(), frame.height()});
  mScrollView_->setBackgroundColor(background);
  mScrollView_->setBounces(false);
  mScrollView_->setShowsHorizontalScrollIndicator(false);
  mScrollView_->setShowsVerticalScrollIndicator(false);
  stripDelegate_ = std::make_shared<StripDelegate>(this);
  mScrollView_->setDelegate(stripDelegate_);
  addSubview(mScrollView_);
}

YRKLTHeaderScrollView::~YRKLTHeaderScrollView() { stripDelegate_->owner_ = nullptr; }

void YRKLTHeaderScrollView::initButtoms() { build(14, 12); }

void YRKLTHeaderScrollView::initButtomsWithButtonTitleFontSize(double fontSize) { build(fontSize, 0); }

void YRKLTHeaderScrollView::build(double fontSize, double minimumFontSize) {
  if (dataArray_.empty() || !imgBg_) return;
  const double height = bounds().height();
  const double w = itemWidth();
  const double n = static_cast<double>(dataArray_.size());
  mScrollView_->setContentSize({n * w, height});
  auto background = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, n * w, height});
  background->setImage(imgBg_);
  background->setTag(kBackgroundTag);
  mScrollView_->addSubview(background);

  imgBtnHighlightView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, height});
  if (imgBtnHighlight_) imgBtnHighlightView_->setImage(imgBtnHighlight_.stretchable({0, 0, 0, 0}));
  mScrollView_->addSubview(imgBtnHighlightView_);

  for (size_t i = 0; i < dataArray_.size(); ++i) {
    const double x = static_cast<double>(i) * w;
    YRKLTUIUtil::ButtonLook look;
    look.title = dataArray_[i];
    look.font = gfx::Font::systemFont(fontSize);
    look.titleColor = gfx::Color::white();
    look.backColor = gfx::Color::clear();
    look.tag = static_cast<int64_t>(i);
    auto button = YRKLTUIUtil::createButton({x, 0, w, height}, [this](ui::Control& sender, const ui::Event*) {
      if (auto b = dynamic_cast<ui::Button*>(&sender)) btnAction(*b);
    }, look);
    button->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
    if (minimumFontSize > 0) {
      button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
      button->titleLabel()->setMinimumScaleFactor(minimumFontSize / fontSize);
    }
    mScrollView_->addSubview(button);
    buttons_.push_back(button);
    if (i >= 1 && imgSep_) {
      auto separator = std::make_shared<ui::ImageView>(gfx::Rect{x - 0.5, 3, 0.5, height - 5});
      separator->setImage(imgSep_);
      mScrollView_->addSubview(separator);
    }
  }
  if (imgLeftArrow_ && imgRightArrow_) {
    auto left = std::make_shared<ui::ImageView>(gfx::Rect{1, (height - 11.5) / 2, 9, 11.5});
    left->setImage(imgLeftArrow_);
    left->setTag(kLeftArrowTag);
    left->setHidden(true);
    addSubview(left);
    auto right = std::make_shared<ui::ImageView>(gfx::Rect{bounds().width() - 10, (height - 11.5) / 2, 9, 11.5});
    right->setImage(imgRightArrow_);
    right->setTag(kRightArrowTag);
    right->setHidden(buttons_.size() < 5);
    addSubview(right);
  }
}

void YRKLTHeaderScrollView::showBtnAnimation(ui::View& view, const gfx::Rect& rect) {
  auto strip = mScrollView_;
  ui::View::animate(0.3, 0, ui::ViewAnimationOptions::CurveEaseInOut, [&view, rect, strip] {
    view.setFrame(rect);
    const double x = strip->contentOffset().x;
    const double width = strip->bounds().width();
    if (rect.maxX() > x + width) {
      strip->setContentOffset({std::max(0.0, rect.maxX() - width), 0});
    } else if (x > rect.x()) {
      strip->setContentOffset({rect.x(), 0});
    }
  });
}

void YRKLTHeaderScrollView::btnAction(ui::Button& button) {
  if (imgBtnHighlight_ && imgBtnHighlightView_)
    showBtnAnimation(*imgBtnHighlightView_, {itemWidth() * static_cast<double>(button.tag()), 0, itemWidth(), bounds().height()});
  currentIndex_ = button.tag();
  if (auto d = delegate_.lock()) d->headerScrollViewClicked(*this);
}

void YRKLTHeaderScrollView::setButtonIndex(int64_t index) {
  if (index < 0 || static_cast<size_t>(index) >= dataArray_.size()) return;
  currentIndex_ = index;
  if (imgBtnHighlight_ && imgBtnHighlightView_)
    showBtnAnimation(*imgBtnHighlightView_, {itemWidth() * static_cast<double>(index), 0, itemWidth(), bounds().height()});
}

void YRKLTHeaderScrollView::scrollViewDidScroll() {
  const double x = mScrollView_->contentOffset().x;
  if (auto left = viewWithTag(kLeftArrowTag)) left->setHidden(x <= 3);
  if (auto right = viewWithTag(kRightArrowTag))
    right->setHidden(x + mScrollView_->bounds().width() + 3 >= mScrollView_->contentSize().width);
}

}  // namespace yrk
