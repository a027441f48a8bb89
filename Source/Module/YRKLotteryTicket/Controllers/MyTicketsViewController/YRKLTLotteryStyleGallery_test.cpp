// Gallery pages of the ticket sample page in both themes: a mixed football plan's tickets (the
// play before each match number) and a pools plan's single ticket of seven lines beside a
// multiple one.
#include <gtest/gtest.h>

#include "CMViewController.h"
#include "Foundation/Json.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "YRKLTLotteryStyleVC.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTTicketReplies.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTLotteryStyleGallery_test {

// Page that shows canned tickets in place of a server reply. It waits for viewDidAppear because
// the HUD raised for the pending request is there by then and can be taken down once the rows are
// in.
class GalleryTickets : public YRKLTLotteryStyleVC {
 public:
  std::vector<std::shared_ptr<fnd::Object>> tickets;
  void viewDidAppear(bool animated) override {
    YRKLTLotteryStyleVC::viewDidAppear(animated);
    // upDataWithArray appends to the list, so a second appearance without this guard would show
    // every ticket twice.
    if (shown_) return;
    shown_ = true;
    // Giving the list's own size as the total leaves isMore_ false (three tickets: 3 < 3 fails),
    // so pulling up asks for no further page.
    upDataWithArray(tickets, static_cast<uint32_t>(tickets.size()));
    UIViewController_HUD::hideHudWithAnimation(*this, false);
  }

 private:
  bool shown_ = false;
};

ui::ViewControllerPtr page(int32_t game, int32_t service, const char* list) {
  registerLotteryReplyClasses();
  auto p = CMViewController::create<GalleryTickets>();
  const fnd::Value parsed = fnd::json::parse(list);
  if (service == 203) {
    if (auto items = YRKLTInterfaceCommonFunc::getLTFootballTicketFormatInfo(parsed)) p->tickets.assign(items->begin(), items->end());
  } else if (auto items = YRKLTInterfaceCommonFunc::getLTTicketFormatInfo(parsed)) {
    p->tickets.assign(items->begin(), items->end());
  }
  // The game number stored here is what bettingRow later reads to decide on the play prefix, so it
  // must be set before rows are drawn.
  p->getLotteryStyle(game, 100052, service);
  return std::make_shared<ui::NavigationController>(p);
}

ui::ViewControllerPtr footballTickets() {
  return page(127, 200, R"([
      {"Pass":"2串1","Quantity":2,"Multiple":5,"Matchs":[
          {"OrderNumberName":"周四001","GameType":"胜平负","BetOptions":["3","1"],"Sps":["1.85","3.20"]},
          {"OrderNumberName":"周四002","GameType":"让球胜平负","BetOptions":["0"],"Sps":["2.95"]}]},
      {"Pass":"3串1","Quantity":1,"Multiple":5,"Matchs":[
          {"OrderNumberName":"周四001","GameType":"比分","BetOptions":["20"],"Sps":["7.50"]},
          {"OrderNumberName":"周四002","GameType":"总进球","BetOptions":["2"],"Sps":["3.40"]},
          {"OrderNumberName":"周四003","GameType":"半全场","BetOptions":["33"],"Sps":["4.60"]}]},
      {"Pass":"单关","Quantity":1,"Multiple":5,"Matchs":[
          {"OrderNumberName":"周四004","GameType":"比分","BetOptions":["10"],"Sps":["6.25"]}]}])");
}

// The first ticket has seven comma-separated parts, giving a row of 7 * 20 + 30 = 170 points; the
// second has fourteen parts but stays at 90.
ui::ViewControllerPtr poolsTickets() {
  return page(101, 203, R"([
      {"Content":"31031031031031,33333333333331,33333333333330,13333333333333,13333333333331,13333333333330,10310310310310",
       "Multiple":2,"IsSingle":1},
      {"Content":"31,310,3,1,0,3,1,0,30,3,1,0,3,310","Multiple":1,"IsSingle":0}])");
}

QUILLON_GALLERY_PAGE(LotteryAccount, TicketSampleFootball, footballTickets);
QUILLON_GALLERY_PAGE(LotteryAccount, TicketSamplePools, poolsTickets);

}  // namespace YRKLTLotteryStyleGallery_test
}  // namespace yrk
