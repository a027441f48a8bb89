/*
 * Shows headlines and adverts in one turning picture strip with a title and page dots. A render
 * merges both sources into a single entry list, makes or reuses one tagged picture per entry and
 * refreshes the title. The current page links the parts: scrolling, by finger or by timer, updates
 * it, and the title and dots follow. The first render also connects the scroll delegate, the timer
 * and a notification that renders again when adverts arrive. The work is queued on the main queue
 * with weak references, so a waiting block does not keep the cell alive.
 */
#include "CMNewsADTableViewCell.h"

#include <algorithm>

#include "ADDataItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "AsyncImageView.h"
#include "CarouselScrollView.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "SmartPageControl.h"
#include "UIKit/Layer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace CMNewsADTableViewCell_detail {

// Vertical measures are written for small screens and multiplied by this, so the strip is 170 high
// there and 221 on large ones.
double scale() { return NewsCellMetrics::isLargeScreen() ? 1.3 : 1; }

// May be null, so both callers test the result before using it.
std::shared_ptr<ADDataItem2988> slot() {
  return AdvertisementFactory::sharedInstance().getAdversitment2988DataByPcode(CMNewsADTableViewCell::kAdvertSlot);
}

// Wraps an advert as a news item, so that title, picture and tap handling need not tell adverts
// from headlines. Only the first picture is used; without one the picture address stays unset.
std::shared_ptr<DetailNewsDataItem> advertEntry(const std::shared_ptr<ADDataSubItem2988>& advert) {
  auto entry = std::make_shared<DetailNewsDataItem>();
  const fnd::Value pictures = advert->img();
  if (pictures.isArray() && pictures.count() > 0) entry->setImgurl(pictures.at(0));
  entry->setTitle(advert->text());
  entry->setUrl(advert->callurl());
  return entry;
}

}  // namespace CMNewsADTableViewCell_detail

namespace ADD = CMNewsADTableViewCell_detail;

double CMNewsADTableViewCell::carouselHeight() { return 170 * ADD::scale(); }

// Makes the views only. The delegate and the weak references need a shared owner, which does not
// exist yet during construction, so they wait for setUpOnce.
CMNewsADTableViewCell::CMNewsADTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CMNewsTableViewCellBase(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  const double w = NewsCellMetrics::screenWidth();
  imageScrollView_ = std::make_shared<CarouselScrollView>(gfx::Rect{0, 0, w, carouselHeight()});
  imageScrollView_->setBounces(false);
  imageScrollView_->setShowsHorizontalScrollIndicator(false);
  imageScrollView_->setPagingEnabled(true);
  contentView()->addSubview(imageScrollView_);
}

CMNewsADTableViewCell::~CMNewsADTableViewCell() {
  isStopTimer_ = true;
  // The observer exists only after a first render, hence the check for a cell that was never
  // filled.
  if (observer_) fnd::NotificationCenter::defaultCenter().removeObserver(observer_);
}

// Called at the start of every advert render but acts on the first one only; a second pass would
// start another timer chain and add a second observer.
void CMNewsADTableViewCell::setUpOnce() {
  if (setUp_) return;
  setUp_ = true;
  std::weak_ptr<CMNewsADTableViewCell> weak = sharedAs<CMNewsADTableViewCell>();
  imageScrollView_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<CMNewsADTableViewCell>()));
  if (auto slot = ADD::slot(); slot && slot->playstyle() == "1") {
    // A slot without a usable interval would turn on every pass of the run loop: it turns at
    // the usual four seconds instead.
    const double interval = YRKWebMarketResponseDataBase::integerOf(fnd::Value(slot->intervals()));
    _timerLoopRun(interval > 0 ? interval : 4);
  }
  // The slot number is part of the notification name, so downloads for other slots do not cause a
  // render here.
  observer_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      std::string(AdvertisementFactory::kDownLoadFinishNotification) + std::to_string(kAdvertSlot), nullptr,
      [weak](const fnd::Notification&) {
        // Waits one second on the main queue, and the cell may be gone by then, so the inner block
        // takes the weak reference again instead of a locked one.
        fnd::DispatchQueue::mainQueue().after(1, [weak] {
          // Renders again with the headlines the cell holds at that moment. If there are none, the
          // adverts alone fill the strip.
          if (auto self = weak.lock()) self->renderAdCellWithData(self->dataList());
        });
      });
}

void CMNewsADTableViewCell::renderCellWithData(const fnd::Value& data) {
  CMNewsTableViewCellBase::renderCellWithData(data);
  if (!data.isNil()) renderAdCellWithData(data);
}

// Rebuilds the entries, then brings pictures, order, title and dots in line with them. It can run
// again with the same headlines, so views are looked up by tag before any are made.
void CMNewsADTableViewCell::renderAdCellWithData(const fnd::Value& headlines) {
  setUpOnce();
  const double w = NewsCellMetrics::screenWidth();
  const double g = ADD::scale();
  const double h = carouselHeight();
  std::vector<std::shared_ptr<ADDataSubItem2988>> adverts;
  if (auto slot = ADD::slot())
    for (const fnd::Value& v : slot->dataList().items())
      if (auto advert = v.objectAs<ADDataSubItem2988>()) adverts.push_back(advert);
  entries_.clear();
  const size_t news = headlines.isArray() ? headlines.count() : 0;
  // Puts one advert after each headline while they last: three headlines and two adverts give H0
  // A0 H1 A1 H2.
  for (size_t i = 0; i < news; ++i) {
    if (auto item = headlines.at(i).objectAs<DetailNewsDataItem>()) entries_.push_back(item);
    if (i < adverts.size()) entries_.push_back(ADD::advertEntry(adverts[i]));
  }
  // Adverts beyond the number of headlines go at the end: one headline and three adverts give H0
  // A0 A1 A2. With enough headlines the loop does not run.
  for (size_t i = news; i < adverts.size(); ++i) entries_.push_back(ADD::advertEntry(adverts[i]));

  imageScrollView_->setContentSize({w * static_cast<double>(entries_.size()), h});
  std::vector<std::shared_ptr<ui::View>> made;
  std::weak_ptr<CMNewsADTableViewCell> weak = sharedAs<CMNewsADTableViewCell>();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const int64_t tag = kPictureTagBase + static_cast<int64_t>(i);
    std::shared_ptr<AsyncImageView> picture;
    // Searches the carousel's own list, which may run in turned order, so the picture is matched
    // by tag and not by position.
    for (const auto& sub : imageScrollView_->carouseSubViews())
      if (sub->tag() == tag) picture = std::dynamic_pointer_cast<AsyncImageView>(sub);
    if (!picture) {
      picture = std::make_shared<AsyncImageView>(gfx::Rect{w * static_cast<double>(i), 0, w, h});
      picture->setDefaultImg(NewsCellMetrics::newsImage("hotNewsPicture"));
      picture->resetDefaultImage();
      picture->setTag(tag);
      // Captures the index and not the entry, so a reused picture opens what the latest render put
      // at that index. The weak reference avoids a cycle through the cell's own views.
      ui::addGestureRecognizer(*picture, std::make_shared<ui::TapGestureRecognizer>([weak, i](ui::GestureRecognizer&) {
                                 if (auto self = weak.lock()) self->tapPicture(i);
                               }));
      imageScrollView_->addSubview(picture);
      made.push_back(picture);
    }
    const std::string url = NewsCellMetrics::textOf(entries_[i]->imgurl());
    // The file name after the last slash serves as cache name and is also what the loading check
    // below compares. Without a slash the whole address is used.
    const std::string file = url.substr(url.rfind('/') + 1);
    // Every render asks again (a stored picture comes from its cache file; a failed one is
    // downloaded again), except while this very picture is still downloading.
    if (!url.empty() && !(picture->isLoading() && picture->imgName() == file))
      picture->loadImageFromURL(url, file, "homeBlogPic", ui::ContentMode::ScaleToFill, false);
  }
  // If no picture was made, the carousel keeps its order and position, so a repeated render does
  // not move the strip.
  if (!made.empty()) {
    // The carousel numbers the views it is handed 0..n-1, and once it has turned round its
    // list no longer runs in entry order: lay every picture back on its entry's page and hand
    // them over in that order, staying on the entry in view.
    std::vector<std::shared_ptr<ui::View>> all = imageScrollView_->carouseSubViews();
    all.insert(all.end(), made.begin(), made.end());
    // Tags rise with the entry index, so sorting by tag restores entry order.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->tag() < b->tag(); });
    for (const auto& picture : all) {
      gfx::Rect f = picture->frame();
      // The tag less its base is the entry index: the third picture, index 2, goes to x = 750 on a
      // screen 375 wide.
      f.origin.x = w * static_cast<double>(picture->tag() - kPictureTagBase);
      picture->setFrame(f);
    }
    imageScrollView_->addCarouseArray(all);
    // The page may lie outside the new list, for example page 4 when three entries are left; it
    // then starts again at the first.
    if (page_ < 0 || page_ >= static_cast<int64_t>(entries_.size())) page_ = 0;
    imageScrollView_->setContentOffset({w * static_cast<double>(page_), 0});
  }
  // The title label doubles as the mark that the strip exists. It is built after the scroll view
  // was added, so it lies above the pictures.
  if (!titLabel_) {
    // The strip fills the bottom of the carousel: 137 + 33 = 170, scaled alike on large screens.
    auto strip = std::make_shared<ui::View>(gfx::Rect{0, 137 * g, w, 33 * g});
    strip->setTag(kStripTag);
    strip->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
    contentView()->addSubview(strip);
    auto container = std::make_shared<ui::View>(gfx::Rect{0, 137 * g, w, 33 * g});
    container->setTag(kContainerTag);
    container->setBackgroundColor(gfx::Color::clear());
    contentView()->addSubview(container);
    pageControl_ = std::make_shared<SmartPageControl>(gfx::Rect{w - 45 * g - 5, 12 * g, 40, 20});
    pageControl_->setMargin(5);
    pageControl_->setIndicators(6);
    pageControl_->setCurrentIndicators(6);
    pageControl_->setRenderPageIndicator([](int64_t, const ui::ViewPtr& dot) {
      dot->setBackgroundColor(gfx::Color::fromRGB(128, 128, 128));
      // Half the width as radius turns the square dot into a circle; the marker below does the
      // same.
      dot->layer()->setCornerRadius(dot->frame().width() / 2);
    });
    pageControl_->setRenderCurrentPageIndicator([](const ui::ViewPtr& marker) {
      marker->setBackgroundColor(gfx::Color::fromRGB(51, 153, 255));
      marker->layer()->setCornerRadius(marker->frame().width() / 2);
    });
    pageControl_->setCurrentPage(0);
    container->addSubview(pageControl_);
    titLabel_ = std::make_shared<ui::Label>(gfx::Rect{10, 0, w - 60, 33 * g});
    titLabel_->setTag(kTitleTag);
    titLabel_->setBackgroundColor(gfx::Color::clear());
    titLabel_->setTextColor(gfx::Color::fromRGB(233, 233, 233));
    titLabel_->setFont(gfx::Font::systemFont(NewsCellMetrics::isLargeScreen() ? 18 : 15));
    titLabel_->setTextAlignment(gfx::TextAlignment::Left);
    container->addSubview(titLabel_);
    // At scale 1 the title ends where the dots begin, 325 on a 375-point screen. At 1.3 the dots
    // start at w - 63.5 while the title runs to w - 50, so they must lie on top.
    container->bringSubviewToFront(pageControl_.get());
  }
  showTitle();
  // A single entry gets 0 pages, as there is nothing to page through.
  pageControl_->setNumberOfPages(entries_.size() >= 2 ? static_cast<int64_t>(entries_.size()) : 0);
}

// Leaves the text alone while the label does not exist or the page is out of range, as with an
// empty list.
void CMNewsADTableViewCell::showTitle() {
  if (titLabel_ && page_ >= 0 && page_ < static_cast<int64_t>(entries_.size()))
    titLabel_->setText(NewsCellMetrics::textOf(entries_[static_cast<size_t>(page_)]->title()));
}

// The bounds check is needed because a picture can outlast its entry when a later render has fewer
// of them.
void CMNewsADTableViewCell::tapPicture(size_t index) {
  if (didClickAdPage_ && index < entries_.size()) didClickAdPage_(entries_[index]);
}

// Asks the carousel for the page instead of dividing the offset by the width, because the pictures
// change places as it turns. The delegate is set before the dots are made, hence the null check.
void CMNewsADTableViewCell::scrollViewDidScroll(ui::ScrollView&) {
  page_ = static_cast<int64_t>(imageScrollView_->carousePageNo());
  if (pageControl_) pageControl_->setCurrentPage(page_);
  showTitle();
}

// A chain of single shots: each turn schedules the next, so turns cannot pile up. The stop flag is
// read before scheduling and again on firing, since it may be set during the wait.
void CMNewsADTableViewCell::_timerLoopRun(double t) {
  if (isStopTimer_) return;
  std::weak_ptr<CMNewsADTableViewCell> weak = sharedAs<CMNewsADTableViewCell>();
  fnd::DispatchQueue::mainQueue().after(t, [weak, t] {
    auto self = weak.lock();
    if (!self || self->isStopTimer_) return;
    self->imageScrollView_->carouseNext(true);
    self->showTitle();
    self->_timerLoopRun(t);
  });
}

void CMNewsADTableViewCell::willMoveToSuperview(ui::View* newSuperview) {
  CMNewsTableViewCellBase::willMoveToSuperview(newSuperview);
  // A null new parent while there is still an old one means removal. The waiting block then finds
  // the flag and ends the chain.
  if (!newSuperview && superview()) isStopTimer_ = true;
}

}  // namespace yrk
