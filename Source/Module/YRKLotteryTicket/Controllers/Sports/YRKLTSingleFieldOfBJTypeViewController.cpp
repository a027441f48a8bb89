/*
 * Fetches and shows the drawn matches of one issue for a chosen play. A request carries the play
 * and an optional issue id; its reply is stripped of null entries, passed to the main queue and
 * swapped in whole, and the issue line, rows and empty view are then refreshed together.
 * currentTypeId_ holds the play last asked for, while currentGameId_ stays unset until an issue is
 * picked and so decides whether a reply may name the page. Opening or closing the issue list has
 * to keep three things in step: its visibility, the cover and the title's touches.
 */
#include "YRKLTSingleFieldOfBJTypeViewController.h"

#include "Foundation/Dispatch.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "UIViewController+Util.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTFootballTypeViewController.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotterySingleFieldViewController.h"

namespace yrk {

using Base = YRKLTSportsResultBaseViewController;
using Page = YRKLTSingleFieldOfBJTypeViewController;

const std::vector<Page::Play>& Page::plays() {
  static const std::vector<Play> list = {
      {"胜平负", 111}, {"半全场", 115}, {"比分", 114}, {"上下单双", 112}, {"总进球", 113}};
  return list;
}

std::string Page::issueLine(const std::string& issue, size_t drawn) {
  return "  第" + issue + "期     " + std::to_string(drawn) + "场比赛已开奖";
}

// Sends nothing: loadUIData reads the play, so it has to be set before the view loads.
void Page::setGameTypeId(int64_t gameTypeId, const std::optional<std::string>&) { currentGameTypeId_ = gameTypeId; }

void Page::applyJumpArguments(const fnd::Value& arguments) { setGameTypeId(arguments["gameTypeId"].intValue()); }

void Page::initExtendedData() {
  Base::initExtendedData();
  matchItemArray_.clear();
  gameItemArray_.clear();
}

void Page::loadUIData() {
  Base::loadUIData();
  const gfx::Rect b = view()->bounds();
  const double w = b.width(), h = b.height();
  showPlayTitle();

  // The issue line on the base's header area.
  headerView()->setFrame({5, 5, w - 10, 30});
  auto strip = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w - 10, 30});
  strip->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleResizeImageWithName("headerBgImage.png"));
  strip->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  headerView()->addSubview(strip);
  headViewLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, w - 10, 30});
  headViewLabel_->setBackgroundColor(gfx::Color::clear());
  headViewLabel_->setTextAlignment(gfx::TextAlignment::Left);
  headViewLabel_->setTextColor(gfx::Color::black());
  headViewLabel_->setFont(gfx::Font::systemFont(12));
  headerView()->addSubview(headViewLabel_);

  addColumnHeader(36, YRKLTFootballTypeViewController::matchColumnTitles(),
                  YRKLTFootballTypeViewController::matchColumnShares());
  // The list ends 33 points above the bottom: a view 480 high gives a list from 65 to 65 + 382 =
  // 447.
  setListFrame({5, 65, w - 11, h - 98});
  setUpRightButton(kIssueButtonTag);
  setUpBetButton(kBetTitle, kBetTag, "sports-result-bet");
  // 0 means that no play was given, and then nothing is requested on load.
  if (currentGameTypeId_ != 0) doRequest();
}

// The dropped pointers are why the reply handling tests headViewLabel_ before use and why
// onRightItem can build the issue list anew.
void Page::receiveLowMemoryWarning() {
  headViewLabel_.reset();
  if (gameNameSelectView_) gameNameSelectView_->removeFromSuperview();
  gameNameSelectView_.reset();
  releaseColumnHeader();
  UIViewController_HUD::releaseHUD(*this);
  Base::receiveLowMemoryWarning();
}

void Page::doRequest() { doReq201118WithBsType(static_cast<uint64_t>(currentGameTypeId_), std::nullopt); }

void Page::doReq201118WithBsType(uint64_t play, const std::optional<std::string>& gameId) {
  // Play 111 gives 111 * 1000 + 118 = 111118, and play 115 gives 115118. A missing issue is still
  // sent, as a null value.
  const fnd::Value data = fnd::Value::dictionary(
      {{"type", static_cast<int64_t>(play * 1000 + 118)}, {"gameId", gameId ? fnd::Value(*gameId) : fnd::Value()}});
  sendResultRequest(fullRequestHeader("201"), data);
  currentTypeId_ = play;
}

void Page::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface201SubType111118>(reply);
  if (!list) return;
  YRKLTMatchList matches;
  // Null entries are dropped here because the row and issue code dereferences entries without a
  // check. An absent list counts as an empty one.
  if (list->matchs)
    for (const auto& m : *list->matchs)
      if (m) matches.push_back(m);
  YRKLTGameNameSelectView::Items games;
  if (list->games)
    for (const auto& g : *list->games)
      if (g) games.push_back(g);
  // The block may run after the page is gone, so it holds the page weakly and then does nothing.
  std::weak_ptr<Page> weak = sharedAs<Page>();
  fnd::DispatchQueue::mainQueue().async([weak, matches = std::move(matches), games = std::move(games)]() mutable {
    if (auto page = weak.lock()) page->reloadTableDataInMainThread(std::move(matches), std::move(games));
  });
}

void Page::reloadTableDataInMainThread(YRKLTMatchList matches, YRKLTGameNameSelectView::Items games) {
  matchItemArray_ = std::move(matches);
  gameItemArray_ = std::move(games);
  std::string line;
  // A picked issue keeps the name stored by the pick. Otherwise the first issue names the page,
  // but currentGameId_ stays unset, so a later change of play again asks without an issue.
  if (currentGameId_) {
    line = issueLine(currentGameName_.value_or(""), matchItemArray_.size());
  } else if (!gameItemArray_.empty()) {
    currentGameName_ = gameItemArray_.front()->gameName;
    showIssueOnButton(*currentGameName_);
    line = issueLine(*currentGameName_, matchItemArray_.size());
  } else {
    // No issue to name: the line and the button stay empty.
    currentGameName_.reset();
    showIssueOnButton("");
  }
  if (headViewLabel_) headViewLabel_->setText(line);
  if (listView()) {
    listView()->reloadData();
    listView()->setContentOffset({0, 0});
  }
  showEmptyView(matchItemArray_.empty());
  if (titleV()) titleV()->setUserInteractionEnabled(true);
}

void Page::showIssueOnButton(const std::string& name) {
  if (!rightButton()) return;
  // An empty name clears the button instead of leaving the words around a missing number.
  const std::string shown = name.empty() ? std::string() : "第 " + name + " 期";
  rightButton()->setTitle(shown, ui::ControlState::Normal);
  rightButton()->titleLabel()->setText(shown);
}

ui::TableViewCellPtr Page::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = resultRow(table, path.row, YRKLTFootballTypeViewController::matchColumnShares(), view()->bounds().width() - 10);
  // The sign is tested before the cast, since a negative row would turn into a huge index. A row
  // past the end returns its cell without new texts.
  if (path.row >= 0 && static_cast<size_t>(path.row) < matchItemArray_.size()) {
    const bool main = currentTypeId_ == 111;
    cell->updateData(YRKLTFootballTypeViewController::rowTexts(*matchItemArray_[static_cast<size_t>(path.row)], main, main));
  }
  return cell;
}

// ---------------------------------------------------------------- the issue list

void Page::onRightItem() {
  const double w = view()->bounds().width();
  if (!gameNameSelectView_) {
    // Positions scale from a width of 320: at 375 the list starts at about 246.1 and is about
    // 107.2 wide. It is created hidden so that the toggle below opens it on the first tap.
    gameNameSelectView_ = YRKLTGameNameSelectView::create({w / 320 * 210, 0, w / 320 * 91.5, 204});
    gameNameSelectView_->setDelegate(std::static_pointer_cast<YRKLTGameNameSelectViewDelegate>(sharedAs<Page>()));
    gameNameSelectView_->setHidden(true);
  }
  if (!gameNameSelectView_->superview()) view()->addSubview(gameNameSelectView_);
  gameNameSelectView_->setGameItemArray(gameItemArray_);
  gameNameSelectView_->setCurrentName(currentGameName_.value_or(""));
  gameNameSelectView_->setHidden(!gameNameSelectView_->isHidden());
  if (gameNameSelectView_->isHidden()) {
    removeCover();
    if (titleV()) titleV()->setUserInteractionEnabled(true);
    return;
  }
  // The cover's handler holds the page weakly, so the cover does not keep the page alive.
  std::weak_ptr<Page> weak = sharedAs<Page>();
  addCover([weak] {
    if (auto page = weak.lock()) page->_handleTouch();
  });
  // The cover was added after the list and would otherwise lie over it and take its taps.
  view()->bringSubviewToFront(gameNameSelectView_.get());
  if (titleV()) titleV()->setUserInteractionEnabled(false);
}

void Page::_handleTouch() {
  if (!gameNameSelectView_ || gameNameSelectView_->isHidden()) return;
  gameNameSelectView_->setHidden(true);
  closeIssueList();
}

// Leaves the list's own visibility alone; _handleTouch hides the list before calling this.
void Page::closeIssueList() {
  removeCover();
  if (titleV()) titleV()->setUserInteractionEnabled(true);
}

void Page::gameNameViewOnClick(const ui::IndexPath& path, const YRKLTGameNameSelectView::Items& items) {
  if (items.empty() || path.row < 0 || static_cast<size_t>(path.row) >= items.size()) return;
  const auto& issue = items[static_cast<size_t>(path.row)];
  showIssueOnButton(issue->gameName);
  removeCover();
  // Stored before the request, so that the reply is treated as belonging to a picked issue. The
  // request uses currentTypeId_, which keeps the play chosen in the menu rather than the one the
  // page was opened with.
  currentGameId_ = issue->gameId;
  currentGameName_ = issue->gameName;
  // The title takes touches again with the reply (or the time-out).
  doReq201118WithBsType(currentTypeId_, currentGameId_);
}

void Page::gameNameViewOnClickSpace(YRKLTGameNameSelectView&) { closeIssueList(); }

// ---------------------------------------------------------------- the bet button

void Page::betAction(ui::Control& sender) {
  if (sender.tag() != kBetTag) return;
  auto bet = CMViewController::create<YRKLTSportsLotterySingleFieldViewController>();
  auto wrapped = UIViewController_Util::wrapperedNavigationController(*bet);
  if (auto nav = navigationController()) nav->presentViewController(wrapped, true);
  else presentViewController(wrapped, true);
}

}  // namespace yrk
