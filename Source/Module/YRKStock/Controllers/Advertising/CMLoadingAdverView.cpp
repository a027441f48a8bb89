/*
 * Keeps a pull-down strip filled from three sources: text items archived by the advertisement
 * factory, a fresh answer from the network, or the picture advertisement. A pull enters at
 * beginDownLoad(), which serves the next archived item or sends a request whose reply lands in
 * handleAnswer(). Those paths end in callBack(), which sizes and shows the strip, or
 * callBackDown(), which collapses it when there is no picture to fall back on. The flag
 * isSuperMan_ selects picture mode and decides the height, what redraw() builds and whether taps
 * count. The reading position lives in the archive, so an item must be stored before it can be
 * taken.
 */
#include "CMLoadingAdverView.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "ADDataItem2988.h"
#include "AdUpPullInfoItem.h"
#include "AdvertisementFactory.h"
#include "CMLabel.h"
#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "ShellArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Button.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKCommWebAlertView.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKInterface110SubType0.h"
#include "YRKIntroduceWindow.h"
#include "YRKOpenAppAdView.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "YRKWebMarketJsonRequest.h"

namespace yrk {

namespace CMLoadingAdverView_detail {

// Allocated once and not destroyed, so the lock stays usable while other static objects are torn
// down at exit.
std::mutex& openersGuard() {
  static auto* m = new std::mutex();
  return *m;
}

CMLoadingAdverView::Openers& installedOpeners() {
  static auto* openers = new CMLoadingAdverView::Openers();
  return *openers;
}

// Returns a copy with defaults filled in for the empty members. The lock is released before the
// caller runs either function, so an opener may itself call setOpeners() without deadlock.
CMLoadingAdverView::Openers openers() {
  CMLoadingAdverView::Openers o;
  {
    std::lock_guard lock(openersGuard());
    o = installedOpeners();
  }
  if (!o.browser) o.browser = [](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); };
  if (!o.webAlert) o.webAlert = [](const std::string& url) { YRKCommWebAlertView::alertWebViewWithUrl(url); };
  return o;
}

// Falls back both when there is no current theme and when the theme has no colour for the id.
gfx::Color themeColor(uint64_t id, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(fallback) : fallback;
}

AdvertisementFactory& factory() { return AdvertisementFactory::sharedInstance(); }

}  // namespace CMLoadingAdverView_detail

namespace LAD = CMLoadingAdverView_detail;

void CMLoadingAdverView::setOpeners(Openers openers) {
  std::lock_guard lock(LAD::openersGuard());
  LAD::installedOpeners() = std::move(openers);
}

// Does no more than this because shared_from_this() needs an owning shared_ptr, which does not
// exist during construction. The request object, timer, slot config and advertisement view come
// from setUp(), so instances should be made through create().
CMLoadingAdverView::CMLoadingAdverView(const gfx::Rect& frame) : CMLoadingAdverViewBase(frame) {
  setBackgroundColor(gfx::Color::clear());
}

// The timer is null when setUp() has not run, hence the check.
CMLoadingAdverView::~CMLoadingAdverView() {
  if (downLoadTimer_) downLoadTimer_->invalidate();
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
}

std::shared_ptr<CMLoadingAdverView> CMLoadingAdverView::create(const gfx::Rect& frame) {
  auto view = std::make_shared<CMLoadingAdverView>(frame);
  view->setUp();
  return view;
}

const std::shared_ptr<CMLoadingAdverView>& CMLoadingAdverView::shareInstance() {
  // Never destroyed: its timer and observers must not outlive the main run loop at exit.
  static auto* shared = new std::shared_ptr<CMLoadingAdverView>(create({}));
  return *shared;
}

void CMLoadingAdverView::install() {
  CMLoadingAdverViewBase::setFactory([](const gfx::Rect& frame) { return create(frame); });
}

// The timer and observer callbacks hold weak pointers, so neither keeps the strip alive; a
// callback that arrives after its destruction does nothing. config_ has to exist before adv_,
// which is built from it.
void CMLoadingAdverView::setUp() {
  sockRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  std::weak_ptr<CMLoadingAdverView> weak = sharedAs<CMLoadingAdverView>();
  // Calls the request directly, not beginDownLoad(), so it asks for news even while unread items
  // remain. An answer with a new key and items of this kind then replaces those items.
  downLoadTimer_ = fnd::Timer::scheduledTimer(kRequestInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->request3005110();
  });
  config_ = AdvertisementConfig::initWithPcode(kSlot);
  adv_ = AdvertisementView::viewWithFrame({}, config_);
  adv_->setDelegate(std::dynamic_pointer_cast<AdvertisementViewDelegate>(shared_from_this()));
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), YRKOpenAppAdView::kDismissNotification,
                                                       nullptr, [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->handleOpeningScreenGone();
                                                       });
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kThemeChangeNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->applyTheme();
                                                       });
}

// ---- stored values ----

std::string CMLoadingAdverView::kindKey(const char* prefix) const { return prefix + std::to_string(int32_t(type())); }

// The index names the next item to show, not the last one shown. With 3 stored items, 2 means one
// is left and 3 means all were shown.
int64_t CMLoadingAdverView::storedIndex() const {
  return LAD::factory().unarchiveValue(kindKey("AdUpPullcurrentIndex_")).intValue();
}

void CMLoadingAdverView::storeIndex(int64_t index) {
  LAD::factory().archiveValue(kindKey("AdUpPullcurrentIndex_"), fnd::Value(index));
}

// Anything archived that is not an array reads as an empty list, so callers can count the result
// without checking its type.
fnd::Value CMLoadingAdverView::storedItems() const {
  const fnd::Value items = LAD::factory().unarchiveValue(kindKey("upPullArrary_"));
  return items.isArray() ? items : fnd::Value::array();
}

void CMLoadingAdverView::storeItems(const fnd::Value& items) { LAD::factory().archiveValue(kindKey("upPullArrary_"), items); }

std::string CMLoadingAdverView::currentKey() const { return LAD::factory().unarchiveValue("loadingAdKey").stringValue(); }

// An empty key is ignored and the previous one stays. Unlike the items and index, the two page
// keys carry no kind suffix, so strips of different kinds share them.
void CMLoadingAdverView::setCurrentKey(const std::string& key) {
  if (!key.empty()) LAD::factory().archiveValue("loadingAdKey", fnd::Value(key));
}

std::string CMLoadingAdverView::newxtPageKey() const {
  return LAD::factory().unarchiveValue("loadingAdNextKey").stringValue();
}

// When an answer names no next page, the old key remains and the same page is requested again.
void CMLoadingAdverView::setNewxtPageKey(const std::string& key) {
  if (!key.empty()) LAD::factory().archiveValue("loadingAdNextKey", fnd::Value(key));
}

std::string CMLoadingAdverView::lastVs() const {
  return LAD::factory().unarchiveValue(kindKey("AdUpPulllastVs_")).stringValue();
}

void CMLoadingAdverView::setLastVs(const std::string& vs) {
  LAD::factory().archiveValue(kindKey("AdUpPulllastVs_"), fnd::Value(vs));
}

// Compares calendar fields, not elapsed time. A change of hour counts at once: 10:59 to 11:00 is
// true even with a padding of 30. Within one hour the minutes must differ by more than the
// padding, so with 5, 10:10 to 10:15 is false and 10:10 to 10:16 is true.
bool CMLoadingAdverView::overTimeLastDate(std::optional<double> last, double now, int64_t minutePadding) {
  if (!last) return true;
  const fnd::Calendar calendar = fnd::Calendar::current();
  const fnd::Date a(*last), b(now);
  for (auto unit : {fnd::kUnitYear, fnd::kUnitMonth, fnd::kUnitDay, fnd::kUnitHour})
    if (calendar.component(unit, a) != calendar.component(unit, b)) return true;
  return std::llabs(calendar.component(fnd::kUnitMinute, a) - calendar.component(fnd::kUnitMinute, b)) > minutePadding;
}

// ---- items ----

bool CMLoadingAdverView::pictureSlotShowable() const { return config_ && config_->isAdvertismentViewShow(); }

bool CMLoadingAdverView::notFinishRead() const {
  const fnd::Value items = storedItems();
  return items.count() > 0 && storedIndex() < int64_t(items.count());
}

// Takes items in stored order, not at random. At the end of the list it switches to picture mode,
// returns null and leaves the index alone.
std::shared_ptr<AdUpPullInfoItem> CMLoadingAdverView::getRandomPullInfoItem() {
  const fnd::Value items = storedItems();
  const int64_t index = storedIndex();
  if (index >= int64_t(items.count())) {
    isSuperMan_ = true;
    return nullptr;
  }
  auto item = items.at(size_t(index)).objectAs<AdUpPullInfoItem>();
  // Advanced as soon as the item is taken, so it counts as shown even if the application stops
  // before it is drawn.
  storeIndex(index + 1);
  isSuperMan_ = false;
  // Without this reset callBack() would skip redraw() and leave the picture on screen in place of
  // the text.
  isSuperManViewLoad_ = false;
  return item;
}

void CMLoadingAdverView::beginDownLoad() {
  if (notFinishRead()) {
    upPullInfoItem_ = getRandomPullInfoItem();
    callBack();
    return;
  }
  request3005110();
}

// The reply is handled later, so a showable picture is put up right away instead of waiting for
// it. No failure handler is passed; a failed request leaves the archive and the strip as they are.
void CMLoadingAdverView::request3005110() {
  std::string key = newxtPageKey();
  if (key.empty()) key = kFirstKey;
  const auto text = YRKWebMarketJsonRequest::makeJsonItemsText(
      {{fnd::Value::dictionary({{"service", "110"}}), fnd::Value::dictionary({{"key", key}})}});
  if (text) {
    std::weak_ptr<CMLoadingAdverView> weak = sharedAs<CMLoadingAdverView>();
    sockRequest_->sendRequestIsSubReqCompletionSuccessFailure(
        YRKWebMarketJsonRequest::makeRequest(3005, *text), true, nullptr,
        [weak](const fnd::Value& reply) {
          if (auto self = weak.lock()) self->handleAnswer(reply);
        },
        nullptr);
  }
  if (pictureSlotShowable()) {
    isSuperMan_ = true;
    callBack();
  }
}

// Accepts either a list, of which the first element is used, or the reply object itself.
void CMLoadingAdverView::handleAnswer(const fnd::Value& items) {
  auto reply = items.isArray() ? items.at(0).objectAs<YRKInterface110SubType0>() : items.objectAs<YRKInterface110SubType0>();
  if (!reply) return;
  // The stored list and index survive an empty answer, so unread items can still appear on a later
  // pull although the strip collapses now.
  if (reply->upPull().count() == 0) {
    storeItems(storedItems());
    callBackDown();
    return;
  }
  LAD::factory().archiveValue(kindKey("AdUpPullLastDate_"), fnd::Value(fnd::Date::now().timeIntervalSince1970()));
  upPullArrary_ = fnd::Value::array();
  for (const fnd::Value& entry : reply->upPull().items())
    if (auto item = entry.objectAs<AdUpPullInfoItem>(); item && item->type() == int64_t(type())) upPullArrary_.append(entry);
  // This page is already stored. Resetting the index here would show its items a second time, so
  // the strip turns to picture mode instead.
  if (reply->key() == currentKey() && upPullArrary_.count() > 0) {
    isSuperMan_ = true;
    callBack();
    return;
  }
  if (upPullArrary_.count() > 0) {
    // Index and items must both be archived before getRandomPullInfoItem(), which reads them back
    // from there. It returns item 0 and leaves the index at 1.
    storeIndex(0);
    storeItems(upPullArrary_);
    upPullInfoItem_ = getRandomPullInfoItem();
    setNewxtPageKey(reply->nextPageStr());
    setCurrentKey(reply->key());
    callBack();
    return;
  }
  // The answer had items, but none of this kind. The stored list is emptied while the page keys
  // stay, so the next request asks for the same page.
  storeItems(fnd::Value::array());
  callBackDown();
}

// Picture mode alone is not enough: the slot must be showable and the fitted height positive,
// otherwise the text height of 69 applies.
double CMLoadingAdverView::getMaxHeight() const {
  if (isSuperMan_ && config_) {
    const double fitted = config_->getFitHeightWithWidth(bounds().width());
    if (fitted > 0 && pictureSlotShowable()) return fitted;
  }
  return kTextHeight;
}

// Places the strip directly above its parent's origin: a 69-high strip gets y = -69. The frame is
// set before redraw() because that reads bounds(). Redrawing is skipped when the picture is
// already in place, which avoids detaching and re-adding it. hasContent_ is set before
// downLoadComplete(), so hasContent() is already right when that runs.
void CMLoadingAdverView::callBack() {
  const gfx::Rect f = frame();
  const double h = getMaxHeight();
  setFrame({f.x(), -h, f.width(), h});
  if (!isSuperManViewLoad_) redraw();
  setHidden(false);
  hasContent_ = true;
  downLoadComplete();
}

// Collapsing is the last resort, after the picture. downLoadComplete() is called on this path too,
// so an empty result also ends the load.
void CMLoadingAdverView::callBackDown() {
  if (pictureSlotShowable()) {
    isSuperMan_ = true;
    callBack();
    return;
  }
  hasContent_ = false;
  const gfx::Rect f = frame();
  setFrame({f.x(), f.y(), f.width(), 0});
  redraw();
  setHidden(true);
  downLoadComplete();
}

// ---- drawing ----

void CMLoadingAdverView::redraw() {
  for (const auto& sub : subviews()) sub->removeFromSuperview();
  isSuperManViewLoad_ = false;
  const gfx::Rect b = bounds();
  const double h = getMaxHeight();
  scaleView_ = std::make_shared<ui::View>(b);
  scaleView_->setBackgroundColor(gfx::Color::clear());
  backView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, b.width(), h});
  backView_->setClipsToBounds(true);
  backView_->layer()->setCornerRadius(4);
  backView_->layer()->setBorderWidth(0.5);
  // Dropped so that applyTheme() does not colour a label that has left the screen; in picture mode
  // it stays null.
  textLabel_.reset();
  if (isSuperMan_) {
    if (adv_) {
      // The one advertisement view is reused across redraws, so it is detached from the previous
      // panel before joining the new one.
      adv_->removeFromSuperview();
      backView_->addSubview(adv_);
    }
    isSuperManViewLoad_ = true;
  } else {
    // Top 5 plus height 64 ends exactly at the text height of 69.
    auto label = std::make_shared<SmartLabel>(gfx::Rect{10, 5, b.width() - 40, 64});
    label->setLinesSpacing(4);
    label->setBackgroundColor(gfx::Color::clear());
    label->setNumberOfLines(3);
    label->setFont(gfx::Font::systemFont(15));
    textLabel_ = label;
    label->setText(upPullInfoItem_ ? upPullInfoItem_->content() : std::string());
    backView_->addSubview(label);
    auto button = std::make_shared<ui::Button>(gfx::Rect{b.width() - 40, 0, 40, kTextHeight});
    button->setImage(ShellArtwork::image(kPullImage), ui::ControlState::Normal);
    // The button and recognizer belong to views this strip owns, so a strong capture would form a
    // cycle and the strip would not be freed.
    std::weak_ptr<CMLoadingAdverView> weak = sharedAs<CMLoadingAdverView>();
    UIButton_Util::bindTouchUpInsideEventCallback(*button, [weak](ui::Control&) {
      if (auto self = weak.lock()) self->tapItem();
    });
    backView_->addSubview(button);
    // Attached to scaleView_, which is new on each redraw, so recognizers do not pile up on the
    // strip itself.
    ui::addGestureRecognizer(*scaleView_, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto self = weak.lock()) self->tapItem();
    }));
  }
  scaleView_->addSubview(backView_);
  addSubview(scaleView_);
  // Has to come last, since it colours the views just created and redraw() itself sets no theme
  // colours.
  applyTheme();
}

void CMLoadingAdverView::applyTheme() {
  if (backView_) {
    backView_->setBackgroundColor(LAD::themeColor(503, gfx::Color::fromRGB(38, 42, 50)));
    backView_->layer()->setBorderColor(LAD::themeColor(17, gfx::Color::fromRGB(60, 64, 72)));
  }
  if (textLabel_) textLabel_->setTextColor(LAD::themeColor(12, gfx::Color::white()));
}

// The mode check matters because upPullInfoItem_ can still hold an earlier text item while the
// picture is showing. Counting comes before the link check, so a tap on an item without a link is
// still counted.
void CMLoadingAdverView::tapItem() {
  if (!upPullInfoItem_ || isSuperMan_) return;
  const auto& item = *upPullInfoItem_;
  if (item.countid() > 0) {
    if (item.Id() > 0) YRKCommonRequestModule::sharedInstance().addOperationItemCode(item.countid(), std::to_string(item.Id()));
    else YRKCommonRequestModule::sharedInstance().addOperationItem(item.countid());
  }
  if (item.urlPage().empty()) return;
  const auto open = LAD::openers();
  if (item.view() == 2) open.browser(item.urlPage());
  else open.webAlert(item.urlPage());
}

// Positive offsets, where the list is scrolled away from its top, are dropped; zero and negative
// ones reach the base class.
void CMLoadingAdverView::changeUpPullWithContentOffsetY(double offsetY) {
  if (offsetY > 0) return;
  CMLoadingAdverViewBase::changeUpPullWithContentOffsetY(offsetY);
}

// Despite being const, this lays out the child views and returns the given size unchanged; the
// sizeToFit() calls below rely on that layout.
gfx::Size CMLoadingAdverView::sizeThatFits(gfx::Size size) const {
  if (scaleView_) {
    // Pulling scales the panel, and a frame set under a scaling transform would not give the
    // intended size, so the transform is reset first.
    scaleView_->setTransform(gfx::AffineTransform());
    scaleView_->setFrame({0, 0, size.width, size.height});
  }
  const double h = getMaxHeight();
  if (backView_) {
    const gfx::Rect f = backView_->frame();
    backView_->setFrame({f.x(), f.y(), f.width(), h});
    for (const auto& sub : backView_->subviews())
      if (std::dynamic_pointer_cast<AdvertisementView>(sub)) {
        const gfx::Rect s = sub->frame();
        sub->setFrame({s.x(), s.y(), s.width(), h});
      }
  }
  return size;
}

void CMLoadingAdverView::willMoveToSuperview(ui::View* newSuperview) {
  CMLoadingAdverViewBase::willMoveToSuperview(newSuperview);
  // A null superview means removal, where rebuilding the content would be wasted work.
  if (newSuperview) redraw();
}

// ---- the picture advertisement ----

void CMLoadingAdverView::AdvertisementViewDidShow(AdvertisementView& view) {
  const gfx::Rect f = frame();
  const double h = getMaxHeight();
  setFrame({f.x(), -h, f.width(), h});
  sizeToFit();
  // Follows sizeToFit(), which gives the advertisement view a new height but keeps its old width;
  // here it gets the full width and the fitted height.
  view.setFrame({0, 0, bounds().width(), config_ ? config_->getFitHeightWithWidth(bounds().width()) : h});
  if (auto parent = view.superview()) parent->bringSubviewToFront(&view);
  downLoadComplete();
}

void CMLoadingAdverView::AdvertisementViewDidHide(AdvertisementView&) {
  const gfx::Rect f = frame();
  // Text or picture content that is still current keeps its place; otherwise the strip shrinks to
  // nothing and hides.
  if (hasContent_) {
    const double h = getMaxHeight();
    setFrame({f.x(), -h, f.width(), h});
  } else {
    setFrame({f.x(), f.y(), f.width(), 0});
    setHidden(true);
  }
  sizeToFit();
  downLoadComplete();
}

// While the introduction window is up, opening is postponed until it completes. The weak capture
// lets the strip go away in the meantime.
void CMLoadingAdverView::openStrip() {
  if (YRKIntroduceWindow::isIntroduceWindowShow()) {
    std::weak_ptr<CMLoadingAdverView> weak = sharedAs<CMLoadingAdverView>();
    YRKIntroduceWindow::addCompleteAcrion([weak] {
      if (auto self = weak.lock()) self->timerAction();
    });
    return;
  }
  timerAction();
}

void CMLoadingAdverView::AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView&) {
  // The conditional yields a temporary, and binding it to a const reference keeps it alive until
  // the function ends.
  const auto& record = config_ ? config_->advertiementConfigData() : nullptr;
  if (!record || record->isUndercarriageAd()) return;
  // The picture takes over just when the strip is empty, so a text item on display is not replaced
  // by a finished download.
  if (isHidden() && !hasContent_) {
    isSuperMan_ = true;
    callBack();
  }
  if (record->previewtype() == "5") openStrip();
}

// Gives the strip another chance to open once the opening screen is dismissed. It does not call
// callBack(), so the strip opens with whatever it currently holds.
void CMLoadingAdverView::handleOpeningScreenGone() {
  const auto& record = config_ ? config_->advertiementConfigData() : nullptr;
  if (pictureSlotShowable() && record && record->previewtype() == "5") openStrip();
}

}  // namespace yrk
