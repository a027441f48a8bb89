/*
 * Loads a plan by its project id, turns its matches and options into bet entities, has them
 * optimised into rows, and pays for those rows at a typed multiple. The plan reply must be applied
 * first, because the optimisation request is built from its matches and pass modes. Replies are
 * converted where they arrive, while the page's fields and views change in blocks on the main
 * queue that hold the page weakly. Notes and bonuses are kept for a multiple of one; times_ scales
 * them for display, for the limits and for the order.
 */
#include "YRKLTSportsLotteryStarViewController.h"

#include <cmath>

#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "LotteryPassMode.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTMatchListReplies.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKLTOptimizationReplies.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTSportsLotteryOptimizeDetailCell.h"
#include "YRKLTSportsLotteryTransferCell.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryStarViewController_detail {

using YRKLTMultipleRules::kAtLeastOnce;
using YRKLTMultipleRules::kTooManyTimes;
using YRKLTMultipleRules::kTooMuch;
using YRKLTMultipleRules::leadingValue;
constexpr gfx::Color kGround = gfx::Color::fromRGB(255, 233, 200);
constexpr gfx::Color kDark = gfx::Color::fromRGB(76, 76, 78);
// Used for both the header's height and the view drawn in it, which have to agree.
constexpr double kHeaderHeight = 33;

gfx::Image picture(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName(name);
}

// Builds the text the field would hold after the edit, so that it can be judged before it goes in.
// The range counts UTF-16 units while the string is UTF-8, hence the conversion to byte offsets.
// Replacing {1, 1} of "120" with "5" gives "1" + "5" + "0", which is "150".
std::string wouldBe(const ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  const std::string& text = field.text();
  const size_t from = fnd::text::utf8Offset(text, range.location);
  const size_t to = fnd::text::utf8Offset(text, range.location + range.length);
  return text.substr(0, from) + replacement + text.substr(std::min(to, text.size()));
}

// An odds list of the plan read as floats (texts or numbers); none when it has another count.
std::optional<std::vector<float>> oddsOf(const fnd::Value& list, size_t count) {
  // A list of another length is refused whole, since position is all that ties an odd to its
  // option: with one missing, the later ones would belong to the wrong options.
  if (!list.isArray() || list.count() != count) return std::nullopt;
  std::vector<float> out;
  for (const fnd::Value& v : list.items()) {
    // An entry that is neither number nor text stays 0 and is still added, so those after it keep
    // their positions.
    double d = 0;
    if (v.isNumber()) {
      d = v.doubleValue();
    } else if (v.isString()) {
      const std::string s = v.stringValue();
      char* end = nullptr;
      d = s.empty() ? 0 : std::strtod(s.c_str(), &end);
    }
    // strtod also accepts texts such as "nan" and "inf"; these become 0 and do not reach the
    // items.
    out.push_back(std::isfinite(d) ? static_cast<float>(d) : 0.f);
  }
  return out;
}

// The position of an option code in its play's code table; none for a code the table lacks.
std::optional<size_t> indexOfCode(int64_t play, const std::string& code) {
  const auto* codes = YRKLTSportsLotteryOptions::optionCodesOfPlay(play);
  // Digits only and at most four of them, so std::stoul below can neither fail to parse nor
  // overflow.
  if (!codes || code.empty() || code.find_first_not_of("0123456789") != std::string::npos || code.size() > 4)
    return std::nullopt;
  // Codes are compared as numbers, so leading zeros do not matter: "00" finds the code 0.
  const uint32_t value = static_cast<uint32_t>(std::stoul(code));
  for (size_t i = 0; i < codes->size(); ++i)
    if ((*codes)[i] == value) return i;
  return std::nullopt;
}

// "2-1" as its pass mode; none for text that is no mode.
LotteryPassModePtr passModeOf(const std::string& text) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return nullptr;
  const int64_t need = leadingValue(text.substr(0, dash)), generate = leadingValue(text.substr(dash + 1));
  // Both sides must be positive before the casts to unsigned, where a negative value would turn
  // into a huge one. "2-1" gives need 2 and generate 1; a code of 0 from the lookup means there is
  // no such mode.
  if (need <= 0 || generate <= 0) return nullptr;
  const uint64_t code = LotteryPassMode::getPassModeWithNeed(static_cast<uint64_t>(need), static_cast<uint64_t>(generate));
  return code ? LotteryPassMode::passMode(code) : nullptr;
}

// Accepts texts and numbers and drops other entries, so a result can be shorter than the list and
// its positions need not match. Anything that is not an array gives an empty result.
std::vector<std::string> textsOf(const fnd::Value& list) {
  std::vector<std::string> out;
  if (!list.isArray()) return out;
  for (const fnd::Value& v : list.items())
    if (v.isString() || v.isNumber()) out.push_back(v.isString() ? v.stringValue() : std::to_string(v.intValue()));
  return out;
}

}  // namespace YRKLTSportsLotteryStarViewController_detail

namespace SLSV = YRKLTSportsLotteryStarViewController_detail;
using StarBetPage = YRKLTSportsLotteryStarViewController;

// ---------------------------------------------------------------- the plan's matches and rows

std::vector<YRKLTSportsEntityPtr> StarBetPage::starProjectToGames(const YRKLTSportsStarProjectItem& plan) {
  // Every match that is not null becomes one entity, in the plan's order. The odds create the
  // items of a play, and the plan's options then choose among them; "1&128" ends as the item at
  // position 1 of play 128, with tag 101.
  std::vector<YRKLTSportsEntityPtr> games;
  if (!plan.matchs) return games;
  for (const auto& match : *plan.matchs) {
    if (!match) continue;
    auto e = std::make_shared<YRKLTSportsLotteryEntity>();
    e->gameId = plan.gameId;
    e->gameName = plan.gameName;
    e->gameMatchId = match->gameMatchId;
    e->matches = match->orderNumberName;
    e->hostTeam = match->homeTeamName;
    e->guestTeam = match->awayTeamName;
    e->concedePoints = match->rqs;
    // The codes by play, in order.
    std::map<int64_t, std::vector<std::string>> codes;
    // Splits each option at its first '&': "10&122" puts the code "10" under play 122. An option
    // without '&' names no play and is skipped.
    for (const std::string& option : SLSV::textsOf(match->betOption)) {
      const size_t amp = option.find('&');
      if (amp == std::string::npos) continue;
      codes[SLSV::leadingValue(option.substr(amp + 1))].push_back(option.substr(0, amp));
    }
    // The position comes from the play's code table and is used in the item list, two separate
    // lists, so it is checked against the items' size. Unknown codes add nothing.
    const auto choose = [&](int64_t play, const YRKLTCathecticList& items) {
      for (const std::string& code : codes[play])
        if (auto at = SLSV::indexOfCode(play, code); at && *at < items.size()) e->cathectic->addCathecticItem(items[*at]);
    };
    // Serves the two plays with three outcomes, whose odds come in the order win, draw, loss. When
    // the list is unusable, the three items stay unset and the plan's options for that play are
    // dropped with them.
    const auto triple = [&](const fnd::Value& list, int32_t play, int64_t base, YRKLTCathecticItemPtr& win,
                            YRKLTCathecticItemPtr& draw, YRKLTCathecticItemPtr& loss) {
      auto odds = SLSV::oddsOf(list, 3);
      if (!odds) return;
      YRKLTCathecticList items;
      for (size_t i = 0; i < 3; ++i) {
        auto item = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds((*odds)[i], play);
        // The bases keep the tags of the plays apart: 100 to 102 here for play 128 and 110 to 112
        // for play 121, with the keyed plays starting at 200, 300 and 400. The handicap loss is
        // 110 + 2 = 112.
        item->tag = base + static_cast<int64_t>(i);
        items.push_back(item);
      }
      win = items[0];
      draw = items[1];
      loss = items[2];
      choose(play, items);
    };
    triple(match->spfSp, 128, 100, e->victoryOdds, e->tieOdds, e->lossOdds);
    triple(match->rqspfSp, 121, 110, e->concedeVictoryOdds, e->concedeTieOdds, e->concedeLossOdds);
    // Does the same for plays with a key per option. The odds must match the number of keys
    // exactly; otherwise the optional stays empty, which tells a play without odds from one with
    // them.
    const auto keyed = [&](const fnd::Value& list, int32_t play, int64_t base, const std::vector<std::string>& keys,
                           std::optional<YRKLTCathecticList>& into) {
      auto odds = SLSV::oddsOf(list, keys.size());
      if (!odds) return;
      YRKLTCathecticList items;
      for (size_t i = 0; i < keys.size(); ++i) {
        auto item = YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(keys[i], (*odds)[i], play);
        item->tag = base + static_cast<int64_t>(i);
        items.push_back(item);
      }
      into = items;
      choose(play, items);
    };
    keyed(match->bfsp, 122, 200, YRKLotteryContext::scoreKeys(), e->scoreData);
    keyed(match->zjqSp, 123, 300, YRKLotteryContext::totalGoalKeys(), e->totalGoalData);
    keyed(match->bqcSp, 124, 400, YRKLotteryContext::halfAndWholeKeys(), e->halfAndWholeData);
    games.push_back(std::move(e));
  }
  return games;
}

// Adds up the notes and finds the lowest and highest bonus of any single row; the range is not a
// sum over rows. Rows of 2 notes at "1.5" and 1 note at "4.2" give 3 notes, a minimum of 3.00 and
// a maximum of 4.20.
StarBetPage::OptimisedBet StarBetPage::optimisedBet(const YRKLTInterface208SubType113& reply) {
  OptimisedBet out;
  double least = std::numeric_limits<double>::max(), most = 0;
  if (reply.list)
    for (const auto& item : *reply.list) {
      if (!item) continue;
      auto row = std::make_shared<YRKLTSportsLotteryOptimizeEntity>();
      row->passModeName = item->pass;
      // The names cross over here: the item's multiple is the row's number of notes, and its
      // quantity becomes the row's multiple.
      row->note = item->multiple;
      row->multiple = item->quantity;
      char* end = nullptr;
      const double bonus = item->bonus.empty() ? 0 : std::strtod(item->bonus.c_str(), &end);
      // The item's bonus is for one note, so the row's is that times its notes. A text that is
      // empty, unreadable or not finite counts as 0.
      const double rowBonus = (std::isfinite(bonus) ? bonus : 0) * static_cast<double>(row->note);
      row->bonus = static_cast<float>(rowBonus);
      row->initMatchesWithOptimizationMatchItems(item->matchs, kGameType);
      least = std::min(least, rowBonus);
      most = std::max(most, rowBonus);
      out.note += static_cast<int64_t>(row->note);
      out.rows.push_back(std::move(row));
    }
  // Without rows, least still holds its huge starting value, so the minimum is given as 0.
  out.minBonus = out.rows.empty() ? 0 : least;
  out.maxBonus = most;
  return out;
}

// ---------------------------------------------------------------- opening

void StarBetPage::applyJumpArguments(const fnd::Value& arguments) {
  // Takes the id as a number or a text. Zero or a negative value clears the plan, while an
  // argument of another kind leaves the id as it was. This has to run before the view loads,
  // because loadUIData decides there whether to ask for the plan.
  const fnd::Value id = arguments["projectId"];
  if (id.isNumber() || id.isString()) projectId_ = id.intValue() > 0 ? id.intValue() : kNoProject;
}

void StarBetPage::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  // Has to be set before loadUIData, which writes it into the field and multiplies the shown
  // amounts by it.
  times_ = 1;
}

// The fixed parts at the bottom take 120 points: 25 for the agreement line, 45 for the bet bar and
// 50 for the bottom bar. The table gets what is left between them and the title.
void StarBetPage::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(SLSV::kGround);
  setTitle("明星方案");
  navigationItem().setTitleView(YRKLTUIUtil::createTitleLabelWithTitle("明星方案"));
  std::weak_ptr<StarBetPage> weak = sharedAs<StarBetPage>();
  // Makes a control handler out of a page method. It holds the page weakly because the page owns
  // the views that own the handlers; a strong pointer would keep the page alive for good.
  const auto act = [weak](void (StarBetPage::*f)()) {
    return [weak, f](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) ((*self).*f)();
    };
  };
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget(act(&StarBetPage::back)));
  const double S = root.bounds().width(), H = root.bounds().height();

  YRKLTUIUtil::ButtonLook titleLook;
  titleLook.font = gfx::Font::systemFont(14);
  titleLook.titleColor = gfx::Color::fromRGB(75, 75, 75);
  titleLook.bgImage = SLSV::picture("buttonbg@2x.png");
  titleButton_ = YRKLTUIUtil::createButton({5, 5, S - 10, 27}, {}, titleLook);
  // The button only displays the plan's title, so it takes no taps; with 0 lines set below, the
  // title may wrap freely.
  titleButton_->setUserInteractionEnabled(false);
  if (auto label = titleButton_->titleLabel()) label->setNumberOfLines(0);
  root.addSubview(titleButton_);

  const double top = titleButton_->frame().maxY() + 5;
  // With a height of 568 the title ends at 32, so the table starts at 37 and is 568 - 37 - 120 =
  // 411 high. layoutTitle() repeats this sum once the title is known.
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, top, S, H - top - 120});
  tableView_->setBackgroundColor(SLSV::kGround);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setAllowsSelection(false);
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<StarBetPage>()));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<StarBetPage>()));
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  root.addSubview(tableView_);

  // The agreement line, always agreed.
  auto agreement = std::make_shared<ui::View>(gfx::Rect{0, H - 120, S, 25});
  agreement->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  auto check = std::make_shared<ui::ImageView>(gfx::Rect{50, 4, 18, 18});
  check->setImage(SLSV::picture("check_select@2x.png"));
  agreement->addSubview(check);
  agreement->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {70, 3, 220, 20}, "我已同意《用户合买代购协议》其中条款", gfx::Color::fromRGB(141, 139, 140),
      gfx::Font::systemFont(12), gfx::TextAlignment::Left));
  // An invisible button with the same frame as the text makes the agreement line tappable.
  YRKLTUIUtil::ButtonLook clear;
  clear.backColor = gfx::Color::clear();
  agreement->addSubview(YRKLTUIUtil::createButton({70, 3, 220, 20}, act(&StarBetPage::onBtnClick), clear));
  root.addSubview(agreement);

  // The bet bar.
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, H - 95, S, 45});
  bar->setBackgroundColor(SLSV::kGround);
  bar->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  bar->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 0, S, 1}));
  bar->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {10, 13, 30, 20}, "投注", SLSV::kDark, gfx::Font::systemFont(14), gfx::TextAlignment::Left));
  timesField_ = YRKLTUIUtil::createTextField({50, 10, 60, 25}, std::to_string(times_), gfx::Font::systemFont(14),
                                             gfx::Color::fromRGB(255, 1, 1), gfx::Image());
  timesField_->setBackgroundColor(gfx::Color::white());
  timesField_->layer()->setCornerRadius(3);
  timesField_->layer()->setBorderWidth(1);
  timesField_->layer()->setBorderColor(gfx::Color::fromRGB(207, 207, 207));
  timesField_->setTextAlignment(gfx::TextAlignment::Right);
  timesField_->setKeyboardType(ui::KeyboardType::NumberPad);
  timesField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<StarBetPage>()));
  bar->addSubview(timesField_);
  bar->addSubview(YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {115, 13, 15, 20}, "倍", SLSV::kDark, gfx::Font::systemFont(14), gfx::TextAlignment::Left));
  actualCost_ = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {S - 210, 13, 200, 20}, "", SLSV::kDark, gfx::Font::systemFont(14), gfx::TextAlignment::Right);
  bar->addSubview(actualCost_);
  root.addSubview(bar);

  // The bottom bar: the bonus range and "付款".
  auto bottom = std::make_shared<ui::ImageView>(gfx::Rect{0, H - 50, S, 50});
  bottom->setImage(SLSV::picture("bottom_bg@2x.png"));
  // Touches do not reach the subviews of a view that has interaction switched off, and the pay
  // button sits inside this one.
  bottom->setUserInteractionEnabled(true);
  bottom->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  bonusLabel_ = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {0, 15, S - 70, 20}, "", gfx::Color::fromRGB(163, 122, 58), gfx::Font::systemFont(12), gfx::TextAlignment::Center);
  bottom->addSubview(bonusLabel_);
  bottom->addSubview(YRKLTUIUtil::verticalLineSeparatorWithFrame({S - 70, 10, 1, 30}));
  YRKLTUIUtil::ButtonLook pay;
  pay.title = "付款";
  pay.font = gfx::Font::boldSystemFont(16);
  pay.titleColor = gfx::Color::white();
  pay.bgImage = SLSV::picture("filterbtn_normal@2x.png");
  auto payButton = YRKLTUIUtil::createButton({S - 65, 7.5, 60, 35}, act(&StarBetPage::payment), pay);
  payButton->setBackgroundImage(SLSV::picture("filterbtn_selected@2x.png"), ui::ControlState::Highlighted);
  bottom->addSubview(payButton);
  root.addSubview(bottom);

  // The HUD has to exist before refreshData shows it.
  UIViewController_HUD::initHUD(*this);
  // Fills the labels for the empty page: no amount yet, and a range of 0.00~0.00.
  updateCost();
  if (projectId_ == kNoProject) return;  // nothing to load
  // The request waits for a later turn of the main queue, so it starts after this method has
  // finished. If the page has gone by then, nothing is sent.
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) self->refreshData(fnd::Value());
  });
}

void StarBetPage::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  ui::ToastCenter::shared().clear();
  // Ends an open edit. Unless back() has set its flag, the field's text then passes the usual end
  // checks and becomes the multiple.
  resignMultipleFields();
}

void StarBetPage::resignMultipleFields() {
  if (timesField_) timesField_->resignFirstResponder();
}

// ---------------------------------------------------------------- requests and replies

void StarBetPage::refreshData(const fnd::Value& userInfo) {
  YRKLotteryBaseViewController::refreshData(userInfo);
  if (projectId_ == kNoProject) return;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  ++requestsSent_;
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(200),
                         fnd::Value::dictionary({{"type", int64_t{134}}, {"projectid", projectId_}}));
}

void StarBetPage::sendOptimize() {
  // Kept in a member because payment() puts the same bets into the order, so the rows and the
  // order rest on one set of matches.
  orgBets_ = YRKLTSportsLotteryUtil::orgBetsWithSelectedGames(selectedGames_, kGameType);
  // The pass modes are joined with commas: "2-1" and "3-1" become "2-1,3-1". Without a plan the
  // text is empty.
  std::string ggfs;
  for (const std::string& mode : SLSV::textsOf(starProject_ ? starProject_->ggfs : fnd::Value()))
    ggfs += (ggfs.empty() ? "" : ",") + mode;
  ++requestsSent_;
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(208),
                         fnd::Value::dictionary({{"type", int64_t{kGameType} * 1000 + 113},
                                                 {"matchStr", fnd::json::write(orgBets_)},
                                                 {"ggfs", ggfs},
                                                 {"amount", int64_t{0}}}));
}

// Messages from another source are ignored. A message with reply objects goes on to be matched;
// one without them leads either to a new request or to the end of the wait.
void StarBetPage::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  if (message.stringFor(kMsgDataSource) != kDataSourceMarket) return;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  if (replies.isArray() && replies.count() > 0) {
    matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
    return;
  }
  // An answer whose package parses to nothing is asked again; anything else ends the wait.
  const bool emptyAnswer = message.get(kMsgRspData).intFor(kRspResponseFlag) == 1 &&
                           YRKLTRequestData::requestTagOfMessage(message) != -1;
  std::weak_ptr<StarBetPage> weak = sharedAs<StarBetPage>();
  fnd::DispatchQueue::mainQueue().async([weak, emptyAnswer] {
    auto self = weak.lock();
    if (!self) return;
    // With a limit of four, the first request and four repeats make five. The fifth empty answer
    // finds the count at 4, so it sends nothing and hides the HUD. A repeat starts over from the
    // plan through refreshData.
    if (emptyAnswer && self->requestCount_.load() < kMaxEmptyRetries) {
      ++self->requestCount_;
      self->refreshData(fnd::Value());
      return;
    }
    // Starting from 0 again gives the next refresh its own full set of repeats.
    if (emptyAnswer) self->requestCount_ = 0;
    UIViewController_HUD::hideHudWithAnimation(*self, true);
  });
}

void StarBetPage::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // Any reply that gets here breaks the run of empty answers, so the limit applies to empty
  // answers in a row and not to the page's lifetime.
  requestCount_ = 0;
  std::weak_ptr<StarBetPage> weak = sharedAs<StarBetPage>();
  // An empty error text counts as success, just as "0" does. A null reply is not a failure either,
  // but it matches neither type below and is dropped.
  const bool failed = reply && !reply->error().empty() && reply->error() != "0";
  if (auto plan = std::dynamic_pointer_cast<YRKLTInterface200SubType134>(reply)) {
    std::shared_ptr<YRKLTSportsStarProjectItem> item;
    if (!failed && plan->matchArray && !plan->matchArray->empty())
      item = std::dynamic_pointer_cast<YRKLTSportsStarProjectItem>(plan->matchArray->front());
    // Held through a shared pointer because the block's captures are const: the vector behind the
    // pointer can still be moved out.
    auto games = std::make_shared<std::vector<YRKLTSportsEntityPtr>>();
    if (item) *games = starProjectToGames(*item);
    fnd::DispatchQueue::mainQueue().async([weak, item, games] {
      auto self = weak.lock();
      if (!self) return;
      // Counted before the outcome is looked at, so a refused plan also shows as an applied reply.
      ++self->repliesApplied_;
      if (!item) {  // the page keeps what it has
        UIViewController_HUD::hideHudWithAnimation(*self, true);
        return;
      }
      // The plan and its games are stored before the steps that read them: layoutTitle() needs the
      // title, the table needs the games, and sendOptimize() needs both the games and the pass
      // modes. Without games there is nothing to optimise, so the wait ends here; otherwise the
      // HUD stays for the second reply.
      self->starProject_ = item;
      self->selectedGames_ = std::move(*games);
      self->layoutTitle();
      if (self->tableView_) self->tableView_->reloadData();
      if (self->selectedGames_.empty())
        UIViewController_HUD::hideHudWithAnimation(*self, true);
      else
        self->sendOptimize();
    });
    return;
  }
  auto answer = std::dynamic_pointer_cast<YRKLTInterface208SubType113>(reply);
  if (!answer) return;
  auto bet = std::make_shared<OptimisedBet>();
  if (!failed) *bet = optimisedBet(*answer);
  fnd::DispatchQueue::mainQueue().async([weak, failed, bet] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, true);
    ++self->repliesApplied_;
    // A failed optimisation ends the wait and leaves the rows, notes and range as they were.
    if (failed) return;
    // Rows, notes and range come from one reply and are replaced together, so the amount and the
    // order agree with the rows on screen.
    self->detailItems_ = std::move(bet->rows);
    self->note_ = bet->note;
    self->minBonus_ = bet->minBonus;
    self->maxBonus_ = bet->maxBonus;
    // From the first successful reply on the amount is shown, even if it has no rows and the
    // amount is 0.
    self->costShown_ = true;
    if (self->tableView_) self->tableView_->reloadData();
    self->updateCost();
  });
}

// Fits the button to the wrapped title and moves the table below it. A text height of 34 gives a
// button of 42, ending at 47, so the table starts at 52. A short title keeps the minimum of 27,
// and without a title the gap of 5 is left out.
void StarBetPage::layoutTitle() {
  if (!titleButton_ || !tableView_) return;
  const std::string title = starProject_ ? starProject_->title : std::string();
  titleButton_->setTitle(title, ui::ControlState::Normal);
  gfx::Rect frame = titleButton_->frame();
  const double textHeight =
      title.empty() ? 0 : std::ceil(gfx::measureText(title, gfx::Font::systemFont(14), {frame.width() - 10, 0}).height);
  frame.size.height = std::max(27.0, textHeight + 8);
  titleButton_->setFrame(frame);
  const double y = frame.maxY() + (title.empty() ? 0 : 5);
  const double H = view()->bounds().height();
  // The height cannot go below 0, however long the title gets on a low screen.
  tableView_->setFrame({0, y, tableView_->frame().width(), std::max(0.0, H - y - 120)});
}

// A note costs 2, so 3 notes at the multiple 10 show 60. The range is scaled the same way from the
// values for one multiple. Call this after any change to the notes, the range or the multiple.
void StarBetPage::updateCost() {
  if (actualCost_)
    actualCost_->setText(costShown_ ? fnd::format("方案实际金额: %lld", static_cast<long long>(note_ * times_ * 2)) : "");
  if (bonusLabel_)
    bonusLabel_->setText(fnd::format("奖金范围:%.2f~%.2f", minBonus_ * static_cast<double>(times_),
                                     maxBonus_ * static_cast<double>(times_)));
}

// ---------------------------------------------------------------- table

int64_t StarBetPage::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section == 0) return static_cast<int64_t>(selectedGames_.size());
  // The rows have a title line above them, so two rows take three lines; without rows the title
  // line goes too.
  return detailItems_.empty() ? 0 : 1 + static_cast<int64_t>(detailItems_.size());
}

ui::TableViewCellPtr StarBetPage::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const double S = table.bounds().width();
  if (ip.section == 0) {
    auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferCell>(
        table.dequeueReusableCellWithIdentifier("OptimizeTransferCell"));
    // The look and the game type are set once when a cell is made, and a reused cell keeps them;
    // the entity is set on each use.
    if (!cell) {
      cell = std::make_shared<YRKLTSportsLotteryTransferCell>(ui::TableViewCellStyle::Default, "OptimizeTransferCell",
                                                              nullptr);
      cell->setBackgroundColor(SLSV::kGround);
      cell->setGameTypeId(kGameType);
      cell->setIsStarProjectCell(true);
    }
    if (ip.row >= 0 && static_cast<size_t>(ip.row) < selectedGames_.size())
      cell->setEntity(selectedGames_[static_cast<size_t>(ip.row)]);
    return cell;
  }
  if (ip.row == 0) return YRKLTSportsLotteryOptimizeDetailCell::titleRow(table, S, 20);
  const size_t line = static_cast<size_t>(ip.row - 1);
  return YRKLTSportsLotteryOptimizeDetailCell::lineRow(table, SLSV::kGround, line < detailItems_.size() ? detailItems_[line] : nullptr);
}

// Must follow the same layout as cellForRowAtIndexPath: matches in section 0, then the title line
// and the rows. A match's height depends on its chosen options; 38 and 40 are used for indexes
// outside the lists.
std::optional<double> StarBetPage::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.section == 0) {
    if (ip.row < 0 || static_cast<size_t>(ip.row) >= selectedGames_.size()) return 38;
    return YRKLTSportsLotteryTransferCell::heightForTransferCellWithCathectic(
        *selectedGames_[static_cast<size_t>(ip.row)]->cathectic);
  }
  if (ip.row == 0) return 25;
  const size_t line = static_cast<size_t>(ip.row - 1);
  if (line >= detailItems_.size()) return 40;
  return YRKLTSportsLotteryOptimizeDetailCell::heightForOptimizeDetailCell(*detailItems_[line]);
}

// The second section keeps its header even while it has no rows, since neither this nor the
// header's view looks at them.
std::optional<double> StarBetPage::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return section == 1 ? SLSV::kHeaderHeight : 0;
}

ui::ViewPtr StarBetPage::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  if (section != 1) return nullptr;
  auto header = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, table.bounds().width(), SLSV::kHeaderHeight});
  header->setImage(SLSV::picture("cellheaderbg@2x.png"));
  header->layer()->addSublayer(YRKLTUIUtil::createTextLayerWithFrame({20, 8, 100, 17}, "投注方案", 13, SLSV::kDark));
  return header;
}

// ---------------------------------------------------------------- the multiple

bool StarBetPage::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                                          const std::string& replacement) {
  if (&field != timesField_.get()) return true;
  // Judged against the current notes: with 50 of them 20000 is taken, because 50 × 20000 × 2 =
  // 2000000, while 20001 costs too much. The multiple itself changes only when editing ends.
  const TypedMultiple typed = judgeMultiple(SLSV::wouldBe(field, range, replacement), note_);
  toastRefusal(typed.verdict);
  // The largest multiple goes in only when its order fits the amount: the field never shows a
  // multiple the page would refuse.
  if (typed.verdict == MultipleVerdict::TooManyTimes && typed.largestFits) field.setText(std::to_string(kMaxTimes));
  return typed.verdict == MultipleVerdict::Taken;
}

// Runs before textFieldDidEndEditing, which reads the field; writing "1" here is what keeps an
// empty field or a zero from becoming the multiple. After back() the text is neither checked nor
// changed.
bool StarBetPage::textFieldShouldEndEditing(ui::TextField& field) {
  if (forceCloseKeyBoard_) return true;
  if (&field == timesField_.get() && SLSV::leadingValue(field.text()) <= 0) {
    toast(SLSV::kAtLeastOnce, 3);
    field.setText("1");
  }
  return true;
}

void StarBetPage::textFieldDidEndEditing(ui::TextField& field) {
  if (forceCloseKeyBoard_ || &field != timesField_.get()) return;
  // Takes over what the field shows, after the check above has made it at least 1, and refreshes
  // the amounts that depend on it.
  times_ = SLSV::leadingValue(field.text());
  updateCost();
}

// ---------------------------------------------------------------- actions

bool StarBetPage::validate() {
  std::string why;
  if (times_ <= 0)
    why = SLSV::kAtLeastOnce;
  else if (times_ > kMaxTimes)
    why = SLSV::kTooManyTimes;
  else if (note_ * times_ * 2 > kMaxAmount)
    why = SLSV::kTooMuch;
  else if (detailItems_.empty() || note_ <= 0)
    why = "暂无投注方案";
  if (why.empty()) return true;
  toast(why, 3);
  return false;
}

void StarBetPage::payment() {
  // What the field shows is the multiple paid: an edit still open ends first.
  if (timesField_ && timesField_->isFirstResponder()) timesField_->resignFirstResponder();
  if (!validate()) return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(4614);
  // Plan texts that name no pass mode are left out of the order's list.
  std::vector<LotteryPassModePtr> modes;
  for (const std::string& text : SLSV::textsOf(starProject_ ? starProject_->ggfs : fnd::Value()))
    if (auto mode = SLSV::passModeOf(text)) modes.push_back(mode);
  // Built from the bets last sent for optimisation and the rows that came back. validate() has
  // shown both numbers to be positive and their product within the amount limit, so the casts to
  // 32 bits lose nothing. Five notes at the multiple 10 make an order of 100.
  auto order = YRKLTSportsLotteryUtil::optimizeOrderDataForGameTypeId(
      kGameType, std::nullopt, std::nullopt, selectedGames_, orgBets_, detailItems_, modes,
      static_cast<uint32_t>(note_), static_cast<uint32_t>(times_));
  jumpToNextPayController(order, 200, 0, sharedAs<ui::ViewController>());
}

void StarBetPage::onBtnClick() {
  // Ends the edit before leaving, so the typed multiple is checked and taken over first.
  resignMultipleFields();
  jumpToPalyDescriptionWith(YRKLTGameDescriptionViewController::kJointPurchaseAgreement);
}

void StarBetPage::back() {
  // Has to be set before the field gives up focus: that step calls the end-of-editing methods,
  // which would otherwise correct the text with a toast and take it as the multiple. The flag
  // stays set, so the later call from viewWillDisappear is covered too.
  forceCloseKeyBoard_ = true;
  resignMultipleFields();
  if (auto nav = navigationController()) {
    // A navigation controller that was itself presented is dismissed as a whole; otherwise this
    // page alone is popped.
    if (nav->presentingViewController())
      nav->dismissViewController(true);
    else
      nav->popViewController(true);
  }
}

// Registers the page together with its base class, so that it can be created from its class name,
// as a redirect does.
void registerLotteryStarBetPage(fnd::ClassRegistry& registry) {
  YRKLotteryBaseViewController::registerPageClass<YRKLTSportsLotteryStarViewController,
                                                  YRKLTSportsConfirmationBaseViewController>(registry);
}

}  // namespace yrk
