#include "YRKLTFootballTypeViewController.h"

#include "UIViewController+Util.h"
#include "Foundation/Dispatch.h"
#include "JSONFormatFunc.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTSportsLotteryBaseViewController.h"

namespace yrk {

namespace YRKLTFootballTypeViewController_detail {

constexpr double kStatusBarHeight = 20;
const std::vector<std::string> kHeaders = {"赛事", "主队", "比分", "客队", "彩果"};
const std::vector<double> kShares = {0.2, 0.2, 0.2, 0.2, 0.2};

fnd::Value text(const std::string& s) { return JSONFormatFunc::formatJsonStrData(s); }

}  // namespace YRKLTFootballTypeViewController_detail

namespace FTV = YRKLTFootballTypeViewController_detail;
using Base = YRKLTSportsResultBaseViewController;

const std::vector<YRKLTFootballTypeViewController::Play>& YRKLTFootballTypeViewController::plays() {
  static const std::vector<Play> list = {
      {"胜平负", 128}, {"让球胜平负", 121}, {"比分", 122}, {"总进球", 123}, {"半全场", 124}};
  return list;
}

std::string YRKLTFootballTypeViewController::winOrLoseString(const std::string& result) {
  if (result == "3") return "胜";
  if (result == "1") return "平";
  if (result == "0") return "负";
  return result;
}

gfx::Color YRKLTFootballTypeViewController::winOrLoseColor(const std::string& result) {
  if (result == "3") return gfx::Color::fromRGB(223, 40, 6);
  if (result == "1") return gfx::Color::fromRGB(120, 181, 28);
  if (result == "0") return gfx::Color::fromRGB(60, 81, 162);
  return gfx::Color::black();
}

std::vector<gfx::AttributedString> YRKLTFootballTypeViewController::rowTexts(const YRKLTSportsAnnouncementMatchItem& m,
                                                                              bool withHandicap, bool outcome) {
  return {plain(m.competitionName),
          withHandicap ? bracketed(m.homeTeamName, m.rqs) : plain(m.homeTeamName),
          plain(std::to_string(m.homeScore) + " : " + std::to_string(m.awayScore)),
          plain(m.awayTeamName),
          outcome ? plain(winOrLoseString(m.result), winOrLoseColor(m.result)) : plain(m.result)};
}

void YRKLTFootballTypeViewController::setGameTypeId(int64_t gameTypeId, const std::optional<std::string>&) {
  currentGameTypeId_ = gameTypeId;
}

void YRKLTFootballTypeViewController::applyJumpArguments(const fnd::Value& arguments) {
  setGameTypeId(arguments["gameTypeId"].intValue());
}

void YRKLTFootballTypeViewController::initExtendedData() {
  Base::initExtendedData();
  showCalendar_ = false;
  titleArray_.clear();
  for (const Play& p : plays()) titleArray_.push_back(p.title);
  aryDetail_.clear();
  aryMatchs_.clear();
  isFirstReq_ = true;
  currentGameTypeId_ = 0;
  currentPlayTypeIndex_ = 0;
}

void YRKLTFootballTypeViewController::loadUIData() {
  Base::loadUIData();
  std::weak_ptr<YRKLTFootballTypeViewController> weak = sharedAs<YRKLTFootballTypeViewController>();
  const gfx::Rect b = view()->bounds();
  const double w = b.width(), h = b.height();
  setTitleWithIndex(0, titleArray_[static_cast<size_t>(currentPlayTypeIndex_)]);
  titleV()->showArrow();
  curCell_ = columnHeader({5, 5, w - 10, 30}, FTV::kHeaders, FTV::kShares);
  view()->addSubview(curCell_);

  setListFrame({5, 35, w - 11, h - 68});
  setRightItem("", gfx::Color::white(), gfx::Color::white(), {}, {}, gfx::Font::systemFont(10), [weak] {
    if (auto page = weak.lock()) page->onRightItem();
  }, kDateButtonTag);

  calendar_ = CalendarShowView::create({w / 320 * 25, 0, w / 320 * 290, 250});
  calendar_->setDelegate(std::static_pointer_cast<CalendarShowViewDelegate>(sharedAs<YRKLTFootballTypeViewController>()));
  calendar_->setHidden(true);
  view()->addSubview(calendar_);
  showCalendar_ = false;

  betButton()->setTitle(std::string(kBetTitle), ui::ControlState::Normal);
  betButton()->setTag(kBetTag);
  betButton()->setIdentifier("sports-result-bet");
  betButton()->addTarget([weak](ui::Control& c, const ui::Event*) {
    auto page = weak.lock();
    if (auto button = std::dynamic_pointer_cast<ui::Button>(c.shared_from_this()); page && button) page->betAction(*button);
  }, ui::ControlEvents::TouchUpInside);
  if (currentGameTypeId_ != 0) dorequest();
}

void YRKLTFootballTypeViewController::receiveLowMemoryWarning() {
  if (calendar_) calendar_->removeFromSuperview();
  calendar_.reset();
  if (curCell_) curCell_->removeFromSuperview();
  curCell_.reset();
  UIViewController_HUD::releaseHUD(*this);
  Base::receiveLowMemoryWarning();
}

void YRKLTFootballTypeViewController::dorequest() {
  doReq200118WithBsType(static_cast<uint64_t>(currentGameTypeId_), std::nullopt);
}

void YRKLTFootballTypeViewController::doReq200118WithBsType(uint64_t play, const std::optional<std::string>& gameTime) {
  YRKAppContext& app = YRKAppContext::sharedInstance();
  const fnd::Value header = fnd::Value::dictionary({{"service", FTV::text("200")},
                                                    {"channelNum", FTV::text(app.channelNo())},
                                                    {"isSecret", FTV::text("0")},
                                                    {"client", FTV::text("54")},
                                                    {"clientVersion", FTV::text(app.currentVersionNum())},
                                                    {"apiVersion", FTV::text("1.0")}});
  const fnd::Value data = fnd::Value::dictionary(
      {{"type", static_cast<int64_t>(play * 1000 + 118)}, {"gameTime", gameTime ? fnd::Value(*gameTime) : fnd::Value()}});
  sendResultRequest(header, data);
  currentTypeId_ = play;
}

void YRKLTFootballTypeViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(reply);
  if (!list) return;
  std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> days;
  if (list->announcementList)
    for (const auto& object : *list->announcementList)
      if (auto day = std::dynamic_pointer_cast<YRKLTSportsAnnouncementInfo>(object)) days.push_back(day);
  std::weak_ptr<YRKLTFootballTypeViewController> weak = sharedAs<YRKLTFootballTypeViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, days = std::move(days)]() mutable {
    if (auto page = weak.lock()) page->reloadTableDataInMainThread(std::move(days));
  });
}

void YRKLTFootballTypeViewController::reloadTableDataInMainThread(std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> days) {
  aryDetail_ = std::move(days);
  auto matchesOf = [](const std::shared_ptr<YRKLTSportsAnnouncementInfo>& day) {
    return day && day->matchs ? *day->matchs : YRKLTMatchList{};
  };
  if (!aryDetail_.empty()) aryMatchs_ = matchesOf(aryDetail_.front());
  if (isFirstReq_) {
    isFirstReq_ = false;
    const LatestDay latest = latestDayIndex(aryDetail_);
    if (latest.index) aryMatchs_ = matchesOf(aryDetail_[*latest.index]);
    if (calendar_) calendar_->calender()->setDate(latest.day);
    selectDate(latest.day);
    if (calendar_) calendar_->calender()->didSelectDayOnCalendarUnitView(latest.day);
  }
  if (listView()) {
    listView()->reloadData();
    listView()->setContentOffset({0, 0});
  }
  showEmptyView(aryDetail_.empty());
  if (titleV()) titleV()->setUserInteractionEnabled(true);
}

int64_t YRKLTFootballTypeViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return aryDetail_.empty() ? 0 : static_cast<int64_t>(aryMatchs_.size());
}

ui::TableViewCellPtr YRKLTFootballTypeViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = resultRow(table, path.row, FTV::kShares, view()->bounds().width() - 10);
  if (path.row >= 0 && static_cast<size_t>(path.row) < aryMatchs_.size() && aryMatchs_[static_cast<size_t>(path.row)])
    cell->updateData(rowTexts(*aryMatchs_[static_cast<size_t>(path.row)], currentTypeId_ == 121,
                              currentTypeId_ == 121 || currentTypeId_ == 128));
  return cell;
}

// ---------------------------------------------------------------- the calendar

void YRKLTFootballTypeViewController::selectDate(fnd::Date date) {
  if (rightButton()) {
    const std::string shown = dayButtonText(date);
    rightButton()->setTitle(shown, ui::ControlState::Normal);
    rightButton()->titleLabel()->setText(shown);
  }
  removeCover();
  showCalendar_ = false;
  if (calendar_) calendar_->setHidden(true);
  currentGameTime_ = dayRequestText(date);
  doReq200118WithBsType(currentTypeId_, currentGameTime_);
}

void YRKLTFootballTypeViewController::onRightItem() {
  if (showCalendar_) {
    removeCover();
    showCalendar_ = false;
    if (calendar_) calendar_->setHidden(true);
    if (titleV()) titleV()->setUserInteractionEnabled(true);
    return;
  }
  if (!calendar_) return;
  std::weak_ptr<YRKLTFootballTypeViewController> weak = sharedAs<YRKLTFootballTypeViewController>();
  addCover([weak] {
    if (auto page = weak.lock()) page->onRightItem();
  });
  view()->bringSubviewToFront(calendar_.get());
  calendar_->setHidden(false);
  showCalendar_ = true;
  if (titleV()) titleV()->setUserInteractionEnabled(false);
}

// ---------------------------------------------------------------- the play menu

void YRKLTFootballTypeViewController::titleViewClick() {
  const double w = ui::Screen::main().bounds().width();
  showTitleMenu({(w - w / 320 * 142) / 2, FTV::kStatusBarHeight + 44, w / 320 * 142, 112}, currentPlayTypeIndex_);
}

void YRKLTFootballTypeViewController::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  if (index < 0 || static_cast<size_t>(index) >= plays().size()) return;
  const Play& play = plays()[static_cast<size_t>(index)];
  doReq200118WithBsType(static_cast<uint64_t>(play.id), currentGameTime_);
  setTitle(play.title);
  setTitleWithIndex(index, titleArray_[static_cast<size_t>(index)]);
  currentPlayTypeIndex_ = index;
}

// ---------------------------------------------------------------- the bet button

void YRKLTFootballTypeViewController::betAction(ui::Button& sender) {
  if (sender.tag() != kBetTag) return;
  auto bet = CMViewController::create<YRKLTSportsLotterySportsViewController>();
  bet->setPlayTypeWithIndex(5);
  auto wrapped = UIViewController_Util::wrapperedNavigationController(*bet);
  if (auto nav = navigationController()) nav->presentViewController(wrapped, true);
  else presentViewController(wrapped, true);
}

}  // namespace yrk
