/*
 * Shows one football match's live page: a profile header with an optional fast-bet panel, a
 * segment bar and five side-by-side tables. An entry method stores the lottery, match id and game
 * type, and loadUIData then builds the views from them. Selecting a tab sends its request unless a
 * reply is already kept; replies arrive as notifications, move to the main queue, and takeReply
 * copies them into fields that the table callbacks read. Row counts, heights and cells are worked
 * out separately from those fields, so their row numbering must agree. Going back hands the chosen
 * bets to the pools model or to the delegate.
 */
#include "YRKLTCompetitionLiveVC.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NumberFormatter.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTIndexChangeVC.h"
#include "YRKLTMatchDataCells.h"
#include "YRKLTRequestData.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTStatisticsCells.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTCompetitionLiveVC_detail {

// The win, draw and loss colours serve both the summary line of past results and the three trade
// curves, so changing one here recolours both places.
const gfx::Color kWin = gfx::Color::fromRGB(220, 40, 5), kDraw = gfx::Color::fromRGB(120, 179, 27),
                 kLoss = gfx::Color::fromRGB(59, 82, 162), kNoData = gfx::Color::fromRGB(197, 146, 75),
                 kLine = gfx::Color::fromRGB(241, 227, 201), kText = gfx::Color::fromRGB(50, 50, 50);
// Indexed by tab. request adds the entry to the lottery id times 1000, and the reply classes that
// takeReply tests end in the same three digits, so the order here must follow the order of the
// tabs.
constexpr int kOperations[] = {105, 106, 107, 116, 117};
// Indexed as [tab][section], padded with empty strings to four. The number of sections comes from
// open_, not from this table, so a new section needs a flag there and a title here. Tab 2 draws no
// section header, and the second title of the last tab is replaced by one carrying a match count.
const char* const kTitles[][4] = {{"比赛赛事", "技术统计", "首发阵容", "替补阵容"},
                                  {"两队战绩", "近期战绩", "积分排名", "未来对阵"},
                                  {"欧洲指数", "", "", ""},
                                  {"交易盈亏", "胜平负成交走势", "模拟盈亏分析工具", ""},
                                  {"本站投注人气", "两队数据统计", "", ""}};
// These words stand in the same order as the icon names in dataRowCell's legend. Reordering one
// list alone would put words beside the wrong icons.
const char* const kEventWords[] = {"进球", "点球", "乌龙球", "黄牌", "红牌", "两黄变红"};

// One row of texts in columns: each column a width share, a text (or attributed text), a colour.
struct Column {
  // The defaults let most rows be written as short lists such as {0.2, "时间"}, which gives a
  // centred black 13-point text.
  Column(double s, std::string t, gfx::Color c = gfx::Color(0, 0, 0), std::optional<gfx::AttributedString> a = std::nullopt,
         gfx::TextAlignment al = gfx::TextAlignment::Center, double sz = 13)
      : share(s), text(std::move(t)), colour(c), attributed(std::move(a)), align(al), size(sz) {}
  // A fraction of the row width, not points. RowCell does not normalise it, so the shares of one
  // row should add up to about 1: in a 300-point row, 0.4 is 120 points.
  double share;
  std::string text;
  gfx::Color colour;
  // When this is set, it is shown in place of text, and colour is not applied.
  std::optional<gfx::AttributedString> attributed;
  gfx::TextAlignment align;
  double size;
};

// A row made of plain text columns, used for whatever dataRowCell does not draw itself. One reuse
// id serves rows with different column counts, so the cell keeps lists of what it added in order
// to take it off again.
class RowCell : public ui::TableViewCell {
 public:
  explicit RowCell(const std::string& id) : ui::TableViewCell(ui::TableViewCellStyle::Default, id) {
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
  // Rebuilds the row from nothing at each call. The old labels and dividers must come off first,
  // or a reused cell would pile new texts over the old ones. Each label is inset 4 points on both
  // sides: a share of 0.2 in a 300-point row is a 60-point column holding a 52-point label.
  void show(const std::vector<Column>& columns, double width, double height, gfx::Color background, bool lines) {
    for (auto& l : labels_) l->removeFromSuperview();
    for (auto& d : dividers_) d->removeFromSuperview();
    labels_.clear();
    dividers_.clear();
    contentView()->setBackgroundColor(background);
    double x = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
      const Column& c = columns[i];
      auto l = std::make_shared<ui::Label>(gfx::Rect{x + 4, 0, c.share * width - 8, height});
      l->setBackgroundColor(gfx::Color::clear());
      l->setFont(gfx::Font::systemFont(c.size));
      l->setTextAlignment(c.align);
      l->setNumberOfLines(2);
      if (c.attributed) l->setAttributedText(*c.attributed);
      else {
        l->setText(c.text);
        l->setTextColor(c.colour);
      }
      contentView()->addSubview(l);
      labels_.push_back(l);
      x += c.share * width;
      // x has already moved to the right edge of this column, so the divider falls between two
      // columns and the last column gets none.
      if (lines && i + 1 < columns.size()) {
        auto d = std::make_shared<ui::View>(gfx::Rect{x, 0, 1, height});
        d->setBackgroundColor(kLine);
        contentView()->addSubview(d);
        dividers_.push_back(d);
      }
    }
    // The bottom line is drawn whatever `lines` says. It goes into dividers_ too, so the next show
    // removes it with the rest.
    auto bottom = std::make_shared<ui::View>(gfx::Rect{0, height - 1, width, 1});
    bottom->setBackgroundColor(kLine);
    contentView()->addSubview(bottom);
    dividers_.push_back(bottom);
  }
  // The attributed text is looked at first, because show sets no plain text for such a column.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : labels_) out.push_back(l->attributedText() ? l->attributedText()->string() : l->text());
    return out;
  }
  std::vector<std::shared_ptr<ui::Label>> labels_;
  std::vector<std::shared_ptr<ui::View>> dividers_;
};

// One full-width column. Row counts return 1 for most empty sections so that this row has a place
// to appear.
std::vector<Column> noData() { return {{1.0, "暂无数据", kNoData, std::nullopt, gfx::TextAlignment::Left, 14}}; }

// The curve row and the breakeven row keep their views.
class HolderCell : public ui::TableViewCell {
 public:
  explicit HolderCell(const std::string& id) : ui::TableViewCell(ui::TableViewCellStyle::Default, id) {
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
};

// A cell holding one row view under `tag`, made once per cell; the view filled by the caller.
template <class V, class Make>
std::shared_ptr<V> holder(ui::TableView& t, const std::string& id, int64_t tag, double w, double h, gfx::Color content,
                          const Make& make, ui::TableViewCellPtr& out) {
  // `make` runs when the table has no matching cell to reuse, so whatever it sets stays for the
  // cell's whole life. Anything that differs from row to row must be set by the caller after this
  // returns. The tag is how the inner view is found again on reuse.
  auto cell = std::dynamic_pointer_cast<HolderCell>(t.dequeueReusableCellWithIdentifier(id));
  if (!cell) {
    cell = std::make_shared<HolderCell>(id);
    std::shared_ptr<ui::View> v = make();
    v->setTag(tag);
    cell->contentView()->addSubview(v);
  }
  cell->setFrame({0, 0, w, h});
  cell->contentView()->setBackgroundColor(content);
  out = cell;
  // The result is null if the tagged view is not a V, while `out` already holds a usable cell.
  // Callers therefore check the view but still return `out`.
  return std::dynamic_pointer_cast<V>(cell->contentView()->viewWithTag(tag));
}

// Column widths laid out for a 310-point table, spread over the table's own width.
std::vector<double> spread(std::initializer_list<double> widths, double w) {
  // Keeps the proportions: {70, 120, 120} adds up to 310, so on a 620-point table it becomes 140,
  // 240 and 240. A zero sum gives zero widths instead of dividing by zero.
  double sum = 0;
  for (const double x : widths) sum += x;
  std::vector<double> out;
  for (const double x : widths) out.push_back(sum > 0 ? x * w / sum : 0);
  return out;
}

// `present` tells a missing entry from a real 0, which stands for unchanged odds. The returned 0
// alone would not show the difference.
int32_t trendAt(const fnd::Value& trend, size_t i, bool& present) {
  present = trend.isArray() && i < trend.count();
  return present ? static_cast<int32_t>(trend[i].intValue()) : 0;
}

// The texts of a row view's labels (and button titles) in view order, for tests and the tour.
void collectTexts(const ui::View& v, std::vector<std::string>& out) {
  // A hidden view ends the walk for everything beneath it, so texts left in hidden views are not
  // reported. Labels and buttons end it as well, so each gives exactly one entry.
  if (v.isHidden()) return;
  if (auto l = dynamic_cast<const ui::Label*>(&v)) {
    out.push_back(l->attributedText() ? l->attributedText()->string() : l->text());
    return;
  }
  if (auto b = dynamic_cast<const ui::Button*>(&v)) {
    out.push_back(b->currentTitle());
    return;
  }
  for (const auto& sub : v.subviews()) collectTexts(*sub, out);
}

// Text shorter than ten characters comes back whole rather than being cut in the middle.
std::string dateOnly(const std::string& t) {
  // "yyyy-MM-dd HH:mm:ss" -> "yy-MM-dd"
  return t.size() >= 10 ? t.substr(2, 8) : t;
}

// The fallback covers a missing list, an index past its end and any value other than 1, -1 and 0.
gfx::Color trendColour(const fnd::Value& trend, size_t i, gfx::Color fallback) {
  if (!trend.isArray() || i >= trend.count()) return fallback;
  const int64_t v = trend[i].intValue();
  return v == 1 ? gfx::Color::fromRGB(255, 0, 0) : v == -1 ? gfx::Color::fromRGB(0, 0, 255) : v == 0 ? gfx::Color(0, 0, 0) : fallback;
}

// Unchanged odds, unknown values and missing entries all give an empty string, so the caller can
// append the result without a check.
std::string arrowOf(const fnd::Value& trend, size_t i) {
  if (!trend.isArray() || i >= trend.count()) return "";
  const int64_t v = trend[i].intValue();
  return v == 1 ? "↑" : v == -1 ? "↓" : "";
}

// A short or missing list gives blank text, so a row can ask for three odds without knowing how
// many arrived.
std::string oddsAt(const fnd::Value& list, size_t i) { return list.isArray() && i < list.count() ? list[i].stringValue() : ""; }

}  // namespace YRKLTCompetitionLiveVC_detail

namespace CLV = YRKLTCompetitionLiveVC_detail;

// ---------------------------------------------------------------- rules

int32_t YRKLTCompetitionLive::fastBetViewType(int32_t id, uint32_t visible) {
  // The result chooses the fast-bet panel's layout, its height and how far the header grows. The
  // order of the tests matters: 111 and 121 must be caught before the range 112 to 126, which
  // would otherwise claim 121.
  if (id == 101 || id == 102) return 1;
  if (id <= 110) return 0;
  if (id == 111 || id == 121) return 2;
  if (id >= 112 && id <= 126) return 0;
  // For 127 the play bits decide: visible 0x101 gives 0, 0x100 alone gives 1, and 0x001 alone
  // gives 2 because bit 0x100 is tested first.
  if (id == 127) {
    if (!(visible & 0x100)) return 2;
    return (visible & 0x1) ? 0 : 1;
  }
  if (id == 128) return 1;
  return 0;
}

// Counts results from the side of the team named in `total`, whether it played at home or away.
// For team A with A 2:1 B, C 0:0 A and B 3:1 A, the line reads 3 matches, 1 win, 1 draw, 1 loss, 3
// goals for and 4 against. Without a total the text is empty.
gfx::AttributedString YRKLTCompetitionLive::combatGainsTotalInfo(const std::optional<MilitarySuccessesTotalEntity>& total,
                                                                  const std::vector<MilitarySuccessesEntity>& matches) {
  if (!total) return gfx::AttributedString();
  const std::string& name = total->teamName;
  int wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
  for (const auto& m : matches) {
    const bool local = name == m.localTeam;
    if ((local && m.localTeamScore > m.visitingTeamScore) || (name == m.visitingTeam && m.localTeamScore < m.visitingTeamScore))
      ++wins;
    else if (m.localTeamScore == m.visitingTeamScore)
      ++draws;
    else
      ++losses;
    // The score is stored as home and away, so it is swapped here when the named team was not the
    // home side.
    goalsFor += local ? m.localTeamScore : m.visitingTeamScore;
    goalsAgainst += local ? m.visitingTeamScore : m.localTeamScore;
  }
  const auto orDash = [](const std::string& s) { return s.empty() ? std::string("--") : s; };
  const std::string n = orDash(name), c = std::to_string(matches.size()), w = std::to_string(wins), d = std::to_string(draws),
                    l = std::to_string(losses), f = std::to_string(goalsFor), g = std::to_string(goalsAgainst);
  // Each piece carries its own attributes, which is how the numbers get their colours while the
  // words between them set just the font.
  const auto part = [](const std::string& t, std::optional<gfx::Color> colour) {
    gfx::TextAttributes a;
    a.font = gfx::Font::systemFont(13);
    if (colour) a.foregroundColor = *colour;
    return gfx::AttributedString(t, a);
  };
  gfx::AttributedString out = part(n + "赛" + c + "场 ", std::nullopt);
  out.append(part(w + "胜", CLV::kWin));
  out.append(part(" ", std::nullopt));
  out.append(part(d + "平", CLV::kDraw));
  out.append(part(" ", std::nullopt));
  out.append(part(l + "负", CLV::kLoss));
  out.append(part(" 进", std::nullopt));
  out.append(part(f, CLV::kWin));
  out.append(part("球 失", std::nullopt));
  out.append(part(g, CLV::kLoss));
  out.append(part("球", std::nullopt));
  return out;
}

// Pairs the two teams by position in their lists. The longer list sets the number of rows and the
// shorter side is left blank: 11 home and 9 away players give 11 rows, the last two with an empty
// right half. A null team or one without a player list counts as having no players.
std::vector<LineUpItemEntity> YRKLTCompetitionLive::lineUpOf(const YRKLTSportsTeamInfo* home, const YRKLTSportsTeamInfo* away) {
  const auto players = [](const YRKLTSportsTeamInfo* t) {
    return t && t->playerInfo ? *t->playerInfo : std::vector<std::shared_ptr<YRKLTSportsTeamPlayerInfo>>();
  };
  const auto h = players(home), a = players(away);
  std::vector<LineUpItemEntity> out;
  for (size_t i = 0; i < std::max(h.size(), a.size()); ++i) {
    LineUpItemEntity e;
    if (i < h.size()) e.memberId = fnd::format("%d", static_cast<int>(h[i]->number)), e.memberName = h[i]->playerName;
    if (i < a.size()) e.memberId2 = fnd::format("%d", static_cast<int>(a[i]->number)), e.memberName2 = a[i]->playerName;
    out.push_back(e);
  }
  return out;
}

// Reads the text as GMT, and formartXValue writes it back as GMT, so the chart shows the same
// clock time the reply carried. Changing the zone in one of them would shift the axis. Text that
// does not parse gives 0, which the freshness mark treats as an unknown time.
double YRKLTCompetitionLiveVC::getTimeInterValDate(const std::string& text) {
  const auto d = fnd::DateFormatter::parse(text, "yyyy-MM-dd HH:mm:ss", fnd::Locale(), fnd::TimeZone::gmt());
  return d ? d->timeIntervalSince1970() : 0;
}

// ---------------------------------------------------------------- entries

void YRKLTCompetitionLiveVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("比分直播详情");
  // The button belongs to this page's own navigation item, so a strong capture would let the page
  // keep itself alive. The tap runs back() rather than a bare pop, because back() is what hands
  // over the chosen bets.
  std::weak_ptr<YRKLTCompetitionLiveVC> weak = sharedAs<YRKLTCompetitionLiveVC>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->back();
  }));
}

// Opens on the first tab and sets no bet entity. Like the other two entries it has to run before
// loadUIData, which reads the page index and game type, and compLiveTitleName_ must be set earlier
// still, since the title is taken from it here.
void YRKLTCompetitionLiveVC::getGameLiveWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                                     int32_t competitionType) {
  showpageIndex_ = 0;
  lotteryId_ = lotteryId;
  serviceType_ = serviceType;
  dMatchId_ = matchId;
  gameType_ = competitionType;
  if (!compLiveTitleName_.empty()) setTitle(compLiveTitleName_);
}

// Opens on the analysis tab. The entity is kept by pointer, so what is changed through entity_
// changes the caller's own object.
void YRKLTCompetitionLiveVC::getSportCompetitionWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                                             int32_t competitionType, const YRKLTSportsEntityPtr& entity) {
  showpageIndex_ = 1;
  lotteryId_ = lotteryId;
  serviceType_ = serviceType;
  dMatchId_ = matchId;
  entity_ = entity;
  const uint32_t visible = entity ? static_cast<uint32_t>(entity->gameVisible) : 0;
  // When the lottery offers no suitable play, gameType_ becomes 1 and buildFastBet then makes no
  // panel, as it requires 0. For lottery 127 with visible bits 0 the passed type is dropped; with
  // 0x100 or 0x1 set it is kept.
  const bool plays = lotteryId == 111 || lotteryId == 121 || lotteryId == 128 || (lotteryId == 127 && ((visible & 0x100) || (visible & 0x1)));
  gameType_ = plays ? competitionType : 1;
  // back() clears these six fields when it hands the entity to the delegate. The two places are a
  // pair: a lottery id treated this way here needs the same treatment there.
  if (entity_ && lotteryId == 111) {
    // The single match's win/draw/loss carries the handicap: its row edits the plain odds.
    entity_->concedeVictoryOdds = entity_->victoryOdds;
    entity_->concedeTieOdds = entity_->tieOdds;
    entity_->concedeLossOdds = entity_->lossOdds;
    entity_->concedeVictoryCathectic = entity_->victoryCathectic;
    entity_->concedeTieCathectic = entity_->tieCathectic;
    entity_->concedeLossCathectic = entity_->lossCathectic;
  }
  if (!compLiveTitleName_.empty()) setTitle(compLiveTitleName_);
}

// Opens a pools match. Its entity starts empty and gets its odds later from the model in
// getZCFastBetViewData; the model is also kept so that back() can write the selection into it.
void YRKLTCompetitionLiveVC::getCompetitionWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                                         int32_t competitionType,
                                                         const std::shared_ptr<YRKLTZcLotteryMatchModel>& model) {
  showpageIndex_ = 1;
  lotteryId_ = lotteryId;
  serviceType_ = serviceType;
  dMatchId_ = matchId;
  gameType_ = competitionType;
  zcModel_ = model;
  entity_ = std::make_shared<YRKLTSportsLotteryEntity>();
  if (!compLiveTitleName_.empty()) setTitle(compLiveTitleName_);
}

// Jump arguments bring no entity or pools model, so this takes the plain entry that opens on the
// first tab.
void YRKLTCompetitionLiveVC::applyJumpArguments(const fnd::Value& a) {
  getGameLiveWithlotteryId(static_cast<int32_t>(a["lotteryId"].intValue()), static_cast<int32_t>(a["serviceType"].intValue()),
                           a["dMatchId"].stringValue(), static_cast<int32_t>(a["competitionType"].intValue()));
}

// The return value says whether the name was recognised; nothing is sent for other names.
bool YRKLTCompetitionLiveVC::performRedirectRequest(const std::string& name) {
  if (name != "requestMatchInfo") return false;
  requestMatchInfo();
  return true;
}

// ---------------------------------------------------------------- layout

void YRKLTCompetitionLiveVC::loadUIData() {
  // The views are built in the order they depend on each other: the profile and segment bar first,
  // then the tables, then the collapse view that receives all of them. buildFastBet comes later
  // and adds its panel inside the profile.
  YRKLotteryBaseViewController::loadUIData();
  const double W = view()->bounds().width(), H = view()->bounds().height();
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 233, 200));
  profile_ = YRKLTGameLiveProfileView::create({0, 0, W, 100}, gameType_);
  profile_->setBackgroundColor(gfx::Color(1, 1, 1));
  profile_->setProfileDelegate(sharedAs<YRKLTCompetitionLiveVC>());
  segment_ = CustomSegmentControl::initWithFrame({0, 100, W, 30}, {"赛事", "分析", "数据", "交易", "统计"},
                                                 gfx::Color::fromRGB(196, 110, 40), {}, {gfx::Color(1, 1, 1), gfx::Color(1, 1, 1)},
                                                 14, gfx::Image(), gfx::Image(), gfx::Color::fromRGB(255, 214, 120), true);
  // The segment bar is held by this page, so its action keeps a weak reference to avoid a cycle.
  std::weak_ptr<YRKLTCompetitionLiveVC> weak = sharedAs<YRKLTCompetitionLiveVC>();
  segment_->addTargetAction([weak](CustomSegmentControl& s) { if (auto self = weak.lock()) self->segmentAction(s.selectedSegmentIndex()); });
  std::vector<ui::ViewPtr> pages;
  for (int k = 0; k < kTabs; ++k) {
    // The tables stand side by side, one page width apart, with 5 points free at each side. On a
    // 320-point page, tab 2 starts at x 645 and is 310 wide.
    auto t = std::make_shared<ui::TableView>(gfx::Rect{5 + k * W, 5, W - 10, H - 30 - 66 - 5}, ui::TableViewStyle::Plain);
    t->setTag(k);
    t->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    t->setBackgroundColor(gfx::Color::clear());
    t->setDataSource(sharedAs<YRKLTCompetitionLiveVC>());
    t->setTableDelegate(sharedAs<YRKLTCompetitionLiveVC>());
    // tabOf recognises a table by comparing it with these pointers, so each table must be stored
    // before it is asked for rows.
    tables_[static_cast<size_t>(k)] = t;
    pages.push_back(t);
  }
  auto holder = std::make_shared<ui::View>(gfx::Rect{0, 0, W, H});
  collapse_ = YRKLTCollapseView::create({0, 0, W, H}, profile_, segment_, pages);
  collapse_->setDelegate(sharedAs<YRKLTCompetitionLiveVC>());
  holder->addSubview(collapse_);
  view()->addSubview(holder);
  // The offset is reached through the class, not through one view, so a value left by an earlier
  // page would still be there without this reset.
  YRKLTCollapseView::lastInnerOffset() = 0;
  buildFastBet();
  if (showpageIndex_ != 0) segment_->setSelectedSegmentIndex(showpageIndex_);
  collapse_->setScrollBGHrozPage(showpageIndex_);
  collapse_->scrollBGVer()->reloadData();
}

// Without an entity no play bits are set, so lottery 127 then gets type 2.
int32_t YRKLTCompetitionLiveVC::getFastBetViewType() const {
  return YRKLTCompetitionLive::fastBetViewType(lotteryId_, entity_ ? static_cast<uint32_t>(entity_->gameVisible) : 0);
}

// Builds the panel for game type 0 and leaves it hidden. It sits at y 100, just under the closed
// 100-point header, and comes into view when GameLiveProfileViewClick makes the header taller.
void YRKLTCompetitionLiveVC::buildFastBet() {
  if (!profile_ || gameType_ != 0) return;
  const double W = view()->bounds().width();
  const int32_t kind = getFastBetViewType();
  fastBet_ = YRKLTSportFastBetView::initWithFrame({0, 100, W, YRKLTSportFastBetView::heightOfType(kind)}, kind, lotteryId_);
  fastBet_->setHidden(true);
  profile_->addSubview(fastBet_);
  // Service types other than 200 and 201 may carry a pools model. Its odds have to be in the
  // entity before setEntitys passes that entity to the panel.
  if (serviceType_ != 200 && serviceType_ != 201) getZCFastBetViewData();
  fastBet_->setEntitys(nullptr);
  fastBet_->setEntitys(entity_);
}

// Turns the model's three odds texts into bet items on the entity. Without a model or entity, or
// with a number of odds other than three, the entity is left as it was.
void YRKLTCompetitionLiveVC::getZCFastBetViewData() {
  if (!zcModel_ || !entity_) return;
  const auto& odds = zcModel_->entity().odds;
  if (odds.size() != 3) return;
  // The slots follow the model's own numbering, 0 win, 1 draw, 2 loss, so one index serves the
  // odds, the selection and the field.
  YRKLTCathecticItemPtr* slots[] = {&entity_->victoryOdds, &entity_->tieOdds, &entity_->lossOdds};
  for (uint32_t i = 0; i < 3; ++i) {
    // A pools odds text that is not a number counts 0, as the pools rows show it.
    float value = 0;
    // stof throws for text with no number, including empty text, and for a value out of range.
    // Both exceptions derive from std::exception, so a single handler covers them.
    try {
      size_t used = 0;
      value = std::stof(odds[i], &used);
    } catch (const std::exception&) {
      value = 0;
    }
    auto item = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(value, 128);
    // An option already chosen in the pools list enters the page as chosen. Its tag is 100 plus
    // the option number, so the loss option gets 102, and back() subtracts the 100 again.
    if (zcModel_->cathectic().count(i) != 0) {
      item->tag = 100 + i;
      entity_->cathectic->addCathecticItem(item);
    }
    *slots[i] = item;
  }
}

// Sets a fast-bet option from code by running the tile's own tap handler, so the same steps follow
// as for a finger. Options run from 0 to 5; a tile without an entity, or one already in the wanted
// state, is left alone.
void YRKLTCompetitionLiveVC::setFastBetOption(int option, bool on) {
  if (!fastBet_ || option < 0 || option > 5) return;
  const auto& tile = fastBet_->optionViews()[static_cast<size_t>(option)];
  if (tile && tile->entity() && tile->isSelected() != on) tile->onTap();
}

// State 0 opens the fast-bet panel and any other state closes it. The header grows from 100 to 175
// points for panel type 0 and to 145 for the rest, and the segment bar moves to start exactly at
// the header's new bottom edge.
void YRKLTCompetitionLiveVC::GameLiveProfileViewClick(YRKLTGameLiveProfileView&, int32_t state) {
  const double V = view()->bounds().width();
  const int32_t kind = getFastBetViewType();
  const double h = kind == 0 ? 175 : 145;
  if (state == 0) {
    profile_->setFrame({0, 0, V, h});
    // buildFastBet makes no panel for game types other than 0, so the first opening may have to
    // create it here.
    if (!fastBet_) {
      fastBet_ = YRKLTSportFastBetView::initWithFrame({0, 100, V, YRKLTSportFastBetView::heightOfType(kind)}, kind, lotteryId_);
      profile_->addSubview(fastBet_);
      fastBet_->setEntitys(entity_);
    }
    fastBet_->setHidden(false);
    segment_->setFrame({0, h, V, 30});
    fastBet_->setEntity(fastBet_->entitys());
  } else {
    if (fastBet_) fastBet_->setHidden(true);
    profile_->setFrame({0, 0, V, 100});
    segment_->setFrame({0, 100, V, 30});
  }
  // The collapse view lays itself out again after both frames have changed; doing it earlier would
  // work from the old header height.
  collapse_->updateSubviewLayout();
  collapse_->scrollBGVer()->reloadData();
}

// Leaves the page after handing over the bets. Service type 203 writes the selection into the
// pools model; otherwise a living delegate receives the entity. The pop at the end runs in every
// case, whether or not anything was handed over.
void YRKLTCompetitionLiveVC::back() {
  if (serviceType_ == 203) {
    if (zcModel_ && fastBet_ && fastBet_->entitys()) {
      // The selection is emptied and rebuilt from the panel, so an option that was switched off
      // here disappears from the model. An item tagged 101 becomes option 1, and items with tags
      // below 100 are skipped.
      zcModel_->cathectic().clear();
      if (const YRKLTCathecticList* chosen = fastBet_->entitys()->cathectic->cathecticItemsWithType(128))
        for (const auto& item : *chosen)
          if (item && item->tag >= 100) zcModel_->addTag(static_cast<uint32_t>(item->tag - 100));
    }
  } else if (auto d = fastBetDelegate_.lock(); d && fastBet_ && fastBet_->entitys()) {
    const auto& e = fastBet_->entitys();
    if (lotteryId_ == 111) {
      // The handicap fields stood for the plain ones only while the page was open.
      e->concedeVictoryOdds = e->concedeTieOdds = e->concedeLossOdds = nullptr;
      e->concedeVictoryCathectic.clear();
      e->concedeTieCathectic.clear();
      e->concedeLossCathectic.clear();
    }
    d->GameFastBetViewClick(e);
  } else {
    fastBetDelegate_.reset();
  }
  if (navigationController()) navigationController()->popViewController(true);
}

// ---------------------------------------------------------------- requests and replies

void YRKLTCompetitionLiveVC::request(int tab) {
  // A tab outside the range or an empty match id sends nothing and shows no progress display.
  if (tab < 0 || tab >= kTabs || dMatchId_.empty()) return;
  const int op = CLV::kOperations[tab];
  // The message type joins lottery and operation: lottery 127 with operation 105 gives 127105. The
  // cast comes before the multiplication, so the product is worked out in 64 bits.
  fnd::Value data = fnd::Value::dictionary({{"type", static_cast<int64_t>(lotteryId_) * 1000 + op}});
  // Just the odds tab sends a code, the index type whose odds are wanted.
  if (op == 107) data.set("code", codeType_);
  data.set("dMatchId", dMatchId_);
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  sent_.push_back(std::to_string(op));
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(serviceType_), data);
}

// Shows the tab and asks for its data the first time. A kept reply stops the request from being
// repeated, so going back and forth between loaded tabs sends nothing new.
void YRKLTCompetitionLiveVC::segmentAction(int64_t index) {
  if (index < 0 || index >= kTabs) return;
  if (collapse_) collapse_->setScrollBGHrozPage(index);
  shown_ = static_cast<int>(index);
  if (!replies_[static_cast<size_t>(index)]) request(shown_);
  YRKCommonRequestModule::sharedInstance().addOperationItem(4312 + index);
}

// Keeps the segment bar in step when the pages are moved by hand. The comparison stops a page
// change that the segment bar itself caused from selecting the same segment again.
void YRKLTCompetitionLiveVC::collapseViewPageNo(YRKLTCollapseView&, int64_t pageNo) {
  if (segment_ && pageNo != segment_->selectedSegmentIndex()) segment_->setSelectedSegmentIndex(pageNo);
}

void YRKLTCompetitionLiveVC::collapseViewRpState(YRKLTCollapseView&, int64_t state) {
  if (state == 2) reloadCurrentData(shown_);
}

// Notifications from other data sources are passed over. A message without a list of replies ends
// the progress display and the pull-to-refresh state, and the rows already shown stay as they are.
void YRKLTCompetitionLiveVC::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  if (message.stringFor("DataSource") != "YRKMarket") return;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  if (!replies.isArray()) {
    std::weak_ptr<YRKLTCompetitionLiveVC> weak = sharedAs<YRKLTCompetitionLiveVC>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto self = weak.lock()) {
        UIViewController_HUD::hideHudDefault(*self);
        if (self->collapse_) self->collapse_->tableViewDidFinishedLoading();
      }
    });
    return;
  }
  std::weak_ptr<YRKLTCompetitionLiveVC> weak = sharedAs<YRKLTCompetitionLiveVC>();
  // Each reply is handled in its own block on the main queue, because takeReply changes views. The
  // page may be closed before a block runs, so the block holds the page weakly and the reply
  // strongly.
  for (const auto& item : replies.items()) {
    auto reply = item.objectAs<YRKLTSubInterfaceBase>();
    if (!reply) continue;
    fnd::DispatchQueue::mainQueue().async([weak, reply] { if (auto self = weak.lock()) self->takeReply(reply); });
  }
}

// Sorts a reply by its class, copies its contents into the fields of one tab, and reloads that
// tab. A class not listed here changes no tab. The server time is taken from any reply that has
// one, since the odds tab measures ages against it.
void YRKLTCompetitionLiveVC::takeReply(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  if (!reply->serverTime().empty()) serverTime_ = reply->serverTime();
  // The first match info received is kept and later ones are ignored, so the header is filled once
  // whichever tab answers first.
  const auto firstInfo = [&](const std::shared_ptr<YRKLTSportsMatchInfo>& info) {
    if (matchInfo_ || !info) return;
    matchInfo_ = info;
    if (profile_) profile_->upData(*info);
  };
  // A list absent from the reply becomes an empty one. On a refresh, the old rows are thus
  // replaced by the no-data row instead of staying on screen.
  const auto list = [](const auto& l) { return l ? *l : std::decay_t<decltype(*l)>(); };
  int tab = -1;
  if (auto r = std::dynamic_pointer_cast<YRKLTInterface200SubType121105>(reply)) {
    tab = 0;
    firstInfo(r->matchInfo);
    events_ = list(r->eventsList);
    statistics_ = list(r->statisticsList);
    if (!lineUpFirst_) lineUpFirst_.emplace();
    lineUpFirst_->leftMode = r->homeSF ? r->homeSF->formation : "";
    lineUpFirst_->rightMode = r->awaySF ? r->awaySF->formation : "";
    lineUpFirst_->lineUpArray = YRKLTCompetitionLive::lineUpOf(r->homeSF.get(), r->awaySF.get());
    if (!lineUpSecond_) lineUpSecond_.emplace();
    lineUpSecond_->lineUpArray = YRKLTCompetitionLive::lineUpOf(r->homeTB.get(), r->awayTB.get());
  } else if (auto r = std::dynamic_pointer_cast<YRKLTInterface200SubType121106>(reply)) {
    tab = 1;
    firstInfo(r->matchInfo);
    // Copies at most ten records and notes the team that the summary is about. With 14 records the
    // first ten are kept, and the summary counts those ten because it is worked out from the
    // copied list.
    const auto gains = [&](const auto& records, std::optional<MilitarySuccessesTotalEntity>& total, const std::string& team) {
      if (!total) total.emplace();
      total->teamName = team;
      std::vector<MilitarySuccessesEntity> out;
      for (const auto& rec : list(records)) {
        if (out.size() == 10) break;
        out.push_back({rec->competitionName, rec->startTime, rec->homeTeamName, rec->awayTeamName, rec->homeScore, rec->awayScore});
      }
      return out;
    };
    const std::string home = r->matchInfo ? r->matchInfo->homeTeamName : "", away = r->matchInfo ? r->matchInfo->awayTeamName : "";
    compare_ = gains(r->jwzjMatchList, doubleGains_, home);
    recentUp_ = gains(r->homeJqzjList, upGains_, home);
    recentDown_ = gains(r->awayJqzjList, downGains_, away);
    // Overall, home and away stand in the order of the filter menu, so jiFenType_ can index this
    // array directly.
    jiFen_ = {list(r->totalRankingList), list(r->homeRankingList), list(r->awayRankingList)};
    duiZhenHome_ = list(r->homeWlzjList);
    duiZhenAway_ = list(r->awayWlzjList);
    // Shows no more than five coming fixtures for each team.
    if (duiZhenHome_.size() > 5) duiZhenHome_.resize(5);
    if (duiZhenAway_.size() > 5) duiZhenAway_.resize(5);
  } else if (auto r = std::dynamic_pointer_cast<YRKLTInterface200SubType121107>(reply)) {
    tab = 2;
    // Code "0" stands for no type chosen yet, so the first type offered is taken. Once a real code
    // is set, later replies leave the type list alone and indexType_ keeps pointing at the same
    // entry.
    if (codeType_ == "0") {
      indexTypes_ = list(r->typesList);
      if (!indexTypes_.empty()) codeType_ = fnd::format("%d", static_cast<int>(indexTypes_[0]->code));
    }
    indexRows_ = list(r->indexList);
  } else if (auto r = std::dynamic_pointer_cast<YRKLTInterface200SubType121116>(reply)) {
    tab = 3;
    tradeRows_ = list(r->tradeList);
    trend_ = list(r->trendList);
    // A chart made before this reply (the row shows at once) would keep its empty range.
    if (curve_) curve_->reloadData();
    // The breakeven view takes a list, so the one volume object is wrapped. A reply without it
    // keeps the earlier volume, while the analysis data is replaced each time.
    if (r->tradeVolume) volumes_ = {r->tradeVolume};
    hosts_ = list(r->analysisData);
  } else if (auto r = std::dynamic_pointer_cast<YRKLTInterface200SubType121117>(reply)) {
    tab = 4;
    popularity_ = list(r->popularityIndex);
    homeStatistics_ = r->homeStatistics;
    awayStatistics_ = r->awayStatistics;
  }
  if (tab < 0) return;
  // Storing the reply marks the tab as loaded, which is what segmentAction checks before sending a
  // request.
  replies_[static_cast<size_t>(tab)] = reply;
  upDateTableViewData(tab);
}

// Ends the waiting displays, then reloads the table. The chart needs its own update because a
// reused chart cell is not rebuilt. curve_ is null until its row has been made, and a chart made
// later reads the current data itself.
void YRKLTCompetitionLiveVC::upDateTableViewData(int tab) {
  if (collapse_) collapse_->tableViewDidFinishedLoading();
  UIViewController_HUD::hideHudDefault(*this);
  if (auto t = tables_[static_cast<size_t>(tab)]) t->reloadData();
  if (tab == 3 && curve_) {
    // With no trend there are no values to measure for the axis labels, so the axis gets a fixed
    // width of 20.
    if (trend_.empty()) curve_->setYAxisTextWidth(20);
    curve_->loadMetrics();
    curve_->setNeedsDisplay();
  }
}

// Switches the odds tab to another index type. codeType_ is set before the request goes out,
// because request reads it for this tab.
void YRKLTCompetitionLiveVC::chooseIndexType(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= indexTypes_.size()) return;
  codeType_ = fnd::format("%d", static_cast<int>(indexTypes_[static_cast<size_t>(index)]->code));
  requestIndexInfo();
  indexType_ = index;
}

// ---------------------------------------------------------------- sections

int YRKLTCompetitionLiveVC::tabOf(const ui::TableView& table) const {
  // Compares addresses, so a table that is not one of the five gives -1. The callbacks must handle
  // that before using the number as an index.
  for (int k = 0; k < kTabs; ++k)
    if (tables_[static_cast<size_t>(k)].get() == &table) return k;
  return -1;
}

// Closed sections are counted too, since their headers must stay on screen to be opened again.
int64_t YRKLTCompetitionLiveVC::numberOfSectionsInTableView(ui::TableView& t) {
  const int k = tabOf(t);
  return k < 0 ? 0 : static_cast<int64_t>(open_[static_cast<size_t>(k)].size());
}

// Gives the rows of an open section. The extra rows added here for titles, summaries and legends
// are given their positions in fillCell and dataRowCell, so a count changed here must change there
// as well.
int64_t YRKLTCompetitionLiveVC::rowsOf(int tab, int64_t s) const {
  const auto n = [](const auto& v) { return static_cast<int64_t>(v.size()); };
  switch (tab) {
    case 0:
      // Three events give five rows: the column titles at 0, the events at 1 to 3 and the legend
      // at 4.
      if (s == 0) return events_.empty() ? 1 : n(events_) + 2;
      if (s == 1) return statistics_.empty() ? 1 : n(statistics_);
      // The first line-up has one extra row for the two formations; the substitutes below have
      // none.
      if (s == 2) return lineUpFirst_ && !lineUpFirst_->lineUpArray.empty() ? n(lineUpFirst_->lineUpArray) + 1 : 1;
      return lineUpSecond_ && !lineUpSecond_->lineUpArray.empty() ? n(lineUpSecond_->lineUpArray) : 1;
    case 1:
      if (s == 0) return compare_.empty() ? 1 : n(compare_) + 2;
      if (s == 1) return recentUp_.empty() ? 1 : n(recentUp_) + n(recentDown_) + 4;
      if (s == 2) return jiFen_[0].empty() && jiFen_[1].empty() && jiFen_[2].empty() ? 1 : n(jiFen_[static_cast<size_t>(jiFenType_)]) + 1;
      return duiZhenHome_.empty() && duiZhenAway_.empty() ? 1 : n(duiZhenHome_) + n(duiZhenAway_) + 4;
    case 2: return n(indexRows_) + 2;
    case 3: return s == 0 ? (tradeRows_.empty() ? 1 : n(tradeRows_) + 1) : 1;
    // Popularity entries go two to a row, rounded up: five entries take three rows. The statistics
    // section has eight fixed rows, two titles each followed by three lines.
    case 4: return s == 0 ? (popularity_.empty() ? 1 : (n(popularity_) + 1) / 2) : 8;
    default: return 0;
  }
}

// A closed section reports no rows, which is how folding works; rowsOf is asked for open sections
// alone.
int64_t YRKLTCompetitionLiveVC::numberOfRowsInSection(ui::TableView& t, int64_t s) {
  const int k = tabOf(t);
  if (k < 0 || s < 0 || s >= static_cast<int64_t>(open_[static_cast<size_t>(k)].size()) || !open_[static_cast<size_t>(k)][static_cast<size_t>(s)])
    return 0;
  return rowsOf(k, s);
}

std::optional<double> YRKLTCompetitionLiveVC::heightForHeaderInSection(ui::TableView& t, int64_t) {
  return tabOf(t) == 2 ? 0.0 : 30.0;
}

// The header is one wide button that folds its section. It is built anew when asked for, so the
// arrow and the match count follow the present state.
ui::ViewPtr YRKLTCompetitionLiveVC::viewForHeaderInSection(ui::TableView& t, int64_t s) {
  const int k = tabOf(t);
  if (k < 0 || k == 2) return nullptr;
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, t.bounds().width(), 30});
  header->setBackgroundColor(gfx::Color::fromRGB(255, 230, 200));
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame({0, 5, t.bounds().width(), 25});
  b->setBackgroundColor(gfx::Color::fromRGB(250, 214, 170));
  std::string title = CLV::kTitles[k][s];
  // The count comes from the home team's statistics and reads 0 until they arrive.
  if (k == 4 && s == 1)
    title = fnd::format("%@(近%d场)", std::string("两队数据统计"), homeStatistics_ ? static_cast<int>(homeStatistics_->matchCount) : 0);
  const bool open = open_[static_cast<size_t>(k)][static_cast<size_t>(s)];
  b->setTitle((open ? "▾ " : "▸ ") + title);
  b->setTitleColor(CLV::kText);
  b->titleLabel()->setFont(gfx::Font::systemFont(13));
  b->titleLabel()->setTextAlignment(gfx::TextAlignment::Left);
  b->setTitleEdgeInsets({0, 10, 0, 0});
  std::weak_ptr<YRKLTCompetitionLiveVC> weak = sharedAs<YRKLTCompetitionLiveVC>();
  b->addTarget([weak, k, s](ui::Control&, const ui::Event*) { if (auto self = weak.lock()) self->toggleSection(k, s); },
               ui::ControlEvents::TouchUpInside);
  header->addSubview(b);
  return header;
}

void YRKLTCompetitionLiveVC::toggleSection(int tab, int64_t s) {
  auto& flags = open_[static_cast<size_t>(tab)];
  if (s < 0 || s >= static_cast<int64_t>(flags.size())) return;
  flags[static_cast<size_t>(s)] = !flags[static_cast<size_t>(s)];
  // On the analysis tab, folding or opening the recent results does the same to the rankings
  // below. Toggling the rankings themselves changes nothing else.
  if (tab == 1 && s == 1) flags[2] = flags[1];
  tables_[static_cast<size_t>(tab)]->reloadData();
}

// These heights must suit the cell chosen for each row. dataRowCell uses the same height constants
// for the views it creates, and fillCell takes the result as the height of its labels.
std::optional<double> YRKLTCompetitionLiveVC::heightForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) {
  switch (tabOf(t)) {
    case 2: return ip.row == 0 ? 44.0 : ip.row == 1 ? 30.0 : 60.0;
    case 3: return ip.section == 1 ? 200.0 : ip.section == 2 ? 300.0 : 30.0;
    case 4:
      if (ip.section == 0) return popularity_.empty() ? 30.0 : YRKLTBetPopularityCell::kHeight;
      // The tall bar rows are used when at least one team has statistics. Without any, the section
      // consists of text rows of 30 points, the same condition that cellForRowAtIndexPath tests.
      if (ip.row == 0 || ip.row == 4 || !(homeStatistics_ || awayStatistics_)) return 30.0;
      return ip.row <= 3 ? YRKLTDoubleStatisticsCell::kHeight : YRKLTGainOrLoseBallCell::kHeight;
    // Past results put the competition name above the date, so their rows need 36 points for two
    // lines.
    case 1: return ip.section <= 1 && ip.row >= 2 ? 36.0 : 30.0;
    default: return 30.0;
  }
}

// ---------------------------------------------------------------- rows

ui::TableViewCellPtr YRKLTCompetitionLiveVC::cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) {
  // Chooses a cell in a fixed order: the chart, the breakeven tool and the statistics bars first,
  // then the rows dataRowCell knows, and last a plain text row.
  const int k = tabOf(t);
  const double w = t.bounds().width();
  // The chart is made once with its cell, and curve_ and totalMoney_ point to the views inside it.
  // Other methods use these pointers, so they must be tested for null until this row has been
  // shown.
  if (k == 3 && ip.section == 1) {
    auto cell = std::dynamic_pointer_cast<CLV::HolderCell>(t.dequeueReusableCellWithIdentifier("identifier421"));
    if (!cell) {
      cell = std::make_shared<CLV::HolderCell>("identifier421");
      curve_ = std::make_shared<YRKLTCurveView>(gfx::Rect{0, 0, w, 200});
      curve_->setYAxisScaleSpacing(0.5);
      curve_->setBackgroundColor(gfx::Color(1, 1, 1));
      curve_->setDataSource(sharedAs<YRKLTCompetitionLiveVC>());
      curve_->setLegendBgColor(gfx::Color::fromRGB(254, 250, 242));
      curve_->setFillColor(gfx::Color::fromRGB(249, 249, 249));
      curve_->setShowCursor(true);
      cell->contentView()->addSubview(curve_);
      auto line = std::make_shared<ui::View>(gfx::Rect{0, 21, w, 0.5});
      line->setBackgroundColor(gfx::Color::fromRGB(220, 220, 220));
      line->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
      cell->contentView()->addSubview(line);
      totalMoney_ = std::make_shared<ui::Label>(gfx::Rect{0, 23, 26, 20});
      totalMoney_->setText("总额");
      totalMoney_->setTextAlignment(gfx::TextAlignment::Right);
      totalMoney_->setTextColor(gfx::Color::black());
      totalMoney_->setFont(gfx::Font::systemFont(10));
      totalMoney_->setBackgroundColor(gfx::Color::clear());
      totalMoney_->setTag(2001);
      cell->contentView()->addSubview(totalMoney_);
      curve_->loadMetrics();
    }
    cell->setFrame({0, 0, w, 200});
    // With no trend the chart and its caption are hidden, but the row keeps its height of 200.
    curve_->setHidden(trend_.empty());
    totalMoney_->setHidden(trend_.empty());
    return cell;
  }
  if (k == 3 && ip.section == 2) {
    auto cell = std::dynamic_pointer_cast<CLV::HolderCell>(t.dequeueReusableCellWithIdentifier("identifier422"));
    if (!cell) {
      cell = std::make_shared<CLV::HolderCell>("identifier422");
      breakeven_ = YRKLTBreakevenAnalysisView::create({0, 0, w, 300});
      breakeven_->setTag(421);
      breakeven_->setDelegate(sharedAs<YRKLTCompetitionLiveVC>());
      cell->contentView()->addSubview(breakeven_);
    }
    cell->setFrame({0, 0, w, 300});
    // The tool receives data when both lists are filled. Both come from the same reply, so before
    // that reply the view stays as it was created.
    if (!volumes_.empty() && !hosts_.empty()) breakeven_->updateEntityWithVolumnEntity(volumes_, hosts_);
    return cell;
  }
  if (k == 4 && ip.section == 1 && ip.row != 0 && ip.row != 4 && (homeStatistics_ || awayStatistics_)) {
    // Three rows of win, draw and loss bars, then three of goals: all, at home, the last six;
    // one total for both sides, the home team's match count.
    const bool bars = ip.row <= 3;
    // Bars and goals use separate reuse ids because their cells hold different inner views; a
    // shared id could return the wrong kind.
    const char* id = bars ? "statistics" : "goals";
    auto cell = std::dynamic_pointer_cast<CLV::HolderCell>(t.dequeueReusableCellWithIdentifier(id));
    const double h = bars ? YRKLTDoubleStatisticsCell::kHeight : YRKLTGainOrLoseBallCell::kHeight;
    if (!cell) {
      cell = std::make_shared<CLV::HolderCell>(id);
      if (bars) cell->contentView()->addSubview(std::make_shared<YRKLTDoubleStatisticsCell>(gfx::Rect{0, 0, w, h}));
      else cell->contentView()->addSubview(std::make_shared<YRKLTGainOrLoseBallCell>(gfx::Rect{0, 0, w, h}));
    }
    cell->setFrame({0, 0, w, h});
    // Rows 1 to 3 and 5 to 7 both map to 0, 1 and 2. Row 6, for example, becomes 1, the home
    // matches of the goals block.
    const int which = static_cast<int>(bars ? ip.row - 1 : ip.row - 5);
    const char* titles[] = {"总", "主场", "近六场"};
    // Returns a bare pointer into data held by the page's shared pointers, so it must not be kept
    // beyond this call. It is null for a team without statistics.
    const auto pick = [&](const std::shared_ptr<YRKLTStatisticsTeamData>& d) -> const YRKLTStatisticsIndex* {
      if (!d) return nullptr;
      return (which == 0 ? d->totalData : which == 1 ? d->inHomeData : d->sixData).get();
    };
    const int32_t total = homeStatistics_ ? static_cast<int32_t>(homeStatistics_->matchCount) : 0;
    for (const auto& v : cell->contentView()->subviews()) {
      if (auto bars = std::dynamic_pointer_cast<YRKLTDoubleStatisticsCell>(v))
        bars->UpDataDoubleStatisticsTitle(titles[which], pick(homeStatistics_), pick(awayStatistics_), total);
      if (auto goals = std::dynamic_pointer_cast<YRKLTGainOrLoseBallCell>(v))
        goals->UpDataGainOrLoseBallTitle(titles[which], pick(homeStatistics_), pick(awayStatistics_), total);
    }
    return cell;
  }
  // A null result means that this row is left to fillCell, not that something failed.
  if (auto data = dataRowCell(k, ip, t)) return data;
  auto cell = std::dynamic_pointer_cast<CLV::RowCell>(t.dequeueReusableCellWithIdentifier("row"));
  if (!cell) cell = std::make_shared<CLV::RowCell>("row");
  const double h = heightForRowAtIndexPath(t, ip).value_or(30);
  // The frame is set before fillCell runs, because fillCell reads the row height from it.
  cell->setFrame({0, 0, w, h});
  fillCell(k, ip, *cell, w);
  return cell;
}

// Draws a row as text columns. The cell passed in must be a RowCell, since the cast below is not
// checked at run time.
void YRKLTCompetitionLiveVC::fillCell(int k, const ui::IndexPath& ip, ui::TableViewCell& base, double w) {
  auto& cell = static_cast<CLV::RowCell&>(base);
  const double h = base.frame().height();
  const int64_t s = ip.section, r = ip.row;
  const gfx::Color white(1, 1, 1), cream = gfx::Color::fromRGB(255, 251, 243);
  using C = CLV::Column;
  // Column shares become points here, using the row's width and the height already set on the
  // cell.
  const auto show = [&](std::vector<C> cols, gfx::Color bg = gfx::Color(1, 1, 1), bool lines = true) { cell.show(cols, w, h, bg, lines); };
  const auto nodata = [&] { show(CLV::noData(), white, false); };
  const std::string homeName = matchInfo_ ? matchInfo_->homeTeamName : "", awayName = matchInfo_ ? matchInfo_->awayTeamName : "";
  switch (k) {
    case 0: {
      if (s == 0) {
        if (events_.empty()) return nodata();
        if (r == 0) return show({{0.4, "主队"}, {0.2, "时间"}, {0.4, "客队"}}, cream);
        if (r <= static_cast<int64_t>(events_.size())) {
          const auto& e = *events_[static_cast<size_t>(r - 1)];
          static const std::map<int, const char*> marks = {{1, "[进球]"}, {2, "[红牌]"}, {3, "[黄牌]"}, {7, "[点球]"}, {8, "[乌龙]"}, {9, "[两黄]"}};
          const auto found = marks.find(e.eventCode);
          const std::string mark = found == marks.end() ? "" : std::string(found->second) + " ";
          return show({{0.4, e.isHome ? mark + e.player : ""}, {0.2, e.time + "'"}, {0.4, e.isHome ? "" : mark + e.player}});
        }
        std::string legend = "图例:";
        for (int i = 0; i < 6; ++i) legend += std::string("  ") + CLV::kEventWords[i];
        return show({{1.0, legend, CLV::kText, std::nullopt, gfx::TextAlignment::Left, 10}}, white, false);
      }
      if (s == 1) {
        if (statistics_.empty()) return nodata();
        const auto& st = *statistics_[static_cast<size_t>(r)];
        return show({{1.0 / 3, fnd::format("%d", static_cast<int>(st.homeCount))}, {1.0 / 3, st.name},
                     {1.0 / 3, fnd::format("%d", static_cast<int>(st.awayCount))}});
      }
      const auto& lineUp = s == 2 ? lineUpFirst_ : lineUpSecond_;
      if (!lineUp || lineUp->lineUpArray.empty()) return nodata();
      if (s == 2 && r == 0)
        return show({{0.5, lineUp->leftMode, gfx::Color(0, 0, 0), std::nullopt, gfx::TextAlignment::Left, 15},
                     {0.5, lineUp->rightMode, gfx::Color(0, 0, 0), std::nullopt, gfx::TextAlignment::Right, 15}}, white, false);
      const auto& row = lineUp->lineUpArray[static_cast<size_t>(s == 2 ? r - 1 : r)];
      return show({{0.1, row.memberId}, {0.4, row.memberName, gfx::Color(0, 0, 0), std::nullopt, gfx::TextAlignment::Left},
                   {0.4, row.memberName2, gfx::Color(0, 0, 0), std::nullopt, gfx::TextAlignment::Right}, {0.1, row.memberId2}});
    }
    case 1: {
      const auto titles = [&] { return show({{0.3, "赛事&日期"}, {0.2, "主队"}, {0.15, "比分"}, {0.2, "客队"}, {0.15, "胜负"}}, white); };
      // The result colour goes to the name equal to `team`, and the other name stays black. The
      // date is cut to its day and put on a second line under the competition.
      const auto record = [&](const MilitarySuccessesEntity& m, const std::string& team) {
        const bool local = m.localTeam == homeName;
        const gfx::Color c = m.winOrLoseColor(local);
        return show({{0.3, m.gameName + "\n" + CLV::dateOnly(m.date), CLV::kText, std::nullopt, gfx::TextAlignment::Center, 11},
                     {0.2, m.localTeam, m.localTeam == team ? c : gfx::Color(0, 0, 0)},
                     {0.15, fnd::format("%d : %d", m.localTeamScore, m.visitingTeamScore)},
                     {0.2, m.visitingTeam, m.visitingTeam == team ? c : gfx::Color(0, 0, 0)},
                     {0.15, m.winOrLose(local), c}});
      };
      const auto summary = [&](const std::optional<MilitarySuccessesTotalEntity>& total, const std::vector<MilitarySuccessesEntity>& list) {
        return show({{1.0, "", CLV::kText, YRKLTCompetitionLive::combatGainsTotalInfo(total, list), gfx::TextAlignment::Left}}, cream, false);
      };
      if (s == 0) {
        if (compare_.empty()) return nodata();
        if (r == 0) return summary(doubleGains_, compare_);
        if (r == 1) return titles();
        return record(compare_[static_cast<size_t>(r - 2)], homeName);
      }
      if (s == 1) {
        if (recentUp_.empty()) return nodata();
        // Two blocks follow each other, each with a summary and a title row. With ten home
        // records, rows 0 and 1 open the first block and 2 to 11 are its matches; rows 12 and 13
        // open the second, whose matches start at 14, where r - H - 4 is 0.
        const int64_t H = static_cast<int64_t>(recentUp_.size());
        if (r == 0) return summary(upGains_, recentUp_);
        if (r == H + 2) return summary(downGains_, recentDown_);
        if (r == 1 || r == H + 3) return titles();
        if (r <= H + 1) {
          const auto& m = recentUp_[static_cast<size_t>(r - 2)];
          return record(m, homeName);
        }
        return record(recentDown_[static_cast<size_t>(r - H - 4)], awayName);
      }
      if (s == 2) {
        if (jiFen_[0].empty()) return nodata();
        const char* filters[] = {"全部", "主场", "客场"};
        // The first column is 70 points wide and the names share the rest: on a 310-point table
        // that leaves 120 each, the same widths dataRowCell gives the ranking rows beneath, so the
        // columns line up.
        if (r == 0)
          return show({{70 / w, filters[jiFenType_], gfx::Color(0, 0, 0)}, {(w - 70) / 2 / w, homeName}, {(w - 70) / 2 / w, awayName}},
                      gfx::Color::fromRGB(241, 219, 188));
        const auto& row = *jiFen_[static_cast<size_t>(jiFenType_)][static_cast<size_t>(r - 1)];
        return show({{70 / w, row.name}, {(w - 70) / 2 / w, row.homeValue}, {(w - 70) / 2 / w, row.awayValue}});
      }
      if (duiZhenHome_.empty() && duiZhenAway_.empty()) return nodata();
      // Each block has a team row and a title row before its fixtures. With no home fixtures H is
      // 0, so the away team's name is at row 2, its titles at row 3 and its first fixture at row
      // 4.
      const int64_t H = static_cast<int64_t>(duiZhenHome_.size());
      if (r == 0 || r == H + 2)
        return show({{1.0, r == 0 ? homeName : awayName, CLV::kText, std::nullopt, gfx::TextAlignment::Left, 12}},
                    gfx::Color::fromRGB(255, 249, 241), false);
      if (r == 1 || r == H + 3) return show({{0.5, "赛事&时间"}, {0.25, "主队"}, {0.25, "客队"}});
      const auto& f = r <= H + 1 ? *duiZhenHome_[static_cast<size_t>(r - 2)] : *duiZhenAway_[static_cast<size_t>(r - H - 4)];
      return show({{0.5, f.competitionName + " " + f.startTime, CLV::kText, std::nullopt, gfx::TextAlignment::Center, 11},
                   {0.25, f.homeTeamName}, {0.25, f.awayTeamName}});
    }
    case 2: {
      if (r == 0) {
        // Until the type list arrives, a standard name stands in. A tap on this row moves to the
        // next type.
        const std::string name = static_cast<size_t>(indexType_) < indexTypes_.size() ? indexTypes_[static_cast<size_t>(indexType_)]->name : "欧洲指数";
        return show({{0.4, name + " ▾", gfx::Color(0, 0, 0), std::nullopt, gfx::TextAlignment::Left, 14}, {0.6, ""}},
                    gfx::Color::fromRGB(255, 230, 200), false);
      }
      if (r == 1) return show({{0.5, "公司"}, {0.5, "赔率"}}, gfx::Color::fromRGB(255, 248, 233));
      const auto& row = *indexRows_[static_cast<size_t>(r - 2)];
      std::string first = "初", now = "即时";
      for (size_t i = 0; i < 3; ++i) first += "  " + CLV::oddsAt(row.chuOdds, i);
      gfx::AttributedString current;
      gfx::TextAttributes base;
      base.font = gfx::Font::systemFont(12);
      base.foregroundColor = gfx::Color(0, 0, 0);
      current.append(gfx::AttributedString(now, base));
      for (size_t i = 0; i < 3; ++i) {
        gfx::TextAttributes a = base;
        a.foregroundColor = CLV::trendColour(row.trend, i, gfx::Color(0, 0, 0));
        current.append(gfx::AttributedString("  " + CLV::oddsAt(row.currentOdds, i) + CLV::arrowOf(row.trend, i), a));
      }
      gfx::AttributedString both(first + "\n", base);
      both.append(current);
      return show({{55 / 320.0, row.corpName}, {200 / 320.0, "", gfx::Color(0, 0, 0), both}, {65 / 320.0, fnd::format("%.2f", static_cast<double>(row.peiFu))}});
    }
    case 3: {
      if (tradeRows_.empty()) return nodata();
      if (r == 0) return show({{0.2, "项目"}, {0.2, "成交额"}, {0.2, "赔率"}, {0.2, "比例"}, {0.2, "庄家盈亏"}}, gfx::Color::fromRGB(254, 250, 242));
      const auto& t = *tradeRows_[static_cast<size_t>(r - 1)];
      const gfx::Color colours[] = {CLV::kWin, CLV::kDraw, CLV::kLoss};
      return show({{0.2, t.name, colours[std::min<int64_t>(r - 1, 2)]}, {0.2, fnd::format("%ld", static_cast<long>(t.amount))},
                   {0.2, fnd::format("%.2f", static_cast<double>(t.pl))}, {0.2, fnd::format("%.2f%%", static_cast<double>(t.bl))},
                   {0.2, fnd::format("%ld", static_cast<long>(t.zjyk)), CLV::kText}});
    }
    case 4: {
      if (s == 0) {
        if (popularity_.empty()) return nodata();
        const auto text = [](const std::shared_ptr<YRKLTStatisticsPopularityIndex>& p) -> std::string {
          if (!p) return "";
          return p->name + "\n胜" + p->winRate + " 平" + p->drawRate + " 负" + p->loseRate;
        };
        const size_t i = static_cast<size_t>(r) * 2;
        return show({{0.5, text(popularity_[i])}, {0.5, i + 1 < popularity_.size() ? text(popularity_[i + 1]) : ""}});
      }
      const bool any = homeStatistics_ || awayStatistics_;
      // Rows 0 and 4 head the results and the goals. When neither team has statistics, both turn
      // into the no-data row.
      if (r == 0 || r == 4) {
        if (!any) return nodata();
        return show({{0.5, r == 0 ? "主队战绩" : "主队进失球", gfx::Color(0, 0, 0), std::nullopt, gfx::TextAlignment::Left, 15},
                     {0.5, r == 0 ? "客队战绩" : "客队进失球", gfx::Color(0, 0, 0), std::nullopt, gfx::TextAlignment::Right, 15}},
                    gfx::Color::fromRGB(254, 250, 242), false);
      }
      const char* titles[] = {"总", "主场", "近六场"};
      const int which = static_cast<int>(r <= 3 ? r - 1 : r - 5);
      const auto pick = [&](const std::shared_ptr<YRKLTStatisticsTeamData>& t) -> std::shared_ptr<YRKLTStatisticsIndex> {
        if (!t) return nullptr;
        return which == 0 ? t->totalData : which == 1 ? t->inHomeData : t->sixData;
      };
      const auto home = pick(homeStatistics_), away = pick(awayStatistics_);
      const auto record = [&](const std::shared_ptr<YRKLTStatisticsIndex>& x) {
        // A team without figures for this line shows "--" in place of invented zeros.
        if (!x) return std::string("--");
        return r <= 3 ? fnd::format("%d胜%d平%d负", static_cast<int>(x->winCount), static_cast<int>(x->drawCount), static_cast<int>(x->loseCount))
                      : fnd::format("进%d 失%d", static_cast<int>(x->goals), static_cast<int>(x->loseGoals));
      };
      return show({{0.4, record(home), CLV::kWin}, {0.2, titles[which]}, {0.4, record(away), CLV::kLoss}});
    }
    default: return show({{1.0, fnd::format("%d", static_cast<int>(r))}});
  }
}

// Builds the row through the same method the table uses, so the texts are those a user would see.
// `tab` must be from 0 to 4; a table that has not been built gives an empty list.
std::vector<std::string> YRKLTCompetitionLiveVC::rowTexts(int tab, int64_t section, int64_t row) {
  auto t = tables_[static_cast<size_t>(tab)];
  if (!t) return {};
  auto cell = cellForRowAtIndexPath(*t, {section, row});
  if (auto plain = std::dynamic_pointer_cast<CLV::RowCell>(cell)) return plain->texts();
  std::vector<std::string> out;
  if (cell) CLV::collectTexts(*cell->contentView(), out);
  return out;
}

// Three kinds of row react to a tap: the ranking filter, the index type row and the company rows
// of the odds tab. The odds tab's column titles at row 1 do nothing.
void YRKLTCompetitionLiveVC::didSelectRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) {
  const int k = tabOf(t);
  if (k == 1 && ip.section == 2 && ip.row == 0 && !jiFen_[0].empty()) {
    jiFenClick();
    return;
  }
  if (k != 2) return;
  if (ip.row == 0) {
    if (indexRows_.empty() || indexTypes_.empty()) return;
    // Each tap moves on by one type and wraps round: with three types, 2 is followed by 0. The
    // check above keeps the remainder from dividing by zero.
    chooseIndexType((indexType_ + 1) % static_cast<int32_t>(indexTypes_.size()));
    return;
  }
  if (ip.row < 2 || static_cast<size_t>(ip.row - 2) >= indexRows_.size()) return;
  openIndexChange(indexRows_[static_cast<size_t>(ip.row - 2)]);
}

void YRKLTCompetitionLiveVC::jiFenClick() {
  const auto& table = tables_[1];
  if (!table) return;
  // The tag finds a menu that is already open, so a second tap closes it instead of laying another
  // one on top.
  if (auto open = table->viewWithTag(kJiFenMenuTag)) {
    open->removeFromSuperview();
    return;
  }
  // Under the filter row: the open sections above it push it down by their rows (30 points each).
  const auto& open = open_[1];
  const double above = (open[0] ? static_cast<double>(compare_.size() + 2) : 0) +
                       (open[1] ? static_cast<double>(recentUp_.size() + recentDown_.size() + 4) : 0);
  auto menu = TitlePopMenuView::create({0, above * 30 + 120, 163, 243}, std::vector<std::string>{"全部", "主场", "客场"});
  menu->setTableBackGroundImag("titleDownPull.png", "NavigationBarImag");
  menu->setDelegate(sharedAs<YRKLTCompetitionLiveVC>());
  menu->setDefaultSelectIndex(static_cast<uint64_t>(jiFenType_));
  menu->setTag(kJiFenMenuTag);
  table->addSubview(menu);
}

// The menu is removed before the index is checked, so it closes even for an index that is then
// ignored. No request is needed, because the three rankings came in one reply and a reload is
// enough.
void YRKLTCompetitionLiveVC::titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string&) {
  if (menu.tag() != kJiFenMenuTag) return;
  menu.removeFromSuperview();
  if (index < 0 || index > 2) return;
  jiFenType_ = index;
  if (tables_[1]) tables_[1]->reloadData();
}

void YRKLTCompetitionLiveVC::GameLiveIndexChange(YRKLTIndexCell& cell) { openIndexChange(cell.itemObj()); }

// Passes on the current index code along with the row's item, so the next page refers to the same
// type of odds. Without a navigation controller nothing is opened.
void YRKLTCompetitionLiveVC::openIndexChange(const std::shared_ptr<YRKLTSportsIndexInfoItem>& item) {
  if (!item || !navigationController()) return;
  auto page = CMViewController::create<YRKLTIndexChangeVC>();
  page->setItem(item, codeType_, lotteryId_, serviceType_, dMatchId_);
  navigationController()->pushViewController(page, true);
}

// Turns the age of the odds into a colour: green below 5 minutes, orange below 30 minutes, red
// below 2 hours, then grey. 299 seconds is still green and 300 is orange. A negative age, from
// clocks that disagree, counts as green.
gfx::Color YRKLTCompetitionLiveVC::getImageViewColor(int64_t seconds) {
  if (seconds <= 299) return gfx::Color::fromRGB(0, 153, 0);
  if (seconds <= 1799) return gfx::Color(1, 0.5, 0);
  if (seconds <= 7199) return gfx::Color(1, 0, 0);
  return gfx::Color::fromRGB(186, 186, 186);
}

// ---------------------------------------------------------------- row views

ui::TableViewCellPtr YRKLTCompetitionLiveVC::dataRowCell(int k, const ui::IndexPath& ip, ui::TableView& t) {
  const double w = t.bounds().width();
  const int64_t s = ip.section, r = ip.row;
  const gfx::Color white(1, 1, 1), cream = gfx::Color::fromRGB(255, 251, 243);
  // `holder` puts the cell here while the lambdas return its inner view. Returning `out` means the
  // row is handled; returning null sends it to fillCell.
  ui::TableViewCellPtr out;
  // The widths are used when a cell is first made and not on reuse, so one reuse id must stay with
  // one set of widths.
  const auto strokes = [&](const char* id, int64_t tag, std::initializer_list<double> widths) {
    return CLV::holder<YRKLTStrokeAnalysisCell>(t, id, tag, w, 30, white, [&] {
      return std::make_shared<YRKLTStrokeAnalysisCell>(gfx::Rect{0, 0, w, 30}, CLV::spread(widths, w));
    }, out);
  };
  const auto lineUp = [&](const char* id, int64_t tag, const LineUpItemEntity& item) {
    auto v = CLV::holder<YRKLTLineUpCell>(t, id, tag, w, 30, white,
                                          [&] { return std::make_shared<YRKLTLineUpCell>(gfx::Rect{0, 0, w, 30}); }, out);
    if (v) v->updateData(&item);
    return out;
  };
  switch (k) {
    case 0: {
      if (s == 0 && !events_.empty()) {
        const int64_t n = static_cast<int64_t>(events_.size());
        // The legend does not depend on the data, so it is built once with its cell and not
        // touched on reuse.
        if (r == n + 1) {
          CLV::holder<ui::View>(t, "Cell2", 2120, w, 30, white, [&] {
            // The legend: six icons with their words, 45 points a pair (60 for the last).
            auto legend = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 30});
            const char* icons[] = {"goals@2x.png", "penaltie@2x.png", "owngoal@2x.png", "yellowcard@2x.png", "redcard@2x.png", "yellowtored@2x.png"};
            for (int i = 0; i < 6; ++i) {
              const gfx::Image image = YRKLTMatchDataCells::gameLiveImage(icons[i]);
              // Pairs start 45 points apart from x 15, so the third begins at 105. The word fills
              // what the icon leaves of the pair.
              const double x = 15 + 45.0 * i, iw = image.size().width, ih = image.size().height;
              auto icon = std::make_shared<ui::ImageView>(gfx::Rect{x, (30 - ih) / 2, iw, ih});
              icon->setImage(image);
              legend->addSubview(icon);
              auto word = std::make_shared<ui::Label>(gfx::Rect{x + iw, 0, (i == 5 ? 60 : 45) - iw, 30});
              word->setText(CLV::kEventWords[i]);
              word->setFont(gfx::Font::systemFont(10));
              word->setTextColor(CLV::kText);
              word->setBackgroundColor(gfx::Color::clear());
              legend->addSubview(word);
            }
            return legend;
          }, out);
          return out;
        }
        auto v = CLV::holder<YRKLTGameCompetitionCell>(t, "identifier110", 2110, w, 30, white, [&] {
          return std::make_shared<YRKLTGameCompetitionCell>(gfx::Rect{0, 0, w, 30});
        }, out);
        if (!v) return out;
        // A reused row shows only its own event.
        v->clearEvent();
        if (r == 0) {
          v->leftNameLab()->setText("主队");
          v->midTimeLab()->setText("时间");
          v->rightNameLab()->setText("客队");
          // Titles and events share a reuse id, so both branches must set the background;
          // otherwise a reused title row would keep its cream colour under an event.
          v->setBackgroundColor(cream);
        } else {
          v->setBackgroundColor(white);
          v->upEventData(events_[static_cast<size_t>(r - 1)].get());
        }
        return out;
      }
      if (s == 1 && !statistics_.empty()) {
        auto v = strokes("identifier111", 2210, {103, 103, 103});
        if (!v) return out;
        v->setBackgroundColor(white);
        v->setLabeColor(gfx::Color::fromRGB(255, 248, 233), 1);
        const auto& st = *statistics_[static_cast<size_t>(r)];
        v->setLabelStr(0, fnd::format("%d", static_cast<int>(st.homeCount)));
        v->setLabelStr(1, st.name);
        v->setLabelStr(2, fnd::format("%d", static_cast<int>(st.awayCount)));
        return out;
      }
      // Row 0 holds the formations and is left to fillCell, so players start at row 1. The
      // substitutes have no such row and start at 0.
      if (s == 2 && r >= 1 && lineUpFirst_ && !lineUpFirst_->lineUpArray.empty())
        return lineUp("identifier122", 2310, lineUpFirst_->lineUpArray[static_cast<size_t>(r - 1)]);
      if (s == 3 && lineUpSecond_ && !lineUpSecond_->lineUpArray.empty())
        return lineUp("identifier13", 2410, lineUpSecond_->lineUpArray[static_cast<size_t>(r)]);
      return nullptr;
    }
    case 1: {
      if (s == 2 && r >= 1 && !jiFen_[0].empty()) {
        auto v = strokes("identifier214", 2710, {70, 120, 120});
        const auto& rows = jiFen_[static_cast<size_t>(jiFenType_)];
        if (!v || static_cast<size_t>(r - 1) >= rows.size()) return out;
        const auto& row = *rows[static_cast<size_t>(r - 1)];
        v->setLabelStr(0, row.name);
        v->setLabelStr(1, row.homeValue);
        v->setLabelStr(2, row.awayValue);
        return out;
      }
      if (s == 3 && !(duiZhenHome_.empty() && duiZhenAway_.empty())) {
        const int64_t H = static_cast<int64_t>(duiZhenHome_.size());
        // The two team-name rows span the full width and are left to fillCell, while the rows
        // below them need three columns.
        if (r == 0 || r == H + 2) return nullptr;
        if (r == 1 || r == H + 3) {
          auto v = strokes("identifier215", 2810, {150, 80, 80});
          if (!v) return out;
          v->setLabelStr(0, "赛事&时间");
          v->setLabelStr(1, "主队");
          v->setLabelStr(2, "客队");
          return out;
        }
        auto v = strokes("identifier2353", 2811, {150, 80, 80});
        if (!v) return out;
        const auto& f = r <= H + 1 ? *duiZhenHome_[static_cast<size_t>(r - 2)] : *duiZhenAway_[static_cast<size_t>(r - H - 4)];
        v->setLabelStr(0, fnd::format("%@ %@", f.competitionName, f.startTime));
        v->setLabelStr(1, f.homeTeamName);
        v->setLabelStr(2, f.awayTeamName);
        return out;
      }
      return nullptr;
    }
    case 2: {
      // The type row and the column titles come before the companies, so row 2 shows the first
      // company.
      if (r < 2 || static_cast<size_t>(r - 2) >= indexRows_.size()) return nullptr;
      auto v = CLV::holder<YRKLTIndexCell>(t, "identifier321", 2910, w, YRKLTIndexCell::kHeight, gfx::Color::clear(), [&] {
        return std::make_shared<YRKLTIndexCell>(gfx::Rect{0, 0, w, YRKLTIndexCell::kHeight});
      }, out);
      if (!v) return out;
      const auto& item = indexRows_[static_cast<size_t>(r - 2)];
      v->setIndexChangeDelegate(sharedAs<YRKLTCompetitionLiveVC>());
      v->setItemObj(item);
      v->leftIndexlabel()->setText(item->corpName);
      v->rightIndexBtn()->setTitle(fnd::format("%.2f", static_cast<double>(item->peiFu)));
      v->topIndexView()->rightmostIndexImage()->setHidden(true);
      v->bottomIndexView()->rightmostIndexImage()->setHidden(true);
      // Colours and arrows are reset before filling, because the loop below sets them just for
      // odds that have a trend. Without the reset a reused row would keep another company's
      // arrows.
      for (const auto& line : {v->topIndexView(), v->bottomIndexView()}) {
        line->layoutForIndexType(indexType_);
        for (size_t i = 0; i < 3; ++i) {
          line->labels()[i]->setTextColor(gfx::Color(0, 0, 0));
          line->arrows()[i]->setImage({});
        }
      }
      for (size_t i = 0; i < 3; ++i) {
        v->topIndexView()->labels()[i]->setText(CLV::oddsAt(item->chuOdds, i));
        v->bottomIndexView()->labels()[i]->setText(CLV::oddsAt(item->currentOdds, i));
        bool present = false;
        const int32_t trend = CLV::trendAt(item->trend, i, present);
        // No trend entry means black text and no arrow, as left by the reset above.
        if (!present) continue;
        // Risen red, fallen blue, unchanged black; another value leaves the label as it is.
        if (trend == 1 || trend == -1 || trend == 0)
          v->bottomIndexView()->labels()[i]->setTextColor(trend == 1 ? gfx::Color(1, 0, 0) : trend == -1 ? gfx::Color(0, 0, 1) : gfx::Color(0, 0, 0));
        if (trend == 1) v->bottomIndexView()->arrows()[i]->setImage(YRKLTMatchDataCells::gameLiveImage("uparrow@2x.png"));
        if (trend == -1) v->bottomIndexView()->arrows()[i]->setImage(YRKLTMatchDataCells::gameLiveImage("downarrow@2x.png"));
      }
      // How fresh the current odds are, against the server's clock.
      auto mark = v->bottomIndexView()->rightmostIndexImage();
      if (!item->updateTime.empty() && !serverTime_.empty()) {
        const double from = getTimeInterValDate(item->updateTime), to = getTimeInterValDate(serverTime_);
        // Odds updated 400 seconds before the server time get orange. If either time does not
        // parse, the age counts as 0; if either text is empty, the grey below is used.
        mark->setBackgroundColor(getImageViewColor(from > 0 && to > 0 ? static_cast<int64_t>(to - from) : 0));
      } else {
        mark->setBackgroundColor(gfx::Color::fromRGB(186, 186, 186));
      }
      return out;
    }
    case 3: {
      if (s != 0 || tradeRows_.empty()) return nullptr;
      auto v = CLV::holder<YRKLTTradeGainOrLoseCell>(t, "identifier420", 3010, w, 30, r == 0 ? gfx::Color::fromRGB(255, 249, 242) : white, [&] {
        return std::make_shared<YRKLTTradeGainOrLoseCell>(gfx::Rect{0, 0, w, 30}, CLV::spread({62, 62, 62, 62, 62}, w));
      }, out);
      if (!v) return out;
      if (r == 0) {
        const char* titles[] = {"项目", "成交额", "赔率", "比例", "庄家盈亏"};
        for (int i = 0; i < 5; ++i) v->setTrandeLableStr(titles[i], i);
        v->setLabelTextColor(3, 4);
        // The title row and the data rows share one reuse id, so this view is hidden here and
        // shown again in the branch below.
        if (v->doubleView()) v->doubleView()->setHidden(true);
        v->setBackgroundColor(gfx::Color::fromRGB(254, 250, 242));
        return out;
      }
      const auto& row = *tradeRows_[static_cast<size_t>(r - 1)];
      v->setBackgroundColor(white);
      v->setTrandeLableStr(row.name, 0);
      v->setTrandeLableStr(fnd::format("%ld", static_cast<long>(row.amount)), 1);
      v->setTrandeLableStr(fnd::format("%.2f", static_cast<double>(row.pl)), 2);
      v->setTrandeLableStr(fnd::format("%.2f%%", static_cast<double>(row.bl)), 3);
      v->setTrandeLableStr(fnd::format("%ld", static_cast<long>(row.zjyk)), 4);
      v->setLabelTextColor(3, 4);
      if (v->doubleView()) v->doubleView()->setHidden(false);
      // The share arrives as a percentage and is passed as a fraction, so 45.5 becomes 0.455. The
      // second argument is the entry's position, counted from 0 without the title row.
      v->setDoubleViewInfo(static_cast<double>(row.bl) / 100, static_cast<int32_t>(r - 1));
      return out;
    }
    case 4: {
      if (s != 0 || popularity_.empty()) return nullptr;
      auto v = CLV::holder<YRKLTBetPopularityCell>(t, "identifier520", 3110, w, YRKLTBetPopularityCell::kHeight, white, [&] {
        auto cell = std::make_shared<YRKLTBetPopularityCell>(gfx::Rect{0, 0, w, YRKLTBetPopularityCell::kHeight});
        cell->leftTitleLabel()->setBackgroundColor(gfx::Color::fromRGB(254, 250, 242));
        cell->rightTitleLabel()->setBackgroundColor(gfx::Color::fromRGB(254, 250, 242));
        return cell;
      }, out);
      if (!v) return out;
      // Row r shows entries 2r and 2r + 1. With five entries, row 2 holds entry 4 on the left and
      // a null on the right.
      const size_t i = static_cast<size_t>(r) * 2;
      v->UpDataPopularity(i < popularity_.size() ? popularity_[i].get() : nullptr,
                          i + 1 < popularity_.size() ? popularity_[i + 1].get() : nullptr);
      return out;
    }
    default: return nullptr;
  }
}

// This page is the tables' delegate, so the collapse view learns of their scrolling through these
// three calls. Dropping one would leave it without that part of the gesture.
void YRKLTCompetitionLiveVC::scrollViewDidScroll(ui::ScrollView& v) { if (collapse_) collapse_->scrollViewDidScrollAdapter(v); }
void YRKLTCompetitionLiveVC::scrollViewDidEndDecelerating(ui::ScrollView& v) { if (collapse_) collapse_->scrollViewDidEndDeceleratingAdapter(v); }
void YRKLTCompetitionLiveVC::scrollViewDidEndDragging(ui::ScrollView& v, bool d) {
  if (collapse_) collapse_->scrollViewDidEndDraggingAdapter(v, d);
}

// ---------------------------------------------------------------- curves

std::vector<gfx::Color> YRKLTCompetitionLiveVC::colorsForCurveView(YRKLTCurveView&) { return {CLV::kWin, CLV::kDraw, CLV::kLoss}; }

// Curve 0 is win, 1 is draw and anything else is loss, the same order as the colours given above.
// The x value is the update time in seconds since 1970, which formartXValue turns back into a day
// and time.
std::vector<CurveEntry> YRKLTCompetitionLiveVC::datasForCurveView(YRKLTCurveView&, int64_t i) {
  std::vector<CurveEntry> out;
  // The reply lists the newest first; the chart draws the oldest first.
  for (auto it = trend_.rbegin(); it != trend_.rend(); ++it) {
    const auto& p = **it;
    out.push_back({getTimeInterValDate(p.updateTime), static_cast<double>(i == 0 ? p.win : i == 1 ? p.draw : p.lose)});
  }
  return out;
}

std::optional<std::string> YRKLTCompetitionLiveVC::formartXValue(YRKLTCurveView&, double x) {
  const fnd::Date d(x);
  return fnd::DateFormatter::format(d, "dd", fnd::Locale(), fnd::TimeZone::gmt()) + "日" +
         fnd::DateFormatter::format(d, "HH:mm", fnd::Locale(), fnd::TimeZone::gmt());
}

// Cuts off the decimals and groups the digits in threes. For 1234567 a comma is added where six
// and three digits remain, giving 1,234,567. The sign is set aside first, so it is not counted as
// a digit: -1234.9 gives -1,234.
std::optional<std::string> YRKLTCompetitionLiveVC::formartYValue(YRKLTCurveView&, double y) {
  const int64_t v = static_cast<int64_t>(y);
  std::string digits = std::to_string(v < 0 ? -v : v), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (v < 0 ? "-" : "") + out;
}

// The width of the axis labels is known once the chart has drawn, so the caption is placed from
// here. Labels 30 points wide give a caption 36 points wide.
void YRKLTCompetitionLiveVC::curveViewDidDisplay(YRKLTCurveView& curve) {
  // "总额" stands right-aligned over the y-axis labels.
  if (totalMoney_) totalMoney_->setFrame({0, 23, curve.yAxisTextSize().width + 6, 20});
}

// ---------------------------------------------------------------- keyboard of the tool

void YRKLTCompetitionLiveVC::textBeginBreakevenView(YRKLTBreakevenAnalysisView&) {
  // Moves the whole content up 80 points while a field of the tool is being edited, keeping its
  // height. textReturnBreakevenView moves it back to 0, so the two must be kept as a pair.
  if (collapse_) collapse_->setFrame({0, -80, view()->bounds().width(), collapse_->frame().height()});
}

void YRKLTCompetitionLiveVC::textReturnBreakevenView(YRKLTBreakevenAnalysisView&) {
  // The callback does not say which field was being edited, so all of them give up the keyboard.
  // The content is moved back down even if the tool view does not exist.
  if (breakeven_) {
    for (const auto& f : breakeven_->volFields()) f->resignFirstResponder();
    for (const auto& f : breakeven_->hostFields()) f->resignFirstResponder();
  }
  if (collapse_) collapse_->setFrame({0, 0, view()->bounds().width(), collapse_->frame().height()});
}

}  // namespace yrk
