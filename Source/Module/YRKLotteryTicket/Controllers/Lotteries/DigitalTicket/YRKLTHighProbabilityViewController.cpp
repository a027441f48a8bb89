/*
 * Draws a ranking of Quick3 outcomes, keeps it up to date over the network and turns a tapped row
 * into an order for the chase page. Messages may arrive on another thread: the handler first
 * settles the progress indicator, then single replies are sorted by type or by service numbers,
 * and their changes to the page go through one helper that runs them on the main thread. The list
 * and the theory table feed both the cells and the tap, so both work from the same figures. The
 * stored home reply joins two paths: the poll tests it before sending, and a tap needs the issue
 * it names.
 */
#include "YRKLTHighProbabilityViewController.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/Thread.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "NSDictionary+DLMessageCenter.h"
#include "ThreadTimer.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/RefreshControl.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTChaseOrderReceiver.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHighProbability.h"
#include "YRKLTQuick3Views.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTHighProbabilityViewController_detail {

constexpr gfx::Color kRow = gfx::Color::fromRGB(65, 35, 9);
constexpr gfx::Color kSeparator = gfx::Color::fromRGB(122, 71, 28);
constexpr gfx::Color kGround = gfx::Color::fromRGB(40, 20, 4);
constexpr gfx::Color kBar = gfx::Color::fromRGB(28, 14, 2);
constexpr gfx::Color kTitle = gfx::Color::fromRGB(203, 138, 37);
constexpr gfx::Color kMenu = gfx::Color::fromRGB(153, 86, 34);
constexpr gfx::Color kColumn = gfx::Color::fromRGB(77, 225, 115);
constexpr gfx::Color kRisk = gfx::Color::fromRGB(91, 233, 123);
constexpr gfx::Color kStrip = gfx::Color::fromRGB(52, 28, 6);
constexpr int64_t kStatistics = 4512;
// The param the ranking request is sent with, to know its failure again.
constexpr char kRequestKey[] = "LTHighProbability";
// Travels with the ranking request and is read back in vcMsgCenterProcess, where a match ends the
// pull. Other requests of the page do not carry it, so their messages leave a running pull alone.
constexpr char kRankingRequest[] = "205148";

// The poll's timer target: the page, not kept alive by its own poll.
struct PollTarget : fnd::Object {
  std::weak_ptr<YRKLTHighProbabilityViewController> page;
};

// A row's ground: a shape over the cell inset by 10 left and right, filled and stroked, with its
// corners rounded by the row's place in the section; first and middle rows draw a bottom line.
class RowGround : public ui::View {
  FND_CLASS(RowGround)

 public:
  enum class Place { Only, First, Middle, Last };
  explicit RowGround(Place place) : place_(place) { setBackgroundColor(gfx::Color::clear()); }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    const gfx::Rect b = bounds();
    // The half-point offsets put the 1-point stroke on whole points: in a cell 320 wide the path
    // runs from 10.5 to 309.5, so the line covers 10 to 11 on the left and 309 to 310 on the
    // right.
    const gfx::Rect r{10.5, 0.5, b.width() - 21, b.height() - 1};
    const double k = 5;
    const bool top = place_ == Place::Only || place_ == Place::First;
    const bool bottom = place_ == Place::Only || place_ == Place::Last;
    // Starts halfway up the left side rather than in a corner, so all four corners are drawn as
    // full arcs. A radius of 0 gives a square corner, which lets neighbouring rows of a section
    // join up.
    auto outline = [&] {
      ctx.beginPath();
      ctx.moveTo(r.minX(), r.midY());
      ctx.addArcToPoint({r.minX(), r.minY()}, {r.midX(), r.minY()}, top ? k : 0);
      ctx.addArcToPoint({r.maxX(), r.minY()}, {r.maxX(), r.midY()}, top ? k : 0);
      ctx.addArcToPoint({r.maxX(), r.maxY()}, {r.midX(), r.maxY()}, bottom ? k : 0);
      ctx.addArcToPoint({r.minX(), r.maxY()}, {r.minX(), r.midY()}, bottom ? k : 0);
      ctx.closePath();
    };
    outline();
    ctx.setFillColor(kRow);
    ctx.fillPath();
    // The path is built a second time for the stroke, so the border does not depend on the path
    // still being there after fillPath.
    outline();
    ctx.setStrokeColor(kSeparator);
    ctx.setLineWidth(1);
    ctx.strokePath();
    if (!bottom) {
      // One device pixel in points: 0.5 at scale 2. The lower bound of 1 keeps a scale of 0 from
      // dividing by zero.
      const double pixel = 1 / std::max(1.0, ui::Screen::main().scale());
      ctx.setFillColor(kSeparator);
      ctx.fillRect({10, b.height() - pixel, b.width() - 20, pixel});
    }
  }

 private:
  Place place_;
};

// The label's background is cleared so that what lies behind it shows through. In a row that is
// the RowGround shape, which an opaque label would partly cover.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, gfx::Color colour, double size) {
  auto l = YRKLTUIUtil::createLabelWithFrame(frame, text, colour, gfx::Font::systemFont(size));
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

}  // namespace YRKLTHighProbabilityViewController_detail

namespace HPV = YRKLTHighProbabilityViewController_detail;

// ---- cell ----

YRKLTHighProbabilityCell::YRKLTHighProbabilityCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(HPV::kRow);
  auto centred = [](std::shared_ptr<ui::Label> l) {
    l->setTextAlignment(gfx::TextAlignment::Center);
    return l;
  };
  const gfx::Color missing = gfx::Color::fromRGB(228, 148, 79);
  // 24 high rather than 20: a 20-point figure needs its line's height to show whole.
  valueLabel = centred(HPV::label({10, 8, 50, 24}, "", gfx::Color::fromRGB(255, 161, 23), 20));
  typeLabel = centred(HPV::label({10, 30, 50, 20}, "", gfx::Color::fromRGB(163, 94, 37), 13));
  curMissLabel = centred(HPV::label({75, 0, 45, 55}, "", gfx::Color::fromRGB(236, 0, 0), 15));
  avgMissLabel = centred(HPV::label({135, 0, 45, 55}, "", missing, 15));
  maxMissLabel = centred(HPV::label({195, 0, 45, 55}, "", missing, 15));
  recommendLabel = centred(HPV::label({255, 0, 45, 55}, "", missing, 15));
  for (const auto& l : {valueLabel, typeLabel, curMissLabel, avgMissLabel, maxMissLabel, recommendLabel})
    contentView()->addSubview(l);
}

void YRKLTHighProbabilityCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // The four counts sit under the header's columns, which are placed from the right edge (on a
  // 320-point screen at 75, 135, 195 and 255).
  const double w = bounds().width();
  double x = w - 245;
  for (const auto& l : {curMissLabel, avgMissLabel, maxMissLabel, recommendLabel}) {
    l->setFrame({x, 0, 45, 55});
    x += 60;
  }
}

std::string YRKLTHighProbabilityCell::getTypeFromName(int64_t code) { return YRKLTHighProbabilityRules::getTypeFromName(code); }

// An object of another type, or null, leaves the cell as it was, which for a reused cell means the
// texts of its former row. The figures come from rowDisplay; the texts go to the labels, while the
// issue total, the gain rate and the money are kept as numbers for the accessors. A tap on the row
// does not read them back from the cell: didSelectRow calls rowDisplay again.
void YRKLTHighProbabilityCell::updateData(const std::shared_ptr<fnd::Object>& object, const fnd::Value& theory) {
  auto row = std::dynamic_pointer_cast<YRKLTHighProbabilityListItem>(object);
  if (!row) return;
  const YRKLTHighProbabilityRowDisplay d = YRKLTHighProbabilityRules::rowDisplay(*row, theory);
  typeLabel->setText(d.kindLabel);
  valueLabel->setText(d.valueText);
  curMissLabel->setText(d.currentMiss);
  avgMissLabel->setText(d.avgMiss);
  maxMissLabel->setText(d.maxMiss);
  curMissLabel->setTextColor(d.overdue ? kOverdue : kNormal);
  recommendLabel->setText(d.recommend);
  projectBetTypeName_ = d.projectBetTypeName;
  issueTotal_ = d.issueTotal;
  lowGainRate_ = d.lowGainRate;
  lowGainMoney_ = d.lowGainMoney;
}

// ---- page ----

YRKLTHighProbabilityViewController::~YRKLTHighProbabilityViewController() {
  // The field is read without the lock: once the last owner is gone, weak.lock() gives null, so a
  // late tick can no longer reach the page. This point is reached while the poll runs just because
  // PollTarget holds the page weakly.
  if (reqQuick3ThreadTimer_) ThreadTimer::endThreadTimer(*reqQuick3ThreadTimer_);
  if (recentLotteryInfoView_) recentLotteryInfoView_->stopTimer();
}

void YRKLTHighProbabilityViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setShowNav(true);
  setTitle("高概率排行");
  dictionary_ = YRKLTHighProbabilityRules::theoryTable();
  theArray_.clear();
}

// Runs a change to the page on the main thread and drops it if the page is gone by then. On the
// main thread it runs at once, whatever wait says; elsewhere wait decides whether the caller
// blocks until it is done. A caller that waits must not hold mutex_, because a change may take it,
// as the one storing the home reply does.
void YRKLTHighProbabilityViewController::onMain(const std::weak_ptr<YRKLTHighProbabilityViewController>& weak,
                                                std::function<void(YRKLTHighProbabilityViewController&)> change,
                                                bool wait) {
  auto run = [weak, change] {
    if (auto page = weak.lock()) change(*page);
  };
  // This test has to come first: a synchronous call to the main queue from the main thread would
  // wait for itself.
  if (fnd::Thread::isMainThread())
    run();
  else if (wait)
    fnd::DispatchQueue::mainQueue().sync(run);
  else
    fnd::DispatchQueue::mainQueue().async(run);
}

// Can be called from any thread. The view is tested inside the change, on the main thread, and not
// at the time of the call. Calls from one background thread are queued in order, so the later of a
// show and a hide decides what stays on screen.
void YRKLTHighProbabilityViewController::showHud() {
  onMain(sharedAs<YRKLTHighProbabilityViewController>(), [](YRKLTHighProbabilityViewController& page) {
    if (page.isViewLoaded()) UIViewController_HUD::showHudWithAnimationDimBackground(page, true, false);
  }, false);
}

void YRKLTHighProbabilityViewController::hideHud() {
  onMain(sharedAs<YRKLTHighProbabilityViewController>(), [](YRKLTHighProbabilityViewController& page) {
    if (page.isViewLoaded()) UIViewController_HUD::hideHudDefault(page);
  }, false);
}

// Builds the bar, the strip and the table, then sends the first requests, so that replies find the
// views in place. The page must already be owned by a shared_ptr, since shared_from_this and
// sharedAs are used here; this cannot move into a constructor.
void YRKLTHighProbabilityViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  const double top = 20 + 44;
  view()->setBackgroundColor(HPV::kGround);
  loadUINavigationBar();

  auto strip = YRKLTUIUtil::createView({0, top, b.width(), 30}, HPV::kStrip);
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  recentLotteryInfoView_ = std::make_shared<YRKLTRecentLotteryInformationCell>("identifier0");
  recentLotteryInfoView_->setFrame({0, 0, b.width(), 30});
  recentLotteryInfoView_->setIsPostNotification(false);
  strip->addSubview(recentLotteryInfoView_);
  view()->addSubview(strip);

  // The strip covers 64 to 94 and the table starts at 93, so they overlap by one point. On a
  // 480-point view the table is 480 - 64 - 29 = 387 high.
  theTableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, top + 29, b.width(), b.height() - top - 29},
                                                  ui::TableViewStyle::Grouped);
  theTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  theTableView_->setBackgroundColor(HPV::kGround);
  theTableView_->setSeparatorColor(HPV::kSeparator);
  theTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  theTableView_->setIdentifier("lottery-ranking-table");
  theTableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  theTableView_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  // Placed below the strip, so the overlapping point belongs to the strip and rows scrolled up
  // pass behind it.
  view()->insertSubviewBelowSubview(theTableView_, strip.get());
  refresh_ = std::make_shared<ui::RefreshControl>();
  refresh_->attachTo(*theTableView_);
  // The page owns the refresh control and the control owns this handler; a strong pointer in it
  // would close a circle and keep the page from being destroyed.
  std::weak_ptr<YRKLTHighProbabilityViewController> weak = sharedAs<YRKLTHighProbabilityViewController>();
  refresh_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        auto page = weak.lock();
        if (!page) return;
        page->showHud();
        // The page is looked up anew when the delay is over, because it may have been closed in
        // the meantime.
        fnd::DispatchQueue::mainQueue().after(0.1, [weak] {
          if (auto p = weak.lock()) p->request205148();
        });
      },
      ui::ControlEvents::ValueChanged);

  request205148();
  showHud();
  requestData();
}

void YRKLTHighProbabilityViewController::loadUINavigationBar() {
  const gfx::Rect b = view()->bounds();
  auto bar = YRKLTUIUtil::createView({0, 20, b.width(), 44}, HPV::kBar);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  auto title = HPV::label({(b.width() - 180) / 2, 7, 180, 30}, "高概率排行", HPV::kTitle, 20);
  title->setTextAlignment(gfx::TextAlignment::Center);
  bar->addSubview(title);
  std::weak_ptr<YRKLTHighProbabilityViewController> weak = sharedAs<YRKLTHighProbabilityViewController>();
  // Both buttons share this action and are told apart by their tags, so a button added here needs
  // a tag that barButtonAction knows.
  auto action = [weak](ui::Control& sender, const ui::Event*) {
    if (auto page = weak.lock()) page->barButtonAction(sender.tag());
  };
  auto back = std::make_shared<ui::Button>(gfx::Rect{5, 4.5, 45, 35});
  back->setTag(kBackTag);
  back->setTitle("‹", ui::ControlState::Normal);
  back->setTitleColor(HPV::kTitle, ui::ControlState::Normal);
  back->titleLabel()->setFont(gfx::Font::boldSystemFont(30));
  back->setIdentifier("lottery-ranking-back");
  back->addTarget(action, ui::ControlEvents::TouchUpInside);
  bar->addSubview(back);
  // Placed from the right edge: in a bar 320 wide it runs from 239 to 315, which leaves a margin
  // of 5. The flexible left margin keeps that distance when the width changes.
  menuBtn_ = std::make_shared<ui::Button>(gfx::Rect{b.width() - 81, 7, 76, 30});
  menuBtn_->setTag(kMenuTag);
  menuBtn_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin);
  menuBtn_->setTitle(std::string(kFollow), ui::ControlState::Normal);
  menuBtn_->setTitle(std::string(kFollow), ui::ControlState::Highlighted);
  menuBtn_->setTitleColor(HPV::kMenu, ui::ControlState::Normal);
  menuBtn_->setTitleColor(HPV::kMenu, ui::ControlState::Highlighted);
  menuBtn_->titleLabel()->setFont(gfx::Font::systemFont(20));
  menuBtn_->setIdentifier("lottery-ranking-follow");
  menuBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  bar->addSubview(menuBtn_);
  view()->addSubview(bar);
}

void YRKLTHighProbabilityViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
}

void YRKLTHighProbabilityViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  // A page pushed over the ranking (the chase page, the login page) has the bar to leave by;
  // coming back hides it again.
  auto nav = navigationController();
  // If the page is still on top, nothing was pushed over it; if it is no longer in the stack, it
  // was removed. In both cases the bar is left as it is, and it is shown just when the page stays
  // in the stack beneath another one.
  if (!nav || nav->topViewController().get() == this) return;
  const auto stack = nav->viewControllers();
  if (std::find(stack.begin(), stack.end(), shared_from_this()) != stack.end()) nav->setNavigationBarHidden(false);
}

void YRKLTHighProbabilityViewController::barButtonAction(int64_t tag) {
  if (tag == kBackTag) {
    backAction();
  } else if (tag == kMenuTag) {
    std::weak_ptr<YRKLTHighProbabilityViewController> weak = sharedAs<YRKLTHighProbabilityViewController>();
    // The switch is sent from the completion of the login check, not straight from the tap. The
    // page is held weakly because it may be closed before that completion runs.
    doLotteryLoginWithCompletion([weak] {
      if (auto page = weak.lock()) page->attentionOperation();
    });
  }
}

// The page does not close itself: it asks its delegate, and without a living delegate the button
// has no effect.
void YRKLTHighProbabilityViewController::backAction() {
  if (auto d = delegate_.lock()) d->backParentView();
}

std::string YRKLTHighProbabilityViewController::menuTitle() const {
  return menuBtn_ ? menuBtn_->titleForState(ui::ControlState::Normal).value_or("") : std::string();
}

// The button's title is the page's record of the follow state, and comparing it with kFollowing
// decides which switch is sent. Until a state reply arrives the title is kFollow, so a tap then
// counts as not following. A change to the title's wording must go through the constants, or this
// comparison stops matching.
void YRKLTHighProbabilityViewController::attentionOperation() {
  const bool following = menuTitle() == kFollowing;
  const auto r = YRKLTHighProbabilityRules::doRequest207SubType111WithFollowed(following);
  showHud();
  doReqLotteryNormalData(r.header, r.data);
}

void YRKLTHighProbabilityViewController::doRequest207SubType139() {
  const auto r = YRKLTHighProbabilityRules::doRequest207SubType139();
  showHud();
  doReqLotteryNormalData(r.header, r.data);
}

void YRKLTHighProbabilityViewController::handAccountResultDelegate(int code) {
  if (code == 0 || code == 3) doRequest207SubType139();
}

void YRKLTHighProbabilityViewController::request205148() {
  const auto r = YRKLTHighProbabilityRules::request205148();
  const std::string text = getReqLotterString(r.header, r.data);
  if (text.empty()) return;
  // Sent as doReqLotteryNormalData sends, with a param that tells its failure from the others'.
  YRKLTRequestData::post(objectTag(), YRKLTRequestData::marketRequest(
                                          text, YRKLTRequestData::kTagNormal,
                                          fnd::Value::dictionary({{HPV::kRequestKey, HPV::kRankingRequest}})));
}

void YRKLTHighProbabilityViewController::requestData() { startTimer(); }

// Called on the main thread by startTimer and on the timer's thread by each tick. The lock covers
// just the copying of the pointer; the copy keeps the reply alive if a newer one replaces it
// during the test. A poll skipped because the game is not on sale does not stop the timer, so the
// next tick tests again.
void YRKLTHighProbabilityViewController::doReq205() {
  std::shared_ptr<YRKLTInterface204SubType1100> home;
  {
    std::lock_guard lock(mutex_);
    home = homeData_;
  }
  if (home && !YRKLTBetQuick3SepcialUtil::checkActiveTime(home.get())) return;
  const auto r = YRKLTHighProbabilityRules::doReq205();
  doReqLotteryNormalData(r.header, r.data);
}

void YRKLTHighProbabilityViewController::startTimer() {
  // Ends a poll that is already running, so that a second call does not leave two timers sending
  // side by side.
  stopTimer();
  // The first poll leaves at once, from here; the timer's thread sends the later ones.
  doReq205();
  auto target = std::make_shared<HPV::PollTarget>();
  target->page = sharedAs<YRKLTHighProbabilityViewController>();
  auto holder = ThreadTimer::detachThreadTimer(
      kPollSeconds, target,
      ThreadTimer::Action{"doReq205", [](const fnd::ObjectPtr& t, fnd::Timer& timer) {
                            // A tick that comes when the timer's thread no longer counts as
                            // running sends nothing. The cast below is unchecked and relies on the
                            // target passed above being a PollTarget.
                            auto holder = timer.userInfo().objectAs<fnd::Object>();
                            if (holder && !ThreadTimer::threadRunning(*holder)) return;
                            if (auto page = static_cast<HPV::PollTarget&>(*t).page.lock()) page->doReq205();
                          }});
  // Locked just here, at the end: stopTimer and doReq205 above take the same mutex, and std::mutex
  // cannot be locked twice by one thread.
  std::lock_guard lock(mutex_);
  reqQuick3ThreadTimer_ = holder;
}

void YRKLTHighProbabilityViewController::stopTimer() {
  std::shared_ptr<fnd::Object> holder;
  {
    std::lock_guard lock(mutex_);
    // The move empties the field, so a second stopTimer finds nothing to end. The timer itself is
    // ended after the lock is released, because the poll's thread takes this mutex too.
    holder = std::move(reqQuick3ThreadTimer_);
  }
  if (holder) ThreadTimer::endThreadTimer(*holder);
}

bool YRKLTHighProbabilityViewController::pollRunning() const {
  std::lock_guard lock(mutex_);
  return reqQuick3ThreadTimer_ && ThreadTimer::threadRunning(*reqQuick3ThreadTimer_);
}

std::shared_ptr<YRKLTInterface204SubType1100> YRKLTHighProbabilityViewController::homeData() const {
  std::lock_guard lock(mutex_);
  return homeData_;
}

size_t YRKLTHighProbabilityViewController::rowCount() const { return theArray_.size(); }

void YRKLTHighProbabilityViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  // A page on screen keeps everything. Otherwise the polling stops and the table, the rows, the
  // note and the home reply are released. isViewLoaded is asked before view(), since asking a
  // controller for its view can build it.
  if (isViewLoaded() && view()->window()) return;
  stopTimer();
  if (recentLotteryInfoView_) recentLotteryInfoView_->stopTimer();
  theTableView_.reset();
  refresh_.reset();
  theArray_.clear();
  currentQuick3Note_.reset();
  // Taken after stopTimer has returned, as that locks the same mutex.
  std::lock_guard lock(mutex_);
  homeData_.reset();
}

// ---- replies ----

void YRKLTHighProbabilityViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  const bool answered = NSDictionary_DLMessageCenter::msgCenterResponseFlag(message) == 1;
  // The flag is captured by value and not the message, because from another thread this change
  // runs later, possibly after the notification is gone. It is queued ahead of the replies below,
  // so an indicator shown while handling them is not taken away by this hide.
  onMain(sharedAs<YRKLTHighProbabilityViewController>(), [answered](YRKLTHighProbabilityViewController& page) {
    if (!page.isViewLoaded()) return;
    if (answered) {
      UIViewController_HUD::hideHudDefault(page);
    } else {
      UIViewController_HUD::showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(page, kFailedText, true, false, 1.5);
    }
  }, false);
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  if (replies.isArray()) matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
  // Whatever the ranking request brought (rows, a failure, a reply without its list), the pull
  // that asked for it ends, so the next pull asks again. A failure carries no reply package: the
  // request's param is read from the request part.
  if (message[kMsgReqData]["ReqParam"][HPV::kRequestKey].stringValue() == HPV::kRankingRequest)
    onMain(sharedAs<YRKLTHighProbabilityViewController>(), [](YRKLTHighProbabilityViewController& page) {
      if (page.refresh_ && page.refresh_->isRefreshing()) page.refresh_->endRefreshing();
    }, false);
}

// Handles a single reply, on whatever thread delivers it. The ranking and the follow state are
// known by their class, the home reply and the follow switch by their three service numbers; a
// reply that fits none of these is ignored.
void YRKLTHighProbabilityViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTHighProbabilityViewController> weak = sharedAs<YRKLTHighProbabilityViewController>();
  if (auto ranking = std::dynamic_pointer_cast<YRKLTInterface206SubType205148>(reply)) {
    const auto rows = ranking->missArray;
    onMain(weak, [rows](YRKLTHighProbabilityViewController& page) { page.updateListDataOnMainThread(rows); }, true);
    // Comes before the follow request, which shows the indicator again; in the other order this
    // hide would take away the indicator of the request just sent.
    hideHud();
    const auto user = DLUserManagement::sharedPointer();
    if (user->isLogin() && fnd::text::intValue(user->userId()) > 0) doRequest207SubType139();
    return;
  }
  if (reply->service() == 206 && reply->bsType() == 205 && reply->optType() == 100) {
    auto home = std::dynamic_pointer_cast<YRKLTInterface204SubType1100>(reply);
    if (!home) return;
    onMain(weak, [home](YRKLTHighProbabilityViewController& page) {
      {
        // The inner block ends the lock before the strip is updated, so the poll's thread does not
        // wait for view work. The store needs the lock even on the main thread, because doReq205
        // may be reading the pointer at that moment.
        std::lock_guard lock(page.mutex_);
        page.homeData_ = home;
      }
      if (page.recentLotteryInfoView_) page.recentLotteryInfoView_->updateData(home);
    }, true);
    return;
  }
  if (reply->service() == 207 && reply->bsType() == 0 && reply->optType() == 111) {
    if (fnd::text::intValue(reply->error()) != 0) {
      const std::string message = reply->errmsg();
      onMain(weak, [message](YRKLTHighProbabilityViewController&) { ui::ToastCenter::shared().show(message); }, false);
    } else {
      // The title is not switched here. The page asks the server for the state, and the answer,
      // handled below, sets the title, so the button shows what the server holds.
      doRequest207SubType139();
    }
    hideHud();
    return;
  }
  if (auto state = std::dynamic_pointer_cast<YRKLTInterface207SubType139>(reply)) {
    // A reply with an error or without pushInfo leaves the title, and with it the state
    // attentionOperation reads, unchanged.
    if (fnd::text::intValue(state->error()) == 0 && state->pushInfo) {
      const bool following = state->pushInfo->remind_top_205 == 1;
      onMain(weak, [following](YRKLTHighProbabilityViewController& page) {
        if (!page.menuBtn_) return;
        const std::string title = following ? kFollowing : kFollow;
        page.menuBtn_->setTitle(title, ui::ControlState::Normal);
        page.menuBtn_->setTitle(title, ui::ControlState::Highlighted);
      }, false);
    }
    hideHud();
  }
}

// Ends the pull first, so that an empty list ends it too. An empty list keeps the old rows; any
// other list replaces them, even one that is not 8 long, and numberOfSectionsInTableView then
// gives 0 sections.
void YRKLTHighProbabilityViewController::updateListDataOnMainThread(
    const std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>>& rows) {
  if (refresh_ && refresh_->isRefreshing()) refresh_->endRefreshing();
  if (rows.empty()) {
    ui::ToastCenter::shared().show(kEmptyText);
    return;
  }
  theArray_ = rows;
  if (theTableView_) theTableView_->reloadData();
}

// ---- table ----

int64_t YRKLTHighProbabilityViewController::numberOfSectionsInTableView(ui::TableView&) {
  // Six sections hold exactly eight rows: three in the first and one in each of the other five.
  // This 8, the 6, the row counts below and the section + 2 mapping belong together and must
  // change together.
  return theArray_.size() == 8 ? 6 : 0;
}

int64_t YRKLTHighProbabilityViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 3 : 1;
}

ui::TableViewCellPtr YRKLTHighProbabilityViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                               const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKLTHighProbabilityCell>(table.dequeueReusableCellWithIdentifier("identifier"));
  if (!cell) cell = std::make_shared<YRKLTHighProbabilityCell>("identifier");
  // Turns section and row into a place in the list: section 0 gives 0 to 2, section 1 gives 1 + 2
  // = 3 and section 5 gives 5 + 2 = 7, the last row.
  const size_t row = ip.section == 0 ? static_cast<size_t>(ip.row) : static_cast<size_t>(ip.section + 2);
  if (theArray_.size() == 8 && row < theArray_.size()) cell->updateData(theArray_[row], dictionary_);
  return cell;
}

std::optional<double> YRKLTHighProbabilityViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 25 : 1;
}

std::optional<double> YRKLTHighProbabilityViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  // Section 5 is the last of the six. Its 85 points must hold the risk notes, the lowest of which
  // ends at 53 + 13 = 66.
  return section == 5 ? 85 : 5;
}

ui::ViewPtr YRKLTHighProbabilityViewController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  if (section != 0) return nullptr;
  const double w = table.bounds().width();
  auto header = YRKLTUIUtil::createView({0, 0, w, 25}, gfx::Color::clear());
  const char* const titles[] = {"当前遗漏", "平均遗漏", "最大遗漏", "推荐期数"};
  for (int i = 0; i < 4; ++i) {
    // Counted from the right edge: at a width of 320 the titles start at 80, 140, 200 and 260. The
    // step of 60 is the one layoutSubviews uses for the counts, so a change to one needs the same
    // change in the other.
    auto l = HPV::label({w - 240 + 60 * i, 0, 50, 25}, titles[i], HPV::kColumn, 12);
    l->setTextAlignment(gfx::TextAlignment::Center);
    header->addSubview(l);
  }
  return header;
}

ui::ViewPtr YRKLTHighProbabilityViewController::viewForFooterInSection(ui::TableView& table, int64_t section) {
  if (section != 5) return nullptr;
  const double w = table.bounds().width();
  auto footer = YRKLTUIUtil::createView({0, 0, w, 85}, gfx::Color::clear());
  const std::pair<gfx::Rect, const char*> notes[] = {{{9, 18, w - 9, 13}, "风险提示"},
                                                     {{10, 36, w - 9, 13}, " 开奖中提供的遗漏不包含当前开奖期"},
                                                     {{10, 53, w - 9, 13}, " 彩市有风险，投注需理性"}};
  for (const auto& [frame, text] : notes) {
    auto l = HPV::label(frame, text, HPV::kRisk, 11);
    l->setTextAlignment(gfx::TextAlignment::Left);
    footer->addSubview(l);
  }
  return footer;
}

void YRKLTHighProbabilityViewController::willDisplayCell(ui::TableView& table, ui::TableViewCell& cell,
                                                         const ui::IndexPath& ip) {
  const int64_t rows = numberOfRowsInSection(table, ip.section);
  using Place = HPV::RowGround::Place;
  // A single row is tested first; otherwise it would count as First and lose its rounded bottom
  // corners. In the section of three, rows 0, 1 and 2 become First, Middle and Last.
  const Place place = rows == 1 ? Place::Only : ip.row == 0 ? Place::First : ip.row == rows - 1 ? Place::Last : Place::Middle;
  // The cell's constructor sets a solid colour, which would fill the side margins and the cut
  // corners around the ground. The ground is made anew for each display, since a reused cell may
  // come from another place in a section.
  cell.setBackgroundColor(gfx::Color::clear());
  auto ground = std::make_shared<HPV::RowGround>(place);
  ground->setFrame(cell.bounds());
  cell.setBackgroundView(ground);
}

void YRKLTHighProbabilityViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // Must use the same mapping as cellForRowAtIndexPath, or a tap would order a different row from
  // the one shown.
  didSelectRow(ip.section == 0 ? static_cast<size_t>(ip.row) : static_cast<size_t>(ip.section + 2));
}

// Works from the list and not from the cell. The steps run from cheap tests to the order: the row
// must exist, the home reply must name a game, and the row must give a bet. The tap is counted
// before the last two, so one that ends in a toast is counted as well.
void YRKLTHighProbabilityViewController::didSelectRow(size_t listRow) {
  if (theArray_.size() != 8 || listRow >= theArray_.size()) return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(HPV::kStatistics);
  const auto home = homeData();
  if (!home || !home->model || home->model->gameName.empty()) {
    ui::ToastCenter::shared().show(kWaitIssueText);
    return;
  }
  const auto& item = *theArray_[listRow];
  const YRKLTHighProbabilityRowDisplay shown = YRKLTHighProbabilityRules::rowDisplay(item, dictionary_);
  const int32_t play = item.getQuick3GameType();
  const auto bet = YRKLTHighProbabilityRules::betQuick3FromHighProbability(item, play);
  if (!bet) {
    ui::ToastCenter::shared().show(kNoOrderText);
    return;
  }
  auto chase = chasePageMaker_ ? chasePageMaker_()
                               : fnd::ClassRegistry::shared().createAs<ui::ViewController>(YRKLTChaseOrderReceiver::kChasePageClass);
  // Just a page made by the class registry gets init() here; one supplied by chasePageMaker_ is
  // used as it comes.
  if (auto page = std::dynamic_pointer_cast<CMViewController>(chase); page && !chasePageMaker_) page->init();
  auto receiver = std::dynamic_pointer_cast<YRKLTChaseOrderReceiver>(chase);
  if (!chase || !receiver) {
    CMLOG(CMLogLevelWarn, "no intelligent chase page");
    return;
  }
  currentQuick3Note_ = bet->note;
  auto order = YRKLTHighProbabilityRules::getRequestOrderStr(" ", 206, bet->description, home.get());
  receiver->getRequestData(order, 205, order->gameId.value_or(""), order->gameName.value_or(""),
                           static_cast<int32_t>(order->quantity), 206, bet->note->amount);
  // The chase page receives the order and then these three figures before it is pushed, so it has
  // its data when it appears. They come from the same rowDisplay call a cell makes, so they match
  // the tapped row.
  receiver->setIssueTotalLowGainRateLowGainMoney(shown.issueTotal, shown.lowGainRate, shown.lowGainMoney);
  if (auto nav = navigationController()) {
    nav->pushViewController(chase, true);
    nav->setNavigationBarHidden(false);
  }
}

// The table reports scrolling to the page, its delegate. The page passes it on here and in the
// method below, so that the refresh control can follow the pull; the target offset is passed as a
// pointer, which lets the control change where the scrolling comes to rest.
void YRKLTHighProbabilityViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (refresh_) refresh_->scrollViewDidScroll(scrollView);
}

void YRKLTHighProbabilityViewController::scrollViewWillEndDragging(ui::ScrollView& scrollView, gfx::Point,
                                                                   gfx::Point* targetContentOffset) {
  if (refresh_) refresh_->scrollViewWillEndDragging(scrollView, targetContentOffset);
}

}  // namespace yrk
