/*
 * Turns a request path into a small HTML page, looked up in a fixed table of topics compiled into
 * the program. Asking for the page, its title or whether the path belongs here are separate calls
 * that share this table and one page template. The activity rules and the index are answered
 * before the table is searched, because neither has a row in it. Nothing is changed after
 * start-up, so calls need no order and no lock.
 */
#include "LotteryHelpPages.h"

#include <array>
#include <string_view>

#include "HttpServer.h"

namespace quillon::peers {

namespace lottery_help_pages_detail {

// One help page. The array below states its size, which must match its rows: a row too few would
// leave a null file name for topicOf() to compare with.
struct Topic {
  // Name within the folder, matched whole and case-sensitively; the index also uses it as the link
  // target.
  const char* file;
  const char* title;
  // All three must be given, as page() appends each one to a string and a null pointer there is
  // undefined behaviour. They go into the HTML unescaped, so markup characters in them would take
  // effect.
  const char* paragraphs[3];
};

// Our own short texts; the first paragraph says how a game is played, the others what it pays
// or what else the reader should know.
constexpr std::array<Topic, 19> kTopics = {{
    {"ssq.html", "双色球玩法介绍",
     {"从1-33个红色球中选择6个号码，从1-16个蓝色球中选择1个号码，组成一注。",
      "每注2元，每周二、四、日晚开奖。猜中6个红球和1个蓝球即中一等奖。",
      "可选复式或胆拖投注，注数按所选号码组合计算。"}},
    {"dlt.html", "大乐透玩法介绍",
     {"从01-35中选择5个前区号码，从01-12中选择2个后区号码，组成一注。",
      "每注2元，追加投注每注另加1元，一、二等奖追加部分另有奖金。",
      "每周一、三、六晚开奖。"}},
    {"pks.html", "快乐扑克3介绍",
     {"每期从一副去掉大小王的扑克牌中开出3张牌。",
      "可投注豹子、顺子、同花、同花顺、对子，以及包选和任选一至任选六。",
      "每10分钟一期，09:00起开售，首期09:10开奖。"}},
    {"ks.html", "快3玩法介绍",
     {"每期开出3个骰子号码，每个号码为1-6。",
      "玩法有和值、三同号通选、三同号单选、三不同号、三连号通选、二同号复选、二同号单选、二不同号。",
      "每10分钟一期，09:00起开售，首期09:10开奖。每注2元。"}},
    {"syxw.html", "11选5玩法介绍",
     {"每期从01-11中开出5个号码。",
      "任选二至任选八、前一、前二直选与组选、前三直选与组选，猜中即中奖。",
      "每10分钟一期，每注2元。"}},
    {"fc3d.html", "福彩3D玩法介绍",
     {"每期开出一个3位数，每位为0-9。", "可投注直选、组选三、组选六。", "每日开奖，每注2元。"}},
    {"pl3.html", "排列3玩法介绍",
     {"每期开出一个3位数，每位为0-9。", "直选按位全中，组选不计顺序。", "每日开奖，每注2元。"}},
    {"pl5.html", "排列5玩法介绍", {"每期开出一个5位数，每位为0-9。", "按位全中即中奖，奖金固定。", "每日开奖，每注2元。"}},
    {"qlc.html", "七乐彩玩法介绍",
     {"从01-30中选择7个号码组成一注。", "开奖时开出7个基本号码和1个特别号码。", "每周一、三、五晚开奖，每注2元。"}},
    {"qxc.html", "七星彩玩法介绍",
     {"每注由7位数字组成，前6位每位为0-9，最后一位为0-14。", "按位猜中的个数决定奖级。", "每周二、五、日晚开奖，每注2元。"}},
    {"jczq.html", "竞彩足球玩法介绍",
     {"对指定足球比赛的结果投注：胜平负、让球胜平负、比分、总进球、半全场。", "可单关或多场串关，奖金按出票时的赔率计算。",
      "比赛时间以90分钟及伤停补时为准，不含加时赛和点球。"}},
    {"sfc.html", "胜负彩玩法介绍",
     {"对指定的14场足球比赛，逐场猜出主队胜、平、负的结果。", "全部猜中为一等奖，猜中13场为二等奖。", "每注2元。"}},
    {"rx9.html", "任选九玩法介绍", {"从胜负彩的14场比赛中任选9场，逐场猜出比赛结果。", "所选9场全部猜中即中奖。", "每注2元。"}},
    {"bjdc.html", "北单玩法介绍",
     {"对指定比赛投注让球胜平负、总进球、比分、上下单双、半全场。", "奖金按开奖时的浮动奖金计算。", "每注2元。"}},
    {"lc.html", "篮彩玩法介绍",
     {"对指定篮球比赛投注胜负、让分胜负、胜分差、大小分。", "比赛结果包含加时赛。", "可单关或多场串关，每注2元。"}},
    {"znzh.html", "智能追号介绍",
     {"智能追号按您设定的期数、起始倍数和全程最低盈利率（或最低盈利金额），为每一期算出投注倍数。",
      "在方案中的任意一期中奖，扣除已投入的金额后仍能达到您设定的盈利。",
      "中奖后停止追号；单期倍数最多1000倍，超出的期次不再追号。"}},
    {"hmdgxy.html", "用户合买代购协议介绍",
     {"用户通过本程序发起或参与合买、代购，即表示同意本协议。", "彩票由合作的销售网点代为出票，出票成功后方案生效。",
      "奖金按方案中各人认购的份额分配，税费由奖金承担。"}},
    {"tksm.html", "提款说明",
     {"账户中的奖金可申请提款到您本人的银行卡。", "每次提款金额不低于10元，一般1-3个工作日到账。", "充值未消费的金额不能提款。"}},
    {"bdgz.html", "榜单规则",
     {"高概率榜单列出快3各结果的遗漏期数，遗漏越久排名越前。", "理论概率按每种结果在全部组合中所占的比例计算。",
      "榜单仅供参考，不代表下期开奖结果。"}},
}};

constexpr const char* kActivityTitle = "你送彩票我买单";

// Wraps a body in the shared page frame, with the title used both as <title> and as heading. Both
// arguments are inserted as HTML, so a caller with text from a request must escape it first.
std::string document(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head><body style=\"margin:14px;font-size:15px;line-height:1.6;color:#333;background:#fffaf4\">"
         "<h3 style=\"color:#e4393c\">" +
         title + "</h3>" + body + "</body></html>";
}

// Finds the row for a full path, or null when the path is outside the folder or names no topic.
// "/wap/data/lottery/czsm/ssq.html" leaves "ssq.html", the first row; with "?a=1" still attached
// nothing would match, so the query must be cut off beforehand.
const Topic* topicOf(const std::string& path) {
  const std::string_view folder = LotteryHelpPages::kFolder;
  // rfind with position 0 can match at the start only, which makes it a prefix test.
  if (path.rfind(folder, 0) != 0) return nullptr;
  const std::string file = path.substr(folder.size());
  for (const Topic& topic : kTopics)
    if (file == topic.file) return &topic;
  return nullptr;
}

}  // namespace lottery_help_pages_detail

namespace LHP = lottery_help_pages_detail;

// True for the whole folder, including files that do not exist there; page() then returns none and
// notFoundPage() supplies the text.
bool LotteryHelpPages::owns(const std::string& path) {
  return path.rfind(kFolder, 0) == 0 || path == kActivityRules;
}

std::string LotteryHelpPages::titleOf(const std::string& path) {
  if (path == kActivityRules) return LHP::kActivityTitle;
  // Must come before the table search, which would find no row for the index and give "".
  if (path == std::string(kFolder) + "index.html") return "彩票帮助";
  const LHP::Topic* topic = LHP::topicOf(path);
  return topic ? topic->title : "";
}

std::optional<std::string> LotteryHelpPages::page(const std::string& path) {
  if (path == kActivityRules)
    return LHP::document(LHP::kActivityTitle,
                         "<p>活动期间，好友通过您分享的链接首次购彩，您将获得一注彩票。</p>"
                         "<p>每位用户最多获得10注，彩票在好友购彩成功后发放到您的账户。</p>");
  if (path == std::string(kFolder) + "index.html") {
    std::string list = "<ul>";
    // The links are bare file names, which the browser resolves against the index's own folder, so
    // they follow kFolder if it changes.
    for (const LHP::Topic& topic : LHP::kTopics)
      list += std::string("<li><a href=\"") + topic.file + "\">" + topic.title + "</a></li>";
    return LHP::document(titleOf(path), list + "</ul>");
  }
  const LHP::Topic* topic = LHP::topicOf(path);
  if (!topic) return std::nullopt;
  std::string body;
  for (const char* paragraph : topic->paragraphs) body += std::string("<p>") + paragraph + "</p>";
  return LHP::document(topic->title, body);
}

// The path comes from the request, so it is escaped before it goes into the page.
std::string LotteryHelpPages::notFoundPage(const std::string& path) {
  return LHP::document(kNotFoundTitle, "<p>没有找到 " + htmlEscaped(path) + "，请稍后再试。</p>");
}

}  // namespace quillon::peers
