// Gallery pages of the plan detail in both themes: a number plan open for subscription (its
// panel, the user's shares opened) and a football plan that has been drawn, its content hidden
// from the viewer (the bet button across the width), a number plan drawn with its lines marked,
// a 3D chase, a pools plan with its matches and filter conditions, and an optimised football plan.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSolutionDetailViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSolutionDetailGallery_test {

class GalleryDetail : public YRKLTSolutionDetailViewController {
 public:
  std::string body;
  bool open = false;
  void viewDidAppear(bool animated) override {
    YRKLTSolutionDetailViewController::viewDidAppear(animated);
    if (shown_) return;
    shown_ = true;
    auto reply = std::make_shared<YRKLTInterface208SubType1101>();
    reply->parserFromData(fnd::json::parse(body), fnd::Value::dictionary());
    updateWithReply(reply);
    if (open) buttonClickWithOwner();
    UIViewController_HUD::hideHudWithAnimation(*this, false);
  }

 private:
  bool shown_ = false;
};

ui::ViewControllerPtr page(const char* game, const char* name, const char* project, const char* body, bool open,
                           int64_t buyType = 2) {
  registerLotteryReplyClasses();
  auto p = CMViewController::create<GalleryDetail>();
  p->setCurGameTypeId(game);
  p->setCurGameTypeName(name);
  p->setCurProjectId(project);
  p->setCurBuyType(buyType);
  p->body = body;
  p->open = open;
  return std::make_shared<ui::NavigationController>(p);
}

ui::ViewControllerPtr numberPlanOpen() {
  return page("2", "双色球", "100012", R"({
      "ProjectInfo":{"ProjectId":"100012","GameName":"2025001","ProjectStatusId":1,"SysProcessStepId":1,"TotalAmount":100,
                     "BuyedAmount":64,"Multiple":2,"CommisionRate":0.05,"WinDescription":"等待开奖"},
      "CreaterInfo":{"UserName":"澄心","Scores":"1200","WinedAmount":12880,"WinedCount":7},
      "MyJoinInfo":[{"Type":1,"Amount":20,"Time":"2025-01-01 10:20:00"},{"Type":1,"Amount":5,"Time":"2025-01-01 11:02:00"}],
      "BetDescription":{"IsCanVisit":1,"BetTypeId":1,"Numbers":[
          {"BetTypeId":1,"Nums":["01,05,12,19,23,31|07"],"Quntity":1},
          {"BetTypeId":2,"PropTuo":"02,08,11,17,26,30,33","BackTuo":"04,09","Quntity":14}]}})",
              true);
}

ui::ViewControllerPtr footballPlanDrawn() {
  return page("127", "竞彩足球", "100020", R"({
      "ProjectInfo":{"ProjectId":"100020","GameName":"20250103","ProjectStatusId":3,"SysProcessStepId":6,"TotalAmount":200,
                     "BuyedAmount":200,"CommisionRate":0.08,"WinAmount":1250.5,"PCode":"3","WinDescription":"2串1 中奖","IsWined":1},
      "CreaterInfo":{"UserName":"绿茵客","Scores":"0310","WinedAmount":5600,"WinedCount":3},
      "BetDescription":{"IsCanVisit":0,"RefuseCode":2}})",
              false);
}

// A double colour ball plan bought alone and drawn: its lines with the drawn balls marked, the
// re-bet and bet buttons.
ui::ViewControllerPtr numberPlanDrawn() {
  return page("2", "双色球", "100031", R"({
      "ProjectInfo":{"ProjectId":"100031","GameName":"2025002","ProjectStatusId":3,"SysProcessStepId":6,"TotalAmount":32,
                     "BuyedAmount":32,"Multiple":1,"Result":"01,05,13,21,28,33|07","PCode":"3","WinDescription":"六等奖 1注"},
      "CreaterInfo":{"UserName":"澄心"},
      "BetDescription":{"IsCanVisit":1,"BetTypeId":1,"Numbers":[
          {"BetTypeId":1,"Nums":["01,05,12,20,28,30|07","03,09,13,21,27,32|11"],"Quntity":2},
          {"BetTypeId":2,"PropTuo":"02,05,08,11,17,26,28","BackTuo":"04,07","Quntity":14},
          {"BetTypeId":3,"PropDan":"01,13","PropTuo":"06,21,24,30,33","BackTuo":"07","Quntity":10}]}})",
              false, 1);
}

// A 3D chase: its stop condition, one row per number string with the digits drawn, then its
// progress issue by issue.
ui::ViewControllerPtr threeDChase() {
  return page("1", "福彩3D", "100040", R"({
      "IsFollowProject":1,
      "ProjectInfo":{"ProjectId":"100040","GameName":"2025010","ProjectStatusId":3,"TotalAmount":30,"BuyedAmount":30,
                     "Result":"3,1,7"},
      "CreaterInfo":{"UserName":"澄心"},
      "BetDescription":{"IsCanVisit":1,"BetTypeId":1,"Numbers":[{"BetTypeId":1,"Nums":["317","480","125"],"Quntity":3}]},
      "Follows":{"CurrentPeriod":2,"TotalPeriod":5,"StopConditionType":3,"StopMoney":500,"FollowLines":[
          {"GameName":"2025010","Multiple":1,"StatusName":"已开奖","Result":"3,1,7"},
          {"GameName":"2025011","Multiple":1,"StatusName":"追号中"}]}})",
              false, 14);
}

// A football plan bought alone and drawn: its pass type, then match by match the plays with the
// winning options marked (one goalless match among them).
ui::ViewControllerPtr footballContent() {
  return page("127", "竞彩足球", "100052", R"({
      "ProjectInfo":{"ProjectId":"100052","GameName":"20250105","ProjectStatusId":3,"TotalAmount":16,"BuyedAmount":16,
                     "Result":"已开奖","PCode":"3","WinDescription":"2串1 中奖"},
      "CreaterInfo":{"UserName":"绿茵客"},
      "BetDescription":{"IsCanVisit":1,"Ggfs":["2串1"],"MatchBet":[
          {"OrderNumber":"周一001","HomeTeamName":"曼城","AwayTeamName":"阿森纳","HomeScore":2,"AwayScore":0,"Options":[
              {"GameTypeId":"128","OptionStr":"胜,1.85,1,1;平,3.20,0,0;负,4.10,1,0;","Result":"胜","ResultSp":"1.85"},
              {"GameTypeId":"122","OptionStr":"1:0,0;2:0,1;2:1,0;","Result":"2:0","ResultSp":"7.50"}]},
          {"OrderNumber":"周一002","HomeTeamName":"国米","AwayTeamName":"米兰","HomeScore":0,"AwayScore":0,"IsDan":1,"Rqs":-1,
           "Options":[{"GameTypeId":"121","OptionStr":"胜,2.10,0,0;平,3.05,1,0;负,2.95,0,1;","Result":"负","ResultSp":"2.95"}]}]}})",
              false, 1);
}

// A pools 14 plan bought alone, its tickets printed: the title row over its matches (the digits
// chosen, the winning one lit, two matches played and one to come), then the filter conditions
// it was narrowed with.
ui::ViewControllerPtr poolsContent() {
  return page("101", "胜负彩", "100061", R"({
      "ProjectInfo":{"ProjectId":"100061","GameName":"25001","ProjectStatusId":3,"SysProcessStepId":3,"TotalAmount":96,
                     "BuyedAmount":96,"Quantity":48,"Multiple":1,"TName":"已出票","TCode":"4","PCode":"2",
                     "InsertTime":"2025-01-02 10:20:00","EndTime":"2025-01-04 18:00:00","WinDescription":"等待开奖"},
      "CreaterInfo":{"UserName":"澄心"},
      "BetDescription":{"IsCanVisit":1,"MatchBet":[
          {"OrderNumber":"1","HomeTeamName":"切尔西","AwayTeamName":"热刺","HomeScore":1,"AwayScore":1,"Options":[
              {"GameTypeId":"101","OptionStr":"胜,2.10,1,0;平,3.05,1,1;负,3.40,0,0;","Result":"1","ResultSp":"3.05"}]},
          {"OrderNumber":"2","HomeTeamName":"拜仁","AwayTeamName":"多特","HomeScore":0,"AwayScore":2,"Options":[
              {"GameTypeId":"101","OptionStr":"胜,1.65,1,0;平,3.80,0,0;负,4.50,0,1;","Result":"0","ResultSp":"4.50"}]},
          {"OrderNumber":"3","HomeTeamName":"皇马","AwayTeamName":"巴萨","Options":[
              {"GameTypeId":"101","OptionStr":"胜,2.40,1,0;平,3.30,1,0;负,2.70,1,0;"}]}]},
      "FilterData":{"FilteringCondition":{"Conditions":[
          {"Name":"胜平负个数","Conditions":[{"Name":"胜","Description":"6-9","IsFaultAllowed":1},{"Name":"负","Description":"2-4"}]},
          {"Name":"连号","Conditions":[{"Name":"连胜","Description":"","Conditions":[{"Name":"a"},{"Name":"b"}]}]}]}}})",
              false, 1);
}

// A football plan bought alone with its optimised bets.
ui::ViewControllerPtr footballOptimised() {
  return page("128", "竞彩足球", "100072", R"({
      "ProjectInfo":{"ProjectId":"100072","GameName":"20250105","ProjectStatusId":3,"SysProcessStepId":3,"TotalAmount":20,
                     "BuyedAmount":20,"Quantity":10,"Multiple":1,"TName":"已出票","TCode":"4","WinDescription":"等待开奖"},
      "CreaterInfo":{"UserName":"绿茵客"},
      "BetDescription":{"IsCanVisit":1,"Ggfs":["2串1"]},
      "JjyhData":[
          {"GgType":"2串1","BeiShu":6,"Bet":[{"OrderNumberName":"周日001","BetOption":["3"],"SpList":["1.85"]},
                                            {"OrderNumberName":"周日002","BetOption":["1"],"SpList":["3.20"]}]},
          {"GgType":"2串1","BeiShu":4,"Bet":[{"OrderNumberName":"周日001","BetOption":["1"],"SpList":["3.30"]},
                                            {"OrderNumberName":"周日002","BetOption":["1"],"SpList":["3.20"]}]}]})",
              false, 1);
}

// A chase issue's draw as each game shows it, the arrow up and down.
ui::ViewPtr chaseDraws(const gfx::Rect& bounds) {
  auto box = std::make_shared<ui::View>(bounds);
  box->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  const std::pair<int64_t, const char*> draws[] = {{1, "317|456"}, {2, "01,05,12,19,23,31|07"}, {6, "358"},
                                                   {205, "124"},      {207, "S,R,D|1,12,13"},           {101, "310"}};
  for (size_t i = 0; i < std::size(draws); ++i)
    box->addSubview(std::make_shared<YRKLTFollowResultView>(gfx::Rect{0, 20.0 + 70 * static_cast<double>(i), 320, 50},
                                                            draws[i].first, draws[i].second, i % 2 == 0));
  return box;
}

QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailNumberOpen, numberPlanOpen);
QUILLON_GALLERY_PAGE(LotteryPlans, PlanChaseDraws, (quillon::gallery::galleryViewPage(chaseDraws)));
QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailPoolsContent, poolsContent);
QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailFootballOptimised, footballOptimised);
QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailFootballContent, footballContent);
QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailNumberDrawn, numberPlanDrawn);
QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailThreeDChase, threeDChase);
QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailFootballDrawn, footballPlanDrawn);

}  // namespace YRKLTSolutionDetailGallery_test
}  // namespace yrk
