// Gallery pages of the plan detail in both themes: a number plan open for subscription (its
// panel, the user's shares opened) and a football plan that has been drawn, its content hidden
// from the viewer (the bet button across the width).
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

ui::ViewControllerPtr page(const char* game, const char* name, const char* project, const char* body, bool open) {
  registerLotteryReplyClasses();
  auto p = CMViewController::create<GalleryDetail>();
  p->setCurGameTypeId(game);
  p->setCurGameTypeName(name);
  p->setCurProjectId(project);
  p->setCurBuyType(2);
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

QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailNumberOpen, numberPlanOpen);
QUILLON_GALLERY_PAGE(LotteryPlans, PlanDetailFootballDrawn, footballPlanDrawn);

}  // namespace YRKLTSolutionDetailGallery_test
}  // namespace yrk
