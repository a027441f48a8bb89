/*
 * Runs the bet page of the football pools: it loads the issues and their matches, lets the user
 * pick results, and hands the shown issue to the confirmation or filter page. Requests leave
 * through send with a function name and a tag; replies come back in vcMsgCenterProcess, which
 * moves to the main queue and passes them to the matching take method. The picks live in the match
 * objects of gameModel_, which those other pages share, so returning needs only a redraw.
 * expandArray_ holds the sorted positions of the matches whose analysis row is open; table rows
 * are worked out from it, so it must be emptied whenever another match list is shown. The two
 * subclasses at the end add the title and the confirmation page of their play.
 */
#include "YRKLTZcLotteryCathecticViewController.h"

#include <mutex>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/AlertView.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTMatchLiveEntry.h"
#include "YRKLTRequestData.h"
#include "YRKLTShengFuCaiDetailResultViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"
#include "YRKLTZcLotteryFilter.h"
#include "YRKLTZcLotteryFilterViewController.h"
#include "YRKLTZcLotteryTransferViewController.h"

namespace yrk {

namespace YRKLTZcLotteryCathecticViewController_detail {

// These names travel with a request as its caller parameter and come back with the reply. They are
// how the page knows its own replies and which method takes them.
constexpr char kHomeFunc[] = "HomePage", kGameFunc[] = "GamePage", kAnalysisFunc[] = "Analysis";
constexpr char kFuncKey[] = "ZcFunc", kTagKey[] = "ZcTag";

gfx::Color grey(int n) { return gfx::Color::fromRGB(n, n, n); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), colour, text, alignment);
}

}  // namespace YRKLTZcLotteryCathecticViewController_detail

namespace ZCB = YRKLTZcLotteryCathecticViewController_detail;

// ---------------------------------------------------------------- life

void YRKLTZcLotteryCathecticViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  expandArray_.clear();
  // Filter settings last one visit of the bet page.
  YRKLTZcLotteryFilterItem::clearUp(lotteryType());
}

// Builds the views and fills them from the model if there is one. Only a page without a model asks
// for the home list, so building the views again does not lose picks.
void YRKLTZcLotteryCathecticViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  YRKLTSportsLotteryImageCache::sharedImageCache().openImageCache();
  // The page owns the controls and the controls own their handlers; a strong pointer in a handler
  // would close the circle and the page would never be freed.
  std::weak_ptr<YRKLTZcLotteryCathecticViewController> weak = sharedAs<YRKLTZcLotteryCathecticViewController>();
  // Turns a method without arguments into a control handler that does nothing once the page is
  // gone.
  auto call = [weak](void (YRKLTZcLotteryCathecticViewController::*op)()) {
    return [weak, op](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*op)();
    };
  };
  navigationItem().setLeftBarButtonItem(
      YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(call(&YRKLTZcLotteryCathecticViewController::onBack), "取消"));
  // "过滤" beside the more button opens the filter page on the chosen matches.
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavShrinkFilterAndMoreButtonWithTarget(
      call(&YRKLTZcLotteryCathecticViewController::onFilter), call(&YRKLTZcLotteryCathecticViewController::onMenu)));

  auto& root = *view();
  root.setBackgroundColor(ZCB::grey(207));
  const gfx::Rect b = root.bounds();
  // Horizontal measures are given for a width of 320 and scaled. At 375 the factor is about 1.17,
  // so the column at 65 starts near 76.
  const double W = b.width(), s = W / 320.0;

  // Top bar: the issue switch and the deadline.
  auto top = std::make_shared<ui::View>(gfx::Rect{0, 0, W, kTopHeight});
  top->setBackgroundColor(gfx::Color::white());
  top->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  top->addSubview(ZCB::label({0, 0, 45, 30}, "当前第", 12, ZCB::grey(75), gfx::TextAlignment::Right));
  issueButton_ = std::make_shared<ui::Button>(gfx::Rect{47, 5, 80, 20});
  issueButton_->setTitleColor(ZCB::grey(75));
  issueButton_->titleLabel()->setFont(gfx::Font::systemFont(12));
  issueButton_->setBackgroundImage(YRKLTSportsLotteryImageCache::sharedImageCache().resizeImageWithName(
      "DigitalBet_input.png", YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting")));
  issueButton_->layer()->setBorderWidth(0.5);
  issueButton_->layer()->setBorderColor(ZCB::grey(200));
  issueButton_->layer()->setCornerRadius(3);
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{65, 7.5, 10, 5});
  arrow->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "grayArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage")));
  // The arrow lies on the button, so it must let touches through for a tap on it to open the list.
  arrow->setUserInteractionEnabled(false);
  issueButton_->addSubview(arrow);
  // Keeps the centred title out of the right end of the button, where the arrow stands.
  issueButton_->setContentEdgeInsets({0, 0, 0, 15});
  issueButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->onDropDown();
  }, ui::ControlEvents::TouchUpInside);
  top->addSubview(issueButton_);
  endTimeLabel_ = ZCB::label({165 * s, 0, 150 * s, 30}, "", 11, ZCB::grey(75));
  top->addSubview(endTimeLabel_);
  root.addSubview(top);

  // Column strip.
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, kTopHeight, W, kStripHeight});
  strip->setBackgroundColor(ZCB::grey(248));
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  struct Column {
    const char* title;
    double x, w;
  } columns[] = {{"场次", 0, 65}, {"胜[3]", 65, 85}, {"平[1]", 152, 80}, {"负[0]", 232, 85}};
  for (const Column& c : columns) strip->addSubview(ZCB::label({c.x * s, 0, c.w * s, kStripHeight}, c.title, 13, ZCB::grey(130)));
  root.addSubview(strip);

  // The match list.
  const double listTop = kTopHeight + kStripHeight;
  // The list takes the height left between the column strip and the bottom bar, and can be pulled
  // from the top only.
  tableView_ = CMTableView::initWithFramePullDirection({0, listTop, W, b.height() - listTop - kBottomHeight},
                                                       CMScrollRefreshControl::kPullTop);
  tableView_->setBackgroundColor(ZCB::grey(207));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKLTZcLotteryCathecticViewController>()));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKLTZcLotteryCathecticViewController>()));
  tableView_->setRefreshTableViewDelegate(
      std::static_pointer_cast<CMRefreshTableViewDelegate>(sharedAs<YRKLTZcLotteryCathecticViewController>()));
  root.addSubview(tableView_);

  // Bottom bar.
  auto bottom = std::make_shared<ui::ImageView>(gfx::Rect{0, b.height() - kBottomHeight, W, kBottomHeight});
  bottom->setBackgroundColor(ZCB::grey(240));
  // An image view takes no touches by default, and its subviews are shut off with it; without this
  // line the clear and submit buttons would not react.
  bottom->setUserInteractionEnabled(true);
  bottom->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  YRKLTUIUtil::ButtonLook clear;
  clear.title = "清空";
  clear.titleColor = ZCB::grey(95);
  clear.font = gfx::Font::systemFont(15);
  clear.tag = kClearTag;
  clearButton_ = YRKLTUIUtil::createButton({0, 1, 78 * s, 45}, call(&YRKLTZcLotteryCathecticViewController::onClear), clear);
  bottom->addSubview(clearButton_);
  bottom->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {79 * s, 0, 1, kBottomHeight}));
  bottom->addSubview(YRKLTUIUtil::viewForColor(gfx::Color::fromRGB(183, 183, 183), {W - 79 * s, 0, 1, kBottomHeight}));
  countLabel_ = ZCB::label({80 * s, 6, 160 * s, 16}, "", 13, ZCB::grey(95));
  hintLabel_ = ZCB::label({80 * s, 24, 160 * s, 16}, hintText(), 12, ZCB::grey(130));
  bottom->addSubview(countLabel_);
  bottom->addSubview(hintLabel_);
  YRKLTUIUtil::ButtonLook done;
  done.title = "确定";
  done.titleColor = gfx::Color::fromRGB(226, 8, 7);
  done.font = gfx::Font::boldSystemFont(16);
  done.tag = kSubmitTag;
  submitButton_ = YRKLTUIUtil::createButton({W - 70 * s, 7, 64 * s, 32}, call(&YRKLTZcLotteryCathecticViewController::onSubmit), done);
  bottom->addSubview(submitButton_);
  // Off while the shown issue is not on sale.
  for (const auto& b : {clearButton_, submitButton_}) b->setTitleColor(ZCB::grey(190), ui::ControlState::Disabled);
  root.addSubview(bottom);

  // The issue drop-down hangs under the issue button, over the list.
  dropDown_ = std::make_shared<YRKLTZcLotteryDropDown>(issueButton_->frame(), kRowHeight);
  // The drop-down reports only a row number. The rows are filled in the order of the game list, so
  // the number is also the index of the issue.
  dropDown_->setChosen([weak](size_t row) {
    if (auto self = weak.lock()) self->dropDownDidSelectedAtIndex(row);
  });
  // Added last, so that the open list lies above the matches and the bars.
  root.addSubview(dropDown_);

  UIViewController_HUD::initHUD(*this);
  // Has to run even without a model, since it also writes the count of 0 into the bottom bar.
  loadDropDown();
  // The HUD shown here is taken down by takeHome, whether the reply is good or not.
  if (!gameModel_) {
    UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
    doNetRequestHome();
  }
}

void YRKLTZcLotteryCathecticViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  // The confirmation and filter pages change the same matches.
  if (tableView_) tableView_->reloadData();
  printCountAndNotes();
}

// Lets go of the views but keeps the model, the picks and the open positions. Replies can still
// arrive while the views are gone, so the code that handles them tests the view pointers first.
void YRKLTZcLotteryCathecticViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  tableView_.reset();
  issueButton_.reset();
  clearButton_.reset();
  submitButton_.reset();
  dropDown_.reset();
  endTimeLabel_.reset();
  countLabel_.reset();
  hintLabel_.reset();
  UIViewController_HUD::destroyHUD(*this);
}

// The home request is the only one that can be repeated by name; for other names false tells the
// caller that nothing was done.
bool YRKLTZcLotteryCathecticViewController::performRedirectRequest(const std::string& name) {
  if (name != "_doNetRequest_Home") return false;
  doNetRequestHome();
  return true;
}

// ---------------------------------------------------------------- requests

void YRKLTZcLotteryCathecticViewController::send(const fnd::Value& data, const std::string& func, int64_t tag) {
  // The JSON writer builds the envelope: the same members as the service's, every text escaped.
  const std::string text = getReqLotterString(YRKLTSportsLotteryUtil::headerDicWithServiceType(203), data);
  if (text.empty()) return;
  // The tag goes out twice, as the request's own tag and inside the caller parameter.
  // vcMsgCenterProcess reads the second one.
  YRKLTRequestData::post(objectTag(),
                         YRKLTRequestData::marketRequest(text, tag, fnd::Value::dictionary({{ZCB::kFuncKey, func}, {ZCB::kTagKey, tag}})));
}

// The request type is the lottery type × 1000 + 100, so 101 gives 101100. The GameId "0" names no
// particular issue; the reply's game list then becomes the whole model.
void YRKLTZcLotteryCathecticViewController::doNetRequestHome() {
  ++homeRequests_;
  send(fnd::Value::dictionary({{"type", static_cast<int64_t>(lotteryType()) * 1000 + 100}, {"GameId", "0"}}), ZCB::kHomeFunc, 0);
}

// Uses the same request type as the home list but names one issue. The id is sent as text and kept
// as a number in the tag, so that takeGame can find the issue by id even if the user has switched
// meanwhile.
void YRKLTZcLotteryCathecticViewController::doNetRequestGame(const std::string& gameId) {
  const int64_t tag = static_cast<int64_t>(std::strtoull(gameId.c_str(), nullptr, 10));
  send(fnd::Value::dictionary({{"type", static_cast<int64_t>(lotteryType()) * 1000 + 100}, {"GameId", gameId}}), ZCB::kGameFunc, tag);
}

// The tag packs two indexes into one number: the issue above the low 16 bits, the match position
// within them. Issue 2 and position 5 give 2 × 65536 + 5 = 131077, which takeAnalysis splits
// again. This holds as long as positions stay below 65536.
void YRKLTZcLotteryCathecticViewController::doNetRequestAnalysis(size_t position, uint64_t matchId) {
  ++analysisRequests_;
  const int64_t tag = static_cast<int64_t>(position + (gameModel_ ? gameModel_->index() : 0) * 65536);
  send(fnd::Value::dictionary({{"type", static_cast<int64_t>(lotteryType()) * 1000 + 101},
                               {"dMatchId", static_cast<int64_t>(matchId)}}),
       ZCB::kAnalysisFunc, tag);
}

// Sorts out the replies to this page's requests and passes them on to the main queue, where the
// model and the views are changed.
void YRKLTZcLotteryCathecticViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  if (message.stringFor("DataSource") != "YRKMarket") return;
  const fnd::Value param = callerParamOfMessage(message);
  if (!param.isDictionary() || !param[ZCB::kFuncKey].isString()) return;  // not this page's request
  const std::string func = param[ZCB::kFuncKey].str();
  const int64_t tag = param[ZCB::kTagKey].intValue();
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  // Only the first reply object is used, and a missing one counts as failure. Its type is not
  // tested here; each take method casts it and handles a wrong type itself.
  std::shared_ptr<fnd::Object> first;
  if (replies.isArray() && replies.count() > 0) first = replies.at(0).objectAs<fnd::Object>();
  const bool ok = first != nullptr;
  // The page may be dismissed before the queued work runs, so the work holds it weakly and gives
  // up if it is gone.
  std::weak_ptr<YRKLTZcLotteryCathecticViewController> weak = sharedAs<YRKLTZcLotteryCathecticViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, func, tag, first, ok] {
    auto self = weak.lock();
    if (!self) return;
    if (func == ZCB::kHomeFunc) self->takeHome(first, ok);
    else if (func == ZCB::kGameFunc) self->takeGame(first, ok, tag);
    else if (func == ZCB::kAnalysisFunc) self->takeAnalysis(first, ok, tag);
  });
}

// A reply with issues replaces the whole model, and the picks held in the old matches go with it.
// One that arrived but lists no issues leaves the old model in place and ends the pull without the
// failure toast.
void YRKLTZcLotteryCathecticViewController::takeHome(const std::shared_ptr<fnd::Object>& reply, bool ok) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface203SubType101100>(reply);
  if (ok && list && list->games && !list->games->empty()) {
    gameModel_ = std::make_shared<YRKLTZcLotteryGameModel>(*list->games, list->matchs.get(), lotteryType());
    // The open positions belong to the old match list. They are dropped before the reload, or the
    // table would count analysis rows for matches that are no longer there.
    expandArray_.clear();
    loadDropDown();
    if (tableView_) tableView_->reloadData();
    endRefresh(false);
  } else {
    endRefresh(!ok);
  }
  UIViewController_HUD::hideHudWithAnimation(*this, true);
}

// Stores the matches in the issue whose id equals the tag, not in the one now shown, because the
// user may have chosen another issue while the request was under way.
void YRKLTZcLotteryCathecticViewController::takeGame(const std::shared_ptr<fnd::Object>& reply, bool ok, int64_t tag) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface203SubType101100>(reply);
  if (ok && list && gameModel_) {
    const auto& games = gameModel_->gameEntityList();
    for (size_t i = 0; i < games.size(); ++i) {
      if (static_cast<int64_t>(games[i]->gameId()) != tag) continue;
      gameModel_->setMatchItems(list->matchs.get(), i, lotteryType());
      // Only the shown issue needs a redraw. For another one the matches just wait in the model
      // until it is chosen.
      if (i == gameModel_->index()) {
        expandArray_.clear();
        if (tableView_) tableView_->reloadData();
        printCountAndNotes();
      }
      break;
    }
  }
  // A failed reply, or one for an issue no longer shown, still ends the pull.
  endRefresh(!ok);
  UIViewController_HUD::hideHudWithAnimation(*this, true);
}

// Files the analysis with its match first and touches the table only if that row is open on the
// shown issue. The result is therefore kept even when the user has closed the row or moved on.
void YRKLTZcLotteryCathecticViewController::takeAnalysis(const std::shared_ptr<fnd::Object>& reply, bool ok, int64_t tag) {
  if (!gameModel_) return;
  const size_t issue = static_cast<size_t>(tag >> 16), position = static_cast<size_t>(tag & 0xffff);
  const auto& games = gameModel_->gameEntityList();
  // The model may have been replaced since the request, so both indexes from the tag are checked
  // against the present lists.
  if (issue >= games.size() || !games[issue]->matchModels() || position >= games[issue]->matchModels()->size()) return;
  const auto& match = games[issue]->matchModelAtIndex(position);
  if (!match->analysis()) match->setAnalysis(std::make_shared<YRKLTZcLotteryAnalysisEntity>());
  auto analysis = std::dynamic_pointer_cast<YRKLTInterface200SubType121101>(reply);
  if (ok && analysis) {
    match->analysis()->setEntityWithInterfaceObj(*analysis);
    // The status decides what the next opening does: after kLoaded no new request is sent, after
    // kFailed onExpand asks again.
    match->analysis()->setNetWorkStatus(YRKLTZcLotteryAnalysisEntity::kLoaded);
  } else {
    match->analysis()->setNetWorkStatus(YRKLTZcLotteryAnalysisEntity::kFailed);
  }
  if (issue != gameModel_->index() || !tableView_) return;
  // The binary search depends on expandArray_ being sorted; the same holds for the searches in
  // cellForRowAtIndexPath and onExpand.
  if (!std::binary_search(expandArray_.begin(), expandArray_.end(), position)) return;
  // The analysis row comes right after its match row. With positions 1 and 3 open, match 3 stands
  // in row 4, pushed down by the open row of match 1, and its analysis in row 5.
  const size_t row = YRKLTZcLotteryRows::modelIndexToTableIndex(expandArray_, position) + 1;
  // There is a cell to update only while the row has one; otherwise the table picks up the new
  // analysis from the match when it asks for the row.
  if (auto cell = std::dynamic_pointer_cast<YRKLTZcLotteryAnalysisCell>(
          tableView_->cellForRowAtIndexPath(ui::IndexPath{0, static_cast<int64_t>(row)})))
    cell->setAnalysis(match->analysis());
}

// ---------------------------------------------------------------- bars

bool YRKLTZcLotteryCathecticViewController::onSale() const {
  auto game = shownGame();
  return game && game->gameStatusId() == YRKLTZcLotteryGameEntity::kOnSale;
}

// Refreshes the count, the issue titles and the top bar from the model. The titles keep the order
// of the game list, which dropDownDidSelectedAtIndex relies on.
void YRKLTZcLotteryCathecticViewController::loadDropDown() {
  printCountAndNotes();
  if (!gameModel_ || !dropDown_) return;
  std::vector<std::string> titles;
  for (const auto& g : gameModel_->gameEntityList()) titles.push_back(g->gameName() + " 期");
  dropDown_->setTitles(std::move(titles), gameModel_->index());
  loadTopView();
}

void YRKLTZcLotteryCathecticViewController::loadTopView() {
  auto game = shownGame();
  // The issue button stands for the other bar views used below, since they are built together and
  // released together.
  if (!game || !issueButton_) return;
  issueButton_->setTitle(game->gameName() + " 期");
  clearButton_->setEnabled(onSale());
  submitButton_->setEnabled(onSale());
  if (game->gameStatusId() == YRKLTZcLotteryGameEntity::kOnSale) {
    // Drops the first five characters and keeps eleven, so a text like "2026-01-03 22:00:00" shows
    // as "01-03 22:00". The length test matters because substr throws when the start lies beyond
    // the end; shorter texts are shown whole.
    const std::string& end = game->endTime();
    endTimeLabel_->setText("截止时间: " + (end.size() > 5 ? end.substr(5, 11) : end));
  } else if (game->gameStatusId() == YRKLTZcLotteryGameEntity::kPreSale) {
    endTimeLabel_->setText("预售期");
  }
}

// Counts the matches with a pick, not the bets they make, and gives 0 while no issue is shown.
size_t YRKLTZcLotteryCathecticViewController::count() const {
  auto game = shownGame();
  return game ? game->selectedCount() : 0;
}

void YRKLTZcLotteryCathecticViewController::printCountAndNotes() {
  if (countLabel_) countLabel_->setText(fnd::format("已选%d场", static_cast<int>(count())));
}

// ---------------------------------------------------------------- user

void YRKLTZcLotteryCathecticViewController::dismissPage() {
  // Inside a navigation controller it is that controller which gets dismissed, so the pages
  // stacked in it leave together.
  ui::ViewControllerPtr host = navigationController()
                                   ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                   : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  host->dismissViewController(true);
}

// With no picks there is nothing to lose and the page closes at once. Otherwise the user is asked,
// and alertButtonClicked finishes the job.
void YRKLTZcLotteryCathecticViewController::onBack() {
  if (count() == 0) {
    dismissPage();
    return;
  }
  showAlterWith("返回购彩大厅将清空所有已选的号码", "取消", "确定", kLeaveAlertTag);
}

void YRKLTZcLotteryCathecticViewController::alertButtonClicked(ui::AlertView& alert, int64_t index) {
  // Index 1 is "确定"; "取消" leaves the page and its picks as they are. The tag keeps the answers to
  // other alerts from closing the page.
  if (alert.tag() == kLeaveAlertTag && index == 1) dismissPage();
}

void YRKLTZcLotteryCathecticViewController::onMenu() {
  // The order of these entries is what introMenuClick goes by: index 0 is the first title, and the
  // other index opens the description.
  showMoreMenuWithFrame({"参与合买", "玩法介绍"},
                        {moreMenuImage("DigitalBet_chippedN.png"), moreMenuImage("DigitalBet_introducedN.png")});
}

void YRKLTZcLotteryCathecticViewController::introMenuClick(YRKLTIntroMenuView&, int64_t index, const std::string&) {
  if (index == 0)
    jumpToJoinBuyWith(lotteryType());
  else
    jumpToPalyDescriptionWith(lotteryType() == 101 ? 12 : 13);
}

void YRKLTZcLotteryCathecticViewController::onDropDown() {
  if (!dropDown_ || !gameModel_) return;
  // The button works as a switch: a second tap closes the open list. On opening, the shown issue
  // is passed as the selected row.
  if (dropDown_->isDropDown()) dropDown_->hideDropDown();
  else dropDown_->showDropDownSelectedAtIndex(gameModel_->index());
}

void YRKLTZcLotteryCathecticViewController::dropDownDidSelectedAtIndex(size_t row) {
  if (!gameModel_ || row >= gameModel_->gameEntityList().size()) return;
  // The index must change first, since the top bar, the count and the rows all read the issue
  // through shownGame.
  gameModel_->setIndex(row);
  loadTopView();
  printCountAndNotes();
  auto game = shownGame();
  // Matches are fetched only for an issue that has none yet. One loaded earlier is shown from the
  // model with its picks still in place.
  if (game && !game->matchModels()) {
    UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
    doNetRequestGame(game->gameIdText());
  }
  expandArray_.clear();
  if (tableView_) {
    // The new list starts at its first match instead of at the scroll position of the previous
    // issue.
    tableView_->setContentOffset({0, 0}, false);
    tableView_->reloadData();
  }
}

void YRKLTZcLotteryCathecticViewController::onClear() {
  // Clears the picks of the shown issue only; the other issues in the model keep theirs.
  if (auto game = shownGame(); game && game->matchModels())
    for (const auto& m : *game->matchModels()) m->cathectic().clear();
  if (tableView_) tableView_->reloadData();
  printCountAndNotes();
}

// Checks the sale before the number of matches, so a closed issue is reported as such whatever was
// picked.
void YRKLTZcLotteryCathecticViewController::onSubmit() {
  if (!onSale()) {
    ui::ToastCenter::shared().show(kNotOnSale, 2);
    return;
  }
  if (count() < leastMatches()) {
    ui::ToastCenter::shared().show(fnd::format("请至少选择%d场比赛", static_cast<int>(leastMatches())), 2);
    return;
  }
  auto page = makeTransferPage();
  // The confirmation page receives the issue object itself, so deletions made there are already in
  // the model when viewWillAppear redraws this page.
  if (auto transfer = std::dynamic_pointer_cast<YRKLTZcLotteryTransferViewController>(page)) transfer->setGameEntity(shownGame());
  if (page && navigationController()) navigationController()->pushViewController(page, true);
}

void YRKLTZcLotteryCathecticViewController::onFilter() {
  if (!onSale()) {
    ui::ToastCenter::shared().show(kNotOnSale, 2);
    return;
  }
  // The filter has the same lower limit as the submit button and differs only in its message.
  if (count() < leastMatches()) {
    ui::ToastCenter::shared().show("至少一注彩票", 2);
    return;
  }
  if (!navigationController()) return;
  auto page = CMViewController::create<YRKLTZcLotteryFilterViewController>();
  // Issue and lottery type are handed over before the push, so the filter page has both when its
  // view is built.
  page->setGameEntity(shownGame());
  page->setLotteryType(lotteryType());
  navigationController()->pushViewController(page, true);
}

// ---------------------------------------------------------------- refresh

bool YRKLTZcLotteryCathecticViewController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType,
                                                                             const ui::IndexPath&) {
  // Only the pull from the top refreshes; for the other load type false says that no loading has
  // begun.
  if (loadType) return false;
  beginRefresh();
  return true;
}

// Starts one round of refreshing. From here until endRefresh the page takes no touches, so each
// way out of a round has to pass through endRefresh.
void YRKLTZcLotteryCathecticViewController::beginRefresh() {
  refreshing_ = true;
  // Lets the timer below tell its own round from a later one. If round 1 is answered and round 2
  // begins before the first timer fires, that timer sees 2 instead of 1 and leaves the new round
  // alone.
  const uint64_t round = ++refreshRound_;
  view()->setUserInteractionEnabled(false);
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  std::weak_ptr<YRKLTZcLotteryCathecticViewController> weak = sharedAs<YRKLTZcLotteryCathecticViewController>();
  // The request goes out 0.3 seconds after the pull and names the issue shown at that moment.
  // Without an issue the home list is asked for instead.
  fnd::DispatchQueue::mainQueue().after(0.3, [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto game = self->shownGame()) self->doNetRequestGame(game->gameIdText());
    else self->doNetRequestHome();
  });
  // A reply that never comes must not leave the page without touches.
  fnd::DispatchQueue::mainQueue().after(kRefreshTimeout, [weak, round] {
    auto self = weak.lock();
    // After an answer refreshing_ is already false, so the timer shows no late failure toast.
    if (self && self->refreshing_ && self->refreshRound_ == round) {
      self->endRefresh(true);
      UIViewController_HUD::hideHudWithAnimation(*self, true);
    }
  });
}

// Does nothing outside a pull. The take methods can therefore call it for each reply, and a failed
// first load or issue change brings no toast from here. Clearing the flag first also makes a
// second call harmless.
void YRKLTZcLotteryCathecticViewController::endRefresh(bool failed) {
  if (!refreshing_) return;
  refreshing_ = false;
  // Asking for view() could load a view that does not exist yet, hence the test.
  if (isViewLoaded()) view()->setUserInteractionEnabled(true);
  if (tableView_) UIScrollView_RefreshControl::refreshDone(*tableView_);
  if (failed) ui::ToastCenter::shared().show(kFailed, 3);
}

// ---------------------------------------------------------------- rows

int64_t YRKLTZcLotteryCathecticViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  auto game = shownGame();
  // An issue whose matches have not arrived has no rows. The methods that fill the rows rely on
  // this 0 and read the matches without a test of their own.
  if (!game || !game->matchModels()) return 0;
  // Each open match adds one row: 14 matches with two of them open make 16.
  return static_cast<int64_t>(game->matchModels()->size() + expandArray_.size());
}

// Maps the row to a match position before choosing the kind of cell. With positions 1 and 3 open,
// rows 0 to 5 are match 0, match 1, analysis 1, match 2, match 3 and analysis 3; an analysis row
// gives the position of the match above it.
ui::TableViewCellPtr YRKLTZcLotteryCathecticViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                 const ui::IndexPath& path) {
  auto game = shownGame();
  const size_t row = static_cast<size_t>(path.row);
  const size_t position = YRKLTZcLotteryRows::tableIndexToModelIndex(expandArray_, row);
  const auto& match = game->matchModelAtIndex(position);
  if (YRKLTZcLotteryRows::isExpandAtTableIndex(expandArray_, row)) {
    auto cell = std::dynamic_pointer_cast<YRKLTZcLotteryAnalysisCell>(table.dequeueReusableCellWithIdentifier("ZcAnalysisCell"));
    if (!cell) cell = std::make_shared<YRKLTZcLotteryAnalysisCell>("ZcAnalysisCell");
    cell->setIndexInModel(position);
    cell->setAnalysis(match->analysis());
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<YRKLTZcLotteryCathecticCell>(table.dequeueReusableCellWithIdentifier("ZcLotteryCathecticCell"));
  if (!cell) {
    cell = std::make_shared<YRKLTZcLotteryCathecticCell>("ZcLotteryCathecticCell");
    // The delegate is set once, when the cell is made, and stays with the cell through reuse.
    cell->setDelegate(std::static_pointer_cast<YRKLTZcLotteryCathecticCellDelegate>(sharedAs<YRKLTZcLotteryCathecticViewController>()));
  }
  // A reused cell still carries the position of its former match. The callbacks onExpand and
  // onCathectic find the match by this value, so it is set again each time.
  cell->setIndexInModel(position);
  cell->setMatch(*match, std::binary_search(expandArray_.begin(), expandArray_.end(), position));
  return cell;
}

// Has to choose by the same test as cellForRowAtIndexPath, or a cell would get the height of the
// other kind.
std::optional<double> YRKLTZcLotteryCathecticViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                                    const ui::IndexPath& path) {
  return YRKLTZcLotteryRows::isExpandAtTableIndex(expandArray_, static_cast<size_t>(path.row))
             ? YRKLTZcLotteryAnalysisCell::kHeight
             : YRKLTZcLotteryCathecticCell::kHeight;
}

void YRKLTZcLotteryCathecticViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const size_t row = static_cast<size_t>(path.row);
  auto game = shownGame();
  // Only a tap on an analysis row opens the live page; on a match row the picks and the expand
  // button do the work.
  if (!game || !YRKLTZcLotteryRows::isExpandAtTableIndex(expandArray_, row) || !navigationController()) return;
  const auto& match = game->matchModelAtIndex(YRKLTZcLotteryRows::tableIndexToModelIndex(expandArray_, row));
  // The page is made from its registered class name, so this code needs only the
  // YRKLTMatchLiveEntry interface. If the result does not offer it, the tap has no effect.
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(kMatchLivePageClass);
  auto live = std::dynamic_pointer_cast<YRKLTMatchLiveEntry>(page);
  if (!live) return;
  live->setCompLiveTitleName(match->entity().competitionName);
  const std::string id = std::to_string(match->entity().matchId);
  // On an issue on sale the live page's fast bet edits this match's results.
  if (onSale()) live->getCompetitionWithlotteryId(lotteryType(), 203, id, 0, match);
  else live->getGameLiveWithlotteryId(lotteryType(), 203, id, 1);
  // The information is requested one second later, when the page may already have been closed; the
  // weak pointer then turns the call into nothing.
  std::weak_ptr<ui::ViewController> weak = page;
  fnd::DispatchQueue::mainQueue().after(1.0, [weak] {
    if (auto p = std::dynamic_pointer_cast<YRKLTMatchLiveEntry>(weak.lock())) p->requestMatchInfo();
  });
  navigationController()->pushViewController(page, true);
}

// The button's selected state is the wanted one: selected opens the analysis row, unselected
// closes it. The array is always changed before the table, because the table compares its row
// count with numberOfRowsInSection after an insert or delete.
void YRKLTZcLotteryCathecticViewController::onExpand(YRKLTZcLotteryCathecticCell& cell, ui::Button& button) {
  auto game = shownGame();
  if (!game || !game->matchModels() || !tableView_) return;
  const size_t position = cell.indexInModel();
  if (position >= game->matchModels()->size()) return;
  // Counts only the open rows before this match, so the value holds both before and after the
  // match's own entry is added or removed.
  const size_t matchRow = YRKLTZcLotteryRows::modelIndexToTableIndex(expandArray_, position);
  if (!button.isSelected()) {
    auto at = std::lower_bound(expandArray_.begin(), expandArray_.end(), position);
    // A position that is not in the array has no analysis row, and deleting one would take away
    // the next match.
    if (at == expandArray_.end() || *at != position) return;
    expandArray_.erase(at);
    tableView_->deleteRowsAtIndexPaths({ui::IndexPath{0, static_cast<int64_t>(matchRow + 1)}});
    tableView_->scrollToRowAtIndexPath(ui::IndexPath{0, static_cast<int64_t>(matchRow)}, ui::TableViewScrollPosition::None, true);
    return;
  }
  const auto& match = game->matchModelAtIndex(position);
  if (!match->analysis()) match->setAnalysis(std::make_shared<YRKLTZcLotteryAnalysisEntity>());
  const int32_t status = match->analysis()->netWorkStatus();
  // Asks only when there is no result and none on its way. Closing and reopening a row while it
  // loads, or after it has loaded, sends no second request.
  if (status == YRKLTZcLotteryAnalysisEntity::kNotAsked || status == YRKLTZcLotteryAnalysisEntity::kFailed) {
    match->analysis()->setNetWorkStatus(YRKLTZcLotteryAnalysisEntity::kLoading);
    doNetRequestAnalysis(position, match->entity().matchId);
  }
  // When nothing was added to the array, the table must not get a row either.
  if (!YRKLTZcLotteryRows::insert(expandArray_, position)) return;
  tableView_->insertRowsAtIndexPaths({ui::IndexPath{0, static_cast<int64_t>(matchRow + 1)}});
  const double bottom = tableView_->contentOffset().y + tableView_->bounds().height();
  const double rowBottom = static_cast<double>(matchRow + 1) * YRKLTZcLotteryCathecticCell::kHeight;
  // Scrolls when the visible part ends too high to show the new analysis row with one more match
  // row under it.
  if (bottom < rowBottom + YRKLTZcLotteryCathecticCell::kHeight + YRKLTZcLotteryAnalysisCell::kHeight)
    tableView_->scrollToRowAtIndexPath(ui::IndexPath{0, static_cast<int64_t>(matchRow + 1)},
                                       ui::TableViewScrollPosition::Bottom, true);
}

// Asked before a pick changes; false turns the tap down, so an issue that is not on sale keeps its
// picks.
bool YRKLTZcLotteryCathecticViewController::shouldCathectic(YRKLTZcLotteryCathecticCell&, YRKLTZcLotteryCathecticItemView&) {
  if (onSale()) return true;
  ui::ToastCenter::shared().show(kNotOnSale, 2);
  return false;
}

// Called after the item has changed its state, so a selected view means that its tag is added and
// an unselected one that it is removed. The cell already shows the change, and only the count is
// written again.
void YRKLTZcLotteryCathecticViewController::onCathectic(YRKLTZcLotteryCathecticCell& cell,
                                                        YRKLTZcLotteryCathecticItemView& view) {
  auto game = shownGame();
  if (!game || !game->matchModels() || cell.indexInModel() >= game->matchModels()->size()) return;
  const auto& match = game->matchModelAtIndex(cell.indexInModel());
  const auto tag = static_cast<uint32_t>(view.tag());
  if (view.isSelected()) match->addTag(tag);
  else match->removeTag(tag);
  printCountAndNotes();
}

// ---------------------------------------------------------------- the two plays

void YRKLTZc14LotteryCathecticViewController::loadUIData() {
  YRKLTZcLotteryCathecticViewController::loadUIData();
  setTitle("胜负彩");
}

// The confirmation page is made by the subclass, so onSubmit stays the same for both plays.
ui::ViewControllerPtr YRKLTZc14LotteryCathecticViewController::makeTransferPage() {
  return CMViewController::create<YRKLTZc14LotteryTransferViewController>();
}

void YRKLTZc9LotteryCathecticViewController::loadUIData() {
  YRKLTZcLotteryCathecticViewController::loadUIData();
  setTitle("任选九");
}

ui::ViewControllerPtr YRKLTZc9LotteryCathecticViewController::makeTransferPage() {
  return CMViewController::create<YRKLTZc9LotteryTransferViewController>();
}

// Makes the pages available by class name, each with its parent class, and adds a parent ahead of
// its children. A new play needs both its bet page and its confirmation page here.
void YRKLTZcLotteryPages::registerPageClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTZcLotteryCathecticViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTZc14LotteryCathecticViewController, YRKLTZcLotteryCathecticViewController>();
  registry.add<YRKLTZc9LotteryCathecticViewController, YRKLTZcLotteryCathecticViewController>();
  registry.add<YRKLTZcLotteryTransferViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTZc14LotteryTransferViewController, YRKLTZcLotteryTransferViewController>();
  registry.add<YRKLTZc9LotteryTransferViewController, YRKLTZcLotteryTransferViewController>();
  YRKLTZcLotteryFilterPages::registerPageClasses(registry);
  // The draw list pushes the pools draw detail by its name.
  YRKLotteryBaseViewController::registerPageClass<YRKLTShengFuCaiDetailResultViewController, YRKLotteryBaseViewController>(
      registry);
}

}  // namespace yrk
