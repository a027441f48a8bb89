// Gallery page of the buy hall in both themes: the fifteen games with their countdowns, big happy
// pinned to the top, seven star's sales stopped at the bottom, the sports games' hot matches.
#include <gtest/gtest.h>

#include "Foundation/DateFormatter.h"
#include "UIKit/NavigationController.h"
#include "YRKLTBuyHallViewController.h"
#include "YRKLTReplyClasses.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTBuyHallGallery_test {

// Deadlines counted from the gallery's clock (2025-01-01 00:00 UTC).
std::string at(double seconds) {
  // The base is the clock's start in Unix seconds, so at(400) lies 6 minutes 40 seconds after it.
  return fnd::DateFormatter::format(fnd::Date(1735689600 + seconds), "yyyy-MM-dd HH:mm:ss");
}

// Builds the reply as plain data, one dictionary per game key plus the row order, and lets
// parserFromData read it, so the gallery also runs the reply class's own parsing instead of
// filling its fields by hand.
std::shared_ptr<YRKLTInterface209SubType101> hallReply() {
  struct Game {
    const char* key;
    const char* code;
    const char* title;
    double deadline;
    const char* phase;
  } games[] = {{"ssq", "2", "", 21 * 3600, "2025001"},          {"dlt", "4", "", 45 * 3600, "2025002"},
               {"quick3", "205", "10分钟一期 返奖率高达59%", 400, "25010101"},
               {"porker3", "207", "10分钟一期 猜中就有奖", 425, "25010101"},
               {"jczq", "127", "返奖率高达73%", 0, ""},  {"jclq", "135", "NBA火热进行中", 0, ""},
               {"bd", "111", "单关也能中大奖", 0, ""},   {"jxsyxw", "204", "10分钟一期 每天78期", 380, "25010101"},
               {"sd", "1", "天天开奖 2元赢1040元", 20 * 3600, "2025001"},
               {"ps", "5", "天天开奖 每注2元", 20 * 3600, "2025001"},
               {"pw", "6", "10万元大奖天天开", 20 * 3600, "2025001"},
               {"zc9", "102", "任选九场 简单易中", 3 * 86400, "25001"},
               {"zc14", "101", "猜中14场赢500万", 3 * 86400, "25001"},
               {"qxc", "7", "2元赢500万", 2 * 86400, "25001"}, {"qlc", "3", "每周一三五开奖", 86400, "2025001"}};
  fnd::Value data = fnd::Value::dictionary();
  for (const auto& g : games) {
    fnd::Value item = fnd::Value::dictionary({{"Code", g.code}, {"Title", g.title}, {"Phase", g.phase}});
    // A deadline of 0 in the table stands for none: the rows jczq, jclq and bd get no DeadLine
    // entry at all.
    if (g.deadline > 0) item.set("DeadLine", at(g.deadline));
    item.set("IsTonight", std::string(g.key) == "ssq" || std::string(g.key) == "sd" ? "1" : "0");
    item.set("PlusAward", std::string(g.key) == "dlt" ? "1" : "0");
    item.set("IsZDing", std::string(g.key) == "dlt" ? "1" : "0");
    item.set("IsClosed", std::string(g.key) == "qxc" ? "1" : "0");
    if (std::string(g.key) == "ssq") item.set("Surplus", "1234567890");
    if (std::string(g.key) == "dlt") item.set("Surplus", "987654321");
    if (std::string(g.key) == "jczq" || std::string(g.key) == "jclq" || std::string(g.key) == "bd")
      item.set("Matchs", fnd::Value::array({fnd::Value::dictionary({{"HomeName", "曼联"}, {"AwayName", "切尔西"}})}));
    data.set(g.key, item);
  }
  fnd::Value sort = fnd::Value::array();
  // This order has as many ids as the default one, so sortLotterys uses it and does not fall back.
  for (int64_t id : YRKLTBuyHallViewController::defaultLotteryIndexes()) sort.append(id);
  data.set("sort", sort);
  auto reply = std::make_shared<YRKLTInterface209SubType101>();
  // The server time equals the base of the deadlines, so quick3's 400 stays 400 seconds between
  // the two.
  reply->parserFromData(data, fnd::Value::dictionary({{"serverTime", at(0)}}));
  return reply;
}

// The hall as a reply reaches it, the games shown whole on a tall screen.
class GalleryHall : public YRKLTBuyHallViewController {
 public:
  void viewDidAppear(bool animated) override {
    YRKLTBuyHallViewController::viewDidAppear(animated);
    // Appearing can happen more than once; the flag lets the reply in the first time only. It goes
    // in after the base class has run, through the method that stores a reply, sorts the rows and
    // reloads the list.
    if (shown_) return;
    shown_ = true;
    matchingSubInterResponseData(hallReply());
  }

 private:
  bool shown_ = false;
};

ui::ViewControllerPtr buyHall() {
  registerLotteryReplyClasses();
  // The hall stands in a navigation controller because its title and its two bar buttons are shown
  // in the navigation bar.
  return std::make_shared<ui::NavigationController>(CMViewController::create<GalleryHall>());
}

QUILLON_GALLERY_PAGE_SIZED(LotteryHall, BuyHall, 375, 1400, buyHall);

}  // namespace YRKLTBuyHallGallery_test
}  // namespace yrk
