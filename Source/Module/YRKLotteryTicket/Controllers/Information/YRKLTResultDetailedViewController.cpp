/*
 * Shows one game's past draws in a table fed by a paged server list. Loading the view or pulling
 * the list sets curPageNo_ and isLoading_ first, then asks for that page; isLoading_ later tells
 * the reply's handler whether to append or to replace. Replies are turned into plain
 * YRKLTResultDraw values on the thread that brings them, and a main-queue block then changes
 * listData0_, settles whether paging stays open and reloads the table. The game number given to
 * setNavTitle before the view loads picks the service, the row style, the bet buttons and the page
 * a tapped row opens.
 */
#include "YRKLTResultDetailedViewController.h"

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "JSONFormatFunc.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "UIViewController+Util.h"
#include "YRKAppContext.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTLotteryResultCell.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTTimesDetailViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKPageJumpServices.h"

namespace yrk {

namespace YRKLTResultDetailedViewController_detail {

// Taken off the table's height and given to the buttons as theirs, so the list ends exactly where
// the bet row begins.
constexpr double kBetHeight = 32;
constexpr double kStatusBarHeight = 20;

fnd::Value text(const std::string& s) { return JSONFormatFunc::formatJsonStrData(s); }

// 206 is not among them: it is the service these games are asked from, not a game.
bool isFastGame(int64_t game) { return game == 204 || game == 205 || game == 207; }

// Brings the two item classes down to one row type, so nothing after this needs to know which
// service answered. A null object or one of another class gives nullopt, and the caller drops it.
std::optional<YRKLTResultDraw> drawOf(const std::shared_ptr<fnd::Object>& object) {
  if (auto pools = std::dynamic_pointer_cast<YRKLTFootballAnnouncementItem>(object))
    return YRKLTResultDraw{pools->gameId, pools->gameName, pools->result, pools->drawTime};
  if (auto numbers = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(object))
    return YRKLTResultDraw{numbers->gameId, numbers->gameName, numbers->result, numbers->drawTime};
  return std::nullopt;
}

}  // namespace YRKLTResultDetailedViewController_detail

namespace RDV = YRKLTResultDetailedViewController_detail;

// Game and service numbers overlap, so the two must not be mixed up: game 1 is asked from service
// 204, while game 204 is asked from service 206. The result 0 is what the request methods test
// before they send or show anything.
int YRKLTResultDetailedViewController::serviceOf(int64_t game) {
  if (game == 1 || (game >= 5 && game <= 7)) return 204;
  if (game >= 2 && game <= 4) return 205;
  if (game >= 101 && game <= 104) return 203;
  if (RDV::isFastGame(game)) return 206;
  return 0;
}

// Works on counts and heights alone, so it can be checked without a view. On a screen 812 high
// with a status bar of 20, 699 is left: 12 rows count as 696 and end the list, 13 count as 754 and
// keep paging open.
YRKLTResultDetailedViewController::EndState YRKLTResultDetailedViewController::endStateOf(size_t shown, bool broughtItems,
                                                                                       double screenHeight,
                                                                                       double statusBarHeight) {
  // A reply without items closes paging however many rows are shown; their number only separates
  // End from Empty, so 40 rows and an empty page give End.
  if (!broughtItems) return shown > 0 ? EndState::End : EndState::Empty;
  const bool fills = static_cast<double>(shown) * 58 >= screenHeight - statusBarHeight - 44 - 49;
  return fills ? EndState::More : EndState::End;
}

// Tags are game numbers. The names are keys looked up in the class registry, so their spelling,
// odd capitals included, has to match the registered class exactly.
std::string YRKLTResultDetailedViewController::betPageOf(int64_t tag) {
  switch (tag) {
    case 1: return "YRKLTWelFareTickets3DViewController";
    case 2: return "YRKLTDoubleColorBallViewConTroller";
    case 3: return "YRKLTSeVenHappyLotteryViewController";
    case 4: return "YRKLTBigHappyBetViewController";
    case 5: return "YRKLTRankThreeViewController";
    case 6: return "YRKLTRankFiveViewController";
    case 7: return "YRKLTSevenStarTicketsViewConTroller";
    case 101: return "YRKLTZc14LotteryCathecticViewController";
    case 102: return "YRKLTZc9LotteryCathecticViewController";
    case 204: return "YRKLTElevnSelectFiveViewController";
    case 205: return "YRKLTBetQuick3ViewController";
    case 207: return "YRKLTPoker3ViewController";
    default: return {};
  }
}

// Only row 0 differs from the rest, and that holds as long as the newest draw comes first. The
// style is handed to a cell when it is made, which is why cellForRowAtIndexPath keeps separate
// reuse identifiers for the two kinds of row.
int32_t YRKLTResultDetailedViewController::cellTypeOf(int64_t game, int64_t row) {
  if (RDV::isFastGame(game)) return row == 0 ? 4 : 5;
  return row == 0 ? 1 : 2;
}

// Has to run before the view loads: loadUIData builds the button captions and tags from these two
// values and sends the first request for the game. A later call would change what is requested but
// leave the buttons as they were built.
void YRKLTResultDetailedViewController::setNavTitle(const std::string& title, int64_t gameTypeId, const std::string&) {
  title_ = title;
  setTitle(title);
  currentGameTypeId_ = gameTypeId;
}

void YRKLTResultDetailedViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setShowNav(true);
  setShowTabBar(false);
  curPageNo_ = 1;
  isLoading_ = false;
}

// Can run more than once for a page, so whatever it builds must replace what an earlier run left
// in the fields.
void YRKLTResultDetailedViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto self = std::static_pointer_cast<YRKLTResultDetailedViewController>(shared_from_this());
  // The button handlers hold the page weakly. The page owns its view, the view its buttons and the
  // buttons their handlers, so a strong pointer would close a cycle and the page would never be
  // freed.
  std::weak_ptr<YRKLTResultDetailedViewController> weak = self;
  view()->setBackgroundColor(kBackground);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock(); page && page->navigationController()) page->navigationController()->popViewController(true);
  }));

  const gfx::Rect b = view()->bounds();
  const double w = b.width();
  // A view dropped on a memory warning is built again here: the old buttons went with it.
  betButtons_.clear();
  // The view starts under the navigation bar: the list fills it down to the bet buttons.
  table_ = CMTableView::initWithFramePullDirection({0, 0, w, b.height() - RDV::kBetHeight}, 3);
  // The table takes up any later change of the view's height, while the buttons' flexible top
  // margin keeps them at the bottom edge, so the two still meet after a resize.
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  table_->setBackgroundColor(kBackground);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setDataSource(self);
  table_->setTableDelegate(self);
  table_->setRefreshTableViewDelegate(self);
  if (auto control = table_->scrollControl()) control->useLotteryArrowImages();
  endLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, w, 36});
  endLabel_->setBackgroundColor(gfx::Color::clear());
  endLabel_->setTextAlignment(gfx::TextAlignment::Center);
  endLabel_->setTextColor(gfx::Color::fromRGB(150, 120, 90));
  endLabel_->setFont(gfx::Font::systemFont(13));
  endLabel_->setHidden(true);
  // As the table's footer the label scrolls with the rows and sits below the last one. It starts
  // hidden and showEnd reveals it.
  table_->setTableFooterView(endLabel_);
  view()->addSubview(table_);

  const double y = b.height() - RDV::kBetHeight;
  // Captures by reference, which is fine because it is only called before loadUIData returns. The
  // click handler inside outlives the call and therefore copies the weak pointer instead.
  auto bet = [&](const gfx::Rect& frame, const std::string& caption, int64_t tag) {
    auto button = std::make_shared<ui::Button>(frame);
    button->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
    button->setBackgroundColor(gfx::Color::orange());
    button->setTitle(caption, ui::ControlState::Normal);
    button->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
    button->titleLabel()->setFont(gfx::Font::systemFont(16));
    button->setTag(tag);
    button->setIdentifier("lottery-result-bet-" + std::to_string(tag));
    // The handler passes on the button that was clicked, since betAction reads the game from its
    // tag; on the pools page that can differ from currentGameTypeId_.
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      auto page = weak.lock();
      if (auto b = std::dynamic_pointer_cast<ui::Button>(c.shared_from_this()); page && b) page->betAction(*b);
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(button);
    betButtons_.push_back(button);
  };
  if (currentGameTypeId_ == 101 || currentGameTypeId_ == 102) {
    bet({0, y, w / 2 - 1, RDV::kBetHeight}, "胜负彩 投注", 101);
    auto line = std::make_shared<ui::ImageView>(gfx::Rect{w / 2 - 1, y, 1, RDV::kBetHeight});
    line->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
    line->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName("bet_separateLine.png"));
    view()->addSubview(line);
    bet({w / 2, y, w / 2, RDV::kBetHeight}, "任选九 投注", 102);
  } else {
    bet({0, y, w, RDV::kBetHeight}, title_ + " 投注", currentGameTypeId_);
  }
  // The indicator is set up before doRequest, which shows it.
  UIViewController_HUD::initHUD(*this);
  // Only game 0 is stopped here; another number without a service, such as 121, gets through and
  // is turned away inside doRequest.
  if (currentGameTypeId_ != 0) doRequest();
}

// Sends nothing, despite its name: it only shows the loading indicator. The request methods call
// it just before sending, and vcMsgCenterProcess hides the indicator again.
void YRKLTResultDetailedViewController::requestNetData() {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
}

void YRKLTResultDetailedViewController::doRequest() {
  const int service = serviceOf(currentGameTypeId_);
  // Leaving before requestNetData matters: with no request there would be no reply to take the
  // indicator down.
  if (!service) return;
  // The first page replaces the rows, whatever page a pull asked for last (a view built again
  // after a memory warning asks for page 1 once more).
  curPageNo_ = 1;
  // With the flag false the reply clears the old rows before adding its own, so a page 1 asked for
  // again does not show its draws twice.
  isLoading_ = false;
  requestNetData();
  YRKAppContext& app = YRKAppContext::sharedInstance();
  fnd::Value header = fnd::Value::dictionary({{"service", RDV::text(std::to_string(service))}});
  if (service == 203) {
    header.set("channelNum", RDV::text(app.channelNo()));
    header.set("isSecret", RDV::text("0"));
  }
  header.set("client", RDV::text("54"));
  header.set("clientVersion", RDV::text(app.currentVersionNum()));
  header.set("apiVersion", RDV::text("1.0"));
  const fnd::Value data = fnd::Value::dictionary({{"type", currentGameTypeId_ * 1000 + 118},
                                                  {"pageNumber", "1"},
                                                  {"pageSize", std::to_string(kPageSize)}});
  ++requestsSent_;
  doReqLotteryNormalData(header, data);
}

// "type" is the bare game number here, and refreshData adds the 118 itself. Passing 2118 instead
// of 2 would find no service and send nothing.
fnd::Value YRKLTResultDetailedViewController::pageParameters() const {
  return fnd::Value::dictionary({{"refreshType", 2},
                                 {"forceRefresh", true},
                                 {"type", currentGameTypeId_},
                                 {"pageSize", std::to_string(kPageSize)},
                                 {"service", std::to_string(serviceOf(currentGameTypeId_))},
                                 {"pageNumber", curPageNo_}});
}

// Takes game, service and page from the parameters, not from the fields, so a caller may ask for a
// page other than curPageNo_. Whether the rows are then appended still depends on isLoading_.
void YRKLTResultDetailedViewController::refreshData(const fnd::Value& parameters) {
  YRKLotteryBaseViewController::refreshData(parameters);
  const int64_t game = parameters["type"].intValue();
  if (!serviceOf(game)) return;
  requestNetData();
  const fnd::Value header = fnd::Value::dictionary({{"service", RDV::text(parameters["service"].stringValue())},
                                                    {"channelNum", RDV::text(YRKAppContext::sharedInstance().channelNo())},
                                                    {"isSecret", RDV::text("0")}});
  const fnd::Value data = fnd::Value::dictionary({{"type", game * 1000 + 118},
                                                  {"pageNumber", std::to_string(parameters["pageNumber"].intValue())},
                                                  {"pageSize", parameters["pageSize"].stringValue()}});
  ++requestsSent_;
  doReqLotteryNormalData(header, data);
}

// A loadType of true is a pull from the bottom, false one from the top. The result is false only
// for a game without a service, when nothing has been started.
bool YRKLTResultDetailedViewController::refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType,
                                                                         const ui::IndexPath&) {
  if (!serviceOf(currentGameTypeId_)) return false;
  if (loadType) {
    if (reachedTheEnd_) {
      // Nothing more to ask for: the pull closes again.
      std::weak_ptr<CMTableView> list = std::static_pointer_cast<CMTableView>(table.shared_from_this());
      // Posted rather than called directly, so the pull is closed after this call has returned to
      // the table. The weak pointer covers a table that is gone by then.
      fnd::DispatchQueue::mainQueue().async([list] {
        if (auto t = list.lock()) UIScrollView_RefreshControl::refreshDone(*t);
      });
      return true;
    }
    // Counted up before pageParameters reads it: with page 1 shown, this asks for page 2.
    ++curPageNo_;
    isLoading_ = true;
    refreshData(pageParameters());
    return true;
  }
  curPageNo_ = 1;
  isLoading_ = false;
  std::weak_ptr<YRKLTResultDetailedViewController> weak =
      std::static_pointer_cast<YRKLTResultDetailedViewController>(shared_from_this());
  // The page may have been closed before the delay is over, hence the weak pointer. The parameters
  // are built when the block runs, from the fields as they are then.
  fnd::DispatchQueue::mainQueue().after(kPullDelay, [weak] {
    if (auto page = weak.lock()) page->refreshData(page->pageParameters());
  });
  return true;
}

void YRKLTResultDetailedViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  // Matching comes before the block below is posted. It queues the row changes on the main queue,
  // which runs blocks in order, so the rows are in place when the pull closes and the indicator
  // goes.
  if (replies.isArray() && replies.count() > 0) matchingInter3004ResponseData(replies);
  std::weak_ptr<YRKLTResultDetailedViewController> weak =
      std::static_pointer_cast<YRKLTResultDetailedViewController>(shared_from_this());
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (!page) return;
    if (page->table_) UIScrollView_RefreshControl::refreshDone(*page->table_);
    UIViewController_HUD::hideHudDefault(*page);
  });
}

// Unpacks the draws here and moves them into the block, so the main queue works on its own values
// and never touches the reply. Replies of any other kind leave the rows and the paging state
// alone.
void YRKLTResultDetailedViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(reply);
  if (!list) return;
  // Keeps a missing list apart from an empty one. For page 1 an empty list clears the rows, while
  // a missing one leaves them; both count as having brought nothing, so both close paging.
  const bool hasList = list->announcementList != nullptr;
  std::vector<YRKLTResultDraw> draws;
  if (hasList)
    for (const auto& object : *list->announcementList)
      if (auto draw = RDV::drawOf(object)) draws.push_back(std::move(*draw));
  std::weak_ptr<YRKLTResultDetailedViewController> weak =
      std::static_pointer_cast<YRKLTResultDetailedViewController>(shared_from_this());
  fnd::DispatchQueue::mainQueue().async([weak, hasList, draws = std::move(draws)]() mutable {
    auto page = weak.lock();
    if (!page) return;
    const bool brought = !draws.empty();
    if (hasList) {
      // Cleared only now that new rows are at hand, so the old draws stay visible while a reload
      // is under way.
      if (!page->isLoading_) page->listData0_.clear();
      for (auto& d : draws) page->listData0_.push_back(std::move(d));
    }
    // Counts the rows after the change, so a later page is judged by the whole list: 20 rows plus
    // a short page of 5 still fill the screen and keep paging open.
    page->showEnd(endStateOf(page->listData0_.size(), brought, ui::Screen::main().bounds().height(), RDV::kStatusBarHeight));
    if (page->table_) page->table_->reloadData();
  });
}

// Empty and End look the same to the user. The flag is set before the label is checked, so paging
// is settled even without a footer, and a full page 1 opens it again.
void YRKLTResultDetailedViewController::showEnd(EndState state) {
  reachedTheEnd_ = state != EndState::More;
  if (!endLabel_) return;
  endLabel_->setText(reachedTheEnd_ ? kAllLoaded : "");
  endLabel_->setHidden(!reachedTheEnd_);
}

void YRKLTResultDetailedViewController::statusBarWindowClick() {
  if (table_) table_->setContentOffset({0, 0}, true);
}

// The draws are kept and only the table goes, so table_ can be null from here until loadUIData
// runs again. The main-queue blocks and statusBarWindowClick check it for that reason.
void YRKLTResultDetailedViewController::receiveLowMemoryWarning() {
  if (table_) {
    table_->removeFromSuperview();
    table_.reset();
  }
  UIViewController_HUD::hideHudDefault(*this);
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

int64_t YRKLTResultDetailedViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(listData0_.size());
}

ui::TableViewCellPtr YRKLTResultDetailedViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                              const ui::IndexPath& path) {
  // A row outside the list gets a blank cell instead of reading past the end of the vector.
  if (path.row < 0 || static_cast<size_t>(path.row) >= listData0_.size()) return std::make_shared<ui::TableViewCell>();
  const YRKLTResultDraw& draw = listData0_[static_cast<size_t>(path.row)];
  // With a single identifier, a cell made in the first row's style could be reused further down,
  // or the other way round.
  const std::string identifier = path.row == 0 ? "resultDetailCell0" : "resultDetailCell";
  auto cell = std::dynamic_pointer_cast<YRKLTLotteryResultCell>(table.dequeueReusableCellWithIdentifier(identifier));
  if (!cell) {
    cell = std::make_shared<YRKLTLotteryResultCell>(ui::TableViewCellStyle::Default, identifier,
                                                    cellTypeOf(currentGameTypeId_, path.row));
    cell->loadUISubviews(currentGameTypeId_, draw.result);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(kBackground);
  }
  // Filled for new and reused cells alike, so a reused cell does not keep another draw's values.
  // The game's name comes from title_, because a draw's gameName is its issue, shown between 第 and
  // 期.
  auto item = std::make_shared<YRKLTAnnouncementItem>();
  item->gameId = draw.gameId;
  item->gameName = draw.gameName;
  item->gameTypeId = currentGameTypeId_;
  item->result = draw.result;
  item->drawTime = draw.drawTime;
  item->lotteryName = title_;
  cell->setAnnouncementItem(item);
  cell->setGameId(draw.gameId);
  return cell;
}

void YRKLTResultDetailedViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  openRow(path.row);
}

void YRKLTResultDetailedViewController::openRow(int64_t row) {
  if (row < 0 || static_cast<size_t>(row) >= listData0_.size() || !navigationController()) return;
  // A reference into listData0_ is enough: the list changes only in main-queue blocks, and none
  // can run before this method returns.
  const std::string& issue = listData0_[static_cast<size_t>(row)].gameId;
  const int64_t game = currentGameTypeId_;
  if (game == 101 || game == 102) {
    // The pools draw detail lives with the pools pages: made by its class name.
    auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>("YRKLTShengFuCaiDetailResultViewController");
    auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page);
    // A class that is missing from the registry and one that takes no jump arguments end the same
    // way, with a log line and no push. Pushing without the arguments would open a page that knows
    // neither game nor issue.
    if (!page || !receiver) {
      CMLOG(CMLogLevelInfo, "the pools draw detail page is not registered");
      return;
    }
    receiver->applyJumpArguments(fnd::Value::dictionary({{"gameTypeId", game}, {"gameId", issue}, {"code", "1"}}));
    navigationController()->pushViewController(page, true);
  } else if (game >= 1 && game <= 7) {
    auto page = CMViewController::create<YRKLTTimesDetailViewController>();
    page->setCurrentGameTypeIdWithLotteryNameWithGameId(game, title_, issue);
    navigationController()->pushViewController(page, true);
  }
}

// A tag without a selection page, such as 103, stops at the empty name, before the registry is
// asked and without a log line.
void YRKLTResultDetailedViewController::betAction(ui::Button& button) {
  const int64_t tag = button.tag();
  const std::string name = betPageOf(tag);
  if (name.empty()) return;
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
  auto nav = navigationController();
  if (!page || !nav) {
    CMLOG(CMLogLevelInfo, "the selection page %@ is not registered", name);
    return;
  }
  // Games 205 and 207 are presented as they are; the others are wrapped in a navigation controller
  // first. The pools are presented by this page itself, the rest by its navigation controller.
  if (tag == 205 || tag == 207) {
    nav->presentViewController(page, true);
  } else if (tag == 101 || tag == 102) {
    presentViewController(UIViewController_Util::wrapperedNavigationController(*page), true);
  } else {
    nav->presentViewController(UIViewController_Util::wrapperedNavigationController(*page), true);
  }
}

// The cell class may already be registered when this runs, so it is added only if absent.
void registerResultDetailedPage(fnd::ClassRegistry& registry) {
  // The row by class, so that lookups by kind ("TableViewCell") find it.
  if (!registry.contains(YRKLTLotteryResultCell::staticClassName())) registry.add<YRKLTLotteryResultCell, ui::TableViewCell>();
  YRKLotteryBaseViewController::registerPageClass<YRKLTResultDetailedViewController, YRKLotteryBaseViewController>(registry);
}

}  // namespace yrk
