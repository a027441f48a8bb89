/*
 * Takes a Quick3 bet from the chip table to a list of lines and on to an order. The bet page
 * requests the issue on sale and the recent draws, passes the replies to its panel and history
 * view, and on buying moves the stakes of the current play page into a betting list before
 * dismissing itself. A line opened from the list travels back as the same shared note, which is
 * how the list knows which line the new ones replace. The list keeps its counted totals in one
 * member that feeds the labels, the limits check and the order. Server replies are moved to the
 * main queue before they touch either page.
 */
#include "YRKLTQuick3Pages.h"

#include <algorithm>
#include <numbers>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTChaseOrderReceiver.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTDigitalViews.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTUIUtil.h"
#include "YRKLTSharedState.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTQuick3Pages_detail {

constexpr int kGame = 205;
constexpr int kService = 206;
// Has to stay the decimal text of kGame: saved lines are looked for with std::to_string(kGame) but
// read and removed with this key.
constexpr char kSavedKey[] = "205";
constexpr gfx::Color kGold = gfx::Color::fromRGB(203, 138, 37);
constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 49, 53);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(109, 109, 109);

using YRKLTQuick3Look::label;

std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, int tag, gfx::Color colour,
                                   std::optional<gfx::Color> back, std::function<void(int)> action) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title);
  b->setTitleColor(colour);
  b->titleLabel()->setFont(gfx::Font::systemFont(14));
  if (back) b->setBackgroundColor(*back);
  b->layer()->setCornerRadius(3);
  b->setTag(tag);
  // The action receives the button's tag, so one handler can serve a whole page of buttons and
  // tell them apart.
  b->addTarget([action, tag](ui::Control&, const ui::Event*) { action(tag); }, ui::ControlEvents::TouchUpInside);
  return b;
}

// "list text   number", the number red.
gfx::AttributedString lineText(const YRKLTQuick3Note& note) {
  gfx::TextAttributes plain, red;
  plain.font = red.font = gfx::Font::systemFont(13);
  plain.foregroundColor = gfx::Color::fromRGB(51, 51, 51);
  red.foregroundColor = kRed;
  gfx::AttributedString out(YRKLTQuick3Lines::listText(note.quick3GameDetailType) + "   ", plain);
  // A note without a bet number shows its play text alone.
  out.append(gfx::AttributedString(note.betNumber.value_or(""), red));
  return out;
}

// An empty view that runs `left` when it leaves the window (with the menu it sits in, however
// the menu was closed).
class LeaveWindowWatch : public ui::View {
 public:
  explicit LeaveWindowWatch(std::function<void()> left) : ui::View(gfx::Rect{0, 0, 0, 0}), left_(std::move(left)) {
    // Together with the empty frame this keeps the watch from taking touches meant for the menu.
    setUserInteractionEnabled(false);
  }
  void willMoveToWindow(ui::Window* newWindow) override {
    // During this call window() is still the old window, so the callback runs only on a real
    // departure, not when the view is first put into a window or is moved from one to another.
    if (!newWindow && window() && left_) left_();
  }

 private:
  std::function<void()> left_;
};

}  // namespace YRKLTQuick3Pages_detail

namespace Q3P = YRKLTQuick3Pages_detail;

// ==== the bet page ====

YRKLTBetQuick3ViewController::YRKLTBetQuick3ViewController()
    : YRKLTBetPageBaseViewController(Game{Q3P::kService, 205100, "kObserveQuick3Notification", "doReq205"}) {}

YRKLTBetQuick3ViewController::~YRKLTBetQuick3ViewController() {
  // The history view counts down on its own, apart from the page's timer, so it is stopped here
  // too in case the page goes without passing through back().
  if (history_) history_->stopCountdown();
}

void YRKLTBetQuick3ViewController::initExtendedData() {
  YRKLTBetPageBaseViewController::initExtendedData();
  setTitle("快 三");
  // Only the starting value: creatSelectResultData may choose another play after creation, and
  // loadUIData opens on whatever page_ then holds.
  page_ = 0;
}

void YRKLTBetQuick3ViewController::loadUIData() {
  YRKLTBetPageBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::black());
  const double W = root.bounds().width(), H = root.bounds().height();
  // Status bar and title bar together take 64 points, so the menu bar spans 64 to 94 and the
  // history view starts at 94.
  const double top = 20 + 44;
  menuBar_ = ScrollMenuBar::create({0, top, W, 30}, YRKLTQuick3Table::pageTitles(), 1);
  // The play opened on is selected before the page listens, so that it is not counted as a pick.
  menuBar_->setButtonSelectIndexMoveToFirst(page_, true);
  menuBar_->setBarDelegate(std::dynamic_pointer_cast<ScrollMenuBarDelegate>(shared_from_this()));
  root.addSubview(menuBar_);
  history_ = YRKLTLotteryInformationHistoryView::create({0, top + 30, W, H - top - 30}, 11);
  root.addSubview(history_);
  // The panel starts 29 points below the top of the history view and is added after it, so it
  // covers the draws and leaves only that strip in sight until it is slid down.
  panel_ = std::make_shared<YRKLTBetQuick3View>(gfx::Rect{0, top + 30 + 29, W, H - top - 30 - 29}, page_);
  panel_->setQ3delegate(std::dynamic_pointer_cast<YRKLTBetQuick3ViewDelegate>(shared_from_this()));
  root.addSubview(panel_);
  // A line opened for change was set before the panel existed, so its chips are laid here and the
  // amount is counted again.
  if (modifyNote_) {
    panel_->modifyNote(*modifyNote_);
    panel_->updateAmountDisplay();
  }
  loadUINavigationBar();
  requestData();
}

void YRKLTBetQuick3ViewController::loadUINavigationBar() {
  auto& root = *view();
  const double W = root.bounds().width();
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 64});
  bar->setBackgroundColor(gfx::Color::fromRGB(36, 24, 12));
  // The title view lays itself out as a bar's title does, at the top and centred on the screen;
  // a holder under the status bar places it (beneath the two buttons).
  auto holder = std::make_shared<ui::View>(gfx::Rect{0, 20, W, 44});
  holder->setBackgroundColor(gfx::Color::clear());
  titleView_ = std::make_shared<YRKLTQuick3TitleView>(gfx::Rect{0, 0, NewTitleView::kWidth, 44},
                                                      std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  titleView_->setTitleText("快3", std::nullopt);
  titleView_->changeTitleColor(Q3P::kGold, YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
                                               "titleArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTQuick3")));
  titleView_->showArrow();
  titleView_->setDelegate(std::dynamic_pointer_cast<TitlePopMenuViewDelegate>(shared_from_this()));
  holder->addSubview(titleView_);
  bar->addSubview(holder);
  // These handlers use the page's plain pointer: they live in the page's own view, and a shared
  // pointer would make the page hold itself.
  bar->addSubview(Q3P::button({5, 24, 45, 35}, "〈", 1, Q3P::kGold, std::nullopt, [this](int) { back(); }));
  bar->addSubview(Q3P::button({W - 50, 24, 45, 35}, "玩法", 2, Q3P::kGold, std::nullopt,
                              [this](int) { jumpToPalyDescriptionWith(YRKLTGameDescriptionViewController::kQuick3Rules); }));
  root.addSubview(bar);
}

void YRKLTBetQuick3ViewController::titleViewClick() {
  if (!view()) return;
  const double W = view()->bounds().width(), menuW = 150;
  // Centres the menu under the title: on a width of 375 it starts at (375 - 150) / 2 = 112.5.
  auto menu = YRKLTQuick3PopMenuView::create({(W - menuW) / 2, 64, menuW, 0}, YRKLTQuick3Table::pageTitles());
  menu->setDefaultSelectedCellIndex(page_);
  menu->setTableBackGroundColor(gfx::Color::fromRGB(42, 42, 42));
  menu->setDelegate(std::dynamic_pointer_cast<TitlePopMenuViewDelegate>(shared_from_this()));
  // The arrow points up while the menu is open and down again once it closes, by a pick or by a
  // tap beside it.
  auto setArrowUp = [](NewTitleView& title, bool up) {
    if (title.imageView())
      title.imageView()->setTransform(up ? gfx::AffineTransform::rotation(std::numbers::pi) : gfx::AffineTransform::identity());
    title.setIsTransform(up);
  };
  if (titleView_) setArrowUp(*titleView_, true);
  // Held weakly, so that a menu closing after the title view has gone changes nothing.
  std::weak_ptr<NewTitleView> title = titleView_;
  menu->addSubview(std::make_shared<Q3P::LeaveWindowWatch>([title, setArrowUp] {
    if (auto t = title.lock()) setArrowUp(*t, false);
  }));
  addTitlePopMenuToTouchView(menu);
}

void YRKLTBetQuick3ViewController::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  // The menu closes before the index is tested, so even a pick that is out of range does not leave
  // it open.
  removeTouchView();
  if (index < 0 || index >= YRKLTQuick3Table::kPages || !menuBar_) return;
  // The title bar follows and, as a tap on it does, shows the page and counts the pick.
  menuBar_->setButtonSelectIndexMoveToFirst(index, true);
  // If the bar has already reported the move, page_ equals index and the pick is not counted
  // twice; otherwise it is reported by hand.
  if (page_ != index) scrollMenuBar(*menuBar_, index);
}

void YRKLTBetQuick3ViewController::viewWillAppear(bool animated) {
  YRKLTBetPageBaseViewController::viewWillAppear(animated);
  // Coming back renews the data, and requestData restarts the timer that viewWillDisappear
  // stopped.
  if (panel_) requestData();
}

void YRKLTBetQuick3ViewController::viewWillDisappear(bool animated) {
  YRKLTBetPageBaseViewController::viewWillDisappear(animated);
  stopTimer();
}

void YRKLTBetQuick3ViewController::creatSelectResultData(int page, const std::shared_ptr<YRKLTQuick3Note>& note) {
  page_ = page;
  // Keeps the list's own note rather than a copy, because the list later finds the line to replace
  // by its pointer. Call this before the view loads: only loadUIData lays the note's chips on the
  // panel, and later calls just switch the page.
  modifyNote_ = note;
  if (panel_) panel_->switchQuick3GamePage(page);
}

void YRKLTBetQuick3ViewController::requestData() {
  // The type is the game times 1000 plus the reply type: 205 * 1000 + 118 = 205118 brings the
  // draws, which arrive as reply type 118. The first page of ten is asked for.
  doReqLotteryNormalData(YRKLTRequestData::commonHeader(Q3P::kService),
                         fnd::Value::dictionary({{"type", 205118}, {"pageNumber", "1"}, {"pageSize", "10"}}));
  startTimer();
}

void YRKLTBetQuick3ViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // Replies for other games or services are dropped here, before anything is queued.
  if (!reply || reply->service() != Q3P::kService || reply->bsType() != Q3P::kGame) return;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  const int op = reply->optType();
  if (op != 100 && op != 118) return;
  // The reply is kept by the queued block but the page only weakly, so a page closed in the
  // meantime is skipped instead of being kept alive.
  fnd::DispatchQueue::mainQueue().async([weak, reply, op] {
    auto page = std::static_pointer_cast<YRKLTBetQuick3ViewController>(weak.lock());
    if (!page) return;
    // A reply of an unexpected class casts to null, which updateHomeData ignores.
    if (op == 100) page->updateHomeData(std::dynamic_pointer_cast<YRKLTInterface204SubType1100>(reply));
    else page->updateHistoryListData(reply);
  });
}

void YRKLTBetQuick3ViewController::updateHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& home) {
  if (!home) return;
  // Stored as well as shown, because fillList later takes the issue id and name from it.
  setHomeData(home);
  if (panel_) panel_->updateData(home);
  if (history_) history_->updateDataForHeader(home);
}

void YRKLTBetQuick3ViewController::updateHistoryListData(const std::shared_ptr<YRKLTSubInterfaceBase>& list) {
  auto draws = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(list);
  // An empty or foreign reply leaves the draws already shown in place.
  if (!draws || !draws->announcementList || draws->announcementList->empty()) return;
  announcementData_ = list;
  if (history_) history_->updateData(list);
}

void YRKLTBetQuick3ViewController::clearCountsAtDeadline() {
  // Null goes to the panel alone; the header and the stored home data are not touched here.
  if (panel_) panel_->updateData(nullptr);
}

void YRKLTBetQuick3ViewController::scrollMenuBar(ScrollMenuBar&, int64_t index) {
  // The same range protects the table of operation numbers below, which needs one entry for each
  // play page.
  if (index < 0 || index >= YRKLTQuick3Table::kPages) return;
  page_ = static_cast<int>(index);
  if (panel_) {
    panel_->switchQuick3GamePage(page_);
    // A table slid down over the draws goes back up, so the newly chosen play is shown in full.
    if (panel_->isHalfBetView()) panel_->scrollView(false);
  }
  // Indexed by play page; pages 3 and 5 count as the same operation, 4509.
  static const int64_t ops[] = {4507, 4510, 4508, 4509, 4511, 4509};
  YRKPageJumpServices::shared().addOperationItem(ops[index]);
}

void YRKLTBetQuick3ViewController::lotteryBettingBuy(YRKLTBetQuick3View&) {
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  // Buying drops the lines saved earlier for this game; the list starts from the new stakes and
  // whatever it already shows.
  store.removeAttribute(Q3P::kSavedKey);
  store.saveConfigerData();
  // The navigation this page was presented over, else the project's current one.
  auto presenter = presentingViewController();
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(presenter);
  if (!nav && presenter) nav = presenter->navigationController();
  if (!nav) nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // When the bet page was opened from a betting list, that list is on top and receives the new
  // lines; otherwise a new one is made.
  auto list = nav ? std::dynamic_pointer_cast<YRKLTBettingListQuick3ViewController>(nav->topViewController()) : nullptr;
  if (list) {
    fillList(*list);
  } else {
    list = CMViewController::create<YRKLTBettingListQuick3ViewController>();
    // Filled before it is pushed, so the list arrives with its lines and issue in place.
    fillList(*list);
    if (nav) nav->pushViewController(list, true);
  }
  // Comes last because the presenter, from which the navigation is found, has to be read while
  // this page is still presented.
  back();
}

void YRKLTBetQuick3ViewController::fillList(YRKLTBettingListQuick3ViewController& list) {
  // Without a home reply the issue id and name are passed on empty.
  const auto home = homeData();
  list.setGameId(home && home->model ? home->model->gameId : std::string());
  list.setGameName(home && home->model ? home->model->gameName : std::string());
  list.setServiceType(Q3P::kService);
  list.setLotterTypeId(Q3P::kGame);
  // The views must exist before the lines are added: the count reads the multiple and issue
  // fields, and a missing field counts as 0.
  list.createInfoPage();
  createSelectResultData(page_);
  // Reads the panel afresh, so the list gets the chips as they lie now and not an earlier reading.
  // Only the current play page is taken.
  setSelectResultData(page_);
  // modifyNote_ names the line being replaced; it is null for a new bet, and then nothing is
  // removed.
  list.creatIssueResultRow(page_, selectResultDic_[selectResultKey(page_)], home, modifyNote_);
  if (auto chase = list.buttonWithTag(1003)) chase->setTitle("智能追号");
}

std::string YRKLTBetQuick3ViewController::selectResultKey(int page) {
  // Gives each play page its own entry: page 2 is kept under kHighFrequencyResultDataStr2.
  return fnd::format("%@%d", "kHighFrequencyResultDataStr", page);
}

YRKLTBetQuick3ViewController::StakedNotes& YRKLTBetQuick3ViewController::createSelectResultData(int page) {
  // Creates an empty entry on first use, so the returned reference can be filled at once.
  return selectResultDic_[selectResultKey(page)];
}

void YRKLTBetQuick3ViewController::setSelectResultData(int page) {
  auto& entry = createSelectResultData(page);
  // Cleared first, so without a panel the entry ends up empty and not out of date.
  entry.clear();
  if (panel_) entry = panel_->getQuick3Data();
}

YRKLTBetQuick3ViewController::StakedNotes YRKLTBetQuick3ViewController::getSelectResultData(int page) const {
  // Uses find because a lookup with [] would add an entry; a page never read gives an empty map,
  // and the caller gets a copy.
  auto it = selectResultDic_.find(selectResultKey(page));
  return it == selectResultDic_.end() ? StakedNotes{} : it->second;
}

void YRKLTBetQuick3ViewController::betQuick3ViewClickTag(YRKLTBetQuick3View&, int index) {
  if (index == 0) jumpToHistoryTrendWith(Q3P::kGame, Q3P::kService);
  else if (index == 1) showHighProbabilityView();
}

void YRKLTBetQuick3ViewController::showHighProbabilityView() {
  // The ranking page is made by its class name; when that yields nothing, the bet page stays as it
  // is.
  auto ranking = YRKLTRedirectHandler::makePage("YRKLTHighProbabilityViewController");
  if (!ranking || !view()) return;
  if (auto hp = std::dynamic_pointer_cast<YRKLTHighProbabilityViewController>(ranking))
    hp->setDelegate(std::dynamic_pointer_cast<YRKLTHighProbabilityViewControllerDelegate>(shared_from_this()));
  auto holder = std::make_shared<ui::NavigationController>(ranking);
  holder->setNavigationBarHidden(true);
  // Kept so that backParentView can take the same holder away again.
  hpvcNavigationController_ = holder;
  addChildViewController(holder);
  holder->view()->setFrame(view()->bounds());
  view()->addSubview(holder->view());
  // A child laid over by hand is told it appears, so that its pages see their appearances (the
  // ranking hides its holder's bar again when a pushed page comes back).
  holder->beginAppearanceTransition(true, false);
  holder->endAppearanceTransition();
}

void YRKLTBetQuick3ViewController::backParentView() {
  // Moving the pointer out empties the member first, so a second call finds nothing and returns.
  auto holder = std::move(hpvcNavigationController_);
  if (!holder) return;
  // Undoes showHighProbabilityView step by step: the child is told it disappears, its view is
  // removed, and only then does it leave its parent.
  holder->beginAppearanceTransition(false, false);
  if (holder->isViewLoaded()) holder->view()->removeFromSuperview();
  holder->endAppearanceTransition();
  holder->removeFromParentViewController();
}

void YRKLTBetQuick3ViewController::back() {
  // Both clocks stop before the dismissal, the page's own timer and the countdown in the history
  // view.
  stopTimer();
  if (history_) history_->stopCountdown();
  dismissViewController(true);
}

bool YRKLTBetQuick3ViewController::performRedirectRequest(const std::string& name) {
  if (name == "requestData") requestData();
  else if (name == "showHighProbabilityView") showHighProbabilityView();
  else return false;
  return true;
}

void YRKLTBetQuick3ViewController::applyJumpArguments(const fnd::Value& arguments) {
  const int page = static_cast<int>(arguments["selectResultType"].intValue());
  if (arguments["noteSum"].isNumber()) {
    // With a note sum the page opens with a generated note already staked. It takes the place of a
    // line under change, but as it is in no list, buying it removes nothing.
    auto note = generateRandomNoteTotal(YRKLTQuick3Table::sharedChipType(), static_cast<int>(arguments["noteSum"].intValue()));
    creatSelectResultData(page, note);
  } else {
    setCurQuick3GamePageTypeVC(page);
  }
}

// ==== the betting list ====

void YRKLTBettingListQuick3ViewController::fillLineCell(YRKLTDigitalTicketsBuyCell& cell, size_t row) const {
  // The row is used unchecked here; the table source compares it with lineCount() before calling.
  if (!lines_[row]) return;
  const auto& line = *lines_[row];
  cell.setNumbers(Q3P::lineText(line));
  cell.setTypeLabelStr(fnd::format(" %d元", line.getTotalMoney()));
}

void YRKLTBettingListQuick3ViewController::initExtendedData() {
  YRKLTIssueListBaseViewController::initExtendedData();
  lastPage_ = 0;
}

void YRKLTBettingListQuick3ViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::white());
  const double w = root.bounds().width(), h = root.bounds().height();
  setTitle("快3投注");
  lotterTypeId_ = Q3P::kGame;
  setBackToHallButton();
  // Built afresh: buttons left from an earlier load would be found first by buttonWithTag, which
  // takes the first match.
  buttons_.clear();
  auto click = [this](int tag) { onBtnClick(tag); };
  // Records the button and returns it, so that creating, recording and placing it fit in one
  // expression.
  auto add = [this](std::shared_ptr<ui::Button> b) {
    buttons_.push_back(b);
    return b;
  };
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 41});
  header->addSubview(add(Q3P::button({8, 5, w / 2 - 12, 31}, " 添加自定义号码", 1000, Q3P::kRed, gfx::Color::fromRGB(255, 242, 242), click)));
  header->addSubview(add(Q3P::button({w / 2 + 4, 5, w / 2 - 12, 31}, " 添加机选号码", 1001, Q3P::kRed, gfx::Color::fromRGB(255, 242, 242), click)));
  // What the header (41), the foot (93) and the bottom bar (50) leave: a height of 603 gives a
  // table of 419, the foot at 460 and the bar at 553.
  const double tableHeight = h - 41 - 93 - 50;
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 41, w, tableHeight});
  attachLineTable();
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);

  auto foot = std::make_shared<ui::View>(gfx::Rect{0, 41 + tableHeight, w, 93});
  foot->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  foot->addSubview(Q3P::label({10, 6, 70, 20}, "☑ 我已同意", 12, Q3P::kGrey, gfx::TextAlignment::Left));
  foot->addSubview(add(Q3P::button({78, 6, 150, 20}, "《用户合买代购协议》", 1002, gfx::Color::fromRGB(40, 110, 220), std::nullopt, click)));
  timesField_ = numberField({40, 34, 60, 26}, "1");
  issueField_ = numberField({w / 2 + 30, 34, 60, 26}, "1");
  stopField_ = numberField({110, 64, 80, 24}, "");
  // Locked and grey until the stop-after-win button, tag 1006, opens it.
  stopField_->setEnabled(false);
  stopField_->setBackgroundColor(gfx::Color::fromRGB(230, 230, 230));
  for (auto& f : {timesField_, issueField_, stopField_})
    f->setDelegate(std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
  foot->addSubview(Q3P::label({15, 34, 24, 26}, "投", 14, Q3P::kGrey));
  foot->addSubview(Q3P::label({104, 34, 24, 26}, "倍", 14, Q3P::kGrey));
  foot->addSubview(Q3P::label({w / 2 + 5, 34, 24, 26}, "追", 14, Q3P::kGrey));
  foot->addSubview(Q3P::label({w / 2 + 94, 34, 24, 26}, "期", 14, Q3P::kGrey));
  foot->addSubview(add(Q3P::button({10, 64, 92, 24}, "□ 中奖停追", 1006, Q3P::kGrey, std::nullopt, click)));
  foot->addSubview(Q3P::label({194, 64, 30, 24}, "元", 14, Q3P::kGrey));
  foot->addSubview(timesField_);
  foot->addSubview(issueField_);
  foot->addSubview(stopField_);

  auto bottom = std::make_shared<ui::View>(gfx::Rect{0, h - 50, w, 50});
  bottom->setBackgroundColor(gfx::Color::fromRGB(50, 50, 50));
  bottom->addSubview(add(Q3P::button({8, 8, 80, 34}, "智能追号", 1003, gfx::Color::white(), gfx::Color::fromRGB(90, 90, 90), click)));
  bottom->addSubview(add(Q3P::button({w - 78, 8, 70, 34}, "付款", 1004, gfx::Color::white(), Q3P::kRed, click)));
  numberNots_ = Q3P::label({90, 6, w - 172, 20}, "0注 1期 1倍", 13, gfx::Color::white());
  totalMoney_ = Q3P::label({90, 26, w - 172, 18}, "共0元", 13, gfx::Color::fromRGB(255, 200, 80));
  bottom->addSubview(numberNots_);
  bottom->addSubview(totalMoney_);
  // When the page's height changes, the table takes up the difference while the foot and the
  // bottom bar keep to the lower edge.
  table_->setAutoresizingMask(ui::AutoresizingMask::FlexibleHeight);
  foot->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  bottom->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{header, table_, foot, bottom}) root.addSubview(v);
  // Set once all views are in place; createInfoPage reads it to avoid asking for them again.
  infoCreated_ = true;
  getNotsAndMoneyMultiple();
}

void YRKLTBettingListQuick3ViewController::viewWillAppear(bool animated) {
  YRKLTIssueListBaseViewController::viewWillAppear(animated);
  // The base class has recounted the totals but does not reload the rows, so that is done here.
  if (table_) table_->reloadData();
}

void YRKLTBettingListQuick3ViewController::createInfoPage() {
  // Asking for the view is what builds it, so the result itself is not needed.
  if (!infoCreated_) (void)view();
}

void YRKLTBettingListQuick3ViewController::creatIssueResultRow(int page,
                                                               const std::map<int, std::shared_ptr<YRKLTQuick3Note>>& lines,
                                                               const std::shared_ptr<YRKLTInterface204SubType1100>& home,
                                                               const std::shared_ptr<YRKLTQuick3Note>& removeModifyData) {
  // Compares pointers, so exactly the opened line goes and another with the same bet stays.
  if (removeModifyData) lines_.erase(std::remove(lines_.begin(), lines_.end(), removeModifyData), lines_.end());
  const std::string issue = home && home->model ? home->model->gameName : std::string();
  // Keys ascending as texts, inserted from the last, so the new lines stand on top in key order.
  std::vector<std::string> keys;
  for (const auto& [tag, note] : lines) keys.push_back(std::to_string(tag));
  std::sort(keys.begin(), keys.end());
  // With tags 3100 and 3107 over an old line, 3107 goes in first and then 3100, which gives 3100,
  // 3107, old line.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    // The text came from a key of this map, so turning it back into a number always finds its
    // entry.
    const auto& note = lines.at(std::atoi(it->c_str()));
    if (!note) continue;
    note->gameName = issue;
    lines_.insert(lines_.begin(), note);
  }
  // Remembered so that adding another bet opens the play used last.
  lastPage_ = page;
  if (table_) {
    table_->reloadData();
    // Row 0 exists only if there is a line; the list may be empty when the opened line was removed
    // and nothing new was staked.
    if (!lines_.empty()) table_->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, true);
  }
  getNotsAndMoneyMultiple();
}

void YRKLTBettingListQuick3ViewController::addRandomSelected() {
  // The new line goes in front, so the list is not empty and the scroll to row 0 below needs no
  // test.
  lines_.insert(lines_.begin(), YRKLTBetQuick3View::generateRandomNote(0));
  if (table_) {
    table_->reloadData();
    table_->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, true);
  }
  getNotsAndMoneyMultiple();
}

void YRKLTBettingListQuick3ViewController::eraseLine(size_t row) {
  // Needs a row within the list, which deleteLine has checked; past the end the erase would be
  // undefined.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(row));
}

void YRKLTBettingListQuick3ViewController::getNotsAndMoneyMultiple() {
  // Counted into totals_ even while there are no labels, because orderMath() reads the totals from
  // there and not from the fields.
  totals_ = YRKLTQuick3Lines::totals(lines_, fieldValue(timesField_), fieldValue(issueField_));
  if (numberNots_) numberNots_->setText(fnd::format("%d注 %d期 %d倍", totals_.notes, totals_.issues, totals_.multiple));
  if (totalMoney_) totalMoney_->setText(fnd::format("共%d元", totals_.amount));
}

// The totals as last counted (the fields' edits count them again on the main queue).
YRKLTDigitalOrderMath YRKLTBettingListQuick3ViewController::orderMath() const {
  YRKLTDigitalOrderMath math;
  math.notes = static_cast<uint64_t>(totals_.notes);
  math.multiple = totals_.multiple;
  math.issues = totals_.issues;
  return math;
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTBettingListQuick3ViewController::getRequestOrderStrWith(
    const std::string& buyToken) {
  // An edit recounts only on a later turn of the main queue, so the order counts again first and
  // takes the multiple and issues as they read now.
  getNotsAndMoneyMultiple();
  return YRKLTIssueListBaseViewController::getRequestOrderStrWith(buyToken);
}

void YRKLTBettingListQuick3ViewController::onBtnClick(int tag) {
  switch (tag) {
    case 1000: presentBetPage(nullptr, -1); break;
    case 1001: addRandomSelected(); break;
    case 1002: {
      jumpToPalyDescriptionWith(YRKLTGameDescriptionViewController::kJointPurchaseAgreement);
      break;
    }
    case 1003: {
      YRKPageJumpServices::shared().addOperationItem(4512);
      // The intelligent chase page, found by name, takes the order and the list's least gain.
      auto chase = YRKLTRedirectHandler::makePage(YRKLTChaseOrderReceiver::kChasePageClass);
      auto receiver = std::dynamic_pointer_cast<YRKLTChaseOrderReceiver>(chase);
      // Nothing is pushed if the class name gives no page or one that cannot take an order.
      if (!receiver) break;
      const auto order = getRequestOrderStr(" ");
      receiver->getRequestData(order, Q3P::kGame, gameId_, gameName_, static_cast<int32_t>(order->quantity), serviceType_,
                               static_cast<int32_t>(getListMinMoney()));
      // Falls back on the project's current navigation when the list is in none itself.
      auto nav = navigationController() ? navigationController() : YRKProjectContext::sharedInstance().currentNavigationViewControler();
      if (nav) nav->pushViewController(chase, true);
      break;
    }
    case 1004:
      // The operation is counted only when the lines passed the limits and the order was handed
      // on.
      if (handOrderToPayment("", 0)) YRKPageJumpServices::shared().addOperationItem(4607);
      break;
    case 1006: {
      afterWinStop_ = !afterWinStop_;
      auto check = buttonWithTag(1006);
      if (check) check->setTitle(afterWinStop_ ? "☑ 中奖停追" : "□ 中奖停追");
      if (!afterWinStop_) {
        // The keyboard is given up before the field is locked, and the amount is cleared so that
        // an order made with the setting off reads it as 0.
        stopField_->resignFirstResponder();
        stopField_->setText("");
        stopField_->setEnabled(false);
        stopField_->setBackgroundColor(gfx::Color::fromRGB(230, 230, 230));
      } else {
        // An empty field reads as 0 and so gets 1000; an amount of 1 or more is kept.
        if (fieldValue(stopField_) < 1) stopField_->setText("1000");
        stopField_->setEnabled(true);
        stopField_->setBackgroundColor(gfx::Color::white());
      }
      break;
    }
    default: break;
  }
}

void YRKLTBettingListQuick3ViewController::presentBetPage(const std::shared_ptr<YRKLTQuick3Note>& line, int row) {
  auto bet = CMViewController::create<YRKLTBetQuick3ViewController>();
  if (line) {
    int page = YRKLTBetQuick3SepcialUtil::convertPageType(line->quick3GameDetailType);
    // The type alone does not settle the page for this one bet, so its tag and text are compared
    // as well and it opens on page 5, where its button lies.
    if (line->quick3GameDetailType == 7 && line->buttonTag == 3520 && line->betNumber == "123/234/345/456") page = 5;
    bet->setCurQuick3GamePageTypeVC(page);
    // Must come before the page is presented, because the note's chips are laid while its view
    // loads.
    bet->creatSelectResultData(page, line);
  } else {
    bet->setCurQuick3GamePageTypeVC(lastPage_);
  }
  (void)row;
  // Presented over the navigation controller where there is one, so that buying finds it as the
  // presenter and, on top of it, this list.
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  host->presentViewController(bet, true);
}

void YRKLTBettingListQuick3ViewController::openLine(size_t row) {
  // A row past the end is ignored. The note itself is passed on, so the bet page works with the
  // list's own object.
  if (row < lines_.size()) presentBetPage(lines_[row], static_cast<int>(row));
}

fnd::Value YRKLTBettingListQuick3ViewController::savedLinesValue() const {
  // With no lines the value is not an array, and saveLines then writes nothing.
  if (lines_.empty()) return fnd::Value();
  fnd::Value list = fnd::Value::array();
  for (const auto& line : lines_)
    if (line) list.append(line->dictionaryValue());
  return list;
}

std::shared_ptr<YRKLTBettingListQuick3ViewController> YRKLTBettingListQuick3ViewController::savedPage() {
  // Null tells the caller that no saved lines exist and there is no page to show.
  if (!hasSavedLines(Q3P::kGame)) return nullptr;
  const fnd::Value saved = YRKLTUserDataSave::sharingUserDataSave().getAttribute(Q3P::kSavedKey);
  auto page = CMViewController::create<YRKLTBettingListQuick3ViewController>();
  // The lines are restored before the view is built, so its first count already includes them.
  for (const auto& item : saved.items())
    page->lines_.push_back(std::make_shared<YRKLTQuick3Note>(YRKLTQuick3Note::fromDictionary(item)));
  // The notice holds no reference to the page, so it appears even if the page has been closed by
  // then.
  fnd::DispatchQueue::mainQueue().after(0.5, [] { ui::ToastCenter::shared().show("这是您上次保存的号码"); });
  (void)page->view();
  // The issue id and name do not come with the saved lines, so the issue now on sale is asked for.
  page->requestHomeInfo();
  return page;
}

void YRKLTBettingListQuick3ViewController::requestHomeInfo() {
  // Builds type 205 * 1000 + 100 = 205100, whose reply carries the reply type 100 tested below.
  doReqLotteryNormalData(YRKLTRequestData::shortHeader(static_cast<uint32_t>(serviceType_)),
                         fnd::Value::dictionary({{"type", int64_t{Q3P::kGame} * 1000 + 100}}));
}

void YRKLTBettingListQuick3ViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto home = std::dynamic_pointer_cast<YRKLTInterface204SubType1100>(reply);
  if (!home || home->service() != Q3P::kService || home->bsType() != Q3P::kGame || home->optType() != 100) return;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  fnd::DispatchQueue::mainQueue().async([weak, home] {
    auto page = std::static_pointer_cast<YRKLTBettingListQuick3ViewController>(weak.lock());
    // The id and name are taken only as a pair: if either is missing, the page keeps the issue it
    // has.
    if (!page || !home->model || home->model->gameId.empty() || home->model->gameName.empty()) return;
    page->gameId_ = home->model->gameId;
    page->gameName_ = home->model->gameName;
  });
}

bool YRKLTBettingListQuick3ViewController::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                                                  gfx::TextRange,
                                                                                                  const std::string& replacement) {
  // Only digits may be typed or pasted, and a single other character refuses the whole text. A
  // deletion has an empty replacement and so passes.
  for (char c : replacement)
    if (c < '0' || c > '9') return false;
  // The totals follow the field once its text has changed.
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto page = std::static_pointer_cast<YRKLTBettingListQuick3ViewController>(weak.lock())) page->getNotsAndMoneyMultiple();
  });
  (void)field;
  return true;
}

void YRKLTBettingListQuick3ViewController::alertButtonClicked(ui::AlertView&, int64_t) {}

namespace YRKLTQuick3Pages {

void registerPageClasses(fnd::ClassRegistry& registry) {
  // Registered under their common base, so that the pages can be made by class name, as this code
  // does for the ranking and chase pages.
  registry.add<YRKLTBetQuick3ViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTBettingListQuick3ViewController, YRKLotteryBaseViewController>();
}

}  // namespace YRKLTQuick3Pages

}  // namespace yrk
