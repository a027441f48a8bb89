/*
 * Keeps the state of one advertisement slot and applies it to the attached view. Record and
 * pictures are pulled from the factory at construction and again at each download notice, and
 * deriveTypeAndPreview() then turns the record into the kind that renderAdvertisementView()
 * switches on. resetAdvertismentViewConfig() works out dots, scrolling, close button and the show
 * flag from the same record and from the click and close state held by the factory. The view is
 * held weakly, so both view methods do nothing once it is gone.
 */
#include "AdvertisementConfig.h"

#include "ADDataItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdvertisementFactory.h"
#include "AdvertisementView.h"
#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Timer.h"
#include "Graphics/Image.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace AdvertisementConfig_detail {

// A text read as an integer; empty text reads 0.
int64_t integerOf(const std::string& text) { return YRKWebMarketResponseDataBase::integerOf(fnd::Value(text)); }

}  // namespace AdvertisementConfig_detail

namespace ACD = AdvertisementConfig_detail;

// Creation takes two steps because the observer needs a weak pointer to the configuration, which
// exists only after make_shared has returned.
std::shared_ptr<AdvertisementConfig> AdvertisementConfig::initWithPcode(uint64_t pcode,
                                                                        std::shared_ptr<AdvertisementFactory> factory) {
  if (!factory) factory = AdvertisementFactory::sharedInstance().sharedAs<AdvertisementFactory>();
  auto config = std::make_shared<AdvertisementConfig>(PrivateTag{}, pcode, std::move(factory));
  // A strong pointer in the block would let the notification centre keep the configuration alive,
  // and the destructor that removes the observer would not run.
  std::weak_ptr<AdvertisementConfig> weak = config;
  fnd::NotificationCenter::defaultCenter().addObserver(
      config, AdvertisementFactory::downLoadFinishNotificationName(int64_t(pcode)), nullptr,
      [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->handleAdDownLoadFinishCallBack();
      });
  return config;
}

AdvertisementConfig::AdvertisementConfig(PrivateTag, uint64_t pcode, std::shared_ptr<AdvertisementFactory> factory)
    : factory_(std::move(factory)), pcode_(pcode) {
  // The record must be loaded before deriveTypeAndPreview(), which reads it.
  refreshConfigData();
  refreshPicData();
  deriveTypeAndPreview();
}

AdvertisementConfig::~AdvertisementConfig() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void AdvertisementConfig::refreshConfigData() { record_ = factory_->getAdversitment2988DataByPcode(int64_t(pcode_)); }

void AdvertisementConfig::refreshPicData() { pictures_ = factory_->getAdversitment2988PicDataByPcode(int64_t(pcode_)); }

// A view type outside 1 to 4 becomes kTypeNone: "3" gives 3, "7" gives 0. The show flag is only
// ever turned off here; turning it on again is left to the close rule in
// resetAdvertismentViewConfig() or to the setter.
void AdvertisementConfig::deriveTypeAndPreview() {
  if (record_ && !record_->isUndercarriageAd()) {
    const int64_t kind = ACD::integerOf(record_->viewtype());
    type_ = kind >= kTypeImage && kind <= kTypeStock ? kind : kTypeNone;
    if (record_->hasPreview()) isPreView_ = true;
  } else {
    type_ = kTypeNone;
    isPreView_ = false;
    isAdvertismentViewShow_ = false;
  }
}

void AdvertisementConfig::handleAdDownLoadFinishCallBack() {
  refreshConfigData();
  refreshPicData();
  deriveTypeAndPreview();
  // The view is told last, so that whatever it reads back from this object is already the new
  // data.
  if (auto view = attachedAdView_.lock()) view->AdvertisementDownLoadFinishNotify();
}

void AdvertisementConfig::attachAdvertisementView(const std::shared_ptr<AdvertisementView>& view) {
  if (view) attachedAdView_ = view;
}

fnd::Value AdvertisementConfig::dataList() const { return record_ ? record_->dataList() : fnd::Value::array(); }

// ---- flags ----

bool AdvertisementConfig::isClickImg() const { return factory_->loadIsClickImgByPcode(int64_t(pcode_)); }

void AdvertisementConfig::setIsClickImg(bool clicked) {
  factory_->saveIsClickImg(clicked, int64_t(pcode_));
  // Under close types 4 to 6 a click counts as a close, so the slot also joins the factory's list
  // of closed slots. Setting the flag to false does not take it off that list.
  if (clicked && isCloseAdWhenClickAd()) factory_->addPcodeToadCloses(int64_t(pcode_));
}

bool AdvertisementConfig::isCloseAD() const { return factory_->loadIsCloseAdByPcode(int64_t(pcode_)); }

// Unlike a click, a close joins the list under every close type.
void AdvertisementConfig::setIsCloseAD(bool closed) {
  factory_->saveIsCloseAd(closed, int64_t(pcode_));
  if (closed) factory_->addPcodeToadCloses(int64_t(pcode_));
}

bool AdvertisementConfig::isRestart() const { return factory_->getIsRestartByPcde(int64_t(pcode_)); }

bool AdvertisementConfig::isHasSummary() const {
  if (type_ != kTypeImage) return false;
  for (const fnd::Value& entry : dataList().items())
    if (auto adv = entry.objectAs<ADDataSubItem2988>(); adv && !adv->text().empty()) return true;
  return false;
}

bool AdvertisementConfig::isHasCallUrl() const {
  if (type_ != kTypeImage) return false;
  for (const fnd::Value& entry : dataList().items())
    if (auto adv = entry.objectAs<ADDataSubItem2988>(); adv && !adv->callurl().empty()) return true;
  return false;
}

bool AdvertisementConfig::isCloseAdWhenClickAd() const {
  if (!record_) return false;
  const std::string& t = record_->closetype();
  return t == "4" || t == "5" || t == "6";
}

// ---- dates ----

std::optional<double> AdvertisementConfig::clickImgDate() {
  // Going through the setter writes the loaded date back to the factory. With nothing stored, the
  // setter finds empty equal to empty and returns without saving, and the next read asks the
  // factory again.
  if (!clickImgDate_) setClickImgDate(factory_->loadClickImgDateByPcode(int64_t(pcode_)));
  return clickImgDate_;
}

void AdvertisementConfig::setClickImgDate(std::optional<double> date) {
  // Skips the write when nothing changes; an empty date that replaces a cached one is passed on to
  // the factory.
  if (date == clickImgDate_) return;
  clickImgDate_ = date;
  factory_->saveClickImgDate(date, int64_t(pcode_));
}

std::optional<double> AdvertisementConfig::closeAdDate() {
  if (!closeAdDate_) setCloseAdDate(factory_->loadAdCloseDateByPcode(int64_t(pcode_)));
  return closeAdDate_;
}

void AdvertisementConfig::setCloseAdDate(std::optional<double> date) {
  if (date == closeAdDate_) return;
  closeAdDate_ = date;
  factory_->saveAdCloseDate(date, int64_t(pcode_));
}

// All three units must match, so the calendar day counts and not the time elapsed: a date at 23:59
// yesterday is not today at 00:01, though only two minutes have passed.
bool AdvertisementConfig::isToday(std::optional<double> date) {
  if (!date) return false;
  const fnd::Calendar calendar = fnd::Calendar::current();
  const fnd::Date then(*date);
  const fnd::Date now = fnd::Date::now();
  for (auto unit : {fnd::kUnitYear, fnd::kUnitMonth, fnd::kUnitDay})
    if (calendar.component(unit, then) != calendar.component(unit, now)) return false;
  return true;
}

// ---- pictures ----

gfx::Size AdvertisementConfig::advertimentFirstPicSize() const {
  const fnd::Value first = pictures_.at(0);
  // A first entry that is not data, or is empty, gives a zero size, as does a picture that fails
  // to decode. The picture is decoded anew at each call, so callers in a loop should keep the
  // result.
  if (!first.isData() || first.bytes().empty()) return {};
  const gfx::Image image = gfx::Image::decode(first.bytes());
  return image.isNull() ? gfx::Size{} : gfx::Size{double(image.pixelWidth()), double(image.pixelHeight())};
}

double AdvertisementConfig::getFitHeightWithWidth(double width) const {
  const gfx::Size size = advertimentFirstPicSize();
  // Guards the division below. With a picture of 750 × 300 and a width of 375 the result is 375 /
  // 750 × 300 = 150.
  if (size.width <= 0) return 0;
  return width / size.width * size.height;
}

// ---- the view ----

void AdvertisementConfig::renderAdvertisementView() {
  auto view = attachedAdView_.lock();
  if (!view) return;
  // The preview wins over the kind, even when the kind is kTypeNone.
  if (isPreView_) {
    view->renderAdvertisementPreView();
    return;
  }
  switch (type_) {
    case kTypeImage:
      if (isNeedSummary_) view->renderAdvertisementImageTextView();
      else view->renderAdvertisementImageView();
      break;
    case kTypeText:
      view->renderAdvertisementTextView();
      break;
    case kTypePersonal:
      view->renderAdvertisementPersonalView();
      break;
    case kTypeStock:
      view->renderAdvertisementStockView();
      break;
    default:
      break;
  }
}

// The steps build on each other: the close rule sets the show flag and the checks for empty
// content at the end may still turn it off. It may be called repeatedly for the same view.
void AdvertisementConfig::resetAdvertismentViewConfig() {
  auto view = attachedAdView_.lock();
  if (!view) return;
  const int64_t count = int64_t(dataList().count());
  // 1. Page dots.
  if (auto dots = view->pageControl()) {
    if (count < 2) {
      dots->setHidden(true);
      view->setNumberOfPages(0);
    } else if (view->numberOfPages() > 1) {
      dots->setHidden(false);
    }
    // Comes after the count test so that it overrides dots just made visible.
    if (isHiedPageCon_) dots->setHidden(true);
  }
  // Without a record there are no rules to apply; deriveTypeAndPreview() has already turned the
  // show flag off in that case.
  if (!record_) return;
  // 2. Play style.
  auto scroll = view->scrollview();
  switch (ACD::integerOf(record_->playstyle())) {
    case 2:
      if (scroll) scroll->setScrollEnabled(true);
      break;
    case 1: {
      if (scroll) scroll->setScrollEnabled(true);
      // An interval that reads as zero or less would fire without pause: such a slot only swipes.
      const double interval = fnd::Value(record_->intervals()).doubleValue();
      // The check for an existing timer keeps a repeated call from starting a second one, which
      // would turn the pages twice per interval.
      if (!record_->intervals().empty() && !view->scrollTimer() && interval > 0) {
        // The view holds the timer, so a strong pointer in the timer's block would keep the view
        // alive through its own timer.
        std::weak_ptr<AdvertisementView> weak = view;
        view->setScrollTimer(fnd::Timer::scheduledTimer(interval, true, [weak](fnd::Timer&) {
          if (auto v = weak.lock()) v->_handleScrllTimer();
        }));
      }
      break;
    }
    case 0:
      if (scroll) scroll->setScrollEnabled(false);
      break;
    default:
      break;
  }
  // 3. Close rule.
  const bool closed = isCloseAD();
  const bool clicked = isClickImg();
  // False means that the recorded click or close dates from an earlier run, which is what lets
  // types 2 and 5 show the slot again.
  const bool thisRun = !isRestart();
  auto close = view->closeBtn();
  auto setButton = [&](bool shown) {
    if (close) close->setHidden(!shown);
  };
  switch (ACD::integerOf(record_->closetype())) {
    case 0:
      setButton(false);
      isAdvertismentViewShow_ = true;
      break;
    case 1:
      setButton(true);
      isAdvertismentViewShow_ = !closed;
      break;
    case 2:
      setButton(true);
      // For a closed slot: isRestart() true gives thisRun false and the slot shows; isRestart()
      // false gives thisRun true and it stays hidden.
      isAdvertismentViewShow_ = !closed || !thisRun;
      break;
    case 3:
      setButton(true);
      // The date is read only for a closed slot. A closed slot without a stored date shows,
      // because a missing date is not today.
      isAdvertismentViewShow_ = !closed || !isToday(closeAdDate());
      break;
    case 4:
      setButton(false);
      isAdvertismentViewShow_ = !clicked;
      break;
    case 5:
      setButton(false);
      isAdvertismentViewShow_ = !clicked || !thisRun;
      break;
    case 6:
      setButton(true);
      // The click is tested first, so with the click flag set the close date plays no part.
      if (clicked) isAdvertismentViewShow_ = !isToday(clickImgDate());
      else if (closed) isAdvertismentViewShow_ = !isToday(closeAdDate());
      else isAdvertismentViewShow_ = true;
      break;
    default:
      break;
  }
  // 4. Nothing to show.
  if (count == 0) isAdvertismentViewShow_ = false;
  // Runs after the close rule and overrides it: type 0 sets the flag to true, yet a picture slot
  // with no pictures still ends up hidden.
  if (type_ == kTypeImage && pictures_.count() == 0) isAdvertismentViewShow_ = false;
}

}  // namespace yrk
