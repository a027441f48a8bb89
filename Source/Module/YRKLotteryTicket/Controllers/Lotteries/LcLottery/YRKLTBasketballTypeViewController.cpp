#include "YRKLTBasketballTypeViewController.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "Graphics/Font.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+Util.h"
#include "YRKAppContext.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTLcLotteryBaseViewController.h"

namespace yrk {

namespace YRKLTBasketballTypeViewController_detail {

constexpr double kDay = 86400;
const std::vector<double> kHeaderShares{0.2, 0.165, 0.2, 0.165, 0.275};
const std::vector<double> kRowShares{0.2, 0.165, 0.2, 0.165, 0.28};
const std::vector<std::string> kColumnTitles{"赛事", "客队", "比分", "主队", "彩果"};

double screenWidth() { return ui::Screen::main().bounds().width(); }

}  // namespace YRKLTBasketballTypeViewController_detail

namespace BTV = YRKLTBasketballTypeViewController_detail;
using BasketballPage = YRKLTBasketballTypeViewController;

const std::vector<BasketballPage::Play>& BasketballPage::plays() {
  static const std::vector<Play> list{{"让分胜负", 132}, {"大小分", 134}, {"胜负", 131}, {"胜分差", 133}};
  return list;
}

gfx::AttributedString BasketballPage::outcomeOf(int64_t play, const std::string& result, const std::string& rqs) {
  if (play == 132) return bracketed(result, rqs, true);
  if (play == 134) return plain(result + "(" + rqs + ")");
  return plain(result);
}

std::string BasketballPage::scoreText(const YRKLTSportsAnnouncementMatchItem& match) {
  return std::to_string(match.awayScore) + " : " + std::to_string(match.homeScore);
}

fnd::Date BasketballPage::today(fnd::Date now, const fnd::TimeZone& zone) {
  const double local = now.timeIntervalSince1970() + zone.secondsFromGMT(now);
  return fnd::Date(std::floor(local / BTV::kDay) * BTV::kDay);
}

// ---------------------------------------------------------------- life

void BasketballPage::setGameTypeIdWithGameTime(int64_t gameTypeId, const std::string&) { currentGameTypeId_ = gameTypeId; }

void BasketballPage::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["gameTypeId"].isInteger()) currentGameTypeId_ = arguments["gameTypeId"].intValue();
}

void BasketballPage::initExtendedData() {
  YRKLTSportsResultBaseViewController::initExtendedData();
  showCalendar_ = false;
  titleArray_.clear();
  for (const Play& p : plays()) titleArray_.push_back(p.title);
  aryDetail_.clear();
  aryMatchs_.clear();
  isFirstReq_ = true;
  currentGameTypeId_ = 0;
  currentPlayTypeIndex_ = 0;
}

void BasketballPage::loadUIData() {
  YRKLTSportsResultBaseViewController::loadUIData();
  const gfx::Rect b = view()->bounds();
  const double w = BTV::screenWidth();
  std::weak_ptr<BasketballPage> weak = sharedAs<BasketballPage>();

  if (titleV()) {
    titleV()->setTitleText(titleArray_.at(static_cast<size_t>(currentPlayTypeIndex_)), std::nullopt);
    titleV()->showArrow();
    titleV()->resizeView();
  }
  curCell_ = columnHeader({5, 5, w - 10, 30}, BTV::kColumnTitles, BTV::kHeaderShares);
  view()->addSubview(curCell_);
  setListFrame({5, 35, w - 11, b.height() - 68});

  setRightItem("", gfx::Color::white(), gfx::Color::white(), gfx::Image(), gfx::Image(), gfx::Font::systemFont(10),
               [weak] {
                 if (auto page = weak.lock()) page->onRightItem();
               },
               kDateButtonTag);
  // Today on the button until the first reply names the latest day; nothing is asked for it.
  showDay(today(fnd::Date::now()));

  calendar_ = CalendarShowView::create({w / 320 * 25, 0, w / 320 * 290, 250});
  calendar_->setHidden(true);
  calendar_->setDelegate(sharedAs<BasketballPage>());
  view()->addSubview(calendar_);
  showCalendar_ = false;

  if (auto bet = betButton()) {
    bet->setTitle(kBetTitle, ui::ControlState::Normal);
    bet->setTag(kBetTag);
    bet->setIdentifier("basketball-results-bet");
    bet->addTarget([weak](ui::Control& sender, const ui::Event*) {
      if (auto page = weak.lock()) page->betAction(sender);
    }, ui::ControlEvents::TouchUpInside);
  }
  if (currentGameTypeId_ != 0) dorequest();
}

void BasketballPage::receiveLowMemoryWarning() {
  if (calendar_) calendar_->removeFromSuperview();
  calendar_.reset();
  if (curCell_) curCell_->removeFromSuperview();
  curCell_.reset();
  UIViewController_HUD::destroyHUD(*this);
  YRKLTSportsResultBaseViewController::receiveLowMemoryWarning();
}

// ---------------------------------------------------------------- requests

void BasketballPage::dorequest() { doReq202118WithBsTypeWithGameTime(static_cast<uint64_t>(currentGameTypeId_), std::nullopt); }

void BasketballPage::doReq202118WithBsTypeWithGameTime(uint64_t play, const std::optional<std::string>& gameTime) {
  // A result request always names a play: without one the server has nothing to answer with.
  if (play == 0) return;
  const std::string channel = YRKAppContext::sharedInstance().channelNo();
  const fnd::Value header = fnd::Value::dictionary(
      {{"service", "202"}, {"channelNum", channel.empty() ? fnd::Value::null() : fnd::Value(channel)}, {"isSecret", "0"}});
  const fnd::Value data = fnd::Value::dictionary({{"type", static_cast<int64_t>(play) * 1000 + 118},
                                                  {"gameTime", gameTime ? fnd::Value(*gameTime) : fnd::Value::null()}});
  sendResultRequest(header, data);
  currentTypeId_ = play;
}

void BasketballPage::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto results = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(reply);
  if (!results) return;
  std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> days;
  if (results->announcementList)
    for (const auto& object : *results->announcementList)
      if (auto day = std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>(object)) days.push_back(day);
  std::weak_ptr<BasketballPage> weak = sharedAs<BasketballPage>();
  fnd::DispatchQueue::mainQueue().async([weak, days = std::move(days)]() mutable {
    auto page = weak.lock();
    if (!page) return;
    page->aryDetail_ = std::move(days);
    page->reloadTableDataInMainThread();
  });
}

void BasketballPage::reloadTableDataInMainThread() {
  showEmptyView(aryDetail_.empty());
  const auto matchesOf = [](const std::shared_ptr<YRKLTSportsAnnouncementInfo>& day) {
    return day && day->matchs ? *day->matchs : YRKLTMatchList();
  };
  if (!aryDetail_.empty()) aryMatchs_ = matchesOf(aryDetail_.front());
  if (isFirstReq_) {
    isFirstReq_ = false;
    const LatestDay latest = latestDayIndex(aryDetail_);
    // A reply without a readable day leaves the page on the day it shows.
    if (latest.index) {
      aryMatchs_ = matchesOf(aryDetail_[*latest.index]);
      if (calendar_) calendar_->showCurrentDate(latest.day);
      selectDate(latest.day);
    }
  }
  if (listView()) {
    listView()->reloadData();
    listView()->setContentOffset({0, 0}, false);
  }
  if (titleV()) titleV()->setUserInteractionEnabled(true);
}

// ---------------------------------------------------------------- menu, days, bet

void BasketballPage::titleViewClick() {
  const double w = BTV::screenWidth(), menuWidth = w / 320 * 142;
  showTitleMenu({(w - menuWidth) / 2, 20 + 44, menuWidth, 112}, currentPlayTypeIndex_);
}

void BasketballPage::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  if (index < 0 || static_cast<size_t>(index) >= plays().size()) return;
  const Play& play = plays()[static_cast<size_t>(index)];
  doReq202118WithBsTypeWithGameTime(static_cast<uint64_t>(play.id), currentGameTime_);
  setTitle(play.title);
  setTitleWithIndex(index, titleArray_[static_cast<size_t>(index)]);
  currentPlayTypeIndex_ = index;
}

void BasketballPage::onRightItem() {
  if (showCalendar_) {
    closeCalendar();
    if (titleV()) titleV()->setUserInteractionEnabled(true);
    return;
  }
  if (!calendar_) return;
  std::weak_ptr<BasketballPage> weak = sharedAs<BasketballPage>();
  addCover([weak] {
    if (auto page = weak.lock()) page->onRightItem();
  });
  view()->bringSubviewToFront(calendar_.get());
  calendar_->setHidden(false);
  showCalendar_ = true;
  if (titleV()) titleV()->setUserInteractionEnabled(false);
}

void BasketballPage::closeCalendar() {
  removeCover();
  showCalendar_ = false;
  if (calendar_) calendar_->setHidden(true);
}

void BasketballPage::showDay(fnd::Date day) {
  if (rightButton()) {
    rightButton()->setTitle(dayButtonText(day), ui::ControlState::Normal);
    rightButton()->titleLabel()->setText(dayButtonText(day));
  }
  currentGameTime_ = dayRequestText(day);
}

void BasketballPage::selectDate(fnd::Date date) {
  showDay(date);
  closeCalendar();
  doReq202118WithBsTypeWithGameTime(currentTypeId_, currentGameTime_);
}

std::string BasketballPage::dateButtonText() const {
  return rightButton() ? rightButton()->titleForState(ui::ControlState::Normal).value_or(std::string()) : std::string();
}

void BasketballPage::betAction(ui::Control& sender) {
  if (sender.tag() != kBetTag) return;
  auto page = YRKLTLcLotteryBaseViewController::defaultViewController();
  if (!page) return;
  presentViewController(UIViewController_Util::wrapperedNavigationController(*page), true);
}

// ---------------------------------------------------------------- rows

int64_t BasketballPage::numberOfRowsInSection(ui::TableView&, int64_t) {
  return aryDetail_.empty() ? 0 : static_cast<int64_t>(aryMatchs_.size());
}

ui::TableViewCellPtr BasketballPage::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = resultRow(table, path.row, BTV::kRowShares, BTV::screenWidth() - 10);
  if (path.row < 0 || static_cast<size_t>(path.row) >= aryMatchs_.size() || !aryMatchs_[static_cast<size_t>(path.row)])
    return cell;
  const auto& m = *aryMatchs_[static_cast<size_t>(path.row)];
  cell->updateData({plain(m.competitionName), plain(m.awayTeamName), plain(scoreText(m)), plain(m.homeTeamName),
                    outcomeOf(static_cast<int64_t>(currentTypeId_), m.result, m.rqs)});
  return cell;
}

}  // namespace yrk
