/*
 * Runs a fixed set of adverts on the loopback servers so that a client has something to show.
 * start() brings up the picture server, loads the fixture into it and into the AdvertisingPeer,
 * installs that peer's handlers, and only then starts the message thread. The thread watches the
 * peer's subscription count and pushes the marquee document, one red-point address and numbered
 * public messages until stop() sets the shared flag. That flag is guarded by the mutex paired with
 * the condition variable, and the thread is joined before the picture server stops.
 */
#include "AdvertisingRun.h"

#include "Foundation/Json.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quillon::peers {

namespace AdvertisingRun_detail {

// A file that cannot be opened yields empty bytes, not an error, so a missing picture is still
// registered under its path with an empty body.
fnd::Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return fnd::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The "img" key is left out when there is no picture, so a text advert carries no empty picture
// list; a given picture becomes a list of one.
fnd::Value advertisement(const std::string& text, const std::string& link, const std::string& countid,
                         const std::string& image = "") {
  fnd::Value adv = fnd::Value::dictionary({{"text", text}, {"callurl", link}, {"countid", countid}});
  if (!image.empty()) adv.set("img", fnd::Value::array({image}));
  return adv;
}

// The numbers travel as strings here, and the slot's own countid is "9" before its code: slot 501
// gets "9501", while its advert keeps "501".
fnd::Value slot(const std::string& code, const std::string& viewtype, const std::string& closetype,
                const std::string& playstyle, const fnd::Value& advList) {
  return fnd::Value::dictionary({{"pcode", code},
                                 {"viewtype", viewtype},
                                 {"closetype", closetype},
                                 {"playstyle", playstyle},
                                 {"intervals", "4"},
                                 {"countid", "9" + code},
                                 {"advList", advList}});
}

constexpr const char* kPromotionPage =
    "<html><head><title>数钱</title></head><body style=\"background:#fff;font-family:sans-serif\">"
    "<h2>理财街</h2><p>新客专享：开户即领澄光币</p></body></html>";

}  // namespace AdvertisingRun_detail

namespace ARD = AdvertisingRun_detail;

// Nothing is installed until start(). The references are kept, so the servers must outlive the
// run.
AdvertisingRun::AdvertisingRun(MarketServer& market, SubInterfacePeerJson& json, WebSocketServer& webSocket)
    : json_(json), webSocket_(webSocket), peer_(market) {}

// A std::thread that is still joinable when destroyed ends the process, so the join in stop() has
// to happen here at the latest.
AdvertisingRun::~AdvertisingRun() { stop(); }

bool AdvertisingRun::start(const std::string& artworkFolder, uint16_t port, double messageEverySeconds) {
  // Listening comes first because with port 0 the port is known only afterwards, and the fixture's
  // addresses are built from it. On failure no handler is installed and no thread runs.
  if (!images_.start(port)) return false;
  installFixture(artworkFolder);
  // Started last, so the slots, pages and public message are in place before the first push.
  messages_ = std::thread([this, messageEverySeconds] { messageLoop(messageEverySeconds); });
  return true;
}

void AdvertisingRun::stop() {
  {
    // The flag changes under the mutex, so the message thread cannot test it, miss the
    // notification and then sleep a whole step.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cv_.notify_all();
  // The joinable test lets stop() run without a started thread, and again from the destructor. The
  // join precedes images_.stop() because the thread still asks images_ for addresses.
  if (messages_.joinable()) messages_.join();
  images_.stop();
}

void AdvertisingRun::installFixture(const std::string& artworkFolder) {
  for (const char* name : {"open", "popup", "pull", "news"})
    images_.setImage(std::string("/adv/") + name + ".png",
                     ARD::readFile(artworkFolder + "/adv_" + name + "@2x.png"), "image/png");
  images_.setImage("/adv/tiny.png", fnd::Bytes(200, 7), "image/png");
  images_.setImage("/adv/broken.png", fnd::Bytes(4096, 1), "image/png");
  // The picture has a body of 4096 bytes, but requests for it are set to fail with 503; slot 131
  // refers to it.
  images_.setFailure("/adv/broken.png", 503);
  // The length comes from strlen, so the terminating zero is not served. The addresses built in
  // this file add different queries (index, list, msg) to this one path.
  images_.setImage("/adsFrontv/financialStreet.php", fnd::Bytes(ARD::kPromotionPage, ARD::kPromotionPage + std::strlen(ARD::kPromotionPage)),
                   "text/html; charset=utf-8");
  // The countid 20256 is the number that the common red points below carry as their type, so both
  // sources speak of the same point.
  const std::string redPoints = R"([{"header":{"vc":"1","error":"0"},"data":[{"countid":20256,"vs":"1"}]}])";
  images_.setImage("/rp/config.json", fnd::Bytes(redPoints.begin(), redPoints.end()), "application/json");

  const std::string promotion = images_.urlFor("/adsFrontv/financialStreet.php?service=index");
  using S = AdvertisingPeer::Slot;
  // Each entry gives the code, version 1, the slot object and the header's "vs". In this fixture
  // viewtype "1" goes with pictures, "2" with text alone and "4" with the stock list, which has
  // "stocks" and "stocksGoto" in place of an advList. An empty link, as in 135, makes an advert
  // without a target.
  peer_.setSlots("run-1",
                 {S{"501", 1, ARD::slot("501", "1", "2", "0", fnd::Value::array({ARD::advertisement(
                                                                  "", promotion, "501", images_.urlFor("/adv/open.png"))})),
                    "1"},
                  S{"116", 1,
                    ARD::slot("116", "2", "0", "1",
                              fnd::Value::array({ARD::advertisement("港股通额度今日余额充足，点击查看南北向资金", promotion, "1161"),
                                                 ARD::advertisement("新股申购提醒：今日可申购 2 只新股", "", "1162")})),
                    "1"},
                  S{"124", 1,
                    ARD::slot("124", "2", "1", "0",
                              fnd::Value::array({ARD::advertisement("板块轮动加快，关注资金流向", promotion, "1241")})),
                    "1"},
                  S{"125", 1,
                    fnd::Value::dictionary({{"pcode", "125"},
                                            {"viewtype", "4"},
                                            {"closetype", "0"},
                                            {"playstyle", "0"},
                                            {"stocks", fnd::Value::array({"SH600000 浦发银行"})},
                                            {"stocksGoto", fnd::Value::array({""})}}),
                    "1"},
                  S{"135", 1, ARD::slot("135", "2", "0", "0", fnd::Value::array({ARD::advertisement("直播", "", "1351")})), "1"},
                  S{"136", 1,
                    ARD::slot("136", "1", "0", "0",
                              fnd::Value::array({ARD::advertisement("", promotion, "1361", images_.urlFor("/adv/pull.png"))})),
                    "1"},
                  S{"137", 1,
                    ARD::slot("137", "1", "5", "0",
                              fnd::Value::array({ARD::advertisement("", promotion, "1371", images_.urlFor("/adv/popup.png"))})),
                    "1"},
                  // The news carousel's adverts, turning by themselves.
                  S{"113", 1,
                    ARD::slot("113", "1", "0", "1",
                              fnd::Value::array({ARD::advertisement("理财街新客专享", promotion, "1131",
                                                                    images_.urlFor("/adv/news.png"))})),
                    "1"},
                  // A slot whose second picture keeps failing: never shown, fetched again later.
                  S{"131", 1,
                    ARD::slot("131", "1", "0", "1",
                              fnd::Value::array({ARD::advertisement("", "", "", images_.urlFor("/adv/pull.png")),
                                                 ARD::advertisement("", "", "", images_.urlFor("/adv/broken.png"))})),
                    "1"}});
  peer_.setCommonRedPoints(fnd::Value::dictionary({{"vs", "run-1"}}),
                           fnd::Value::array({fnd::Value::dictionary({{"type", 20256}, {"vs", "1"}})}));
  peer_.installWebSocket(webSocket_);
  peer_.installPullDown(json_);
  fnd::Value items = fnd::Value::array();
  const char* texts[] = {"两市成交额连续三日破万亿，券商板块午后拉升，点击查看盘面解读",
                         "北向资金今日净流入超 50 亿，加仓消费与医药", "新股申购日历：本周共 5 只新股发行"};
  // The first item gets view 1 and the other two view 2; the countids run from 1100 to 1102 and
  // the ids from 1 to 3.
  for (int i = 0; i < 3; ++i) {
    items.append(fnd::Value::dictionary({{"content", texts[i]},
                                         {"dateTime", "2025-01-02 09:30"},
                                         {"type", 1},
                                         {"view", i == 0 ? 1 : 2},
                                         {"urlPage", promotion},
                                         {"countid", 1100 + i},
                                         {"id", i + 1}}));
  }
  // The page answers under its own key and names "1100001/2" as the next one, for which no page is
  // stored here.
  peer_.setPullDownPage("1100001/1", "1100001/1", "1100001/2", items);
  // This message has crc 1. messageLoop() also begins at 1 and counts up before it pushes, so the
  // first pushed message has crc 2 and differs from this one.
  peer_.setPublicMessage(AdvertisingPeer::PublicMessage{1, 1, "今晚 22:00 系统升级，届时行情暂停刷新", promotion, "", ""});
}

std::string AdvertisingRun::marqueeDocument() const {
  const std::string promotion = images_.urlFor("/adsFrontv/financialStreet.php?service=index");
  // Type 1 carries text and a link; type 2 carries a market-prefixed stock code as its content and
  // an empty link.
  auto advert = [&](int64_t type, const char* content, int64_t countid, const std::string& url) {
    return fnd::Value::dictionary({{"type", type}, {"content", content}, {"countid", countid}, {"urlPage", url}});
  };
  const fnd::Value doc = fnd::Value::dictionary(
      {{"header", fnd::Value::dictionary({{"vs", "run-1"}})},
       {"data",
        fnd::Value::dictionary(
            {{"infos", fnd::Value::dictionary({{"tradings", fnd::Value::array({"沪指午后翻红，成交额突破八千亿",
                                                                              "新股申购提醒：今日可申购 2 只新股"})},
                                               {"intervals", 4},
                                               {"countid", 1180},
                                               {"urlPage", promotion}})},
             {"adv", fnd::Value::dictionary(
                         {{"intervals", 4},
                          {"advList", fnd::Value::array({advert(1, "理财街：新客专享 4.5% 七日年化", 1181, promotion),
                                                         advert(2, "SH600100", 1182, ""),
                                                         advert(2, "SZ000100", 1183, "")})}})}})}});
  return fnd::json::write(doc);
}

void AdvertisingRun::messageLoop(double every) {
  int32_t crc = 1;
  const std::string list = images_.urlFor("/adsFrontv/financialStreet.php?service=list");
  bool redPointsPushed = false;
  size_t subscriptionsSeen = 0;
  double sinceMessage = 0;
  // The loop wakes at least once a second, so a new subscription need not wait for the next
  // message. With 60 a message goes out on every 60th wake; with 0.25 on each one.
  const double step = std::min(every, 1.0);
  std::unique_lock lock(mutex_);
  // The wait returns true once stopping_ is set, even when the notification came while the loop
  // was busy pushing.
  while (!cv_.wait_for(lock, std::chrono::duration<double>(step), [this] { return stopping_; })) {
    // Pushing happens without the mutex, so stop() can set its flag while a send is under way.
    lock.unlock();
    // Every new subscription (a connection of the market channel) gets the marquee document.
    if (const size_t seen = peer_.subscriptions().size(); seen > subscriptionsSeen) {
      // Subscriptions that arrive within the same step share one push.
      subscriptionsSeen = seen;
      peer_.pushMarquee(crc, marqueeDocument());
    }
    sinceMessage += step;
    // The tiny margin keeps a rounding shortfall from costing another step. An interval of 2.5 is
    // reached on the third one-second step, so messages then come 3 seconds apart.
    if (sinceMessage + 1e-9 < every) {
      lock.lock();
      continue;
    }
    sinceMessage = 0;
    // The address goes out once, just before the first public message and still with crc 1.
    if (!redPointsPushed) {
      peer_.pushRedPointUrl(crc, images_.urlFor("/rp/config.json"));
      redPointsPushed = true;
    }
    ++crc;
    peer_.pushPublicMessage({crc, 1, "澄光消息：第 " + std::to_string(crc) + " 条市场快讯", images_.urlFor("/adsFrontv/financialStreet.php?service=msg"), list, ""});
    lock.lock();
  }
}

}  // namespace quillon::peers
