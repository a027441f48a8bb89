/*
 * Shows one plan as a table of sections and swaps the bottom of the page between a subscription
 * panel and bet buttons. loadUIData builds the views from the game, project and buy type set
 * beforehand and sends the request; the reply comes back through matchingSubInterResponseData to
 * updateWithReply, which stores it in curData_ and refreshes everything. The count, height, header
 * and cell methods of the table read the row lists that rows() builds on first use and caches.
 * Whatever changes the input of those lists must call invalidateRows() before reloading the table.
 * Buying and re-betting start from the same curData_ and hand over to other pages.
 */
#include "YRKLTSolutionDetailViewController.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "CMViewController.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKLTHistoryResultView.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTProgressView.h"
#include "YRKLTReSelectTheProject.h"
#include "YRKLTScreenShare.h"
#include "YRKLTSportsLotteryBJDCCellView.h"
#include "YRKLTRequestData.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTDigitalLotteryCellView.h"
#include "YRKLTFilterDataCell.h"
#include "YRKLTJJYHCell.h"
#include "YRKLTLotteryCells.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSolutionDetailViewController_detail {

constexpr gfx::Color kPage = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kRow = gfx::Color::fromRGB(255, 233, 201);
constexpr gfx::Color kBand = gfx::Color::fromRGB(248, 219, 175);
constexpr gfx::Color kLine = gfx::Color::fromRGB(213, 171, 106);
constexpr gfx::Color kText = gfx::Color::fromRGB(64, 63, 59);
constexpr gfx::Color kCaption = gfx::Color::fromRGB(153, 111, 53);
constexpr gfx::Color kOrange = gfx::Color::fromRGB(240, 120, 20);
// The table gives up this much height while the panel is shown, so that its last row can scroll
// clear of it.
constexpr double kPanelHeight = 80;
constexpr double kButtonHeight = 30;

// The separator goes in once some text is there, so empty parts at the front leave no trace: "",
// "a" gives "a", while "a", "", "b" with a comma gives "a,,b".
std::string joined(const std::vector<std::string>& parts, const char* with) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : with) + p;
  return out;
}

// The betting page of a game ("" when the game has none to open).
std::string bettingPage(int64_t game) {
  // The values are names looked up in the class registry when the bet button is tapped, so their
  // spelling and odd capitals must match the registered names exactly.
  static const std::map<int64_t, const char*> pages = {
      {2, "YRKLTDoubleColorBallViewConTroller"},  {3, "YRKLTSeVenHappyLotteryViewController"},
      {4, "YRKLTBigHappyBetViewController"},      {1, "YRKLTWelFareTickets3DViewController"},
      {5, "YRKLTRankThreeViewController"},        {6, "YRKLTRankFiveViewController"},
      {7, "YRKLTSevenStarTicketsViewConTroller"}, {205, "YRKLTBetQuick3ViewController"},
      {207, "YRKLTPoker3ViewController"},         {204, "YRKLTElevnSelectFiveViewController"},
      {101, "YRKLTZc14LotteryCathecticViewController"}, {102, "YRKLTZc9LotteryCathecticViewController"}};
  // Single ids are looked up first; the football, single-match and basketball games then share one
  // page for each group.
  if (auto it = pages.find(game); it != pages.end()) return it->second;
  if (game == 121 || game == 122 || game == 123 || game == 127 || game == 128) return "YRKLTSportsLotterySportsViewController";
  if (game >= 111 && game <= 115) return "YRKLTSportsLotterySingleFieldViewController";
  if (game >= 131 && game <= 135) return "YRKLTLcLotteryBaseViewController";
  return "";
}

// Turns a game id into a number, with 0 standing for no usable game. The length and digit checks
// come first so that stoll cannot throw: "127" gives 127, while "", "12a", "-1" and a seven-digit
// id give 0.
int64_t gameNumber(const std::string& id) {
  if (id.empty() || id.size() > 6 || id.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoll(id);
}

// The background is clear so that the row or header colour behind the label shows through.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// The page must already be owned by a shared_ptr when this is called. Button and queue callbacks
// hold the weak result, so they neither keep a closed page alive nor touch a destroyed one.
template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  return std::static_pointer_cast<Page>(page.shared_from_this());
}

}  // namespace YRKLTSolutionDetailViewController_detail

namespace SDV = YRKLTSolutionDetailViewController_detail;

void YRKLTSolutionDetailViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("方案详情");
}

// Takes over the values passed by whoever opens the page. A key that is missing or empty leaves
// the present value alone, so arguments may be partial.
void YRKLTSolutionDetailViewController::applyJumpArguments(const fnd::Value& arguments) {
  auto text = [&](const char* key) {
    const fnd::Value v = arguments[key];
    // Ids may come as text or as numbers; 127 and "127" both end up as "127". Other kinds count as
    // absent.
    return v.isString() ? v.str() : v.isNumber() ? std::to_string(v.intValue()) : std::string();
  };
  if (!text("curGameTypeId").empty()) curGameTypeId_ = text("curGameTypeId");
  if (!text("curProjectId").empty()) curProjectId_ = text("curProjectId");
  if (!text("curGameTypeName").empty()) curGameTypeName_ = text("curGameTypeName");
  // Unlike the ids, the buy type is taken from a number alone; the text "2" would be ignored.
  if (arguments["curBuyType"].isNumber()) curBuyType_ = arguments["curBuyType"].intValue();
}

// Decides the wording of the result row and which of the filter, optimisation and chase sections
// have something to show. An id outside these ranges, including the 0 of an unreadable one, counts
// as a number game.
bool YRKLTSolutionDetailViewController::isSports() const {
  const int64_t g = SDV::gameNumber(curGameTypeId_);
  return (g >= 101 && g <= 104) || (g >= 111 && g <= 115) || (g >= 121 && g <= 124) || g == 127 || g == 128 ||
         (g >= 131 && g <= 135);
}

// Builds the views in their waiting state: an empty table, with the panel and both buttons hidden
// until layoutBottom picks between them. The ids are read here for the title, the button text and
// the request, so they have to be set earlier.
void YRKLTSolutionDetailViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  const double w = bounds.width();
  view()->setBackgroundColor(SDV::kPage);
  navigationItem().setTitle("方案 " + curProjectId_);
  auto weak = SDV::weakOf(*this);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    if (self->navigationController()) self->navigationController()->popViewController(true);
  }));
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(
      [weak](ui::Control&, const ui::Event*) {
        if (auto self = weak.lock()) self->shareAction();
      },
      "分享", 99999));
  // Starts at the height that suits the panel; layoutBottom sets the frame again once the plan's
  // state is known.
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, w, bounds.height() - SDV::kPanelHeight});
  table_->setBackgroundColor(SDV::kPage);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setShowsVerticalScrollIndicator(false);
  table_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  table_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(table_);
  payView_ = std::make_shared<YRKLTSolutionPayView>(
      gfx::Rect{0, bounds.height() - SDV::kPanelHeight, w, SDV::kPanelHeight},
      std::dynamic_pointer_cast<YRKLTSolutionPayViewDelegate>(shared_from_this()),
      std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this()));
  payView_->setHidden(true);
  view()->addSubview(payView_);
  // Makes a hidden button without a frame. layoutBottom gives it its place and shows it, since
  // both depend on the reply.
  auto bottom = [&](int64_t tag) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setTag(tag);
    b->setBackgroundColor(SDV::kOrange);
    b->setTitleColor(gfx::Color::white());
    b->titleLabel()->setFont(gfx::Font::systemFont(16));
    b->setHidden(true);
    view()->addSubview(b);
    return b;
  };
  betButton_ = bottom(1001);
  betButton_->setTitle(curGameTypeName_ + "投注");
  betButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    auto self = weak.lock();
    if (!self) return;
    // The game is read at the time of the tap. A game without a betting page, or a page name that
    // is not registered, makes the tap do nothing.
    const std::string name = SDV::bettingPage(SDV::gameNumber(self->curGameTypeId_));
    if (name.empty() || !fnd::ClassRegistry::shared().contains(name)) return;
    auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
    if (!page) return;
    const int64_t g = SDV::gameNumber(self->curGameTypeId_);
    // The pages of 205 and 207 are presented as they are; the others are wrapped in a navigation
    // controller of their own.
    if (g == 205 || g == 207) self->presentViewController(page, true);
    else self->presentViewController(std::make_shared<ui::NavigationController>(page), true);
  }, ui::ControlEvents::TouchUpInside);
  reSelectButton_ = bottom(1002);
  reSelectButton_->setTitle(std::string("继续投注本次号码"));
  reSelectButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->reSelectNumbers();
  }, ui::ControlEvents::TouchUpInside);
  requestDetail();
  UIViewController_HUD::initHUD(*this);
}

void YRKLTSolutionDetailViewController::requestDetail() {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  const int64_t game = SDV::gameNumber(curGameTypeId_);
  if (game == 0 || curProjectId_.empty()) return;
  const std::string user = DLUserManagement::sharedPointer()->userId();
  // The type joins the game with the sub-interface 101: game 1 asks for 1101, game 2 for 2101 and
  // game 127 for 127101. An empty user id goes out as an empty Value and not as an empty string.
  doReqLotteryNormalData(YRKLTRequestData::commonHeader(208),
                         fnd::Value::dictionary({{"type", game * 1000 + 101},
                                                 {"projectid", curProjectId_},
                                                 {"userid", user.empty() ? fnd::Value() : fnd::Value(user)}}));
}

// Replies of another class fail the cast and are ignored. The update is queued on the main queue
// because it touches views, and the queued block holds the reply strongly but the page weakly, so
// a page closed in the meantime is skipped.
void YRKLTSolutionDetailViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto detail = std::dynamic_pointer_cast<YRKLTInterface208SubType1101>(reply);
  if (!detail) return;
  auto weak = SDV::weakOf(*this);
  fnd::DispatchQueue::mainQueue().async([weak, detail] {
    auto self = weak.lock();
    if (!self) return;
    self->updateWithReply(detail);
    UIViewController_HUD::hideHudWithAnimation(*self, false);
  });
}

// Gives 0 as long as there is no reply or no project info, which makes solutionPayView refuse any
// amount.
uint64_t YRKLTSolutionDetailViewController::remainder() const {
  return curData_ && curData_->projectInfo ? curData_->projectInfo->remainder() : 0;
}

// Takes a non-null reply and brings the page in line with it. The reply, the cleared row cache and
// the expanded number lines must all be in place before the reload, because the table reads its
// rows through them.
void YRKLTSolutionDetailViewController::updateWithReply(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) {
  curData_ = reply;
  invalidateRows();
  numberThreeAnd3DArray_.clear();
  const int64_t game = SDV::gameNumber(curGameTypeId_);
  // Games 1 and 5 show one row for each number string, so a line with "317", "480" and "125" is
  // expanded into three items here.
  if ((game == 1 || game == 5) && reply->betDescription && reply->betDescription->numbers) {
    for (const auto& line : *reply->betDescription->numbers) {
      for (const auto& digits : line->numberStrings()) {
        // A copy is needed because curNumsString differs from row to row, while the reply's own
        // line must stay whole for reSelectNumbers. The copy keeps the full nums and quntity of
        // its line, not a share of them.
        auto copy = std::make_shared<YRKLTNumberItem>();
        copy->betTypeId = line->betTypeId;
        copy->prevDan = line->prevDan;
        copy->prevTuo = line->prevTuo;
        copy->backDan = line->backDan;
        copy->backTuo = line->backTuo;
        copy->nums = line->nums;
        copy->quntity = line->quntity;
        copy->amount = line->amount;
        copy->isAdd = line->isAdd;
        copy->curNumsString = digits;
        copy->curGameTypeId = curGameTypeId_;
        numberThreeAnd3DArray_.push_back(copy);
      }
    }
  }
  layoutBottom();
  if (table_) table_->reloadData();
}

// Chooses the bottom of the page from the plan's state and fits the table above it. The panel and
// the buttons exclude each other, so each branch also hides what the other one shows. Before
// loadUIData there are no views to lay out, hence the check on the table.
void YRKLTSolutionDetailViewController::layoutBottom() {
  if (!table_) return;
  const gfx::Rect bounds = view()->bounds();
  const double w = bounds.width(), h = bounds.height();
  // Subscribing needs both a joint purchase and project status 1; a joint plan in another state
  // gets the bet button instead.
  const bool open = curData_ && curData_->projectInfo && curData_->projectInfo->projectStatusId == 1 && isJointPurchase();
  if (open) {
    payView_->setFrame({0, h - SDV::kPanelHeight, w, SDV::kPanelHeight});
    payView_->updateData(curData_);
    payView_->setHidden(false);
    betButton_->setHidden(true);
    reSelectButton_->setHidden(true);
    table_->setFrame({0, 0, w, h - SDV::kPanelHeight});
    return;
  }
  payView_->setHidden(true);
  const int64_t game = SDV::gameNumber(curGameTypeId_);
  // Betting the same numbers again is offered for games 1 to 7 when the plan was not a joint
  // purchase.
  bool reSelect = !isJointPurchase() && game >= 1 && game <= 7;
  // In games 1 and 5 every line must have an odd bet type from 1 to 11. One line of type 2, or of
  // type 13, takes the button away for the whole plan.
  if (reSelect && (game == 1 || game == 5) && curData_->betDescription && curData_->betDescription->numbers)
    for (const auto& line : *curData_->betDescription->numbers)
      if (line->betTypeId % 2 == 0 || line->betTypeId < 1 || line->betTypeId > 11) reSelect = false;
  const double y = h - SDV::kButtonHeight;
  reSelectButton_->setHidden(!reSelect);
  // On a width of 320 this button covers 0 to 159 and the bet button starts at 160, leaving a gap
  // of one point. Without it the bet button takes the full width.
  reSelectButton_->setFrame({0, y, w / 2 - 1, SDV::kButtonHeight});
  betButton_->setFrame(reSelect ? gfx::Rect{w / 2, y, w / 2, SDV::kButtonHeight} : gfx::Rect{0, y, w, SDV::kButtonHeight});
  betButton_->setHidden(false);
  table_->setFrame({0, 0, w, h - SDV::kButtonHeight});
}

// ---------------------------------------------------------------- rows

const std::vector<YRKLTSolutionDetailViewController::Row>& YRKLTSolutionDetailViewController::rows(int64_t section) const {
  // Sections outside the cache share this empty list, so callers get a valid reference for any
  // section number.
  static const std::vector<Row> none;
  if (section < 0 || section >= static_cast<int64_t>(rowCache_.size())) return none;
  auto& cached = rowCache_[static_cast<size_t>(section)];
  // An empty list is cached as well. Rows asked for before the reply are therefore remembered as
  // empty, and updateWithReply has to drop them. The returned reference points into the cache and
  // must not be kept across invalidateRows().
  if (!cached) cached = buildRows(section);
  return *cached;
}

// Turns the reply into the rows of one section. Rows written in braces fill caption, value,
// height, title, line and match in that order. The fields that are set decide which cell
// cellForRowAtIndexPath makes, so a new kind of row needs a branch there and, for its text, in
// rowTexts.
std::vector<YRKLTSolutionDetailViewController::Row> YRKLTSolutionDetailViewController::buildRows(int64_t section) const {
  std::vector<Row> out;
  if (!curData_) return out;
  const auto& p = *curData_->projectInfo;
  char buf[128];
  if (section == 0) {
    Row base;
    base.height = YRKLTSolutionBaseInfoCell::kHeight;
    base.baseInfo = true;
    out.push_back(base);
    if (isJointPurchase()) {
      Row organizer;
      organizer.height = YRKLTSolutionOrganizerCell::kHeight;
      organizer.organizer = true;
      out.push_back(organizer);
    }
  } else if (section == 1) {
    // The list stays empty until the header is tapped open. The header itself does not depend on
    // these rows, otherwise there would be nothing to tap.
    if (!subscriptionsOpen_ || !curData_->myJoinInfo || !isJointPurchase()) return out;
    // The title takes row 0, so subscription i stands at row i + 1; the cell method subtracts that
    // one again.
    out.push_back({"序号", "认购金额    时间    奖金", 25, true});
    int n = 0;
    for (const auto& j : *curData_->myJoinInfo) {
      // An amount of 20 reads as "20.00元", and type 2 is marked as the guaranteed part. snprintf
      // cuts a text that would not fit the buffer.
      std::snprintf(buf, sizeof buf, "%.2f元  %s  %.2f元%s", j->amount, j->time.c_str(), j->winedAmount,
                    j->type == 2 ? "（保底）" : "");
      out.push_back({std::to_string(++n), buf});
    }
  } else if (section == 2) {
    // A chase shows neither row of this section, since its draws are listed issue by issue in the
    // chase section. For other plans the numbers appear once there is a result.
    if (!curData_->isFollowProject && !p.result.empty()) out.push_back({"开奖号码: ", p.result, 44});
    const int64_t game = SDV::gameNumber(curGameTypeId_);
    // Games 204, 205 and 207 drop the second row when pCode is "3"; other games keep it in either
    // case.
    const bool winRow = (game == 204 || game == 205 || game == 207) ? p.pCode != "3" : true;
    if (!curData_->isFollowProject && winRow)
      out.push_back({isSports() ? "过关情况: " : "中奖情况: ", (p.pCode == "3" ? "命中" : "") + p.winDescription, 44});
  } else if (section == 3) {
    const auto& bet = *curData_->betDescription;
    // The content may be shown when the viewer has access and the bet type is neither -1 nor 3.
    // Otherwise the section holds at most one message row and ends there.
    const bool visible = bet.isCanVisit && bet.betTypeId != -1 && bet.betTypeId != 3;
    if (!visible) {
      const std::string message = YRKLTSolutionContentCell::messageFor(bet);
      // A row is made even for an empty message if a refusal code or a bet type is set. With all
      // three blank the section stays empty, and so its header disappears too.
      if (!message.empty() || bet.refuseCode != 0 || bet.betTypeId != 0) {
        Row row{"", message, 50};
        row.message = true;
        out.push_back(row);
      }
      return out;
    }
    if (curData_->isFollowProject && curData_->followsData && bet.numbers) {
      const auto& f = *curData_->followsData;
      std::string stop;
      // Stop condition 3 carries an amount, shown without decimals: 500 gives "累计中出 ≥ 500元". An
      // unknown type leaves the text empty, but the title row is still added.
      switch (f.stopConditionType) {
        case 1: stop = "中奖后停止"; break;
        case 2: stop = "全部追完停止"; break;
        case 3:
          std::snprintf(buf, sizeof buf, "追号停止条件: 累计中出 ≥ %.0f元，停止追号", f.stopMoney);
          stop = buf;
          break;
        case 4: stop = "追号开始前号码开出则停止"; break;
        default: break;
      }
      out.push_back({"", stop, 30, true});
    }
    const int64_t game = SDV::gameNumber(curGameTypeId_);
    // The game id is written into each line before it is drawn. Outside games 1 and 5 these are
    // the reply's own objects, so the change is seen by everyone who shares them.
    for (const auto& line : shownNumberLines()) {
      line->curGameTypeId = std::to_string(game);
      out.push_back({"", "", YRKLTDigitalLotteryCellView::heightOf(*line, game), false, line});
    }
    const int64_t sportsGame = SDV::gameNumber(curGameTypeId_);
    // Games with a match view get rows that carry the match itself. Matches of the remaining games
    // fall to the plain text rows further down.
    if (bet.matchBets && YRKLTSportsLotteryBaseSportsCellView::hasView(sportsGame)) {
      if (sportsGame >= 101 && sportsGame <= 104) {
        // The pools' title row twice, the first of no height.
        for (double height : {0.0, 30.0}) {
          Row title;
          title.height = height;
          title.title = true;
          title.columns = {"场次", "对阵", "选项", "比分", "彩果"};
          out.push_back(title);
        }
      } else {
        // The pass types may arrive as a list or as one string. Two entries "2串1" and "3串1" read
        // as "过关方式: 2串1, 3串1", and entries that are not strings are passed over.
        std::vector<std::string> passes;
        if (bet.ggfs.isArray())
          for (const auto& g : bet.ggfs.items())
            if (g.isString()) passes.push_back(g.str());
        if (bet.ggfs.isString()) passes.push_back(bet.ggfs.str());
        out.push_back({"", "过关方式: " + SDV::joined(passes, ", "), 30, true});
        // The caption "玩法" is also what cellForRowAtIndexPath compares to tell this title from the
        // pass row above it, so the two places must change together.
        out.push_back({"玩法", "彩果", 30, true});
      }
      // The height is worked out from the match's content and cached with the row, so the table
      // can ask for it again without measuring anew.
      for (const auto& m : *bet.matchBets)
        out.push_back({"", "",
                       YRKLTSportsLotteryBaseSportsCellView::commonCellHeight(fnd::Value(std::static_pointer_cast<fnd::Object>(m)),
                                                                              sportsGame),
                       false, nullptr, m});
    } else if (bet.matchBets) {
      for (const auto& m : *bet.matchBets) {
        std::vector<std::string> options;
        if (m->options)
          for (const auto& o : *m->options) options.push_back(o->optionStr);
        // The order number stands in when the home team has no name; otherwise the row reads "曼城
        // VS 阿森纳", with " 胆" added for a match marked isDan.
        std::string match = m->homeTeamName.empty() ? m->orderNumber : m->homeTeamName + " VS " + m->awayTeamName;
        out.push_back({match + (m->isDan ? " 胆" : ""), SDV::joined(options, ",")});
      }
    }
  }
  if (section == kFilterSection && curData_->filterData && curData_->filterData->filteringCondition &&
      curData_->filterData->filteringCondition->conditions && !curData_->filterData->filteringCondition->conditions->empty()) {
    // Number plans list their conditions in rows of no height.
    const bool shown = isSports();
    out.push_back({"条件名称", "设定名称|容错", shown ? 30.0 : 0.0, true});
    // The title is row 0, so the first condition gets row 1, and the cell uses that number as its
    // own. An empty entry still takes a row, which keeps the numbering of the rest.
    for (const auto& c : *curData_->filterData->filteringCondition->conditions) {
      Row r;
      r.caption = c ? c->name : std::string();
      r.height = shown ? YRKLTFilterDataCell::getHeightWithData(c) : 0;
      r.condition = c;
      out.push_back(r);
    }
  }
  if (section == kOptimizationSection && isSports() && curData_->jjyhData && !curData_->jjyhData->empty()) {
    out.push_back({"单注", "注数|理论资金", 30, true});
    const int64_t game = SDV::gameNumber(curGameTypeId_);
    for (const auto& line : *curData_->jjyhData) {
      Row r;
      r.caption = line ? line->ggType : std::string();
      // The height follows the list of match texts for this line. A line without bets is measured
      // with an empty list, so a missing bet needs no special case in the table.
      r.height = YRKLTJJYHCell::heightForOptimizeDetailCell(
          line && line->bet ? YRKLTJJYHCell::initMatchesWithOptimizationMatchItems(*line->bet, game) : std::vector<std::string>{});
      r.optimised = line;
      out.push_back(r);
    }
  }
  // Chase progress belongs to number games and needs at least one issue. The section header reads
  // followsData without a check of its own and relies on this condition.
  if (section == kChaseSection && !isSports() && curData_->isFollowProject && curData_->followsData && curData_->followsData->followLines &&
      !curData_->followsData->followLines->empty()) {
    out.push_back({"期号", "倍数|状态", 30, true});
    // Issue i stands at row i + 1 after the title, and didSelectRowAtIndexPath counts on that
    // order to find the issue again.
    for (const auto& f : *curData_->followsData->followLines) {
      Row r{f->gameName, std::to_string(f->multiple) + "倍|" + f->statusName, 30};
      r.chase = f;
      out.push_back(r);
    }
  }
  return out;
}

// Gives the lines as they are shown: the expanded copies for games 1 and 5, which updateWithReply
// must have filled, and the reply's own lines for the rest.
std::vector<std::shared_ptr<YRKLTNumberItem>> YRKLTSolutionDetailViewController::shownNumberLines() const {
  if (!curData_ || !curData_->betDescription || !curData_->betDescription->numbers) return {};
  const int64_t game = SDV::gameNumber(curGameTypeId_);
  if (game == 1 || game == 5) return numberThreeAnd3DArray_;
  return {curData_->betDescription->numbers->begin(), curData_->betDescription->numbers->end()};
}

// Gives each row as plain text, one entry for each row of the section, without making cells. The
// special rows are tested before the plain ones, as a row's caption and value may be empty when it
// carries an object.
std::vector<std::string> YRKLTSolutionDetailViewController::rowTexts(int64_t section) const {
  std::vector<std::string> out;
  const std::string result = curData_ && curData_->projectInfo ? curData_->projectInfo->result : std::string();
  for (const auto& r : rows(section)) {
    if (r.baseInfo) {
      // The base row reads as its game and issue and its ticket state.
      const auto& p = *curData_->projectInfo;
      const std::string name = YRKLTSolutionBaseInfoCell::getGameSubName(SDV::gameNumber(curGameTypeId_));
      out.push_back(name + (p.gameName.empty() ? "" : " 第" + p.gameName + "期") + " " + p.tName);
      continue;
    }
    if (r.organizer) {
      // The organiser's three lines; the record as its icons and their counts ("crown2 moon1").
      const auto& c = *curData_->createrInfo;
      std::string record;
      // Drops the first 6 and the last 5 characters of the image name and adds the count, so a
      // name of 16 characters leaves 5 letters before the number.
      for (const auto& icon : YRKLTHistoryResultView::layout(c.scores, std::nullopt, 2, "", 0, 0).icons)
        record += " " + icon.image.substr(6, icon.image.size() - 11) + std::to_string(icon.count);
      char won[96];
      std::snprintf(won, sizeof won, "%llu元          %llu次", static_cast<unsigned long long>(c.winedAmount),
                    static_cast<unsigned long long>(c.winedCount));
      out.push_back("发起人: " + c.userName + record + "\n中奖记录: " + won + "\n本次佣金: " +
                    YRKLTSolutionOrganizerCell::commissionText(*curData_));
      continue;
    }
    if (!r.columns.empty()) {
      out.push_back(SDV::joined(r.columns, " "));
      continue;
    }
    if (r.match) {
      out.push_back(r.match->orderNumber + " " + r.match->homeTeamName + " VS " + r.match->awayTeamName + " " +
                    YRKLTSportsBetLine::scoreText(*r.match));
      continue;
    }
    if (!r.line) {
      // The caption and value run together, so any space between them has to be part of the
      // caption, as in "开奖号码: ".
      out.push_back(r.caption + r.value);
      continue;
    }
    // A drawn line reads as its balls ("[07]" marked by the draw) and its summary.
    std::string text;
    // Uses the same layout as the drawn cell, so the marked balls agree with the screen. Before
    // the table exists a width of 375 stands in. Dividing lines carry no text and are passed over.
    for (const auto& item : YRKLTDigitalLotteryCellView::layout(*r.line, result, SDV::gameNumber(curGameTypeId_),
                                                                table_ ? table_->frame().width() : 375, r.height)) {
      if (item.kind == YRKLTDigitalLotteryCellView::Item::Kind::Line) continue;
      const bool marked = item.kind == YRKLTDigitalLotteryCellView::Item::Kind::Ball && item.hit;
      text += (text.empty() ? "" : " ") + (marked ? "[" + item.text + "]" : item.text);
    }
    out.push_back(text);
  }
  return out;
}

int64_t YRKLTSolutionDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return static_cast<int64_t>(rows(section).size());
}

// A row beyond the cached list gets a height of 0, so a path that no longer fits the data does not
// read past the end.
std::optional<double> YRKLTSolutionDetailViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  const auto& r = rows(path.section);
  return path.row < static_cast<int64_t>(r.size()) ? r[static_cast<size_t>(path.row)].height : 0;
}

// These heights go with the views of viewForHeaderInSection, so a change to the condition of one
// needs the same change in the other.
std::optional<double> YRKLTSolutionDetailViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  if (!curData_) return 0;
  // The subscription header keeps its height while the list is closed, because tapping it is what
  // opens the list.
  if (section == 1) return curData_->myJoinInfo && isJointPurchase() ? 50 : 0;
  if (section >= 3) return rows(section).empty() ? 0 : 40;
  return 0;
}

ui::ViewPtr YRKLTSolutionDetailViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (!curData_) return nullptr;
  const double w = view()->bounds().width();
  if (section == 1 && curData_->myJoinInfo && isJointPurchase()) {
    // This header is made once and handed back on later reloads, so that the arrow turned in
    // buttonClickWithOwner belongs to the view on screen. The other headers hold no state and are
    // built anew each time.
    if (!subscriptionHeader_) {
      subscriptionHeader_ = std::make_shared<YRKLTMySubscriptionHeaderView>(gfx::Rect{0, 0, w, 50});
      subscriptionHeader_->setTag(kSubscriptionHeaderTag);
      subscriptionHeader_->setDelegate(std::dynamic_pointer_cast<YRKLTMySubscriptionHeaderViewDelegate>(shared_from_this()));
    }
    subscriptionHeader_->updateData(curData_);
    return subscriptionHeader_;
  }
  if (section == 3 && !rows(3).empty()) {
    auto h = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 40});
    h->setBackgroundColor(SDV::kBand);
    h->addSubview(SDV::label({10, 0, w - 20, 40}, "方案内容", 15, SDV::kText));
    return h;
  }
  if ((section == kFilterSection || section == kOptimizationSection) && !rows(section).empty()) {
    auto h = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 40});
    h->setBackgroundColor(SDV::kBand);
    h->addSubview(SDV::label({10, 0, w - 20, 40}, section == kFilterSection ? "过滤详情" : "优化详情", 15, SDV::kText));
    return h;
  }
  if (section == kChaseSection && !rows(kChaseSection).empty()) {
    // followsData is present here, as buildRows gives chase rows on no other condition. Period 2
    // of 5 reads "追号进度   2/5".
    const auto& f = *curData_->followsData;
    char title[64];
    std::snprintf(title, sizeof title, "追号进度   %d/%d", f.currentPeriod, f.totalPeriod);
    auto h = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 40});
    h->setBackgroundColor(SDV::kBand);
    h->addSubview(SDV::label({10, 0, w - 20, 40}, title, 15, SDV::kText));
    return h;
  }
  return nullptr;
}

// The chase's title row and its issues, each on its panel.
ui::TableViewCellPtr YRKLTSolutionDetailViewController::chaseCell(ui::TableView& tableView, const Row& row, double w) const {
  // The title is built anew with its own column names; the caption and value stored in the row are
  // not used for it.
  if (row.title) {
    auto titleCell = std::make_shared<YRKLTCommonTableCell>(
        ui::TableViewCellStyle::Default, "identifierFollowTitle",
        std::make_shared<YRKLTFirstTitleCellView>(gfx::Rect{0, 0, w, row.height}, std::vector<std::string>{"期号", "倍数", "状态"}, 1));
    titleCell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    return titleCell;
  }
  auto cell = std::dynamic_pointer_cast<YRKLTCommonTableCell>(tableView.dequeueReusableCellWithIdentifier("identifierFollowProgress"));
  if (!cell) {
    cell = std::make_shared<YRKLTCommonTableCell>(ui::TableViewCellStyle::Default, "identifierFollowProgress",
                                                  YRKLTFollowProgressCellView::generateView());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
  // The panel may come from a reused cell, so its frame is set on each use before the new issue is
  // filled in.
  cell->panelView()->setFrame({0, 0, w, row.height});
  cell->updateData(fnd::Value(std::static_pointer_cast<fnd::Object>(row.chase)));
  return cell;
}

// Makes the cell by what the row carries. The branches for special rows return their own cells and
// must come before the label branches at the end, which would otherwise draw such rows as captions
// and values.
ui::TableViewCellPtr YRKLTSolutionDetailViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& path) {
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "cell");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const auto& r = rows(path.section);
  // A path past the cached rows gets the blank cell, so the table still receives a valid one.
  if (path.row >= static_cast<int64_t>(r.size())) return cell;
  const Row& row = r[static_cast<size_t>(path.row)];
  const double w = view()->bounds().width();
  const bool result = path.section == 2;
  const gfx::Color bg = result ? SDV::kBand : path.section == 0 ? gfx::Color::white() : SDV::kRow;
  cell->setBackgroundColor(bg);
  cell->contentView()->setBackgroundColor(bg);
  auto content = cell->contentView();
  if (row.baseInfo) {
    auto base = std::dynamic_pointer_cast<YRKLTSolutionBaseInfoCell>(tableView.dequeueReusableCellWithIdentifier("identifierBaseInfo"));
    if (!base) {
      base = std::make_shared<YRKLTSolutionBaseInfoCell>(ui::TableViewCellStyle::Default, "identifierBaseInfo", curGameTypeName_,
                                                         curGameTypeId_, isJointPurchase());
      base->setCellDelegate(std::dynamic_pointer_cast<YRKLTSolutionBaseInfoCellDelegate>(shared_from_this()));
    }
    const int64_t game = SDV::gameNumber(curGameTypeId_);
    // The second argument tells whether the game has a ticket service. Game 110 has service 0, so
    // its ticket button stays disabled even when the tickets are printed.
    base->updateData(curData_, YRKLTSolutionBaseInfoCell::getServerId(static_cast<int32_t>(game)) != 0);
    // Kept so that progressView() can reach the ring of the cell made last.
    baseInfoCell_ = base;
    return base;
  }
  if (row.organizer) {
    auto organizer =
        std::dynamic_pointer_cast<YRKLTSolutionOrganizerCell>(tableView.dequeueReusableCellWithIdentifier("identifierOrganizer"));
    if (!organizer) organizer = std::make_shared<YRKLTSolutionOrganizerCell>(ui::TableViewCellStyle::Default, "identifierOrganizer");
    organizer->updateData(curData_);
    return organizer;
  }
  if (path.section == 1 && curData_->myJoinInfo) {
    // Row 0 is the title and has no subscription behind it. Returning here also keeps the index of
    // row - 1 below from going negative.
    if (path.row == 0) return std::make_shared<YRKLTMySubscriptionTitleCell>(ui::TableViewCellStyle::Default, "identifierMySubscriptionTitle");
    auto info = std::dynamic_pointer_cast<YRKLTMySubscriptionInfoCell>(tableView.dequeueReusableCellWithIdentifier("identifierMySubscriptionInfo"));
    if (!info) info = std::make_shared<YRKLTMySubscriptionInfoCell>(ui::TableViewCellStyle::Default, "identifierMySubscriptionInfo");
    const auto& joins = *curData_->myJoinInfo;
    if (path.row - 1 < static_cast<int64_t>(joins.size())) info->updateData(joins[static_cast<size_t>(path.row - 1)], path.row);
    return info;
  }
  if (row.message) {
    auto message = std::dynamic_pointer_cast<YRKLTSolutionContentCell>(tableView.dequeueReusableCellWithIdentifier("identifierSolutionContent"));
    if (!message) message = std::make_shared<YRKLTSolutionContentCell>(ui::TableViewCellStyle::Default, "identifierSolutionContent");
    message->updateData(curData_);
    return message;
  }
  if (row.line) {
    auto lineCell = std::dynamic_pointer_cast<YRKLTCommonTableCell>(tableView.dequeueReusableCellWithIdentifier("identifierDigitalLotteryCell"));
    if (!lineCell) {
      lineCell = std::make_shared<YRKLTCommonTableCell>(ui::TableViewCellStyle::Default, "identifierDigitalLotteryCell",
                                                        YRKLTDigitalLotteryCellView::generateView());
      lineCell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      lineCell->setBackgroundColor(SDV::kRow);
      lineCell->contentView()->setBackgroundColor(SDV::kRow);
    }
    // A reused panel still has the size of its former line, and line heights differ, so the frame
    // is set before the data.
    lineCell->panelView()->setFrame({0, 0, w, row.height});
    // The cell takes a single Value, so the line, the drawn numbers and the game travel together
    // under these keys. The result is what lets it mark the balls that were drawn.
    lineCell->updateData(fnd::Value::dictionary(
        {{"kDataNumber", fnd::Value(std::static_pointer_cast<fnd::Object>(row.line))},
         {"kDataResult", curData_->projectInfo ? curData_->projectInfo->result : std::string()},
         {"kDataLTTypeId", curGameTypeId_}}));
    return lineCell;
  }
  if (row.match) {
    const fnd::Value data(std::static_pointer_cast<fnd::Object>(row.match));
    // Match panels are generated from the game and the match itself, so each row gets a new one
    // instead of a dequeued cell.
    auto panel = YRKLTSportsLotteryBaseSportsCellView::generateView(SDV::gameNumber(curGameTypeId_), data);
    auto matchCell = std::make_shared<YRKLTCommonTableCell>(ui::TableViewCellStyle::Default, "identifierSportsLotteryCell", panel);
    matchCell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    matchCell->setBackgroundColor(SDV::kRow);
    matchCell->contentView()->setBackgroundColor(SDV::kRow);
    matchCell->updateData(data);
    return matchCell;
  }
  if (path.section == kChaseSection && (row.title || row.chase)) return chaseCell(tableView, row, w);
  // The title of this section has no condition, so it passes this branch and is drawn with the
  // labels below.
  if (row.condition) {
    auto filter = std::make_shared<YRKLTFilterDataCell>(ui::TableViewCellStyle::Default, "identifierFilterData");
    filter->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    filter->updateData(row.condition, static_cast<int32_t>(path.row));
    return filter;
  }
  if (row.optimised) {
    auto line = std::dynamic_pointer_cast<YRKLTJJYHCell>(tableView.dequeueReusableCellWithIdentifier("identifierJJYH"));
    if (!line) {
      line = std::make_shared<YRKLTJJYHCell>(ui::TableViewCellStyle::Default, "identifierJJYH");
      line->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      line->setBackgroundColor(SDV::kRow);
      line->contentView()->setBackgroundColor(SDV::kRow);
    }
    line->update(row.optimised, SDV::gameNumber(curGameTypeId_));
    return line;
  }
  if (!row.columns.empty()) {
    // The pools' titles stand over the rows' own columns.
    const auto spans = YRKLTSportsLotteryZCCellView::columns();
    // Stops at the shorter of the two lists, so a title without a column of its own is left out.
    for (size_t i = 0; i < row.columns.size() && i < spans.size(); ++i)
      content->addSubview(SDV::label({spans[i].x, 0, spans[i].width, row.height}, row.columns[i], 13, SDV::kText,
                                     gfx::TextAlignment::Center));
  } else if (path.section == kFilterSection && row.title) {
    // Over the condition rows' own columns: the number and name, the sub-condition's name and
    // setting, the faults.
    const gfx::Color colour = gfx::Color::fromRGB(116, 87, 47);
    content->addSubview(SDV::label({5, 0, 100, row.height}, row.caption, 12, colour));
    // The value holds two column titles split by a bar: "设定名称|容错" gives "设定名称" and "容错". Without a
    // bar the first label takes the whole text and the second stays empty.
    const auto bar = row.value.find('|');
    content->addSubview(SDV::label({35, 0, 230, row.height}, row.value.substr(0, bar), 12, colour, gfx::TextAlignment::Center));
    content->addSubview(SDV::label({265, 0, 50, row.height}, bar == std::string::npos ? "" : row.value.substr(bar + 1), 12,
                                   colour, gfx::TextAlignment::Center));
  } else if (path.section == kOptimizationSection && row.title) {
    // Over the optimised rows' columns.
    const gfx::Color colour = gfx::Color::fromRGB(116, 87, 47);
    const auto bar = row.value.find('|');
    content->addSubview(SDV::label({8, 0, 170, row.height}, row.caption, 13, colour, gfx::TextAlignment::Center));
    content->addSubview(SDV::label({178, 0, 40, row.height}, row.value.substr(0, bar), 13, colour, gfx::TextAlignment::Center));
    // The columns follow on from each other at 8, 178 and 218. On a width of 320 the last one is
    // 94 wide and ends at 312, with the same margin of 8 as on the left.
    content->addSubview(SDV::label({218, 0, w - 226, row.height}, bar == std::string::npos ? "" : row.value.substr(bar + 1), 13,
                                   colour, gfx::TextAlignment::Center));
  } else if (path.section == kChaseSection || path.section == kFilterSection || path.section == kOptimizationSection) {
    const auto bar = row.value.find('|');
    const gfx::Color colour = row.title ? gfx::Color::fromRGB(116, 87, 47) : SDV::kText;
    content->addSubview(SDV::label({10, 0, w / 3 - 10, row.height}, row.caption, 12, colour));
    content->addSubview(SDV::label({w / 3, 0, w / 3, row.height}, row.value.substr(0, bar), 12, colour, gfx::TextAlignment::Center));
    content->addSubview(SDV::label({2 * w / 3, 0, w / 3 - 10, row.height}, bar == std::string::npos ? "" : row.value.substr(bar + 1),
                                   12, colour, gfx::TextAlignment::Right));
  } else if (path.section == 3 && row.title && row.caption == "玩法") {
    // The play title is centred over the full width, while the result title sits in a column of 58
    // that ends 10 short of the right edge.
    content->addSubview(SDV::label({0, 0, w, row.height}, row.caption, 12, gfx::Color::fromRGB(90, 90, 90), gfx::TextAlignment::Center));
    content->addSubview(SDV::label({w - 68, 0, 58, row.height}, row.value, 12, gfx::Color::fromRGB(90, 90, 90), gfx::TextAlignment::Center));
  } else if (path.section == 3 && row.title) {
    content->addSubview(SDV::label({10, 0, w - 20, row.height}, row.value, 12, gfx::Color::fromRGB(90, 90, 90)));
  } else if (path.section == 3 && row.caption.empty()) {
    content->addSubview(SDV::label({0.2 * w, 0, 0.75 * w, row.height}, row.value, 12, gfx::Color::fromRGB(180, 137, 69)));
  } else {
    // The remaining rows, such as the result rows and plain matches, have the caption in a fixed
    // column of 80 and the value in what is left.
    content->addSubview(SDV::label({10, 0, 80, row.height}, row.caption, 13, result ? SDV::kCaption : gfx::Color::fromRGB(120, 120, 120)));
    content->addSubview(SDV::label({90, 0, w - 100, row.height}, row.value, row.title ? 12 : 14,
                                   path.section == 3 ? gfx::Color::fromRGB(220, 40, 40) : SDV::kText));
  }
  // The dividing line belongs to the cells built from labels here; the special cells returned
  // earlier do not get it.
  auto line = std::make_shared<ui::View>(gfx::Rect{0, row.height - 1, w, 1});
  line->setBackgroundColor(SDV::kLine);
  content->addSubview(line);
  return cell;
}

// Gives null until the table has made the base row, so callers have to allow for that.
std::shared_ptr<YRKLTProgressView> YRKLTSolutionDetailViewController::progressView() const {
  return baseInfoCell_ ? baseInfoCell_->progressView() : nullptr;
}

// Called by the base row when its ticket button is tapped. If there is no sample page for this
// game and plan, nothing is pushed.
void YRKLTSolutionDetailViewController::solutionBaseInfoCellToPublish(YRKLTSolutionBaseInfoCell&) {
  if (!navigationController()) return;
  if (auto page = YRKLTSolutionBaseInfoCell::ticketSamplePage(SDV::gameNumber(curGameTypeId_), curData_.get(), curProjectId_))
    navigationController()->pushViewController(page, true);
}

// Opens a page with the plan's numbers to bet again. It reads the reply's own lines and not the
// expanded copies, so a 3D line with three number strings is passed on once and not three times.
void YRKLTSolutionDetailViewController::reSelectNumbers() {
  if (!curData_ || !curData_->betDescription || !curData_->betDescription->numbers) return;
  const int64_t game = SDV::gameNumber(curGameTypeId_);
  const auto& numbers = *curData_->betDescription->numbers;
  const auto lines = YRKLTReSelectTheProject::linesOf(game, {numbers.begin(), numbers.end()});
  auto page = YRKLTReSelectTheProject::createIssueViewController(lines, YRKLTReSelectTheProject::serviceOf(game), game,
                                                                 curGameTypeName_);
  if (page && navigationController()) navigationController()->pushViewController(page, true);
}

void YRKLTSolutionDetailViewController::shareAction() {
  // The keyboard is put away first so that it does not stay up beside the share view.
  if (payView_) payView_->buyTF()->resignFirstResponder();
  auto window = view()->window();
  if (!window) return;
  // The share view is made on the first tap and kept, so that toggle acts on the same object each
  // time and viewWillDisappear can hide it.
  if (!share_)
    share_ = YRKLTScreenShare::create(
        [] {
          return std::string("云澄彩票——中国最具影响力的专业购彩平台，27个彩种、16种过滤工具、专业数据分析，助您收获500万，"
                             "快来试试运气吧!");
        },
        "ProductMobileWebsite");
  share_->toggle(*window);
}

// The share view is put on the window and not on this page, so it would stay over the next page if
// it were not hidden here.
void YRKLTSolutionDetailViewController::viewWillDisappear(bool animated) {
  if (share_) share_->hide();
  YRKLotteryBaseViewController::viewWillDisappear(animated);
}

// Places the popup in window coordinates, below the row if there is room and above it if not. On a
// screen 568 high, a row at 300 with a height of 30 ends at 330, under the limit of 508, so the
// popup goes to 325 with its arrow up.
YRKLTSolutionDetailViewController::PopupPlace YRKLTSolutionDetailViewController::chasePopupPlace(const gfx::Rect& row,
                                                                                               double screenHeight) {
  const double bottom = row.y() + row.height();
  if (bottom < screenHeight - 60) return {bottom - 5, true};
  // The same row at 500 ends at 530, past the limit, so the popup goes to 500 - 30 - 12 = 458 with
  // its arrow down.
  return {row.y() - row.height() - 12, false};
}

void YRKLTSolutionDetailViewController::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& path) {
  // Taps count on the issues of a number plan's chase alone. Row 0 is the title, so the issue is
  // found at row - 1, and the size check below allows a row equal to the number of issues.
  if (path.section != kChaseSection || isSports() || path.row < 1 || !curData_ || !curData_->followsData || !curData_->followsData->followLines) return;
  const auto& lines = *curData_->followsData->followLines;
  if (path.row > static_cast<int64_t>(lines.size())) return;
  const auto& line = *lines[static_cast<size_t>(path.row - 1)];
  // An issue without a draw has nothing to pop up, so its status is shown as a toast instead.
  if (line.result.empty()) {
    ui::ToastCenter::shared().show(line.statusName);
    return;
  }
  auto window = view()->window();
  if (!window) return;
  // The popup is added to the window, so the row's place must be converted from the table first;
  // this also takes the scroll position into account.
  const gfx::Rect inWindow = tableView.convertRectToView(tableView.rectForRowAtIndexPath(path), window.get());
  const PopupPlace place = chasePopupPlace(inWindow, window->bounds().height());
  auto cover = ui::Button::buttonWithType(ui::ButtonType::Custom);
  cover->setFrame(window->bounds());
  cover->setTag(kChasePopupTag);
  cover->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  // The handler is stored in the cover itself. Holding the cover strongly there would form a cycle
  // and keep it alive after it is removed.
  std::weak_ptr<ui::View> weakCover = cover;
  cover->addTarget([weakCover](ui::Control&, const ui::Event*) {
    if (auto c = weakCover.lock()) c->removeFromSuperview();
  }, ui::ControlEvents::TouchUpInside);
  auto popup = std::make_shared<YRKLTFollowResultView>(gfx::Rect{0, place.y, 320, 50}, SDV::gameNumber(curGameTypeId_),
                                                       line.result, place.arrowUp);
  // With touches off, a tap on the popup lands on the cover behind it and closes it like a tap
  // anywhere else.
  popup->setUserInteractionEnabled(false);
  cover->addSubview(popup);
  window->addSubview(cover);
}

void YRKLTSolutionDetailViewController::buttonClickWithOwner(YRKLTMySubscriptionHeaderView&) { buttonClickWithOwner(); }

// Opens or closes the list of the user's subscriptions. The flag changes first and the cached rows
// are dropped next, because the reload would otherwise show the old list again.
void YRKLTSolutionDetailViewController::buttonClickWithOwner() {
  subscriptionsOpen_ = !subscriptionsOpen_;
  invalidateRows();
  if (table_) table_->reloadData();
  // Turned once the table has put its header back, so that the reload does not end the turn.
  if (subscriptionHeader_) subscriptionHeader_->setArrowDirection(subscriptionsOpen_);
}

// ---------------------------------------------------------------- subscribing

void YRKLTSolutionDetailViewController::solutionPayView(YRKLTSolutionPayView&, uint64_t buyAmount, uint64_t) {
  // Handles the buy button of the panel. The plan must still be open, so status 1 is checked again
  // here although the panel is shown for no other status.
  if (!curData_ || !curData_->projectInfo || curData_->projectInfo->projectStatusId != 1) return;
  const uint64_t left = remainder();
  // The amount must lie between 1 and what is left. With 36 left, both 0 and 37 are refused with
  // "最大购买36份".
  if (buyAmount == 0 || buyAmount > left) {
    ui::ToastCenter::shared().show("最大购买" + std::to_string(left) + "份");
    return;
  }
  if (payView_) payView_->buyTF()->resignFirstResponder();
  // The order takes the default data and sets this plan's own fields on top. The amount checked
  // above goes in unchanged, and the payment page is opened from here with this page as its
  // starting point.
  auto order = YRKLTRequestOrderData::defaultResquestData();
  order->projectId = curProjectId_;
  order->joinType = 1;
  order->type = 115;
  order->totalAmount = buyAmount;
  order->isUserCoin = "true";
  order->buyMethodId = 54;
  order->gameTypeId = curGameTypeId_;
  jumpToNextPayController(order, 208, 3, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
}

// Gives an early hint when the typed amount is too large. It leaves the text as it is; the binding
// check comes in solutionPayView.
void YRKLTSolutionDetailViewController::textFieldDidEndEditing(ui::TextField& field) {
  const std::string text = field.text();
  // The digit and length checks let stoull run without throwing, as 15 digits fit easily in 64
  // bits. Longer texts end here without a hint.
  if (text.empty() || text.size() > 15 || text.find_first_not_of("0123456789") != std::string::npos) return;
  if (std::stoull(text) > remainder()) ui::ToastCenter::shared().show("最大购买" + std::to_string(remainder()) + "份");
}

bool YRKLTSolutionDetailViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField&, gfx::TextRange, const std::string& replacement) {
  // An empty replacement is a deletion and must pass, or the field could not be cleared. A pasted
  // text is taken or refused as a whole, so "12a" changes nothing.
  return replacement.empty() || replacement.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace yrk
