#pragma once
// YRKLTCompetitionLiveVC: the live page of one football match ("比分直播详情"): the match header
// (YRKLTGameLiveProfileView), five tabs ("赛事", "分析", "数据", "交易", "统计") over a horizontal
// pager of one table each, in a collapse view whose pull asks the shown tab again.
//
// Requests (service `serviceType`, type lotteryId × 1000 + operation, "dMatchId"): 105 events,
// statistics and line-ups; 106 records, standings and fixtures; 107 odds by company ("code" the
// odds type, "0" at first); 116 trade profit and loss, the traded-amount trend and the breakeven
// inputs; 117 popularity and team statistics. A tab asks the first time it shows (its reply
// object is still none); requestMatchInfo follows one second after the caller made the page.
// Replies arrive on the message centre's queue; each is applied on the main queue (the page's
// arrays are only read and written there). The header keeps the first match information of a
// 105 or 106 reply.
//
// Sections (every one opens and closes by its header, "近期战绩" carrying "积分排名" with it):
//   赛事: 比赛赛事 (titles, events with their icons, legend), 技术统计, 首发阵容, 替补阵容
//   分析: 两队战绩, 近期战绩 (summary "%@赛%d场 %@胜 %@平 %@负 进%@球 失%@球" coloured by result),
//         积分排名 (全部/主场/客场), 未来对阵
//   数据: the odds type, "公司"/"赔率", one row a company ("初" and "即时" lines, arrows and colours
//         by trend, freshness mark, payout "%.2f"); a row opens the company's odds history
//   交易: 交易盈亏, 胜平负成交走势 (the curve view with its cursor), 模拟盈亏分析工具 (breakeven)
//   统计: 本站投注人气 (two entries a row), "两队数据统计(近%d场)"
// The no-data row reads "暂无数据". Team and event texts are shown as text.
//
// The fast bet (YRKLTSportFastBetView, made at load and hidden): the header's button opens it under
// the header (kind by fastBetViewType: 1 the plain row, 2 the handicap row, 0 both; the header
// grows to 145 or 175) and closes it again. Its tiles edit the selected-options record of the
// match entity the betting page passed; leaving hands that entity back to the betting page
// (fastBetDelegate), for the single match (111) with its handicap fields cleared again. From the
// pools page (service 203) the entity is built from the pools match model (its three odds as
// options of play 128, the model's chosen results selected) and leaving writes the chosen results
// (tag - 100) back into the model.
//
// What a test reads: tables(), shownTab(), replyOf(tab), profileView(), curveView(),
// breakevenView(), requestsSent().

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomSegmentControl.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKLTBreakevenAnalysisView.h"
#include "YRKLTCollapseView.h"
#include "YRKLTCurveView.h"
#include "YRKLTGameLiveEntities.h"
#include "YRKLTGameLiveViews.h"
#include "YRKLTLiveScoreReplies.h"
#include "YRKLTMatchDataCells.h"
#include "YRKLTMatchLiveEntry.h"
#include "YRKLTMenus.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTSportFastBetView.h"
#include "YRKLTSportsLotteryEntity.h"
#include "YRKLTZcLotteryModels.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

namespace YRKLTCompetitionLive {
// The fast-bet panel's kind: 1 the plain row, 2 the handicap row, 0 both.
int32_t fastBetViewType(int32_t lotteryId, uint32_t gameVisible);
// The summary of a team's records (win colour on the wins, draw, loss; goals for and against).
gfx::AttributedString combatGainsTotalInfo(const std::optional<MilitarySuccessesTotalEntity>& total,
                                           const std::vector<MilitarySuccessesEntity>& matches);
// The rows of the line-up table: as many as the longer side, the other side's empty.
std::vector<LineUpItemEntity> lineUpOf(const YRKLTSportsTeamInfo* home, const YRKLTSportsTeamInfo* away);
}  // namespace YRKLTCompetitionLive

class YRKLTCompetitionLiveVC : public YRKLotteryBaseViewController,
                               public YRKJumpArgumentsReceiver,
                               public YRKLTRedirectTarget,
                               public YRKLTMatchLiveEntry,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public YRKLTCollapseViewDelegate,
                               public YRKLTCurveViewDataSource,
                               public GameLiveProfileViewDelegate,
                               public breakeventAnalysisDelegate,
                               public GameLiveIndexChangeDelegate,
                               public TitlePopMenuViewDelegate {
  FND_CLASS(YRKLTCompetitionLiveVC)

 public:
  static constexpr int kTabs = 5;

  void initExtendedData() override;
  void loadUIData() override;

  // ---- entries ----
  void getGameLiveWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                int32_t competitionType) override;
  void getSportCompetitionWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                        int32_t competitionType, const YRKLTSportsEntityPtr& entity) override;
  void getCompetitionWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                   int32_t competitionType, const std::shared_ptr<YRKLTZcLotteryMatchModel>& model) override;
  void setCompLiveTitleName(const std::string& t) override { compLiveTitleName_ = t; }
  void setFastBetDelegate(const std::shared_ptr<GameFastBetViewDelegate>& d) override { fastBetDelegate_ = d; }
  void applyJumpArguments(const fnd::Value& arguments) override;
  bool performRedirectRequest(const std::string& name) override;

  // ---- requests ----
  void requestMatchInfo() override { request(0); }
  void requestMatchAnalysisInfo() { request(1); }
  void requestIndexInfo() { request(2); }
  void requestTradeInfo() { request(3); }
  void requestStatisticsInfo() { request(4); }
  void reloadCurrentData(int tab) { request(tab); }
  void segmentAction(int64_t index);
  void chooseIndexType(int32_t index);
  void toggleSection(int tab, int64_t section);
  void back();

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void takeReply(const std::shared_ptr<YRKLTSubInterfaceBase>& reply);

  // ---- tables ----
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void scrollViewDidScroll(ui::ScrollView& v) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& v) override;
  void scrollViewDidEndDragging(ui::ScrollView& v, bool decelerate) override;
  void collapseViewPageNo(YRKLTCollapseView&, int64_t pageNo) override;
  void collapseViewRpState(YRKLTCollapseView&, int64_t state) override;
  // The standings filter ("全部", "主场", "客场"): opens its drop-down on the analysis table, or
  // takes it away when it is open; a chosen item shows that list.
  static constexpr int64_t kJiFenMenuTag = 2200;
  void jiFenClick();
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  int32_t jiFenType() const { return jiFenType_; }

  // ---- curves ----
  int64_t numberOfCurvesInCurveView(YRKLTCurveView&) override { return 3; }
  std::vector<std::string> legendLabelForCurveView(YRKLTCurveView&) override { return {"胜成交额 ", "平成交额 ", "负成交额 "}; }
  std::vector<gfx::Color> colorsForCurveView(YRKLTCurveView&) override;
  std::vector<CurveEntry> datasForCurveView(YRKLTCurveView&, int64_t index) override;
  std::optional<std::string> formartXValue(YRKLTCurveView&, double x) override;
  std::optional<std::string> formartYValue(YRKLTCurveView&, double y) override;
  void curveViewDidDisplay(YRKLTCurveView& view) override;
  static double getTimeInterValDate(const std::string& text);

  void GameLiveProfileViewClick(YRKLTGameLiveProfileView&, int32_t state) override;
  void textBeginBreakevenView(YRKLTBreakevenAnalysisView&) override;
  void textReturnBreakevenView(YRKLTBreakevenAnalysisView&) override;
  // An odds row's payout button: the company's odds history.
  void GameLiveIndexChange(YRKLTIndexCell& cell) override;
  // The freshness mark of current odds so many seconds old.
  static gfx::Color getImageViewColor(int64_t seconds);

  // ---- what a test reads ----
  const std::array<std::shared_ptr<ui::TableView>, kTabs>& tables() const { return tables_; }
  int shownTab() const { return shown_; }
  bool hasReply(int tab) const { return replies_[static_cast<size_t>(tab)] != nullptr; }
  const std::shared_ptr<YRKLTGameLiveProfileView>& profileView() const { return profile_; }
  const std::shared_ptr<YRKLTCurveView>& curveView() const { return curve_; }
  // "总额" over the chart's y-axis labels.
  const std::shared_ptr<ui::Label>& totalMoneyLabel() const { return totalMoney_; }
  const std::shared_ptr<YRKLTBreakevenAnalysisView>& breakevenView() const { return breakeven_; }
  const std::shared_ptr<CustomSegmentControl>& segment() const { return segment_; }
  const std::shared_ptr<YRKLTCollapseView>& collapseView() const { return collapse_; }
  const std::shared_ptr<YRKLTSportFastBetView>& fastBetView() const { return fastBet_; }
  const YRKLTSportsEntityPtr& entity() const { return entity_; }
  const YRKLTZcLotteryMatchModelPtr& zcModel() const { return zcModel_; }
  int32_t getFastBetViewType() const;
  const std::vector<std::string>& requestsSent() const { return sent_; }
  const std::string& codeType() const { return codeType_; }
  int32_t lotteryId() const { return lotteryId_; }
  int32_t serviceType() const { return serviceType_; }
  const std::string& dMatchId() const { return dMatchId_; }
  int32_t gameType() const { return gameType_; }
  // The texts of a shown row (its labels in order), for tests and the tour.
  std::vector<std::string> rowTexts(int tab, int64_t section, int64_t row);
  void setFastBetOption(int option, bool on);  // 0-2 plain, 3-5 handicap: as a tap on the tile

 private:
  void request(int tab);
  void upDateTableViewData(int tab);
  int tabOf(const ui::TableView& table) const;
  int64_t rowsOf(int tab, int64_t section) const;
  void fillCell(int tab, const ui::IndexPath& ip, ui::TableViewCell& cell, double width);
  // The rows drawn by their row views (YRKLTMatchDataCells.h); none for the plain rows.
  ui::TableViewCellPtr dataRowCell(int tab, const ui::IndexPath& ip, ui::TableView& table);
  void openIndexChange(const std::shared_ptr<YRKLTSportsIndexInfoItem>& item);
  void buildFastBet();
  void getZCFastBetViewData();

  int32_t lotteryId_ = 121, serviceType_ = 200, gameType_ = 0, showpageIndex_ = 0, indexType_ = 0, jiFenType_ = 0;
  std::string dMatchId_, compLiveTitleName_, codeType_ = "0", serverTime_;
  int shown_ = 0;
  YRKLTSportsEntityPtr entity_;
  YRKLTZcLotteryMatchModelPtr zcModel_;
  std::weak_ptr<GameFastBetViewDelegate> fastBetDelegate_;
  std::array<std::shared_ptr<YRKLTSubInterfaceBase>, kTabs> replies_{};
  std::shared_ptr<YRKLTSportsMatchInfo> matchInfo_;
  // 赛事
  std::vector<std::shared_ptr<YRKLTSportsEventInfoItem>> events_;
  std::vector<std::shared_ptr<YRKLTSportsStatisticsInfoItem>> statistics_;
  std::optional<LineUpEntity> lineUpFirst_, lineUpSecond_;
  // 分析
  std::vector<MilitarySuccessesEntity> compare_, recentUp_, recentDown_;
  std::optional<MilitarySuccessesTotalEntity> doubleGains_, upGains_, downGains_;
  std::array<std::vector<std::shared_ptr<YRKLTSportsTeamRankingItem>>, 3> jiFen_;
  std::vector<std::shared_ptr<YRKLTSportsTeamRecordItem>> duiZhenHome_, duiZhenAway_;
  // 数据
  std::vector<std::shared_ptr<YRKLTSportsIndexTypeItem>> indexTypes_;
  std::vector<std::shared_ptr<YRKLTSportsIndexInfoItem>> indexRows_;
  // 交易
  std::vector<std::shared_ptr<YRKLTTradeProfitOrLossItem>> tradeRows_;
  std::vector<std::shared_ptr<YRKLTTradeSPFTrendItem>> trend_;
  std::vector<std::shared_ptr<YRKLTTradeAnalysisVolume>> volumes_;
  std::vector<std::shared_ptr<YRKLTTradeAnalysisInfoItem>> hosts_;
  // 统计
  std::vector<std::shared_ptr<YRKLTStatisticsPopularityIndex>> popularity_;
  std::shared_ptr<YRKLTStatisticsTeamData> homeStatistics_, awayStatistics_;

  std::array<std::vector<bool>, kTabs> open_{std::vector<bool>(4, true), std::vector<bool>(4, true), std::vector<bool>(1, true),
                                            std::vector<bool>(3, true), std::vector<bool>(2, true)};
  std::shared_ptr<YRKLTGameLiveProfileView> profile_;
  std::shared_ptr<CustomSegmentControl> segment_;
  std::shared_ptr<YRKLTCollapseView> collapse_;
  std::array<std::shared_ptr<ui::TableView>, kTabs> tables_{};
  std::shared_ptr<YRKLTCurveView> curve_;
  std::shared_ptr<ui::Label> totalMoney_;
  std::shared_ptr<YRKLTBreakevenAnalysisView> breakeven_;
  std::shared_ptr<YRKLTSportFastBetView> fastBet_;
  std::vector<std::string> sent_;
};

}  // namespace yrk
