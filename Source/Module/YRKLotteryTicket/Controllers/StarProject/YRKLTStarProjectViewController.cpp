/*
 * Runs three pages: the star plans page, a subclass of it with a row for each team, and the record
 * of one team. Each sends its request when it appears; the reply is stored under a mutex and the
 * table is reloaded on the main queue. On the two plan pages the reload for a logged-in user waits
 * for the push settings, so that the rows are built with the right follow states. Presses in the
 * rows come back as delegate calls and end in a follow request, another page, or an order given to
 * jumpToNextPayController. A pull to refresh is armed by the scroll callbacks and ended by the
 * same reload.
 */
#include "YRKLTStarProjectViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "AsyncImageView.h"
#include "CMLogMessage.h"
#include "CommonFormatFunc.h"
#include "YRKLTRedListPages.h"
#include "YRKLTSportsLotteryStarViewController.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "LotteryViews/YRKLTAttributedViews.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Layer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTScreenShare.h"
#include "YRKLTSolutionDetailViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTStarPlanReplies.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTStarProjectViewController_detail {

constexpr gfx::Color kOrange = gfx::Color::fromRGB(255, 128, 0);

gfx::Image bundle(const std::string& name) { return YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName(name); }
// Shared look of the boxes on the record page: a one point border in a fixed colour, with the fill
// and corner radius left to the caller.
std::shared_ptr<ui::View> card(const gfx::Rect& frame, gfx::Color fill, double radius) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(fill);
  v->layer()->setCornerRadius(radius);
  v->layer()->setBorderWidth(1);
  v->layer()->setBorderColor(gfx::Color::fromRGB(228, 196, 150));
  return v;
}
constexpr gfx::Color kCard = gfx::Color::fromRGB(255, 250, 242);

gfx::Image stretched(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().bundleResizeImageWithName(name);
}
gfx::Image worldCup(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(name,
                                                                        YRKLTSportsLotteryImageCache::imagesFolder("WorldCup"));
}

// Needs both the login flag and an id that parses to a number above zero. An empty or non-numeric
// id parses to 0 and counts as not logged in.
bool loggedIn() {
  const auto user = DLUserManagement::sharedPointer();
  return user->isLogin() && std::strtoll(user->userId().c_str(), nullptr, 10) > 0;
}

// Counts characters and not bytes, by skipping UTF-8 continuation bytes, which have the form
// 10xxxxxx. "明星" is six bytes long and gives 2.
int64_t rateChars(const std::string& text) {
  int64_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Gives callbacks a pointer that doesn't keep the page alive. shared_from_this needs a shared
// pointer that already owns the page, so this can't be used in a constructor.
template <class T>
std::weak_ptr<T> weakOf(T& page) {
  return std::static_pointer_cast<T>(page.shared_from_this());
}

// "%f" of a yuan amount, as the order's amount is read back from.
std::string yuanText(double amount) {
  char buf[64];
  // Writes six decimals, so 10 becomes "10.000000". snprintf stops at the buffer's size and still
  // ends the text with a zero byte.
  std::snprintf(buf, sizeof buf, "%f", amount);
  return buf;
}

// Does nothing when there is no page or when the current page isn't inside a navigation
// controller.
void push(ui::ViewController& from, const ui::ViewControllerPtr& page) {
  if (page && from.navigationController()) from.navigationController()->pushViewController(page, true);
}

}  // namespace YRKLTStarProjectViewController_detail

namespace SPV = YRKLTStarProjectViewController_detail;

// ---- the star plans page ----

void YRKLTStarProjectViewController::initExtendedData() {
  YRKLotteryDataSourceViewController::initExtendedData();
  navigationItem().setTitle("明星方案");
  // The page is its own delegate for replies. This is set here because a constructor has no shared
  // pointer to the page to hand over.
  setDelegate(sharedAs<YRKLTStarProjectViewController>());
}

void YRKLTStarProjectViewController::loadUIData() {
  YRKLotteryDataSourceViewController::loadUIData();
  // Comes from inside the shared set-up, so the subclass gets its share button by overriding this
  // one step.
  loadNavigationItem();
  const gfx::Rect bounds = view()->bounds();
  const double w = bounds.width();
  auto ground = std::make_shared<ui::ImageView>(bounds);
  ground->setImage(SPV::worldCup("worldcup_bg.png"));
  view()->addSubview(ground);
  const double status = kStatusBarHeight;
  // The height leaves out the 44 points of the navigation bar and the status bar.
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, w, bounds.height() - 44 - status});
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);
  // The banner belongs to the star plans page alone. bannerView_ stays null elsewhere, which is
  // why scrollViewDidScroll tests it before moving it.
  if (isStarPlansPage()) {
    bannerView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, 110});
    bannerView_->setImage(SPV::bundle("star_banner.png"));
    bannerView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    // Lies below the table, whose background is clear, so the rows slide over the banner.
    view()->insertSubviewBelowSubview(bannerView_, table_.get());
    // The top inset is 110 - 10 = 100, so the first row overlaps the banner's last 10 points.
    // scrollViewDidScroll adds the same 100 to the offset, and the two must change together.
    table_->setContentInset({bannerView_->frame().height() - 10, 0, 10, 0});
  }
  // Starts 50 points above the top edge, out of sight. It is a child of the view and not of the
  // table, so scrollViewDidScroll has to move it by hand.
  loadingView_ = YRKLTUIUtil::createLabelWithFrame({0, -50, w, 50}, "下拉刷新", gfx::Color::fromRGB(150, 110, 60),
                                                   gfx::Font::systemFont(13));
  loadingView_->setTextAlignment(gfx::TextAlignment::Center);
  loadingView_->setBackgroundColor(gfx::Color::clear());
  view()->addSubview(loadingView_);
  // Read after the banner has set its inset, because beginRefresh builds on this value and
  // endRefresh returns to it.
  orignalInset_ = table_->contentInset();
}

void YRKLTStarProjectViewController::scrollViewDidScroll(ui::ScrollView& scroll) {
  // The table gets its delegate before the label is made, so a scroll reported in between is
  // ignored.
  if (!loadingView_) return;
  // k is the distance from the resting position: with the banner the table rests at offset -100,
  // which gives 0. The cast cuts towards zero, so a pull of 50.9 points counts as 50.
  const int k = static_cast<int>(scroll.contentOffset().y + (isStarPlansPage() ? 100 : 0));
  if (bannerView_) {
    gfx::Rect b = bannerView_->frame();
    // Moves the banner along with the rows. A pull with k = -60 puts it at y = 60, and scrolling
    // up by 30 puts it at -30.
    bannerView_->setFrame({b.x(), static_cast<double>(-k), b.width(), b.height()});
  }
  gfx::Rect h = loadingView_->frame();
  // Keeps the label's lower edge at -k. With k = -60 its top is at 60 - 50 = 10, so it shows in
  // full.
  loadingView_->setFrame({h.x(), static_cast<double>(-k) - h.height(), h.width(), h.height()});
  // The views above still follow the finger during a refresh, but the state and its text must hold
  // until endRefresh.
  if (refreshState_ == 2) return;
  // Armed from 51 points on, one more than the label is high. Moving back before letting go
  // disarms it, because the state is worked out again on every scroll.
  refreshState_ = k <= -51 ? 1 : 0;
  loadingView_->setText(refreshState_ == 1 ? "松开即可刷新" : "下拉刷新");
}

// Relies on the state left by the last scroll callback. A release in state 0 or 2 starts nothing,
// so a second pull can't send another request while one is running.
void YRKLTStarProjectViewController::scrollViewDidEndDragging(ui::ScrollView&, bool) {
  if (refreshState_ == 1) beginRefresh();
}

void YRKLTStarProjectViewController::beginRefresh() {
  // Set before the inset changes, so that a scroll callback caused by that change finds the
  // refresh running and leaves the state alone.
  refreshState_ = 2;
  if (loadingView_) loadingView_->setText("加载中...");
  // Starts from the saved inset and not from the table's present one, so the extra 50 points can't
  // add up over several refreshes. With the banner the top goes from 100 to 150, which keeps the
  // loading text in view.
  gfx::EdgeInsets inset = orignalInset_;
  inset.top += 50;
  if (table_) table_->setContentInset(inset);
  // Goes through refreshData to requestList, which the subclass overrides, so each page asks for
  // its own list.
  refreshData(fnd::Value::dictionary({{"kRefresh", true}}));
}

void YRKLTStarProjectViewController::endRefresh() {
  // reloadOnMain calls this after every reload, also when nothing was pulled. The check keeps such
  // a reload from touching the text and the inset.
  if (refreshState_ != 2) return;
  refreshState_ = 0;
  if (loadingView_) loadingView_->setText("下拉刷新");
  if (table_) table_->setContentInset(orignalInset_);
}

void YRKLTStarProjectViewController::loadNavigationItem() {
  // The page owns the navigation item and so the buttons and their callbacks. A strong pointer in
  // a callback would close that circle and keep the page alive for good.
  auto weak = SPV::weakOf(*this);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  auto more = ui::Button::buttonWithType(ui::ButtonType::Custom);
  more->setFrame({0, 0, 80, 30});
  more->setTag(10000);
  more->setTitle(std::string("更多明星"));
  more->setTitleColor(gfx::Color::white());
  more->titleLabel()->setFont(gfx::Font::systemFont(16));
  more->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->rightNaviBtnPressed();
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(more));
}

void YRKLTStarProjectViewController::rightNaviBtnPressed() {
  SPV::push(*this, CMViewController::create<YRKLTAllStarProjectionsViewController>());
}

void YRKLTStarProjectViewController::viewDidAppear(bool animated) {
  YRKLotteryDataSourceViewController::viewDidAppear(animated);
  // Asked for on each appearance, so the list is also fresh after coming back from a page pushed
  // on top.
  requestList();
  showFirstUseOverlay();
}

void YRKLTStarProjectViewController::requestList() { doRequest208subType150(); }

void YRKLTStarProjectViewController::refreshData(const fnd::Value& info) {
  YRKLotteryDataSourceViewController::refreshData(info);
  requestList();
}

// The subclass swaps the list reply 150 for 151, while the settings reply 139 and the follow reply
// 111 are the same for both. The names must match those tested in matchingInterfaceData.
bool YRKLTStarProjectViewController::answers(std::string_view method) const {
  return method == "matching208SubType150InterfaceData" || method == "matching207SubType139InterfaceData" ||
         method == "matching207SubType111InterfaceData";
}

// Serves this page and its subclass, so it has branches for both list replies. A list reply of an
// unexpected type is dropped and leaves the stored data as it was.
void YRKLTStarProjectViewController::matchingInterfaceData(std::string_view method,
                                                           const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  if (method == "matching208SubType150InterfaceData") {
    auto r = std::dynamic_pointer_cast<YRKLTInterface208SubType150>(reply);
    if (!r) return;
    // An absent array is handed on as an empty one, so the rest of the page needs no null checks
    // on its lists.
    takeTeams(r->teamProject ? *r->teamProject : std::vector<std::shared_ptr<YRKLTTeamProjectItem>>{},
              r->project ? *r->project : std::vector<std::shared_ptr<YRKLTProjectsListItem>>{}, r->serverTime());
  } else if (method == "matching208SubType151InterfaceData") {
    auto r = std::dynamic_pointer_cast<YRKLTInterface208SubType151>(reply);
    if (!r) return;
    // This reply brings teams and no plans, so the plan list is cleared.
    takeTeams(r->starProjections ? *r->starProjections : std::vector<std::shared_ptr<YRKLTTeamProjectItem>>{}, {},
              r->serverTime());
  } else if (method == "matching207SubType139InterfaceData") {
    auto r = std::dynamic_pointer_cast<YRKLTInterface207SubType139>(reply);
    if (r && r->pushInfo && r->pushInfo->remind_star_team.isDictionary()) {
      std::lock_guard lock(mutex_);
      // The new settings replace the old ones as a whole, so a team that is missing from them
      // counts as not followed. A reply without a dictionary never gets here and keeps the old
      // states.
      remindStatusDic_.clear();
      // Values come as numbers or as text, and "1" and 1 both give 1. Any other kind counts as 0.
      for (const auto& [key, value] : r->pushInfo->remind_star_team.entries())
        remindStatusDic_[key.stringValue()] = value.isNumber() || value.isString() ? value.intValue() : 0;
    }
    ++settingsReplies_;
    // Reloads even when the settings couldn't be read, because takeTeams left the reload to this
    // reply. Without it the rows, the indicator and a running refresh would stay as they are.
    reloadOnMain();
  } else if (method == "matching207SubType111InterfaceData") {
    // An empty error text also parses to 0, so success needs a text that is there and reads 0. "0"
    // is accepted, while "" and "1" are refused.
    if (std::strtoll(reply->error().c_str(), nullptr, 10) == 0 && !reply->error().empty()) {
      // The follow state isn't changed here. The settings are fetched again and the rows follow
      // what the server then reports.
      doRequest207SubType139();
      return;
    }
    // Refused: no settings request follows to take the indicator down.
    UIViewController_HUD::hideHudDefault(*this);
    // Copied out of the reply, so the toast block doesn't depend on the reply still being there
    // when it runs.
    const std::string message = reply->errmsg();
    fnd::DispatchQueue::mainQueue().async([message] { ui::ToastCenter::shared().show(message, 3); });
  }
}

void YRKLTStarProjectViewController::takeTeams(std::vector<std::shared_ptr<YRKLTTeamProjectItem>> teams,
                                               std::vector<std::shared_ptr<YRKLTProjectsListItem>> plans,
                                               const std::string& serverTime) {
  // Worked out under the lock together with the new lists, then captured by value, so the main
  // queue block needs no lock to know it.
  bool empty = false;
  {
    std::lock_guard lock(mutex_);
    // The server time changes under the same lock as the lists it came with.
    startTime_ = serverTime;
    teams_ = std::move(teams);
    plans_ = std::move(plans);
    empty = teams_.empty() && plans_.empty();
  }
  // Counted before any main queue work is posted, so a higher count doesn't mean that the table
  // already shows the new rows.
  ++listReplies_;
  if (isStarPlansPage()) {
    auto weak = SPV::weakOf(*this);
    fnd::DispatchQueue::mainQueue().async([weak, empty] {
      auto self = weak.lock();
      // By the time the block runs the page may be gone, or its view may not be loaded, and there
      // is then nothing to show the panel on.
      if (!self || !self->isViewLoaded()) return;
      if (empty) self->showNoDataView();
      else if (self->noDataView_) self->noDataView_->setHidden(true);
    });
  }
  // A logged-in user's rows wait for the settings reply, which does the reload. Guests have no
  // settings to fetch, so theirs are reloaded at once.
  if (SPV::loggedIn()) doRequest207SubType139();
  else reloadOnMain();
}

// The common end of a load: takes the indicator down, rebuilds the rows and closes a running
// refresh. It may be called from any queue, since the views are touched in the main queue block.
void YRKLTStarProjectViewController::reloadOnMain() {
  auto weak = SPV::weakOf(*this);
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self || !self->isViewLoaded() || !self->table_) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    self->table_->reloadData();
    self->endRefresh();
  });
}

void YRKLTStarProjectViewController::showNoDataView() {
  // Built on first need and then kept. Later calls just show it again, and takeTeams hides it when
  // data arrives.
  if (!noDataView_) {
    const gfx::Rect b = view()->bounds();
    noDataView_ = std::make_shared<ui::View>(gfx::Rect{(b.width() - 200) / 2, (b.height() - 200) / 2, 200, 200});
    noDataView_->setBackgroundColor(gfx::Color::clear());
    auto image = std::make_shared<ui::ImageView>(SPV::bundle("requestFail.png"));
    const gfx::Size s = image->frame().size;
    // Centres the image across the panel and puts its middle on the panel's top edge. An image 80
    // high starts at -40 and ends at 40, so the text begins at 50.
    image->setFrame({(200 - s.width) / 2, -s.height / 2, s.width, s.height});
    noDataView_->addSubview(image);
    auto text = YRKLTUIUtil::createLabelWithFrame({0, image->frame().maxY() + 10, 200, 20}, "没有数据", SPV::kOrange,
                                                  gfx::Font::systemFont(15));
    text->setTextAlignment(gfx::TextAlignment::Center);
    noDataView_->addSubview(text);
    view()->addSubview(noDataView_);
  }
  noDataView_->setHidden(false);
  // Other views may have been added or raised since, so the panel is brought to the front each
  // time it is shown.
  view()->bringSubviewToFront(&*noDataView_);
}

void YRKLTStarProjectViewController::showFirstUseOverlay() {
  auto& defaults = fnd::UserDefaults::standard();
  auto window = view()->window();
  // Without a window the flag stays unset, so the overlay gets another chance the next time the
  // page appears.
  if (defaults.boolForKey(kOverlayShownKey) || !window) return;
  if (!overlayView_) {
    auto overlay = std::make_shared<ui::ImageView>(window->bounds());
    overlay->setImage(SPV::bundle("follow-overlay.png"));
    // Image views ignore touches by default, and the tap that closes the overlay would never
    // arrive.
    overlay->setUserInteractionEnabled(true);
    auto weak = SPV::weakOf(*this);
    ui::addGestureRecognizer(*overlay, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto self = weak.lock()) self->hideOverlay();
    }));
    overlayView_ = overlay;
  }
  if (overlayView_->superview()) window->bringSubviewToFront(&*overlayView_);
  else window->addSubview(overlayView_);
  // Set once the overlay is on the window, so it is shown a single time and not on each
  // appearance.
  defaults.setBool(true, kOverlayShownKey);
}

void YRKLTStarProjectViewController::hideOverlay() {
  if (overlayView_) overlayView_->removeFromSuperview();
}

// Returns a copy made under the lock, so the caller can walk the list while a new reply replaces
// the stored one.
std::vector<std::shared_ptr<YRKLTTeamProjectItem>> YRKLTStarProjectViewController::teamProjectArray() const {
  std::lock_guard lock(mutex_);
  return teams_;
}

std::vector<std::shared_ptr<YRKLTProjectsListItem>> YRKLTStarProjectViewController::projectsArray() const {
  std::lock_guard lock(mutex_);
  return plans_;
}

// The settings are keyed by the team id as decimal text, so 11 is looked up as "11". A missing key
// and a value of 0 both mean not followed.
bool YRKLTStarProjectViewController::isFollowing(uint32_t teamId) const {
  std::lock_guard lock(mutex_);
  auto it = remindStatusDic_.find(std::to_string(teamId));
  return it != remindStatusDic_.end() && it->second != 0;
}

std::shared_ptr<YRKLTStarProjectCellView> YRKLTStarProjectViewController::starCell(
    const std::shared_ptr<YRKLTTeamProjectItem>& team) {
  // Built anew for each row and not taken from the reuse queue, so no state of another team can be
  // left in it.
  auto cell = std::make_shared<YRKLTStarProjectCellView>();
  {
    // The lock ends with this block, because isFollowing takes the same mutex further down.
    std::lock_guard lock(mutex_);
    cell->setStartTime(startTime_);
  }
  cell->setModel(team);
  cell->setDelegate(std::dynamic_pointer_cast<YRKLTStarProjectCellDelegate>(shared_from_this()));
  cell->setFollowed(isFollowing(team->teamId));
  return cell;
}

int64_t YRKLTStarProjectViewController::numberOfSectionsInTableView(ui::TableView&) { return 2; }
// Each of the two sections has one row, even with no data. An empty section is made invisible by a
// row height of 0 and not by a row count of 0.
int64_t YRKLTStarProjectViewController::numberOfRowsInSection(ui::TableView&, int64_t) { return 1; }

std::optional<double> YRKLTStarProjectViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  std::lock_guard lock(mutex_);
  if (path.section == 0) return teams_.empty() ? 0.0 : YRKLTStarProjectCellView::kHeight;
  return plans_.empty() ? 0.0 : YRKLTSuperBuyFollowCell::kHeight;
}

ui::TableViewCellPtr YRKLTStarProjectViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  // Works on copies, so the emptiness tests and the front items below belong to the same lists
  // even if a reply comes in between.
  const auto teams = teamProjectArray();
  const auto plans = projectsArray();
  const double w = ui::Screen::main().bounds().width() - 20;
  if (path.section == 0 && !teams.empty()) return starCell(teams.front());
  if (path.section == 1 && !plans.empty()) {
    auto cell = std::make_shared<YRKLTSuperBuyFollowCell>();
    cell->setDelegate(std::dynamic_pointer_cast<YRKLTSuperBuyFollowCellDelegate>(shared_from_this()));
    cell->updateData(plans.front());
    return cell;
  }
  // The row count is fixed, so a cell is needed without data too: a clear one with no height.
  auto empty = std::make_shared<ui::TableViewCell>();
  empty->setFrame({0, 0, w, 0});
  empty->setBackgroundColor(gfx::Color::clear());
  return empty;
}

void YRKLTStarProjectViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  const auto plans = projectsArray();
  if (path.section != 1 || plans.empty()) return;
  // The reference stays valid because the local copy of the list holds the plan until the method
  // ends.
  const YRKLTProjectsListItem& plan = *plans.front();
  const std::string game = std::to_string(plan.gameTypeId);
  if (!hiddenInvaildLottery(game)) return;
  auto page = CMViewController::create<YRKLTSolutionDetailViewController>();
  page->setCurGameTypeId(game);
  page->setCurProjectId(std::to_string(plan.projectId));
  page->setCurGameTypeName(plan.gameTypeName);
  SPV::push(*this, page);
  CMLOG(CMLogLevelDebug, "operation %@", 4206);
}

// Returns true when the game may be opened here. For "203" and "206" it shows an alert and returns
// false, and the caller then pushes nothing.
bool YRKLTStarProjectViewController::hiddenInvaildLottery(const std::string& gameTypeId) {
  if (gameTypeId != "203" && gameTypeId != "206") return true;
  auto alert = std::make_shared<ui::AlertView>("", "目前手机不支持查看此彩种，请登录web查看。", nullptr, "确定",
                                               std::vector<std::string>{});
  alert->show();
  return false;
}

void YRKLTStarProjectViewController::starProjectCellDidProjectDetailBtnPressed(YRKLTStarProjectCellView& cell) {
  if (!cell.model()) return;
  auto page = CMViewController::create<YRKLTStarHistoryRecordsViewController>();
  page->setTeamId(cell.model()->teamId);
  SPV::push(*this, page);
}

void YRKLTStarProjectViewController::starprojectCellDidMainViewTapped(YRKLTStarProjectCellView& cell) {
  const auto& team = cell.model();
  if (!team || team->statusId != 2) return;
  // Falls back to project 0 when the team has no sold plans, and the page is still opened.
  const uint32_t project = team->soldProjects && !team->soldProjects->empty() ? team->soldProjects->front()->projectId : 0;
  auto& registry = fnd::ClassRegistry::shared();
  // The page is made by its registered name, so the tap does nothing if that name was never
  // registered.
  if (!registry.contains("YRKLTSportsLotteryStarViewController")) return;
  auto page = registry.createAs<ui::ViewController>("YRKLTSportsLotteryStarViewController");
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page))
    receiver->applyJumpArguments(fnd::Value::dictionary({{"projectId", static_cast<int64_t>(project)}}));
  // Presents from the navigation controller if there is one, otherwise from the page itself. The
  // new page gets a navigation controller of its own.
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  host->presentViewController(std::make_shared<ui::NavigationController>(page), true);
}

void YRKLTStarProjectViewController::starProjectCellDidFollowBtnPressed(YRKLTStarProjectCellView& cell) {
  // Logging in can take a while, and a reload in that time replaces the cells. If the page or the
  // cell is gone by then, the press is dropped.
  std::weak_ptr<YRKLTStarProjectCellView> weakCell = std::static_pointer_cast<YRKLTStarProjectCellView>(cell.shared_from_this());
  auto weak = SPV::weakOf(*this);
  doLotteryLoginWithCompletion([weak, weakCell] {
    auto self = weak.lock();
    auto c = weakCell.lock();
    if (self && c) self->attentionOperation(*c);
  });
}

void YRKLTStarProjectViewController::attentionOperation(YRKLTStarProjectCellView& cell) {
  if (!cell.model()) return;
  // Hands over the present state, and the request carries the opposite one: for team 11 not yet
  // followed it sends "1", and when followed "0".
  doRequest207SubType111WithTeamid(std::to_string(cell.model()->teamId), "", cell.isFollowed());
}

// A published plan uses the multiple and ignores presellAmount; a presale does the reverse. A team
// without the matching plan makes no order.
void YRKLTStarProjectViewController::buyStar(YRKLTStarProjectCellView& cell, bool isPublished, int multiple,
                                             const char* presellAmount) {
  const auto& team = cell.model();
  if (!team) return;
  if (isPublished) {
    if (!team->soldProjects || team->soldProjects->empty()) return;
    const auto& sold = *team->soldProjects->front();
    // The amount is the plan's price times the multiple: 2 yuan at 5 times gives "10.000000".
    requestBuyStarProject(std::to_string(sold.projectId), SPV::yuanText(sold.projectAmt * multiple), std::to_string(multiple));
  } else if (team->presellProject) {
    requestTokenByProjectsListItem(std::to_string(team->presellProject->projectId), presellAmount);
  }
}

// The three buttons differ in these pairs alone: 1, 5 or 10 times a published plan, or 10, 50 or
// 100 yuan of a presale.
void YRKLTStarProjectViewController::starProjectCellDidBottomBtn1Pressed(YRKLTStarProjectCellView& cell, bool published) {
  buyStar(cell, published, 1, "10");
}
void YRKLTStarProjectViewController::starProjectCellDidBottomBtn2Pressed(YRKLTStarProjectCellView& cell, bool published) {
  buyStar(cell, published, 5, "50");
}
void YRKLTStarProjectViewController::starProjectCellDidBottomBtn3Pressed(YRKLTStarProjectCellView& cell, bool published) {
  buyStar(cell, published, 10, "100");
}

void YRKLTStarProjectViewController::requestBuyStarProject(const std::string& projectId, const std::string& amount,
                                                           const std::string& multiple) {
  auto order = std::make_shared<YRKLTRequestOrderData>();
  order->projectId = projectId;
  order->type = 142;
  const double yuan = std::strtod(amount.c_str(), nullptr);
  // The cast keeps whole yuan. Text that isn't a number above zero gives 0, since a negative value
  // can't be converted to the unsigned amount.
  order->totalAmount = yuan > 0 ? static_cast<uint64_t>(yuan) : 0;
  const long long m = std::strtoll(multiple.c_str(), nullptr, 10);
  order->multiple = m > 0 ? static_cast<uint32_t>(m) : 0;
  order->buyMethodId = 54;
  jumpToNextPayController(order, 208, 3, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Used for presales and for joining the organiser's plan. It differs from requestBuyStarProject in
// the type and in setting joinType, and it sets no multiple.
void YRKLTStarProjectViewController::requestTokenByProjectsListItem(const std::string& projectId, const std::string& amount) {
  auto order = std::make_shared<YRKLTRequestOrderData>();
  order->projectId = projectId;
  order->joinType = 1;
  order->type = 115;
  const double yuan = std::strtod(amount.c_str(), nullptr);
  order->totalAmount = yuan > 0 ? static_cast<uint64_t>(yuan) : 0;
  order->buyMethodId = 54;
  jumpToNextPayController(order, 208, 3, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

void YRKLTStarProjectViewController::buyFollowCell(const std::shared_ptr<YRKLTProjectsListItem>& plan,
                                                   const std::string& amount) {
  if (!plan) return;
  const double x = std::strtod(amount.c_str(), nullptr);
  // The smaller value is subtracted, so the unsigned result can't wrap. With 2000 in total and
  // 1500 bought 500 are left, and with 2100 bought the result is 0.
  const uint64_t left = plan->totalAmount - std::min(plan->totalAmount, plan->buyedTotalAmount);
  // Text that isn't a number parses to 0 and is refused like 0 itself. When nothing is left, no
  // amount can pass.
  if (x > 0 && x <= static_cast<double>(left)) {
    // Puts the keyboard away before the payment page comes up. The table may have no cell for that
    // row at the moment, and the order is made all the same.
    if (auto cell = std::dynamic_pointer_cast<YRKLTSuperBuyFollowCell>(table_ ? table_->cellForRowAtIndexPath(ui::IndexPath(1, 0)) : nullptr))
      cell->amountField()->resignFirstResponder();
    requestTokenByProjectsListItem(std::to_string(plan->projectId), amount);
    return;
  }
  ui::ToastCenter::shared().show("最大购买" + std::to_string(left) + "元", 3);
}

// ---- all star plans ----

void YRKLTAllStarProjectionsViewController::loadNavigationItem() {
  auto weak = SPV::weakOf(*this);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  auto share = ui::Button::buttonWithType(ui::ButtonType::Custom);
  share->setFrame({0, 0, 46, 30});
  share->setTitle(std::string("分享"));
  share->setTitleColor(gfx::Color::white());
  share->titleLabel()->setFont(gfx::Font::systemFont(16));
  share->setBackgroundImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "titleMenubg.png", YRKLTSportsLotteryImageCache::imagesFolder("NavigationBarImag")));
  share->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->rightNaviBtnPressed();
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(share));
}

// Static, so the record page shares the same text without needing an object of this class.
std::string YRKLTAllStarProjectionsViewController::shareText() {
  return "云澄彩票——中国最具影响力的专业购彩平台，27个彩种、16种过滤工具、专业数据分析，助您收获500万，快来试试运气吧!";
}

void YRKLTAllStarProjectionsViewController::rightNaviBtnPressed() {
  auto window = view()->window();
  if (!window) return;
  // Made on the first press and then kept, so that later presses toggle the same panel.
  if (!share_) share_ = YRKLTScreenShare::create([] { return shareText(); }, "ProductMobileWebsite");
  share_->toggle(*window);
}

void YRKLTAllStarProjectionsViewController::viewDidAppear(bool animated) {
  // Calls the base of the parent class and skips the parent's own version, which would also bring
  // up the first-use overlay.
  YRKLotteryDataSourceViewController::viewDidAppear(animated);
  requestList();
}

void YRKLTAllStarProjectionsViewController::viewWillDisappear(bool animated) {
  YRKLTStarProjectViewController::viewWillDisappear(animated);
  // The panel is put on the window and not on this page's view, so it would stay on top of the
  // next page if it weren't hidden here.
  if (share_) share_->hide();
}

void YRKLTAllStarProjectionsViewController::requestList() { doRequest208subType151(); }

bool YRKLTAllStarProjectionsViewController::answers(std::string_view method) const {
  return method == "matching208SubType151InterfaceData" || method == "matching207SubType139InterfaceData" ||
         method == "matching207SubType111InterfaceData";
}

int64_t YRKLTAllStarProjectionsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(teamProjectArray().size());
}

ui::TableViewCellPtr YRKLTAllStarProjectionsViewController::cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const auto teams = teamProjectArray();
  // The stored teams can be replaced between the row count and this call, so a row past the end
  // gets a blank cell.
  if (path.row < 0 || static_cast<size_t>(path.row) >= teams.size()) return std::make_shared<ui::TableViewCell>();
  return starCell(teams[static_cast<size_t>(path.row)]);
}

std::optional<double> YRKLTAllStarProjectionsViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return YRKLTStarProjectCellView::kHeight;
}

// ---- a star team's record ----

std::string YRKLTStarHistoryRecordsViewController::totalsText(uint64_t buyers, uint64_t amount) {
  // resetViewWithData colours the two numbers by their position in this text, so a change of
  // wording here must be matched by the offsets there.
  return "累计" + CommonFormatFunc::separatedDigitStringWithStr(std::to_string(buyers)) + "人  累计中奖" +
         CommonFormatFunc::separatedDigitStringWithStr(std::to_string(amount)) + "元";
}

void YRKLTStarHistoryRecordsViewController::initExtendedData() {
  YRKLotteryDataSourceViewController::initExtendedData();
  setDelegate(sharedAs<YRKLTStarHistoryRecordsViewController>());
}

void YRKLTStarHistoryRecordsViewController::applyJumpArguments(const fnd::Value& arguments) {
  const fnd::Value id = arguments["teamId"];
  // A missing id or one of another kind leaves the team as it was. Text and numbers are both
  // taken, so "17" gives 17, and a negative id becomes 0 before the unsigned cast.
  if (id.isNumber() || id.isString()) teamId_ = static_cast<uint64_t>(std::max<int64_t>(0, id.intValue()));
}

void YRKLTStarHistoryRecordsViewController::loadUIData() {
  YRKLotteryDataSourceViewController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  const double w = ui::Screen::main().bounds().width();
  const double status = kStatusBarHeight;
  auto weak = SPV::weakOf(*this);
  navigationItem().setTitleView(YRKLTUIUtil::createTitleLabelWithTitle("历史战绩"));
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) {
        auto self = weak.lock();
        auto window = self ? self->view()->window() : nullptr;
        if (!window) return;
        if (!self->share_)
          self->share_ = YRKLTScreenShare::create([] { return YRKLTAllStarProjectionsViewController::shareText(); },
                                                  "ProductMobileWebsite");
        self->share_->toggle(*window);
      },
      "分享"));
  auto ground = std::make_shared<ui::ImageView>(bounds);
  ground->setImage(SPV::worldCup("worldcup_bg.png"));
  view()->addSubview(ground);
  auto band = SPV::card({5, 5, w - 10, 60}, gfx::Color::fromRGB(255, 244, 226), 4);
  view()->addSubview(band);
  auto iconFrame = std::make_shared<ui::View>(gfx::Rect{5, 5, 50, 50});
  iconFrame->setBackgroundColor(gfx::Color::white());
  iconFrame->layer()->setCornerRadius(4);
  iconFrame->setClipsToBounds(true);
  icon_ = std::make_shared<AsyncImageView>(gfx::Rect{0, 0, 50, 50});
  iconFrame->addSubview(icon_);
  band->addSubview(iconFrame);
  nameLabel_ = YRKLTUIUtil::createLeftAlignLabelWithFrame({65, 10, 40, 25}, "", gfx::Color::black(), gfx::Font::systemFont(18));
  view()->addSubview(nameLabel_);
  // Placed by the still empty name label. resetViewWithData moves and widens it once the name is
  // known.
  badge_ = std::make_shared<ui::View>(gfx::Rect{nameLabel_->frame().maxX() + 5, 12, 80, 23});
  badge_->setBackgroundColor(gfx::Color::fromRGB(251, 97, 32));
  badge_->layer()->setCornerRadius(10);
  badgeLabel_ = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{0, 3, 80, 17});
  badgeLabel_->setAlignment(ui::TextLayer::AlignmentMode::Center);
  badgeLabel_->setTextColor(gfx::Color::white());
  badgeLabel_->ui::Label::setFont(gfx::Font::systemFont(14));
  badge_->addSubview(badgeLabel_);
  view()->addSubview(badge_);
  totalsLabel_ = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{65, nameLabel_->frame().maxY() + 5, 200, 18});
  totalsLabel_->ui::Label::setFont(gfx::Font::systemFont(14));
  totalsLabel_->setTextColor(gfx::Color::gray());
  view()->addSubview(totalsLabel_);
  auto desc = SPV::card({5, 65, w - 10, 95}, SPV::kCard, 4);
  desc->setClipsToBounds(true);
  descLabel_ = YRKLTUIUtil::createLeftAlignLabelWithFrame({10, 5, w - 30, 85}, "", gfx::Color::black(), gfx::Font::systemFont(16));
  // Zero means no limit on lines, so the description wraps as far as its box allows.
  descLabel_->setNumberOfLines(0);
  desc->addSubview(descLabel_);
  view()->addSubview(desc);
  // The 160 points are where the description box ends: 65 + 95. A view 568 high with a 20 point
  // status bar leaves 344, and the card made from this never gets lower than 40.
  const double recordsH = bounds.height() - status - 44 - 160;
  auto records = SPV::card({5, 160, w - 10, std::max(40.0, recordsH)}, SPV::kCard, 4);
  auto line = std::make_shared<ui::View>(gfx::Rect{9, 2, 2, records->frame().height() - 4});
  line->setBackgroundColor(gfx::Color::fromRGB(119, 214, 132));
  records->addSubview(line);
  view()->addSubview(records);
  // Lies over the card and not inside it. It starts 20 points down to leave room for the column
  // titles and ends 2 points above the card's edge.
  table_ = std::make_shared<ui::TableView>(
      gfx::Rect{5, records->frame().y() + 20, w - 10, records->frame().height() - 22});
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);
  // Centred on w / 2 + 5: at a width of 320 it starts at 165 - 145 = 20 and ends at 310.
  auto strip = std::make_shared<ui::View>(gfx::Rect{(w / 2 + 5) - (w - 30) / 2, records->frame().y() + 1, w - 30, 19});
  strip->setBackgroundColor(gfx::Color::white());
  for (auto [text, x] : {std::pair{"时间", 10.0}, {"中奖金额", 90.0}, {"盈利率", table_->frame().width() - 93}}) {
    auto l = YRKLTUIUtil::createLeftAlignLabelWithFrame({x, 0, 80, 19}, text, gfx::Color::gray(), gfx::Font::systemFont(14));
    strip->addSubview(l);
  }
  view()->addSubview(strip);
  // Fills the new views if a team is already stored, since a reply that comes before the view is
  // loaded is kept without being shown.
  resetViewWithData();
}

void YRKLTStarHistoryRecordsViewController::viewDidAppear(bool animated) {
  YRKLotteryDataSourceViewController::viewDidAppear(animated);
  // The team must be set before the page appears, through setTeamId or the jump arguments.
  doRequest208subType152WithTeamId(teamId_);
}

void YRKLTStarHistoryRecordsViewController::viewWillDisappear(bool animated) {
  YRKLotteryDataSourceViewController::viewWillDisappear(animated);
  if (share_) share_->hide();
}

// Goes by the type of the reply and not by its name, and drops anything that isn't a team's
// record.
void YRKLTStarHistoryRecordsViewController::matchingInterfaceData(std::string_view,
                                                                  const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto r = std::dynamic_pointer_cast<YRKLTInterface208SubType152>(reply);
  if (!r) return;
  auto records = r->records ? *r->records : std::vector<std::shared_ptr<YRKLTStarHistoryItem>>{};
  auto team = r->teamInfo;
  auto weak = SPV::weakOf(*this);
  // The data is stored in the same main queue block that reloads the table, so the row count
  // doesn't change ahead of the reload.
  fnd::DispatchQueue::mainQueue().async([weak, records = std::move(records), team] {
    auto self = weak.lock();
    if (!self) return;
    {
      // The inner block frees the mutex before resetViewWithData, which takes it again through
      // projectItem.
      std::lock_guard lock(self->mutex_);
      self->records_ = records;
      self->projectItem_ = team;
    }
    if (!self->isViewLoaded()) return;
    self->resetViewWithData();
    self->table_->reloadData();
  });
}

std::shared_ptr<YRKLTTeamProjectItem> YRKLTStarHistoryRecordsViewController::projectItem() const {
  std::lock_guard lock(mutex_);
  return projectItem_;
}

size_t YRKLTStarHistoryRecordsViewController::recordCount() const {
  std::lock_guard lock(mutex_);
  return records_.size();
}

void YRKLTStarHistoryRecordsViewController::resetViewWithData() {
  auto team = projectItem();
  // Called both when the views are built and when data arrives, so either one can still be
  // missing.
  if (!team || !nameLabel_) return;
  if (!team->teamIco.empty()) {
    // Passes on the part after the last slash, so "a/b/11.png" gives "11.png". An address without
    // a slash is used whole.
    const auto slash = team->teamIco.find_last_of('/');
    icon_->loadImageFromURL(team->teamIco, slash == std::string::npos ? team->teamIco : team->teamIco.substr(slash + 1),
                            "StarProject", false);
  }
  nameLabel_->setText(team->teamName);
  int64_t chars = 0;
  for (unsigned char c : team->teamName)
    if ((c & 0xC0) != 0x80) ++chars;
  gfx::Rect name = nameLabel_->frame();
  // Twenty points for each character, not byte: a name of five characters becomes 100 wide.
  nameLabel_->setFrame({name.x(), name.y(), static_cast<double>(chars) * 20, name.height()});
  const std::string rate = YRKLTStarProjectCellView::rateText(team->teamRate);
  badgeLabel_->setText(rate);
  badgeLabel_->setColor(gfx::Color::white(), 0, SPV::rateChars(rate));
  const gfx::Rect b = badge_->frame();
  // Has to follow the resizing of the name label, whose right edge it uses. For a five character
  // name that is 65 + 100 + 5 = 170, and a rate of three characters makes the badge 3 * 16 + 5 =
  // 53 wide.
  badge_->setFrame({nameLabel_->frame().maxX() + 5, b.y(), static_cast<double>(SPV::rateChars(rate)) * 16 + 5, b.height()});
  badgeLabel_->setFrame({0, 3, badge_->frame().width(), b.height() - 6});
  const std::string buyers = CommonFormatFunc::separatedDigitStringWithStr(std::to_string(team->buyerCount));
  const std::string amount = CommonFormatFunc::separatedDigitStringWithStr(std::to_string(team->totalWinAmt));
  totalsLabel_->setText(totalsText(team->buyerCount, team->totalWinAmt));
  // The first number starts after the two characters "累计". The second follows seven more, "人", two
  // spaces and "累计中奖", so it starts at 9 plus the first one's length. For 1,234 buyers that is 14.
  totalsLabel_->setColor(gfx::Color::fromRGB(230, 30, 30), 2, static_cast<int64_t>(buyers.size()));
  totalsLabel_->setColor(gfx::Color::fromRGB(230, 30, 30), 9 + static_cast<int64_t>(buyers.size()),
                         static_cast<int64_t>(amount.size()));
  descLabel_->setText(team->teamDesc);
}

int64_t YRKLTStarHistoryRecordsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(recordCount());
}

ui::TableViewCellPtr YRKLTStarHistoryRecordsViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                  const ui::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<YRKLTStarHistoryCell>(table.dequeueReusableCellWithIdentifier("starRecord-Cell"));
  if (!cell) cell = std::make_shared<YRKLTStarHistoryCell>("starRecord-Cell");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  std::shared_ptr<YRKLTStarHistoryItem> item;
  {
    std::lock_guard lock(mutex_);
    // A row outside the list leaves the item null instead of reading past the end.
    if (path.row >= 0 && static_cast<size_t>(path.row) < records_.size()) item = records_[static_cast<size_t>(path.row)];
  }
  cell->setHistoryItem(item);
  return cell;
}

// The second type given for each page is its base class. The bet page and the red list pages are
// registered from here as well, so one call covers them all.
void registerLotteryStarPages(fnd::ClassRegistry& registry) {
  YRKLotteryBaseViewController::registerPageClass<YRKLTStarProjectViewController, YRKLotteryDataSourceViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTAllStarProjectionsViewController, YRKLTStarProjectViewController>(registry);
  YRKLotteryBaseViewController::registerPageClass<YRKLTStarHistoryRecordsViewController, YRKLotteryDataSourceViewController>(
      registry);
  registerLotteryStarBetPage(registry);
  registerLotteryRedListPages(registry);
}

}  // namespace yrk
