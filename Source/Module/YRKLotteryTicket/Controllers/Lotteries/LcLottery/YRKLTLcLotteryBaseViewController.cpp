/*
 * Drives the basketball betting pages: a list page that loads the matches of one play, keeps the
 * user's choices in a shared game model and hands them to the transfer page, plus the expand pages
 * that offer a match's further options. A play's subclass sets lotteryType_ first; the base page
 * then takes a cached model or requests one, and builds table, title menu and bottom bar around
 * it. Replies are parsed in the message handler, and page state changes in blocks queued on the
 * main queue. Cells, expand pages and the filter page work on the same model objects, so a choice
 * made in one place shows in the others after a reload.
 */
#include "YRKLTLcLotteryBaseViewController.h"

#include <algorithm>

#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/Application.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListReplies.h"
#include "YRKPageJumpServices.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTBasketballTypeViewController.h"
#include "YRKLTLcLotteryFilterViewController.h"
#include "YRKLTSplitTransition.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLcLotteryBaseViewController_detail {

// Both keys travel with a request as caller parameters and come back with its reply.
// _doRequestServiceType writes them and vcMsgCenterProcess reads them, so the two sides have to
// agree on the key and on the names stored under it.
constexpr char kFunctionKey[] = "LcFuncID";
constexpr char kComponentKey[] = "LcComponentID";
// The order here is the menu order, and the menu reports a choice by this index. titleIndexOf and
// viewControllerOfTitleIndex spell out the same order by hand, so an entry moved here has to be
// moved in both.
const std::vector<std::string>& titles() {
  static const std::vector<std::string> t = {"混合投注", "胜负", "让分胜负", "大小分", "胜分差"};
  return t;
}
double screenWidth() { return ui::Screen::main().bounds().width(); }
// One 320th of the screen width, so that positions can be given for a 320-point screen and scaled:
// on a 375-point screen it is 1.171875, and the 69-unit first column becomes about 80.9 points
// wide.
double u() { return screenWidth() / 320; }
// The expand pages come in with the navigation bar hidden (the list's split slide): their own red
// strip stands where the status bar is, and the match's row below it, where the slide left it.
constexpr double kStatusBarHeight = 20;
constexpr gfx::Color kStatusStripColor = gfx::Color::fromRGB(227, 8, 6);

std::shared_ptr<ui::TextLayer> columnTitle(const std::string& text, double x, double width) {
  auto layer = YRKLTUIUtil::createTextLayerWithFrame({x, 5, width, 20}, text, 13, gfx::Color::fromRGB(130, 130, 130));
  layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  return layer;
}

// Each entry is a text with its x position and its width; height and vertical position come from
// columnTitle, which keeps the titles of the different plays on one line.
void addTitles(ui::ImageView& strip, const std::vector<std::pair<std::string, std::pair<double, double>>>& titles) {
  for (const auto& [text, frame] : titles) strip.layer()->addSublayer(columnTitle(text, frame.first, frame.second));
}

}  // namespace YRKLTLcLotteryBaseViewController_detail

namespace lcb = YRKLTLcLotteryBaseViewController_detail;

// ---------------------------------------------------------------- making the pages

std::shared_ptr<YRKLTLcLotteryBaseViewController> YRKLTLcLotteryBaseViewController::defaultViewController() {
  // initExtendedData stores the type of a page as it opens, so this brings back the play used
  // last. Any value without a case of its own, 135 included, opens the mixed page, which is why
  // this method returns a page for whatever was stored.
  switch (fnd::UserDefaults::standard().integerForKey(kDefaultGameTypeKey)) {
    case 131: return CMViewController::create<YRKLTLcSfLotteryViewController>();
    case 132: return CMViewController::create<YRKLTLcRfsfLotteryViewController>();
    case 133: return CMViewController::create<YRKLTLcSfcLotteryViewController>();
    case 134: return CMViewController::create<YRKLTLcDxfLotteryViewController>();
    default: return CMViewController::create<YRKLTLcHtLotteryViewController>();
  }
}

// Takes a menu index, not a lottery type: 3 is type 134 and 4 is type 133, so the two numberings
// do not run in parallel. An index outside 0 to 4 gives null, which titleMenuClick checks before
// it touches the navigation stack.
std::shared_ptr<YRKLTLcLotteryBaseViewController> YRKLTLcLotteryBaseViewController::viewControllerOfTitleIndex(int32_t index) {
  switch (index) {
    case 0: return CMViewController::create<YRKLTLcHtLotteryViewController>();
    case 1: return CMViewController::create<YRKLTLcSfLotteryViewController>();
    case 2: return CMViewController::create<YRKLTLcRfsfLotteryViewController>();
    case 3: return CMViewController::create<YRKLTLcDxfLotteryViewController>();
    case 4: return CMViewController::create<YRKLTLcSfcLotteryViewController>();
    default: return nullptr;
  }
}

// The inverse of the menu order: type 133 gives 4, 134 gives 3, and the mixed play 135 gives 0. An
// unknown type gives -1, so a caller has to deal with that before using the result as an unsigned
// index, as loadUIData and titleViewClick do.
int32_t YRKLTLcLotteryBaseViewController::titleIndexOf(int32_t type) {
  switch (type) {
    case 131: return 1;
    case 132: return 2;
    case 133: return 4;
    case 134: return 3;
    case 135: return 0;
    default: return -1;
  }
}

void YRKLTLcLotteryBaseViewController::registerPageClasses(fnd::ClassRegistry& registry) {
  registerPageClass<YRKLTLcLotteryBaseViewController, YRKLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLcSfLotteryViewController, YRKLTLcLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLcRfsfLotteryViewController, YRKLTLcLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLcSfcLotteryViewController, YRKLTLcLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLcDxfLotteryViewController, YRKLTLcLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLcHtLotteryViewController, YRKLTLcLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLcLotteryTransferViewController, YRKLotteryBaseViewController>(registry);
  registerPageClass<YRKLTLcLotteryFilterViewController, YRKLotteryBaseViewController>(registry);
  registerPageClass<YRKLTBasketballTypeViewController, YRKLTSportsResultBaseViewController>(registry);
  // The handler receives a function rather than a page. defaultViewController runs when the
  // handler calls it, so a redirect opens the play that is stored at that moment and not the one
  // stored at registration.
  YRKLTRedirectHandler::setBasketballPageMaker([] { return std::static_pointer_cast<ui::ViewController>(defaultViewController()); });
}

YRKLTLcLotteryBaseViewController::~YRKLTLcLotteryBaseViewController() {
  // The pictures opened with the view go with the page, as they do after a memory warning.
  if (imageCacheOpen_) YRKLTSportsLotteryImageCache::sharedImageCache().closeImageCache();
  // The flag pairs this close with the open in initExtendedData, so a page destroyed before that
  // call does not close a cache it never opened.
  if (cacheOpen_) YRKLTLcLotteryDataCache::shareInstance().closeDataCache();
}

// Needs lotteryType_ already set, because the stored default play and the cache lookup both depend
// on it; the subclasses therefore assign it before calling up to here. It also has to run before
// loadUIData, which reads titles_ and gameModel_.
void YRKLTLcLotteryBaseViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(lotteryType_, kDefaultGameTypeKey);
  defaults.synchronize();
  titles_ = lcb::titles();
  // The cache is opened before it is asked for a model. A model found there brings back the
  // matches together with the choices and collapsed days it holds, and loadUIData then sends no
  // request; with a null model the view's load asks for the list.
  YRKLTLcLotteryDataCache::shareInstance().openDataCache();
  cacheOpen_ = true;
  gameModel_ = YRKLTLcLotteryDataCache::shareInstance().gameModelWithType(lotteryType_);
}

// ---------------------------------------------------------------- the view

std::shared_ptr<ui::ImageView> YRKLTLcLotteryBaseViewController::topHeaderView() {
  auto strip = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, lcb::screenWidth(), 25});
  strip->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  strip->layer()->addSublayer(lcb::columnTitle("赛事", 0, lcb::u() * 69));
  return strip;
}

void YRKLTLcLotteryBaseViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  // Opened before the title view asks the cache for its arrow picture. The flag beside it records
  // that this page has an open to undo, either on a memory warning or in the destructor.
  YRKLTSportsLotteryImageCache::sharedImageCache().openImageCache();
  imageCacheOpen_ = true;
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::fromRGB(207, 207, 207));
  const double W = root.bounds().width(), H = root.bounds().height();
  auto strip = topHeaderView();
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  root.addSubview(strip);

  // The buttons' handlers hold the page weakly. The page owns its view and the view owns the
  // buttons, so a strong pointer in a handler would close a cycle and keep the page alive after it
  // was dismissed.
  std::weak_ptr<YRKLTLcLotteryBaseViewController> weak = sharedAs<YRKLTLcLotteryBaseViewController>();
  // Turns a member function without arguments into a control handler, so that the buttons below
  // can share one form. The weak pointer is locked at the tap, and a tap that arrives after the
  // page has gone does nothing.
  const auto act = [weak](void (YRKLTLcLotteryBaseViewController::*f)()) {
    return [weak, f](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*f)();
    };
  };
  titleView_ = std::make_shared<NewTitleView>(gfx::Rect{0, 0, NewTitleView::kWidth, 44}, sharedAs<ui::ViewController>());
  titleView_->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  titleView_->retsetArrowbgImg(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_dropdown.png", YRKLTUIUtil::digitalBettingImageFolder()));
  titleView_->showArrow();
  // A type without a menu entry gives -1 and leaves the title empty; the test has to come before
  // the cast, since -1 as size_t would index far beyond titles_.
  const int32_t index = titleIndexOf(lotteryType_);
  // resizeView follows the text because the width needed depends on the title just set.
  titleView_->setTitleText(index >= 0 ? titles_[static_cast<size_t>(index)] : std::string(), std::nullopt);
  titleView_->resizeView();
  navigationItem().setTitleView(titleView_);

  // The view is laid out under the navigation bar: the table takes what the strip and the bar
  // leave of it.
  accordionView_ = YRKLTSportsLotteryAccordionView::initWithFrame({0, 25, W, H - 25 - 50});
  accordionView_->setBackgroundColor(gfx::Color::clear());
  accordionView_->tableView()->setBackgroundColor(gfx::Color::clear());
  accordionView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  accordionView_->setDataSource(sharedAs<YRKLTLcLotteryBaseViewController>());
  accordionView_->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  root.addSubview(accordionView_);

  auto bar = std::make_shared<ui::ImageView>(gfx::Rect{0, H - 50, W, 50});
  bar->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  // Image views ignore touches by default in UIKit, and their subviews then get none either;
  // without this line the clear and confirm buttons would not react.
  bar->setUserInteractionEnabled(true);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  YRKLTUIUtil::ButtonLook clear;
  clear.title = "清空";
  clear.titleColor = gfx::Color::fromRGB(95, 95, 95);
  clear.font = gfx::Font::systemFont(16);
  bar->addSubview(YRKLTUIUtil::createButton({0, 0, 70, 50}, act(&YRKLTLcLotteryBaseViewController::onClear), clear));
  // The count and its hint take the bar between the two buttons (180 points on a 320-point
  // screen), so they stay centred between the separators on wider screens.
  const double middle = W - 140;
  // The margin play can be submitted with a single match, so it has no hint about two matches and
  // its count sits lower, alone in the bar. The condition mirrors the minimum that onSubmit
  // checks.
  if (lotteryType_ == LcLotterySfc) {
    selectedTextLayer_ = YRKLTUIUtil::createTextLayerWithFrame({70, 18, middle, 25}, "已选0场比赛", 14, gfx::Color::fromRGB(95, 95, 95));
  } else {
    auto hint = YRKLTUIUtil::createTextLayerWithFrame({70, 30, middle, 20}, "至少选2场", 12, gfx::Color::fromRGB(130, 130, 130));
    hint->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
    bar->layer()->addSublayer(hint);
    selectedTextLayer_ = YRKLTUIUtil::createTextLayerWithFrame({70, 10, middle, 20}, "已选0场比赛", 14, gfx::Color::fromRGB(95, 95, 95));
  }
  selectedTextLayer_->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  bar->layer()->addSublayer(selectedTextLayer_);
  YRKLTUIUtil::ButtonLook done;
  done.title = "确定";
  done.titleColor = gfx::Color::fromRGB(226, 8, 7);
  done.font = gfx::Font::boldSystemFont(16);
  bar->addSubview(YRKLTUIUtil::createButton({W - 65, 7.5, 60, 35}, act(&YRKLTLcLotteryBaseViewController::onSubmit), done));
  bar->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {79, 0, 1, 50}));
  bar->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {W - 79, 0, 1, 50}));
  root.addSubview(bar);

  navigationItem().setLeftBarButtonItem(
      YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(act(&YRKLTLcLotteryBaseViewController::onLeave), "取消"));
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavFilterAndMoreButtonWithTarget(
      act(&YRKLTLcLotteryBaseViewController::onFilter), act(&YRKLTLcLotteryBaseViewController::onMore)));

  // The line view covers the page; after a memory warning the rebuilt view takes it back.
  if (changeListView_) {
    changeListView_->setFrame(root.bounds());
    root.addSubview(changeListView_);
  }
  // The indicator is set up before the request, since _doNetRequest_Home shows it at once. The
  // request goes out just when no model is at hand, so a view rebuilt after a memory warning shows
  // the list it had without loading it again.
  UIViewController_HUD::initHUD(*this);
  if (!gameModel_) _doNetRequest_Home();
}

// Runs on first display and on each return from another page. The model may have been changed
// meanwhile by the filter or the transfer page, so table and count are brought up to date here
// instead of by those pages.
void YRKLTLcLotteryBaseViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  if (!accordionView_) return;
  accordionView_->tableView()->reloadData();
  updateCount();
  // Set by backToLottery and used once. The reload has to be laid out before scrolling, or the
  // table would still have the old row positions; the range test skips a row that the present list
  // does not show, for example in a collapsed day, which reports no rows.
  if (indexFromTransfer_) {
    accordionView_->tableView()->layoutIfNeeded();
    const ui::IndexPath path{indexFromTransfer_->section, indexFromTransfer_->row};
    if (path.section < accordionView_->tableView()->numberOfSections() &&
        path.row < accordionView_->tableView()->numberOfRowsInSection(path.section))
      accordionView_->tableView()->scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::Top, false);
    indexFromTransfer_.reset();
  }
}

// Drops what belongs to the view and keeps gameModel_, the open data cache and changeListView_.
// loadUIData can then build the page again with the same matches, choices and line view.
void YRKLTLcLotteryBaseViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  YRKLTSportsLotteryImageCache::sharedImageCache().closeImageCache();
  // Cleared together with the close, so that the destructor does not close the cache a second time
  // for the same open; loadUIData sets it again when it reopens the cache.
  imageCacheOpen_ = false;
  UIViewController_HUD::destroyHUD(*this);
  titleView_.reset();
  accordionView_.reset();
  selectedTextLayer_.reset();
  navigationItem().setTitleView(nullptr);
  navigationItem().setLeftBarButtonItem(nullptr);
  navigationItem().setRightBarButtonItem(nullptr);
}

// Called after whatever may change the number of chosen matches. Without a model it shows 0, and
// without a view it does nothing, so callers need not test for either.
void YRKLTLcLotteryBaseViewController::updateCount() {
  if (selectedTextLayer_)
    selectedTextLayer_->setString(fnd::format("已选%d场比赛", static_cast<int64_t>(gameModel_ ? gameModel_->selectedMatchCount() : 0)));
}

YRKLTLcLotteryBaseCellPtr YRKLTLcLotteryBaseViewController::cellAt(const YRKLTLcIndexPath& path) {
  if (!accordionView_) return nullptr;
  return std::dynamic_pointer_cast<YRKLTLcLotteryBaseCell>(accordionView_->tableView()->cellForRowAtIndexPath({path.section, path.row}));
}

// ---------------------------------------------------------------- requests

void YRKLTLcLotteryBaseViewController::_doRequestServiceType(uint32_t service, const fnd::Value& requestData,
                                                             const std::string& componentID,
                                                             const std::string& functionID, int64_t reqTag) {
  const auto text = YRKLTRequestData::groupText(YRKLTRequestData::commonHeader(service), requestData);
  if (!text) return;
  // Counted just before the post and after the text is known to exist, because the count comes
  // down again in vcMsgCenterProcess; a request that was not posted would have no reply to lower
  // it.
  ++outstanding_;
  const fnd::Value param = fnd::Value::dictionary({{lcb::kComponentKey, componentID}, {lcb::kFunctionKey, functionID}});
  YRKLTRequestData::post(objectTag(), YRKLTRequestData::marketRequest(*text, reqTag, param));
}

void YRKLTLcLotteryBaseViewController::_doNetRequest_Home() {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  // The request type is the play's number followed by 100: play 132 asks for "132100". The line
  // history uses the same scheme with 101. The refresh request below differs in its function name
  // alone, which decides whether the old choices are carried over.
  _doRequestServiceType(202, fnd::Value::dictionary({{"type", std::to_string(lotteryType_ * 1000 + 100)}}), kComponentId,
                        "HomePage", 0);
}

void YRKLTLcLotteryBaseViewController::_doNetRequest_HomeRefresh() {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  _doRequestServiceType(202, fnd::Value::dictionary({{"type", std::to_string(lotteryType_ * 1000 + 100)}}), kComponentId,
                        "HomePageRefresh", 0);
}

// The page tag is appended to the function name, and the match id travels as the request tag. The
// reply handler gets both back that way and needs no record of which request was for which match.
void YRKLTLcLotteryBaseViewController::_doNetRequest_ChangeList(int64_t kind, uint64_t matchId, int64_t pageTag) {
  _doRequestServiceType(202,
                        fnd::Value::dictionary({{"type", std::to_string(lotteryType_ * 1000 + 101)},
                                                {"t", std::to_string(kind)},
                                                {"matchId", std::to_string(matchId)}}),
                        kComponentId, "ChangeList" + std::to_string(pageTag), static_cast<int64_t>(matchId));
}

void YRKLTLcLotteryBaseViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  // Two tests keep foreign messages out: the data source, then the component id that this page put
  // into its own requests. Both stand before Answered is built, so a message that is not an answer
  // to this page leaves outstanding_ as it is.
  if (message.stringFor("DataSource") != "YRKMarket") return;
  const fnd::Value param = YRKLTRequestData::callerParamOf(YRKLTRequestData::requestParamsOfMessage(message));
  if (param[lcb::kComponentKey].stringValue() != kComponentId) return;
  // The request counts as answered once what it brought is taken on the main queue: the count
  // goes down in a block queued after the ones the handlers queue.
  struct Answered {
    std::weak_ptr<YRKLTLcLotteryBaseViewController> page;
    ~Answered() {
      // Queued from the destructor, thus on every way out of the function below this point. The
      // main queue runs blocks in order, so a page seen with a count of 0 has already taken in the
      // reply.
      fnd::DispatchQueue::mainQueue().async([page = page] {
        if (auto self = page.lock()) --self->outstanding_;
      });
    }
  } answered{sharedAs<YRKLTLcLotteryBaseViewController>()};
  const std::string function = param[lcb::kFunctionKey].stringValue();
  const int64_t flag = NSDictionary_DLMessageCenter::msgCenterResponseFlag(message);
  // Replies are read just for flag 1. With another flag an empty value goes on to the handlers,
  // which are still called, because the list handlers have to end the indicator after a failure
  // too.
  const fnd::Value replies = flag == 1 ? YRKLTRequestData::replyObjectsOfMessage(message) : fnd::Value();
  if (function == "HomePage") {
    _doResponseHome(replies, flag);
  } else if (function == "HomePageRefresh") {
    // Compared as whole names. "HomePageRefresh" also begins with "HomePage", so a prefix test
    // like the one used for "ChangeList" would send refreshes to the wrong handler.
    _doResponseHomeRefresh(replies, flag);
  } else if (function.rfind("ChangeList", 0) == 0) {
    // "ChangeList" has 10 characters, so substr(10) leaves the page tag: "ChangeList3" gives 3.
    // Renaming the function means changing the prefix test and this offset together.
    _doResponseChangeList(replies, flag, YRKLTRequestData::requestTagOfMessage(message),
                          fnd::Value(function.substr(10)).intValue());
  }
}

namespace YRKLTLcLotteryBaseViewController_detail {

// The first reply object of a reply list (none when the list holds none).
std::shared_ptr<YRKLTSubInterfaceBase> firstReply(const fnd::Value& replies) {
  if (replies.isArray())
    for (const auto& item : replies.items())
      if (auto reply = item.objectAs<YRKLTSubInterfaceBase>()) return reply;
  return nullptr;
}

}  // namespace YRKLTLcLotteryBaseViewController_detail

// Turns a list reply into a ready model, or null when the request failed or the reply holds
// another type. It is const and reads just lotteryType_ from the page, because it runs in the
// message handler, before the switch to the main queue.
YRKLTLcLotteryGameModelPtr YRKLTLcLotteryBaseViewController::gameModelOfReplies(const fnd::Value& replies,
                                                                               int64_t flag) const {
  if (flag != 1) return nullptr;
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121100>(lcb::firstReply(replies));
  if (!list) return nullptr;
  auto model = YRKLTLcLotteryGameModel::initWithInterfaceObj(*list);
  // Done before the model is handed on: the options depend on the play, and the cells read them as
  // soon as the table reloads.
  model->loadCathecticOptions(lotteryType_);
  return model;
}

void YRKLTLcLotteryBaseViewController::_doResponseHome(const fnd::Value& replies, int64_t flag) {
  auto model = gameModelOfReplies(replies, flag);
  std::weak_ptr<YRKLTLcLotteryBaseViewController> weak = sharedAs<YRKLTLcLotteryBaseViewController>();
  // The block is queued even for a null model, since takeList is also what hides the indicator,
  // ends the pull-down refresh and makes the page react to touches again.
  fnd::DispatchQueue::mainQueue().async([weak, model] {
    if (auto self = weak.lock()) self->takeList(model, false);
  });
}

void YRKLTLcLotteryBaseViewController::_doResponseHomeRefresh(const fnd::Value& replies, int64_t flag) {
  auto model = gameModelOfReplies(replies, flag);
  std::weak_ptr<YRKLTLcLotteryBaseViewController> weak = sharedAs<YRKLTLcLotteryBaseViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, model] {
    if (auto self = weak.lock()) self->takeList(model, true);
  });
}

void YRKLTLcLotteryBaseViewController::_doResponseChangeList(const fnd::Value& replies, int64_t flag, int64_t reqTag,
                                                             int64_t pageTag) {
  // Tags 0 and 1 belong to the line view of the list page, 2 and 3 to that of the expand page; the
  // odd ones mean the total line and the even ones the handicap. Tag 3 therefore fills the total
  // list and reloads the expand page.
  if (flag != 1 || pageTag < 0 || pageTag > 3) return;
  const auto history = std::dynamic_pointer_cast<YRKLTInterface200SubType121101>(lcb::firstReply(replies));
  if (!history) return;
  // The match id was cast to a signed tag for the request; casting it back restores the same 64
  // bits, even for an id above the signed range.
  const uint64_t matchId = static_cast<uint64_t>(reqTag);
  std::weak_ptr<YRKLTLcLotteryBaseViewController> weak = sharedAs<YRKLTLcLotteryBaseViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, history, matchId, pageTag] {
    auto self = weak.lock();
    if (!self) return;
    // The model is looked up again on the main queue, because a refresh may have replaced the list
    // since the request went out. A match that is no longer there, or one whose list object was
    // not created, lets the reply drop.
    auto match = self->matchModelWithMatchId(matchId);
    if (!match) return;
    const auto& list = pageTag == 1 || pageTag == 3 ? match->totalList() : match->concedeList();
    if (!list) return;
    // The existing list object is filled rather than replaced, so whoever was given the pointer by
    // showChangeList finds the new history in it after a reload.
    list->setInterfaceObj(*history);
    if (pageTag >= 2) {
      auto expand = self->expandViewController_;
      auto nav = self->navigationController();
      if (expand && nav) {
        const auto& stack = nav->viewControllers();
        // expandViewController_ is kept for reuse after its page was popped, so a non-null pointer
        // does not mean that the page is on screen. Just a page still on the navigation stack is
        // told to reload.
        if (std::find(stack.begin(), stack.end(), std::static_pointer_cast<ui::ViewController>(expand)) != stack.end())
          expand->reloadWithMatchId(matchId);
      }
    } else if (self->changeListView_ && self->changeListView_->showView() && self->changeListView_->matchId() == matchId) {
      // The id test matters when the user opens match A, then match B, and A's reply comes late:
      // A's list is filled for the next time, while the view showing B is left alone.
      self->changeListView_->reloadData();
    }
  });
}

// On the main queue: a list replaces the page's (a refresh carries the old one's choices and
// filter over); without one the page keeps what it shows.
void YRKLTLcLotteryBaseViewController::takeList(YRKLTLcLotteryGameModelPtr model, bool refresh) {
  if (model) {
    if (refresh && gameModel_) {
      // Choices and filter are copied while gameModel_ still points to the old list; after the
      // assignment below there would be nothing left to copy from. A first load has no old model
      // and skips this.
      model->copyCathecticOptions(*gameModel_);
      model->setFilterSet(gameModel_->filterSet());
    }
    gameModel_ = model;
    // The new model also replaces the cached one under this play. Without it, a page opened later
    // for the same play would start from the outdated list and its own set of choices.
    YRKLTLcLotteryDataCache::shareInstance().addGameModel(model, lotteryType_);
  }
  if (isViewLoaded() && accordionView_) {
    accordionView_->tableView()->reloadData();
    UIScrollView_RefreshControl::refreshDone(*accordionView_->tableView());
    // Undoes the lock set when the refresh began. It stands outside the model test, so a failed
    // refresh unlocks the page as well.
    view()->setUserInteractionEnabled(true);
    updateCount();
  }
  UIViewController_HUD::hideHudWithAnimation(*this, true);
}

void YRKLTLcLotteryBaseViewController::refreshTableViewDidStartRefreshing(YRKLTSportsLotteryAccordionView&) {
  std::weak_ptr<YRKLTLcLotteryBaseViewController> weak = sharedAs<YRKLTLcLotteryBaseViewController>();
  // The request starts 0.3 seconds later and holds the page weakly, so leaving in between sends
  // nothing. Touches are off from now until takeList, which keeps choices from being made on a
  // list about to be replaced.
  fnd::DispatchQueue::mainQueue().after(0.3, [weak] {
    if (auto self = weak.lock()) self->_doNetRequest_HomeRefresh();
  });
  if (isViewLoaded()) view()->setUserInteractionEnabled(false);
  if (accordionView_) accordionView_->clearExpandCells();
}

// ---------------------------------------------------------------- the table

int64_t YRKLTLcLotteryBaseViewController::numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) {
  return gameModel_ ? static_cast<int64_t>(gameModel_->dateCount()) : 0;
}

// A collapsed day reports no rows, although its header goes on showing the full number of matches
// from the model. Code that scrolls to a row has to expect the row to be absent for this reason.
int64_t YRKLTLcLotteryBaseViewController::accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t section) {
  if (!gameModel_ || section < 0) return 0;
  const auto s = static_cast<size_t>(section);
  return gameModel_->isSectionCollapse(s) ? 0 : static_cast<int64_t>(gameModel_->matchCountInSection(s));
}

std::shared_ptr<YRKLTSportsLotteryAccordionCell> YRKLTLcLotteryBaseViewController::accordionViewCellForRowAtIndexPathModelIndexPath(
    YRKLTSportsLotteryAccordionView& accordion, const ui::IndexPath&, const ui::IndexPath& modelIndexPath) {
  auto cell = std::dynamic_pointer_cast<YRKLTLcLotteryBaseCell>(
      accordion.tableView()->dequeueReusableCellWithIdentifier(YRKLTLcLotteryBaseCell::kReuseIdentifier));
  // A new cell gets its subviews and its delegate once; a cell from the reuse queue already has
  // both. If a play supplies no cell, a plain one is returned, because the table needs a cell for
  // the row.
  if (!cell) {
    cell = makeCell();
    if (!cell) return std::make_shared<YRKLTSportsLotteryAccordionCell>();
    cell->loadUIData();
    cell->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  }
  // Set for reused cells too. The handlers for choices, expansion and line views find the match
  // through this path, so a stale one would change another match's model.
  cell->setModelIndexPath(modelIndexPath);
  if (auto model = gameModel_ ? gameModel_->matchModelAtIndexPath({modelIndexPath.section, modelIndexPath.row}) : nullptr) {
    cell->showEntity(*model->entity());
    // The margin play shows no outcome buttons in its row; its options are on the expand page, and
    // fillCell puts the summary on the button instead.
    if (lotteryType_ != LcLotterySfc) cell->showCathecticView(model->options(), model->cathectic());
    fillCell(*cell, *model);
  }
  return cell;
}

void YRKLTLcLotteryBaseViewController::fillCell(YRKLTLcLotteryBaseCell&, const YRKLTLcLotteryMatchModel&) {}

// The expand pages draw the chosen match in a row of the same height, 74 for the margin play and
// 104 for the mixed one, with their numbers written out in buildRowAndBoard. A change here has to
// be repeated there.
double YRKLTLcLotteryBaseViewController::rowHeight(const YRKLTLcLotteryMatchModel&) const {
  switch (lotteryType_) {
    case LcLotterySf: case LcLotteryRfsf: case LcLotterySfc: return 74;
    case LcLotteryDxf: case LcLotteryHt: return 104;
    default: return 0;
  }
}

int64_t YRKLTLcLotteryBaseViewController::accordionViewHeightForRowAtModelIndexPathIsRefresh(
    YRKLTSportsLotteryAccordionView&, const ui::IndexPath& modelIndexPath, bool) {
  auto model = gameModel_ ? gameModel_->matchModelAtIndexPath({modelIndexPath.section, modelIndexPath.row}) : nullptr;
  // The cast drops any fraction, so a play's rowHeight should return whole points. A path without
  // a match gives 0.
  return model ? static_cast<int64_t>(rowHeight(*model)) : 0;
}

ui::ViewPtr YRKLTLcLotteryBaseViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (!gameModel_ || section < 0) return nullptr;
  const auto s = static_cast<size_t>(section);
  // A header is built anew for each request and keeps no state of its own: whether the day is
  // collapsed is read from the model, so it survives a reload and a rebuilt view.
  auto header = std::make_shared<YRKLTLcLotteryHeaderView>(gfx::Rect{0, 0, lcb::screenWidth(), 25}, s);
  header->setCollapse(gameModel_->isSectionCollapse(s));
  header->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  header->dateLayer()->setString(gameModel_->dateOfSection(s));
  header->countLayer()->setString(fnd::format("共%d场比赛可投", static_cast<int64_t>(gameModel_->matchCountInSection(s))));
  header->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(254, 206, 96), {0, 24, lcb::screenWidth(), 1}));
  return header;
}

// The model changes first, since the reload asks it for the number of rows. Just the one section
// is reloaded, which leaves the other days as they are.
void YRKLTLcLotteryBaseViewController::headerViewCollapse(YRKLTLcLotteryHeaderView& header, bool collapse) {
  if (!gameModel_) return;
  gameModel_->setSectionCollapse(header.section(), collapse);
  if (accordionView_) accordionView_->tableView()->reloadSections({static_cast<int64_t>(header.section())});
}

// ---------------------------------------------------------------- choices

void YRKLTLcLotteryBaseViewController::cathecticWithView(YRKLTLcLotteryBaseCell& cell, YRKLTSportsLotteryCathecticItemView& view) {
  auto model = gameModel_ ? gameModel_->matchModelAtIndexPath({cell.modelIndexPath().section, cell.modelIndexPath().row}) : nullptr;
  if (!model) return;
  // The view has already switched its own state when this is called. setChosen can refuse the
  // choice, and the view is then set back so that it does not show something the model does not
  // hold.
  if (!model->setChosen(static_cast<uint64_t>(view.tag()), view.isSelected())) view.setSelected(false);
  updateCount();
  // A mixed row grows or shrinks with its summary row.
  if (lotteryType_ == LcLotteryHt && accordionView_) accordionView_->tableView()->reloadData();
}

void YRKLTLcLotteryBaseViewController::onClear() {
  if (gameModel_) gameModel_->clearCathectics();
  if (accordionView_) accordionView_->tableView()->reloadData();
  updateCount();
}

void YRKLTLcLotteryBaseViewController::onSubmit() {
  const size_t count = gameModel_ ? gameModel_->selectedMatchCount() : 0;
  // The minimum is 1 match for the margin play and 2 for the others. A missing model counts as 0
  // and fails either test, so the code after the return can use gameModel_ without checking it.
  if (lotteryType_ == LcLotterySfc ? count < 1 : count < 2) {
    ui::ToastCenter::shared().show(lotteryType_ == LcLotterySfc ? "至少选择1场比赛" : "至少选择2场比赛", 2.0);
    return;
  }
  // The filter is lifted before the selected paths are read. A path is a section and a row, so it
  // has a meaning just for one state of the list, and the transfer page receives this model in its
  // unfiltered state.
  gameModel_->resetFilter();
  auto page = CMViewController::create<YRKLTLcLotteryTransferViewController>();
  page->setSelectedIndexs(gameModel_->selectedMatchIndexPaths());
  page->setLotteryType(lotteryType_);
  page->setGameModel(gameModel_);
  page->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void YRKLTLcLotteryBaseViewController::backToLottery(const std::optional<YRKLTLcIndexPath>& indexPath,
                                                     const std::vector<YRKLTLcIndexPath>& selected) {
  if (gameModel_) {
    // The marks set on the chosen matches are removed by their place in the original list, which
    // does not depend on a filter.
    for (const auto& p : selected)
      if (auto m = gameModel_->matchModelAtOrigIndexPath(p)) m->setMark(false);
    // All days are opened because a collapsed one has no rows: viewWillAppear would then skip the
    // scroll to the row wanted.
    gameModel_->expandAll();
  }
  // Stored before the pop, as the scroll itself happens in viewWillAppear. Without a path an
  // earlier stored one is not overwritten.
  if (indexPath) indexFromTransfer_ = indexPath;
  if (auto nav = navigationController()) nav->popViewController(true);
}

void YRKLTLcLotteryBaseViewController::onLeave() {
  // With nothing chosen there is nothing to lose, so the page closes without a question. Otherwise
  // the alert asks first, and alertButtonClicked does the closing.
  if (!gameModel_ || gameModel_->selectedMatchCount() == 0) {
    YRKLTUIUtil::dismissModalViewController(*this);
    return;
  }
  showAlterWith("返回购彩大厅将清空所有已选的号码", "取消", "确定", kLeaveAlertTag);
}

void YRKLTLcLotteryBaseViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  // The tag tells this alert from others that may report to the same method. Index 1 is "确定", the
  // second button title passed by onLeave; "取消" leaves the page open.
  if (alert.tag() == kLeaveAlertTag && index == 1) YRKLTUIUtil::dismissModalViewController(*this);
}

void YRKLTLcLotteryBaseViewController::onFilter() {
  if (!gameModel_) return;
  auto filter = CMViewController::create<YRKLTLcLotteryFilterViewController>();
  // The filter page gets the model itself, not a copy, and sets its filter there. This page picks
  // up the result when viewWillAppear reloads the table.
  filter->setGameModel(gameModel_);
  YRKLTUIUtil::presentViewController(std::make_shared<ui::NavigationController>(filter), *this);
}

void YRKLTLcLotteryBaseViewController::onMore() {
  // Titles and pictures are matched by position, and introMenuClick decides by the same index: 0
  // is the joint purchase, anything else the description of the play. A new entry has to be added
  // in both lists and given a branch there.
  showMoreMenuWithFrame({"参与合买", "玩法介绍"}, {moreMenuImage("DigitalBet_chippedN.png"), moreMenuImage("DigitalBet_introducedN.png")});
}

void YRKLTLcLotteryBaseViewController::introMenuClick(int64_t index) {
  if (index == 0) {
    jumpToJoinBuyWith(130);
    return;
  }
  jumpToPalyDescriptionWith(15);
}

// ---------------------------------------------------------------- plays

void YRKLTLcLotteryBaseViewController::titleViewClick() {
  const double W = lcb::screenWidth();
  const double status = ui::Application::sharedApplication().isStatusBarHidden() ? 0 : 20;
  // The menu is 142 units wide, centred, and hangs below the 44-point navigation bar. On a
  // 320-point screen with the status bar showing that gives x = (320 - 142) / 2 = 89 and y = 20 +
  // 44 = 64.
  auto menu = TitlePopMenuView::create({(W - W / 320 * 142) / 2, status + 44, W / 320 * 142, 112}, titles_);
  menu->setBackgroundColor(gfx::Color::clear());
  menu->setTag(kTitleMenuTag);
  // max turns the -1 of an unknown type into the first entry; cast to an unsigned number directly,
  // it would become a huge index.
  menu->setDefaultSelectIndex(static_cast<uint64_t>(std::max(0, titleIndexOf(lotteryType_))));
  menu->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  addTitlePopMenuToTouchView(menu);
}

void YRKLTLcLotteryBaseViewController::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  // The menu is closed before anything is tested, so it also goes away when the play already shown
  // is tapped.
  removeTouchView();
  if (index == titleIndexOf(lotteryType_)) return;
  auto page = viewControllerOfTitleIndex(index);
  auto nav = navigationController();
  if (!page || !nav) return;
  // The model stays in the cache when this page is gone. Without the reset, coming back to this
  // play would show a filtered list.
  if (gameModel_) gameModel_->resetFilter();
  // The new page opens the cache before this one leaves the stack, so every play's model stays.
  auto stack = nav->viewControllers();
  // The page is exchanged rather than pushed, so changing plays several times does not pile up
  // pages on the stack.
  if (!stack.empty()) stack.pop_back();
  stack.push_back(page);
  nav->setViewControllers(stack, false);
}

// ---------------------------------------------------------------- expand pages and line views

void YRKLTLcLotteryBaseViewController::expandWithLotteryCell(YRKLTLcLotteryBaseCell& cell) {
  // Just the margin and the mixed play have an expand page; for the others the tap has no effect.
  // Nothing is pushed either unless page, navigation controller and model are all there.
  if (lotteryType_ != LcLotterySfc && lotteryType_ != LcLotteryHt) return;
  auto expand = expandViewController();
  auto nav = navigationController();
  if (!expand || !nav || !gameModel_) return;
  const YRKLTLcIndexPath path{cell.modelIndexPath().section, cell.modelIndexPath().row};
  auto model = gameModel_->matchModelAtIndexPath(path);
  if (!model) return;
  // The picture is cut at the row's bottom edge: a row half out of the list comes in first,
  // whole and below its day's header, which stays pinned at the list's top edge.
  if (accordionView_) {
    auto table = accordionView_->tableView();
    gfx::Rect shown = cell.frame();
    const gfx::Point middle{shown.midX(), shown.midY()};
    if (const auto at = table->indexPathForRowAtPoint(middle)) {
      const double header = table->rectForHeaderInSection(at->section).height();
      // The visible area asked for is enlarged upwards by the header: a cell at y 200, 74 high,
      // under a 25-point header asks for y 175 and a height of 99. With the cell's frame alone,
      // the pinned header could cover its upper part.
      shown = {shown.x(), shown.y() - header, shown.width(), shown.height() + header};
    }
    // Scrolled without animation, so that the row is in its final place when its rectangle is
    // converted to window coordinates below; an animated scroll would still be moving at that
    // moment.
    table->scrollRectToVisible(shown, false);
  }
  // Path and model are set before the push. The page is reused, so it still holds the match shown
  // last; if its view is not loaded yet, it just keeps the model and loadUIData shows it.
  expand->setModelIndexPath(path);
  expand->setMatchModel(model);
  auto window = cell.window();
  pushViewControllerForRect(expand, window ? cell.convertRectToView(cell.bounds(), window.get()) : gfx::Rect{});
}

// No tag set means the user cancelled, and the match keeps its choices. A set that is present but
// empty is a real answer, namely that nothing is chosen, and is passed to the model like any
// other.
void YRKLTLcLotteryBaseViewController::backToLotteryAtModelIndexPath(const std::optional<std::set<uint64_t>>& tags,
                                                                     const YRKLTLcIndexPath& path) {
  if (tags && gameModel_)
    if (auto m = gameModel_->matchModelAtIndexPath(path)) m->resetCathectic(*tags);
  popViewControllerForRect();
}

// Renders the whole window, bars included, at the screen's scale. Without a loaded view inside a
// window it returns an empty image.
gfx::Image YRKLTLcLotteryBaseViewController::imageViewFromScreen() {
  auto window = isViewLoaded() ? view()->window() : nullptr;
  if (!window) return {};
  return ui::renderToImage(*window, ui::Screen::main().scale());
}

void YRKLTLcLotteryBaseViewController::pushViewControllerForRect(const ui::ViewControllerPtr& page,
                                                                 const gfx::Rect& row) {
  // The cut position returned by the slide is remembered, because popViewControllerForRect needs
  // it to close the two halves at the same place. A result of 0 leaves the remembered value
  // unchanged.
  if (const int64_t cut = YRKLTSplitTransition::push(*this, page, row)) seperator_ = cut;
}

void YRKLTLcLotteryBaseViewController::popViewControllerForRect() { YRKLTSplitTransition::pop(*this, seperator_); }

gfx::Rect YRKLTLcLotteryBaseViewController::scaleRect(const gfx::Rect& rect, float scale) {
  const double k = scale;
  return {rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k};
}

void YRKLTLcLotteryBaseViewController::showChangeList(YRKLTLcLotteryBaseCell& cell, bool total) {
  auto model = gameModel_ ? gameModel_->matchModelAtIndexPath({cell.modelIndexPath().section, cell.modelIndexPath().row}) : nullptr;
  if (!model || !isViewLoaded()) return;
  // The line view is made at the first use and then kept for further matches. It covers the page's
  // bounds, so it has to be brought to the front on later calls as well.
  if (!changeListView_) {
    changeListView_ = YRKLTLcLotteryScoreChangeListView::initWithFrame(view()->bounds());
    view()->addSubview(changeListView_);
  }
  // The list object has to exist before the request goes out: the reply handler fills the one it
  // finds and drops the reply when there is none. An existing list is kept, so earlier history can
  // be shown while the new one is on its way.
  if (total && !model->totalList()) model->setTotalList(std::make_shared<YRKLTLcLotteryTotalChangeList>());
  if (!total && !model->concedeList()) model->setConcedeList(std::make_shared<YRKLTLcLotteryConcedeChangeList>());
  const auto& e = *model->entity();
  if (total) _doNetRequest_TotalScoreChange(e.gameMatchId);
  else _doNetRequest_ConcedeScoreChange(e.gameMatchId);
  view()->bringSubviewToFront(changeListView_.get());
  changeListView_->setShowView(true, e.homeTeamName, e.awayTeamName, total ? model->totalList() : model->concedeList(),
                               e.gameMatchId, total);
}

void YRKLTLcLotteryBaseViewController::concedeChangList(YRKLTLcLotteryBaseCell& cell) { showChangeList(cell, false); }
void YRKLTLcLotteryBaseViewController::totalChangList(YRKLTLcLotteryBaseCell& cell) { showChangeList(cell, true); }

// ---------------------------------------------------------------- the five plays

void YRKLTLcSfLotteryViewController::initExtendedData() {
  // Set before the base method runs, which stores the type as the default play and looks up the
  // cached model with it. The other four plays follow the same order for the same reason.
  lotteryType_ = LcLotterySf;
  YRKLTLcLotteryBaseViewController::initExtendedData();
}
std::shared_ptr<ui::ImageView> YRKLTLcSfLotteryViewController::topHeaderView() {
  auto strip = YRKLTLcLotteryBaseViewController::topHeaderView();
  const double a = lcb::u() * 69;
  lcb::addTitles(*strip, {{"主负", {a + 10, 85}}, {"主胜", {a + 160, 85}}});
  return strip;
}
YRKLTLcLotteryBaseCellPtr YRKLTLcSfLotteryViewController::makeCell() { return std::make_shared<YRKLTLcSfLotteryCell>(); }

void YRKLTLcRfsfLotteryViewController::initExtendedData() {
  lotteryType_ = LcLotteryRfsf;
  YRKLTLcLotteryBaseViewController::initExtendedData();
}
std::shared_ptr<ui::ImageView> YRKLTLcRfsfLotteryViewController::topHeaderView() {
  auto strip = YRKLTLcLotteryBaseViewController::topHeaderView();
  const double a = lcb::u() * 69, s = lcb::u();
  // On a 320-point screen the first column ends at 69, so the two titles span 79 to 164 and 229 to
  // 314; the gap between them leaves room for the handicap button.
  lcb::addTitles(*strip, {{"主负", {a + 10, 85 * s}}, {"主胜", {a + 160 * s, 85 * s}}});
  return strip;
}
YRKLTLcLotteryBaseCellPtr YRKLTLcRfsfLotteryViewController::makeCell() { return std::make_shared<YRKLTLcRfsfLotteryCell>(); }
// The base has already filled in teams and outcome buttons; this adds the handicap, coloured by
// its text. A match without one sets an empty title, which also wipes what a reused cell showed
// before.
void YRKLTLcRfsfLotteryViewController::fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) {
  auto* row = dynamic_cast<YRKLTLcRfsfLotteryCell*>(&cell);
  if (!row) return;
  const std::string rqs = model.entity()->rqs.value_or("");
  row->rqsButton()->setTitle(rqs);
  row->rqsButton()->setTitleColor(lcHandicapColor(rqs));
}

void YRKLTLcSfcLotteryViewController::initExtendedData() {
  lotteryType_ = LcLotterySfc;
  YRKLTLcLotteryBaseViewController::initExtendedData();
}
std::shared_ptr<ui::ImageView> YRKLTLcSfcLotteryViewController::topHeaderView() {
  auto strip = YRKLTLcLotteryBaseViewController::topHeaderView();
  const double a = lcb::u() * 69, s = lcb::u();
  lcb::addTitles(*strip, {{"客队", {a + 25, 85 * s}}, {"主队", {a + 150 * s, 85 * s}}});
  return strip;
}
YRKLTLcLotteryBaseCellPtr YRKLTLcSfcLotteryViewController::makeCell() { return std::make_shared<YRKLTLcSfcLotteryCell>(); }
void YRKLTLcSfcLotteryViewController::fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) {
  auto* row = dynamic_cast<YRKLTLcSfcLotteryCell*>(&cell);
  if (!row) return;
  // Both branches set title and background, because the cell may come from the reuse queue: with
  // one of them missing, a match without choices could keep the look of the match shown there
  // earlier.
  if (!model.cathectic().empty()) {
    row->cathecticButton()->setTitle(model.sfcDesc().value_or(""));
    row->cathecticButton()->setBackgroundColor(gfx::Color::clear());
  } else {
    row->cathecticButton()->setTitle("胜分差投注");
    row->cathecticButton()->setBackgroundColor(gfx::Color::fromRGB(244, 232, 210));
  }
}
// Made on first use and kept, with the list page as delegate. Keeping it in expandViewController_
// also lets the reply handler find the page and reload its line view.
std::shared_ptr<YRKLTLcLotteryExpandViewController> YRKLTLcSfcLotteryViewController::expandViewController() {
  if (!expandViewController_) {
    expandViewController_ = CMViewController::create<YRKLTLcSfcLotteryExpandViewController>();
    expandViewController_->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  }
  return expandViewController_;
}

void YRKLTLcDxfLotteryViewController::initExtendedData() {
  lotteryType_ = LcLotteryDxf;
  YRKLTLcLotteryBaseViewController::initExtendedData();
}
std::shared_ptr<ui::ImageView> YRKLTLcDxfLotteryViewController::topHeaderView() {
  auto strip = YRKLTLcLotteryBaseViewController::topHeaderView();
  const double a = lcb::u() * 69, s = lcb::u();
  lcb::addTitles(*strip, {{"客队", {a + 5, 85 * s}}, {"主队", {a + 165 * s, 85 * s}}});
  return strip;
}
YRKLTLcLotteryBaseCellPtr YRKLTLcDxfLotteryViewController::makeCell() { return std::make_shared<YRKLTLcDxfLotteryCell>(); }
void YRKLTLcDxfLotteryViewController::fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) {
  if (auto* row = dynamic_cast<YRKLTLcDxfLotteryCell*>(&cell)) row->totalScoreButton()->setTitle(model.entity()->totalScore.value_or(""));
}

void YRKLTLcHtLotteryViewController::initExtendedData() {
  lotteryType_ = LcLotteryHt;
  YRKLTLcLotteryBaseViewController::initExtendedData();
}
std::shared_ptr<ui::ImageView> YRKLTLcHtLotteryViewController::topHeaderView() {
  auto strip = YRKLTLcLotteryBaseViewController::topHeaderView();
  const double a = lcb::u() * 69, w = 85 * lcb::u();
  lcb::addTitles(*strip, {{"主负", {a, w}}, {"让分", {a + w, w}}, {"主胜", {a + 2 * w, w}}});
  return strip;
}
YRKLTLcLotteryBaseCellPtr YRKLTLcHtLotteryViewController::makeCell() { return std::make_shared<YRKLTLcHtLotteryCell>(); }
void YRKLTLcHtLotteryViewController::fillCell(YRKLTLcLotteryBaseCell& cell, const YRKLTLcLotteryMatchModel& model) {
  if (auto* row = dynamic_cast<YRKLTLcHtLotteryCell*>(&cell)) row->cathecticButton()->setTitle(model.htDesc());
}
// The set is ordered, so its last element is the highest chosen tag. A tag above 3 is an option of
// the expand page and needs the summary row: choices 1 and 3 give 104, choices 1 and 7 give 139.
double YRKLTLcHtLotteryViewController::rowHeight(const YRKLTLcLotteryMatchModel& model) const {
  return !model.cathectic().empty() && *model.cathectic().rbegin() > 3 ? 139 : 104;
}
std::shared_ptr<YRKLTLcLotteryExpandViewController> YRKLTLcHtLotteryViewController::expandViewController() {
  if (!expandViewController_) {
    expandViewController_ = CMViewController::create<YRKLTLcHtLotteryExpandViewController>();
    expandViewController_->setDelegate(sharedAs<YRKLTLcLotteryBaseViewController>());
  }
  return expandViewController_;
}

// ---------------------------------------------------------------- expand pages

void YRKLTLcLotteryExpandViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  const double W = root.bounds().width(), H = root.bounds().height();
  root.setBackgroundColor(gfx::Color::fromRGB(207, 207, 207));
  setTitle("投注选项");
  // "取消" and "确定" of the bottom bar are the ways back.
  navigationItem().setHidesBackButton(true);
  auto strip = YRKLTUIUtil::viewForColor(lcb::kStatusStripColor, {0, 0, W, lcb::kStatusBarHeight});
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  // The navigation bar stays hidden while this page is up; its colours are the bet page's and
  // are left alone.
  root.addSubview(strip);
  std::weak_ptr<YRKLTLcLotteryExpandViewController> weak = sharedAs<YRKLTLcLotteryExpandViewController>();
  auto bar = std::make_shared<ui::ImageView>(gfx::Rect{0, H - 50, W, 50});
  bar->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  bar->setUserInteractionEnabled(true);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  YRKLTUIUtil::ButtonLook cancel;
  cancel.title = "取消";
  cancel.titleColor = gfx::Color::fromRGB(95, 95, 95);
  cancel.font = gfx::Font::boldSystemFont(16);
  bar->addSubview(YRKLTUIUtil::createButton({5, 7.5, 60, 35}, [weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onCancel();
  }, cancel));
  YRKLTUIUtil::ButtonLook ok;
  ok.title = "确定";
  ok.titleColor = gfx::Color::fromRGB(226, 8, 7);
  ok.font = gfx::Font::boldSystemFont(16);
  bar->addSubview(YRKLTUIUtil::createButton({W - 65, 7.5, 60, 35}, [weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onSubmit();
  }, ok));
  bar->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({80, 0, 1, 50}, gfx::Color::fromRGB(183, 183, 183)));
  bar->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({W - 80, 0, 1, 50}, gfx::Color::fromRGB(183, 183, 183)));
  root.addSubview(bar);
  board_ = std::make_shared<ui::ScrollView>();
  board_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(board_);
  buildRowAndBoard();
  // setMatchModel was usually called before the view existed and could just store the model.
  // Calling it again here fills the new row and options, also when the view is rebuilt after a
  // memory warning.
  if (matchModel_) setMatchModel(matchModel_);
}

// matchModel_ and the path are kept, so loadUIData can fill the rebuilt view. The pointers are
// cleared because setMatchModel and optionViews take a null one to mean that there is nothing to
// fill.
void YRKLTLcLotteryExpandViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  board_.reset();
  cell_.reset();
}

std::shared_ptr<ui::TextLayer> YRKLTLcLotteryExpandViewController::heading(const gfx::Rect& frame, const std::string& text) {
  auto layer = YRKLTUIUtil::createTextLayerWithFrame(frame, text, 13, gfx::Color::black());
  layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  return layer;
}

void YRKLTLcHtLotteryExpandViewController::receiveLowMemoryWarning() {
  YRKLTLcLotteryExpandViewController::receiveLowMemoryWarning();
  totalButton_.reset();
}

std::shared_ptr<ui::Label> YRKLTLcHtLotteryExpandViewController::_unviewableLabel(const gfx::Rect& frame) {
  auto l = YRKLTUIUtil::createLabelWithFrame(frame, "不支持该种玩法", gfx::Color::fromRGB(130, 90, 30), gfx::Font::systemFont(15));
  l->setTag(kUnviewableTag);
  return l;
}

// The tag is the option's index in the match model's options and also the value returned on
// submit. It therefore has to be unique on the page, counting the options in the row above.
std::shared_ptr<YRKLTSportsLotteryCathecticItemView> YRKLTLcLotteryExpandViewController::addBoardOption(
    ui::View& parent, int64_t tag, const gfx::Rect& frame, bool margin) {
  auto v = std::make_shared<YRKLTSportsLotteryCathecticItemView>(frame);
  v->setNormalColor(gfx::Color::fromRGB(85, 85, 85));
  v->setSelectedColor(gfx::Color::white());
  v->setSelectedBgImage(YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("cathectic_selected2@2x.png"));
  v->setSelectedBgColor(gfx::Color::fromRGB(226, 8, 7));
  if (margin) v->setBottomTextColor(gfx::Color::fromRGB(150, 130, 95));
  v->setTag(tag);
  parent.addSubview(v);
  return v;
}

// Collects the options of the row first, then those of the board at any depth. The walk does not
// go into an option once found, and before the view is built the result is empty.
std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> YRKLTLcLotteryExpandViewController::optionViews() const {
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> out;
  if (cell_)
    for (const auto& v : cell_->optionViews()) out.push_back(v);
  std::function<void(const ui::View&)> walk = [&](const ui::View& parent) {
    for (const auto& v : parent.subviews()) {
      if (auto o = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(v)) out.push_back(o);
      else walk(*v);
    }
  };
  if (board_) walk(*board_);
  return out;
}

void YRKLTLcLotteryExpandViewController::setMatchModel(const YRKLTLcLotteryMatchModelPtr& model) {
  // Stored even if the view cannot show it yet; loadUIData relies on this when it passes the
  // stored model in again.
  matchModel_ = model;
  if (!isViewLoaded() || !model || !cell_) return;
  cell_->showEntity(*model->entity());
  for (const auto& v : optionViews()) {
    const auto tag = static_cast<uint64_t>(v->tag());
    if (tag < model->options().size()) v->setEntity(model->options()[tag]);
    // The tag is written again after setEntity, so it stays the option's index whatever setEntity
    // does to it. The selection below and the submit both go by this number.
    v->setTag(static_cast<int64_t>(tag));
    v->setSelected(model->containsViewTag(tag));
  }
  // Comes last, because the mixed page redoes the row there and hides the options that the match
  // does not offer.
  applyAvailability();
}

// Until now the choices exist just as the selected state of the views. They are gathered into one
// set and handed to the list page, which writes them to the model and takes this page away;
// deselecting everything sends an empty set.
void YRKLTLcLotteryExpandViewController::onSubmit() {
  std::set<uint64_t> tags;
  for (const auto& v : optionViews())
    if (v->isSelected()) tags.insert(static_cast<uint64_t>(v->tag()));
  if (auto d = delegate()) d->backToLotteryAtModelIndexPath(tags, modelIndexPath_);
}

void YRKLTLcLotteryExpandViewController::onCancel() {
  if (auto d = delegate()) d->backToLotteryAtModelIndexPath(std::nullopt, modelIndexPath_);
}

void YRKLTLcSfcLotteryExpandViewController::buildRowAndBoard() {
  auto& root = *view();
  const double W = root.bounds().width(), H = root.bounds().height();
  const auto w = [](double v) { return YRKLTLcLotteryBaseCell::w(v); };
  const double s = lcb::kStatusBarHeight;
  auto row = std::make_shared<YRKLTLcSfcLotteryCell>("", false);
  row->loadUIData();
  row->setFrame({0, s, W, 74});
  row->cathecticButton()->setUserInteractionEnabled(false);
  row->cathecticButton()->setBackgroundColor(gfx::Color::clear());
  row->cathecticButton()->setTitleColor(gfx::Color::gray());
  row->cathecticButton()->setTitle("胜分差投注");
  root.addSubview(row);
  cell_ = row;
  // The board fills what row and bottom bar leave: with a height of 568 it starts at 94 and is 568
  // - 20 - 50 - 74 = 424 points high, ending at 518 where the bar begins.
  board_->setFrame({0, 74 + s, W, H - s - 50 - 74});
  board_->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::white(), {0, 25, W, 153}));
  board_->layer()->addSublayer(heading({15, 5, 40, 20}, "胜分差"));
  board_->addSubview(YRKLTUIUtil::createLabelWithFrame({0, 25, w(70), 75}, "客胜", gfx::Color::fromRGB(140, 140, 140), gfx::Font::systemFont(13)));
  board_->addSubview(YRKLTUIUtil::createLabelWithFrame({0, 100, w(70), 75}, "主胜", gfx::Color::fromRGB(140, 140, 140), gfx::Font::systemFont(13)));
  // Tags run row by row from 0 to 11, three to a row: r = 2, c = 1 gives tag 7 at y 25 + 76 = 101.
  // The upper two rows belong to the away label and the lower two to the home label.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) addBoardOption(*board_, 3 * r + c, {w(80 * (c + 1)), 25.0 + 38 * r, w(80), 38}, true);
  const gfx::Color rule = gfx::Color::fromRGB(226, 226, 226);
  // The lines are added after the options so that they lie on top of them. The horizontal ones sit
  // one point above the start of a row: 62, 100 and 138 for rows starting at 63, 101 and 139.
  for (const gfx::Rect& f : {gfx::Rect{w(79), 25, 1, 153}, gfx::Rect{w(159), 25, 1, 153}, gfx::Rect{w(239), 25, 1, 153},
                             gfx::Rect{w(80), 62, w(245), 1}, gfx::Rect{0, 100, W, 1}, gfx::Rect{w(80), 138, w(245), 1}})
    board_->addSubview(YRKLTUIUtil::viewForColor(rule, f));
}

void YRKLTLcHtLotteryExpandViewController::buildRowAndBoard() {
  auto& root = *view();
  const double W = root.bounds().width(), H = root.bounds().height();
  const auto w = [](double v) { return YRKLTLcLotteryBaseCell::w(v); };
  const double s = lcb::kStatusBarHeight;
  auto row = std::make_shared<YRKLTLcHtLotteryCell>("", false);
  row->loadUIData();
  row->setFrame({0, s, W, 104});
  std::weak_ptr<YRKLTLcHtLotteryExpandViewController> weak = sharedAs<YRKLTLcHtLotteryExpandViewController>();
  row->rqsButton()->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onConcede();
  }, ui::ControlEvents::TouchUpInside);
  root.addSubview(row);
  cell_ = row;
  board_->setFrame({0, 104 + s, W, H - s - 50 - 104});
  const gfx::Color grey = gfx::Color::fromRGB(140, 140, 140), rule = gfx::Color::fromRGB(226, 226, 226);
  // The tags from 11945 to 11949 mark the parts of the total block, 12945 to 12947 those of the
  // margin block. applyAvailability hides by these ranges, so a view added to a block needs a tag
  // inside its range and must be a direct child of the board.
  auto totalBlock = YRKLTUIUtil::viewForColor(gfx::Color::white(), {0, 25, W, 62});
  totalBlock->setTag(11945);
  auto marginBlock = YRKLTUIUtil::viewForColor(gfx::Color::white(), {0, 115, W, 153});
  marginBlock->setTag(12945);
  board_->addSubview(totalBlock);
  board_->addSubview(marginBlock);
  board_->layer()->addSublayer(heading({15, 5, 40, 20}, "大小分"));
  board_->layer()->addSublayer(heading({15, 95, 40, 20}, "胜分差"));
  const std::tuple<const char*, double, int64_t> labels[] = {{"总分", 0, 11946}, {"大分", W / 3, 11947}, {"小分", 2 * W / 3, 11948}};
  for (const auto& [text, x, tag] : labels) {
    auto l = YRKLTUIUtil::createLabelWithFrame({x, 25, W / 3, 30}, text, grey, gfx::Font::systemFont(13));
    l->setTag(tag);
    board_->addSubview(l);
  }
  YRKLTUIUtil::ButtonLook total;
  total.titleColor = gfx::Color::fromRGB(85, 85, 85);
  total.font = gfx::Font::systemFont(14);
  total.backColor = gfx::Color::fromRGB(254, 242, 230);
  totalButton_ = YRKLTUIUtil::createButton({0, 56, w(110), 30}, [weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onTotal();
  }, total);
  totalButton_->setTag(11949);
  board_->addSubview(totalButton_);
  auto away = YRKLTUIUtil::createLabelWithFrame({0, 115, w(70), 75}, "客胜", grey, gfx::Font::systemFont(13));
  away->setTag(12946);
  auto home = YRKLTUIUtil::createLabelWithFrame({0, 190, w(70), 75}, "主胜", grey, gfx::Font::systemFont(13));
  home->setTag(12947);
  board_->addSubview(away);
  board_->addSubview(home);
  // The options continue the row's numbering: 4 and 5 are "大分" and "小分", and the loop below gives
  // 6 to 17 to the margins, for example 6 + 3 * 3 + 2 = 17 for the last. applyAvailability
  // separates the groups at 6.
  addBoardOption(*board_, 4, {w(110), 56, w(105), 30}, false);
  addBoardOption(*board_, 5, {w(215), 56, w(105), 30}, false);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) addBoardOption(*board_, 6 + 3 * r + c, {w(80 * (c + 1)), 115.0 + 38 * r, w(80), 38}, true);
  // These lines are children of their block, unlike the options, so they vanish with it and need
  // no tags.
  for (const gfx::Rect& f : {gfx::Rect{w(110), 0, 1, 62}, gfx::Rect{w(215), 0, 1, 62}, gfx::Rect{0, 30, W, 1}})
    totalBlock->addSubview(YRKLTUIUtil::viewForColor(rule, f));
  for (const gfx::Rect& f : {gfx::Rect{w(79), 0, 1, 153}, gfx::Rect{w(159), 0, 1, 153}, gfx::Rect{w(239), 0, 1, 153},
                             gfx::Rect{w(80), 37, w(240), 1}, gfx::Rect{0, 75, W, 1}, gfx::Rect{w(80), 113, w(240), 1}})
    marginBlock->addSubview(YRKLTUIUtil::viewForColor(rule, f));
  // After a memory warning the line view made before is put back into the rebuilt view.
  if (changeListView_) {
    changeListView_->setFrame(root.bounds());
    root.addSubview(changeListView_);
  }
}

// Brings the page in line with what the match offers. It may run many times on the same views,
// since the page is reused for different matches, so whatever it hides or adds for one match has
// to be undone for the next.
void YRKLTLcHtLotteryExpandViewController::applyAvailability() {
  if (!matchModel_ || !board_ || !totalButton_) return;
  const auto& e = *matchModel_->entity();
  totalButton_->setTitle(e.totalScore.value_or(""));
  if (auto* row = dynamic_cast<YRKLTLcHtLotteryCell*>(cell_.get())) {
    row->rqsButton()->setTitle(e.rqs.value_or(""));
    // The row is first shown without any choice, then each view is set from the model. The summary
    // part stays hidden, as the options it would sum up are on the board below and the row has a
    // fixed height here.
    row->showCathecticView(matchModel_->options(), {});
    for (const auto& v : row->optionViews()) v->setSelected(matchModel_->containsViewTag(static_cast<uint64_t>(v->tag())));
    row->showOtherCathectic(false);
  }
  // Two bits decide about the blocks: 0x80 for the total score and 0x40 for the margin. With 0xC0
  // both are shown; with 0x80 alone the margin block gives way to the notice that the play is not
  // supported.
  const bool total = e.gameVisible & 0x80, margin = e.gameVisible & 0x40;
  for (const auto& v : board_->subviews()) {
    const int64_t t = v->tag();
    if (auto o = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(v)) {
      o->setHidden(t < 6 ? !total : !margin);
      continue;
    }
    if (t >= 11945 && t <= 11949) v->setHidden(!total);
    if (t >= 12945 && t <= 12947) v->setHidden(!margin);
  }
  // Removing a view changes the list being walked, so the inner loop stops after each removal and
  // the search starts again. It ends with a pass that finds no notice left; without this, a reused
  // page would collect one for each match.
  for (bool found = true; found;) {
    found = false;
    for (const auto& v : board_->subviews())
      if (v->tag() == kUnviewableTag) {
        v->removeFromSuperview();
        found = true;
        break;
      }
  }
  // Each notice lies where its hidden block was, at y 30 in the total block that starts at 25 and
  // at y 120 in the margin block that starts at 115.
  if (!total) board_->addSubview(_unviewableLabel({YRKLTLcLotteryBaseCell::w(30), 30, YRKLTLcLotteryBaseCell::w(260), 40}));
  if (!margin) board_->addSubview(_unviewableLabel({YRKLTLcLotteryBaseCell::w(30), 120, YRKLTLcLotteryBaseCell::w(260), 40}));
}

// Counts the notices by their tag: after applyAvailability it is 0, 1 or 2, one for each block the
// match does not offer, and 0 while there is no board.
size_t YRKLTLcHtLotteryExpandViewController::unviewableCount() const {
  size_t n = 0;
  if (board_)
    for (const auto& v : board_->subviews()) n += v->tag() == kUnviewableTag ? 1 : 0;
  return n;
}

void YRKLTLcHtLotteryExpandViewController::showChangeList(bool total) {
  auto d = delegate();
  if (!d || !matchModel_ || !isViewLoaded()) return;
  if (!changeListView_) {
    changeListView_ = YRKLTLcLotteryScoreChangeListView::initWithFrame(view()->bounds());
    view()->addSubview(changeListView_);
  }
  if (total && !matchModel_->totalList()) matchModel_->setTotalList(std::make_shared<YRKLTLcLotteryTotalChangeList>());
  if (!total && !matchModel_->concedeList()) matchModel_->setConcedeList(std::make_shared<YRKLTLcLotteryConcedeChangeList>());
  const auto& e = *matchModel_->entity();
  // The request goes through the list page, which also receives the reply. It fills the match's
  // list and then calls reloadWithMatchId here. The list objects are created above first, because
  // a reply without one to fill is dropped.
  if (total) d->_doNetRequest_TotalScoreChangeExp(e.gameMatchId);
  else d->_doNetRequest_ConcedeScoreChangeExp(e.gameMatchId);
  view()->bringSubviewToFront(changeListView_.get());
  changeListView_->setShowView(true, e.homeTeamName, e.awayTeamName, total ? matchModel_->totalList() : matchModel_->concedeList(),
                               e.gameMatchId, total);
}

void YRKLTLcHtLotteryExpandViewController::onTotal() { showChangeList(true); }
void YRKLTLcHtLotteryExpandViewController::onConcede() { showChangeList(false); }

void YRKLTLcHtLotteryExpandViewController::reloadWithMatchId(uint64_t matchId) {
  // Replies carry the match id, and this page may show another match by the time one arrives; the
  // line view is reloaded just for the match on display.
  if (changeListView_ && matchModel_ && matchModel_->entity()->gameMatchId == matchId) changeListView_->reloadData();
}

}  // namespace yrk
