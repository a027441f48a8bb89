/*
 * Builds the documents, pictures and HTML pages of a news site from fixed texts and two given day
 * strings, and writes them below a folder. newsEntry() is the common source of list items: id,
 * title, time, picture and address follow from the column and a slot number, so the same arguments
 * give the same item again. documents() makes the list pages first and then walks items to add the
 * articles and topics they point at. files() turns the documents into JSON text and adds the PNG
 * and HTML files; write() keeps that result for each pair of days.
 */
#include "NewsFixtureTree.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include "Foundation/Json.h"
#include "Graphics/Color.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"

namespace quillon::peers {

namespace news_fixture_tree_detail {

using fnd::Value;

// newsEntry() steps through these by slot and column and wraps around at the end. The page of
// specials in files() takes entries 0, 3, 6, 9 and 12, so at least 13 titles must remain.
const char* const kTitles[] = {
    "两市成交额连续三日破万亿，券商板块集体走强", "央行开展逆回购操作，市场流动性保持合理充裕",
    "新能源车销量创新高，产业链上游材料价格企稳", "半导体设备国产化加速，多家公司订单饱满",
    "北向资金午后加速流入，全天净买入超五十亿元", "消费电子旺季来临，龙头公司产能利用率回升",
    "光伏组件价格止跌，行业库存进入去化阶段", "银行板块分红方案陆续出炉，股息率受关注",
    "医药集采规则优化，创新药企业迎来估值修复", "储能项目招标放量，电池企业加码海外布局",
    "房地产政策持续优化，多地调整公积金贷款额度", "人工智能应用落地提速，算力需求持续增长",
    "黄金价格创阶段新高，避险情绪推动资金流入", "港股科技股午后反弹，恒生科技指数涨逾二%",
    "上市公司三季报预告密集披露，业绩分化明显", "国债收益率小幅下行，债市情绪偏暖",
    "有色金属价格震荡上行，铜铝库存继续下降", "汽车以旧换新政策加码，经销商客流回升",
    "机器人产业链热度不减，零部件厂商扩产", "航运指数回落，集装箱运价阶段性见顶",
    "白酒板块估值回到历史中枢，机构分歧加大", "数据要素市场建设提速，相关概念股活跃",
    "创业板指冲高回落，成交量较前日温和放大", "期货市场夜盘多数收涨，能源化工品领涨"};

const char* const kSources[] = {"澄江证券报", "溪岸财经", "本地快讯", "鹭洲研究"};
const char* const kSummaries[] = {
    "市场人士认为，短期资金面与政策面共振，板块有望延续活跃。",
    "多家机构发布研报指出，行业景气度正在边际改善。",
    "从盘面看，权重股与题材股轮动明显，投资者宜关注业绩确定性。",
    "分析人士提示，需警惕短期涨幅过大后的回调风险。"};

// Puts the host mark in front of a path that begins with a slash. The mark goes into the documents
// as it stands; write() does not replace it.
std::string hostUrl(const std::string& path) { return std::string(NewsFixtureTree::kHostMark) + path; }

// Pads to two digits, 9 becoming "09", as the clock times need.
std::string two(int v) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", v);
  return text;
}

// Gives a column its own thousand of ids and its own start in the titles. Names not listed, such
// as "stock" and "topic", share number 7 and therefore the same ids for the same slots.
int columnNumber(const std::string& column) {
  if (column == "yw") return 1;
  if (column == "kx") return 2;
  if (column == "txs") return 3;
  if (column == "express") return 4;
  if (column == "personal") return 5;
  if (column == "personal2") return 6;
  return 7;
}

// A picture: a soft gradient with a few shapes, coloured by its index.
fnd::Bytes drawPicture(int index, int width, int height, bool head) {
  static const uint32_t kColours[] = {0x3D7EDB, 0xE0533A, 0x2FA37A, 0x8E5CD9, 0xE89B2C, 0x2A9DB5};
  // Colours repeat after six, so index 7 looks like index 1. The index must not be negative, or
  // the remainder would point before the array.
  const uint32_t c = kColours[index % 6];
  const gfx::Color base = gfx::Color::fromRGBHex(c);
  gfx::Context context({static_cast<double>(width), static_cast<double>(height)}, 1);
  context.drawLinearGradient(gfx::Gradient::evenlySpaced({base, gfx::Color::fromRGBHex(0xF4F1EA)}), {0, 0},
                             {static_cast<double>(width), static_cast<double>(height)});
  context.setFillColor(gfx::Color::white().withAlpha(0.35));
  const double w = width, h = height;
  // Both sides are taken from the height, which makes the shape a circle for any width: at 750 by
  // 340 it starts at (465, 61.2) and is 187 across.
  context.fillEllipseInRect({w * 0.62, h * 0.18, h * 0.55, h * 0.55});
  context.setStrokeColor(gfx::Color::white().withAlpha(0.8));
  context.setLineWidth(head ? 6 : 3);
  context.beginPath();
  // Pairs of x and y as fractions of the picture's size, so one zigzag fits every format. At 750
  // by 340 the first point is (60, 265.2).
  const double pts[] = {0.08, 0.78, 0.22, 0.62, 0.36, 0.70, 0.50, 0.45, 0.64, 0.55, 0.78, 0.30, 0.92, 0.38};
  // The seven rounds match the fourteen numbers above; adding a point means changing both.
  for (int i = 0; i < 7; ++i) {
    const gfx::Point p{w * pts[2 * i], h * pts[2 * i + 1]};
    if (i == 0)
      context.moveTo(p);
    else
      context.lineTo(p);
  }
  context.strokePath();
  const auto png = context.makeImage().pngData();
  return fnd::Bytes(png.begin(), png.end());
}

// Answers false when the file cannot be opened or written. Binary mode matters because the same
// function writes PNG bytes, which must not undergo line-end translation.
bool writeFile(const std::filesystem::path& path, const std::string& body) {
  std::error_code ec;
  // An error here is not looked at on its own: without the folder the stream below fails to open,
  // and the result is false anyway.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(body.data(), static_cast<std::streamsize>(body.size()));
  return out.good();
}

// The title is used twice, for the window and the heading, and neither text is escaped, so callers
// pass text that is already valid HTML.
std::string html(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
         "</title><style>html,body{background:#fff}body{font-family:sans-serif;margin:0;padding:16px;color:#333}"
         "h1{font-size:20px}"
         "li{margin:8px 0}</style></head><body><h1>" +
         title + "</h1>" + body + "</body></html>";
}

}  // namespace news_fixture_tree_detail

namespace NFTD = news_fixture_tree_detail;

NewsFixtureTree::NewsFixtureTree(std::string today, std::string yesterday)
    : today_(std::move(today)), yesterday_(std::move(yesterday)) {}

// Gives "<day> HH:MM:00" with the day string copied in unchanged. Slots repeat after 100, so slot
// 102 has the time of slot 2.
std::string NewsFixtureTree::time(int slot, bool older) const {
  // From 15:20 back, seven minutes a slot.
  int minutes = 15 * 60 + 20 - 7 * (slot % 100);
  // Times before 09:00 move six hours later, which keeps every slot within the day: slot 54 is
  // 09:02, slot 55 would be 08:55 and becomes 14:55, slot 99 becomes 09:47. Times therefore do not
  // fall steadily past slot 54.
  if (minutes < 9 * 60) minutes += 6 * 60;
  return (older ? yesterday_ : today_) + " " + NFTD::two(minutes / 60) + ":" + NFTD::two(minutes % 60) + ":00";
}

// Makes one list item from its column, slot and jump type alone, without any stored state. Callers
// overwrite single fields afterwards, and documents() reads the finished item to make the article
// or topic behind it.
fnd::Value NewsFixtureTree::newsEntry(const std::string& column, int slot, int jumpType) const {
  // Slot 3 of "yw" gets id 1003. Slots have to stay below 1000, or the ids would run into the next
  // column's.
  const int id = NFTD::columnNumber(column) * 1000 + slot;
  // The column shifts the start by five titles, so that lists side by side differ: slot 0 of "yw"
  // has title 5, slot 0 of "kx" title 10. With 24 titles, slot 20 of "yw" wraps to title 1.
  const size_t titles = std::size(NFTD::kTitles);
  // Stays empty for a jump type other than 0, 1 or 2. The "/article/" and "/topic/" parts set
  // below are what documents() looks for, so they must change together.
  std::string url;
  if (jumpType == 0) url = NFTD::hostUrl("/wap/data/news/article/" + std::to_string(id) + ".json");
  if (jumpType == 1) url = NFTD::hostUrl("/wap/html/news/special.html");
  if (jumpType == 2) url = NFTD::hostUrl("/wap/data/news/topic/" + std::to_string(id) + ".json");
  // Slots 2, 5, 8 and so on have no picture. The others use n1 to n12, the twelve small pictures
  // files() draws, so slot 12 shows n1 again.
  const bool withPicture = slot % 3 != 2;
  return fnd::Value::dictionary(
      {{"id", std::to_string(id)},
       {"countid", std::to_string(20000 + id)},
       {"title", NFTD::kTitles[(static_cast<size_t>(slot) + NFTD::columnNumber(column) * 5) % titles]},
       {"summary", NFTD::kSummaries[static_cast<size_t>(slot) % std::size(NFTD::kSummaries)]},
       {"source", NFTD::kSources[static_cast<size_t>(slot) % std::size(NFTD::kSources)]},
       {"otime", time(slot, false)},
       {"img", withPicture ? NFTD::hostUrl("/wap/news/img/n" + std::to_string(slot % 12 + 1) + ".png") : ""},
       {"url", url},
       {"type", std::to_string(jumpType)},
       {"resType", slot % 5 == 1 ? "专题" : (slot % 7 == 3 ? "独家" : "")},
       {"advTypeShare", "1"}});
}

// Three large picture items for the top of a column. They link to articles like ordinary items,
// and documents() adds those articles separately because they are not part of the list data.
fnd::Value NewsFixtureTree::bigImages(const std::string& column) const {
  static const char* kHeads[] = {"今日焦点：市场风格切换进行时", "专题：一图看懂新一轮稳增长政策",
                                 "深度：新能源产业链的下一站", "直击：上市公司业绩说明会"};
  fnd::Value list = fnd::Value::array();
  for (int i = 0; i < 3; ++i) {
    // Slots 90 to 92 give "yw" the ids 1090 to 1092, apart from the list items as long as a
    // column's pages hold no more than 90 items.
    fnd::Value entry = newsEntry(column, 90 + i, 0);
    // The column number shifts the headlines: "yw" shows the second, third and fourth, "kx" would
    // show the third, the fourth and the first.
    entry.set("title", kHeads[(i + NFTD::columnNumber(column)) % 4]);
    entry.set("img", NFTD::hostUrl("/wap/news/img/h" + std::to_string(i + 1) + ".png"));
    list.append(entry);
  }
  return list;
}

// Builds one page of a column as an array holding a single dictionary, the shape documents()
// relies on when it reads the items back. `number` counts from 1; `jumpTypes` 0 makes every item
// an article.
fnd::Value NewsFixtureTree::page(const std::string& column, int number, int pages, bool withBig, int jumpTypes) const {
  fnd::Value items = fnd::Value::array();
  for (int i = 0; i < kItemsPerPage; ++i) {
    // Slots run on from page to page, so no item or id occurs twice in a column.
    const int slot = (number - 1) * kItemsPerPage + i;
    // Slots 4, 13, 22 open the special page and slots 7, 18, 29 a topic. Slot 40 meets both
    // conditions and takes the first.
    const int jump = jumpTypes == 0 ? 0 : (slot % 9 == 4 ? 1 : (slot % 11 == 7 ? 2 : 0));
    fnd::Value entry = newsEntry(column, slot, jump);
    if (column == "kx") {
      // Flashes: short texts without pictures, the second half from the day before.
      entry.set("img", "");
      // Three slots per item put flashes 21 minutes apart: item 1 has 14:59 where an ordinary list
      // has 15:13.
      entry.set("otime", time(slot * 3, slot >= kItemsPerPage * pages / 2));
    }
    items.append(entry);
  }
  // Both neighbours are named on every page, so page 1 has "page_0.json" before it and the last
  // page one after it. documents() makes neither; totalpage tells where the list ends.
  fnd::Value header = fnd::Value::dictionary({{"pre", "page_" + std::to_string(number - 1) + ".json"},
                                              {"next", "page_" + std::to_string(number + 1) + ".json"},
                                              {"totalpage", pages}});
  // The picture news travel with every page, so that a list keeps them after a next page.
  if (withBig) header.set("bigImgNews", bigImages(column));
  return fnd::Value::array({fnd::Value::dictionary({{"header", header}, {"data", items}})});
}

// Unlike page(), this header marks its ends: the first page has an empty prev, and the last one
// names its own key as next.
fnd::Value NewsFixtureTree::expressHeader(int number) const {
  const std::string key = "1100002/" + std::to_string(number);
  fnd::Value header = fnd::Value::dictionary(
      {{"key", key},
       {"prev", number > 1 ? "1100002/" + std::to_string(number - 1) : ""},
       {"next", number < kExpressPages ? "1100002/" + std::to_string(number + 1) : key}});
  header.set("bigImgNews", bigImages("express"));
  return header;
}

// Numbers slots as page() does. documents() does not store these lists; it only adds the articles
// they link to.
fnd::Value NewsFixtureTree::expressItems(int number) const {
  fnd::Value items = fnd::Value::array();
  for (int i = 0; i < kItemsPerPage; ++i) items.append(newsEntry("express", (number - 1) * kItemsPerPage + i, 0));
  return items;
}

// Builds one page of either personalised list as a plain dictionary, without the array page() puts
// around it. The two lists use different columns, so their ids (from 5000 and from 6000) and
// articles stay separate.
fnd::Value NewsFixtureTree::personalisedPage(int number, bool second) const {
  static const char* kTags[] = {"热点", "独家", "", "专题", ""};
  static const char* kTagColours[] = {"FF5A3C", "3D7EDB", "", "E89B2C", ""};
  static const std::pair<const char*, const char*> kStocks[] = {
      {"浦发银行", "SH600000"}, {"平安银行", "SZ000001"}, {"万科A", "SZ000002"}};
  const std::string column = second ? "personal2" : "personal";
  fnd::Value news = fnd::Value::array();
  for (int i = 0; i < kItemsPerPage; ++i) {
    const int slot = (number - 1) * kItemsPerPage + i;
    fnd::Value entry = newsEntry(column, slot, 0);
    // Only the very first item of the list is marked as top.
    entry.set("isTop", number == 1 && i == 0 ? 1 : 0);
    // One index serves both tables, so names and colours must stay in step. Slots 2 and 4 of every
    // five have no tag, and their topUrl is left empty as well.
    const size_t tag = static_cast<size_t>(slot) % std::size(kTags);
    entry.set("topName", kTags[tag]);
    entry.set("topColor", kTagColours[tag]);
    entry.set("topType", 1);
    entry.set("topUrl", std::string(kTags[tag]).empty() ? "" : NFTD::hostUrl("/wap/html/news/special.html"));
    entry.set("fColor", "");
    entry.set("eComments", slot % 4 == 1 ? 3 : 0);
    entry.set("views", 100 + slot * 13);
    entry.set("uComments", slot % 5);
    fnd::Value stocks = fnd::Value::array();
    // An item carries none, one or two stocks: slot 3 none, slot 4 the first, slot 5 the first
    // two.
    for (int k = 0; k < slot % 3; ++k)
      stocks.append(fnd::Value::dictionary({{"stockname", kStocks[k].first}, {"stockcode", kStocks[k].second}}));
    entry.set("stockName", stocks);
    if (second && i % 2 == 1) entry.set("title", "");  // the summary stands in for the title
    news.append(entry);
  }
  // Here pre and next are page numbers, not file names, and again run past the ends (0 before page
  // 1).
  fnd::Value header = fnd::Value::dictionary(
      {{"totalpage", kPersonalisedPages}, {"pre", number - 1}, {"next", number + 1}});
  // The large pictures come with the first page only, whereas page() repeats them on each page.
  if (number == 1) header.set("bigImgNews", bigImages(column));
  return fnd::Value::dictionary({{"header", header}, {"news", news}});
}

// Makes `count` items for one stock, taking text and address from newsEntry() and setting id, time
// and type itself. A count of 0 gives an empty array.
fnd::Value NewsFixtureTree::stockNews(const std::string& code, const std::string& name, int count) const {
  static const char* kKinds[] = {"0", "3", "4", "2", "5"};
  fnd::Value items = fnd::Value::array();
  for (int i = 0; i < count; ++i) {
    // The length of the code shifts the start: "SH600000" has 8 characters, so its slots are 2, 4,
    // 6. Two codes of equal length get the same texts and differ in the name put before the title.
    const int slot = i * 2 + static_cast<int>(code.size() % 3);
    fnd::Value entry = newsEntry("stock", slot, 0);
    // The id joins code and position, as in "SH600000-0", so items of different stocks stay
    // distinct. The first half (rounded down) is dated today and the rest yesterday: with five
    // items, two and three.
    items.append(fnd::Value::dictionary({{"id", code + "-" + std::to_string(i)},
                                         {"title", name + "：" + entry.stringFor("title")},
                                         {"summary", entry.stringFor("summary")},
                                         {"otime", time(slot * 2, i >= count / 2)},
                                         {"source", entry.stringFor("source")},
                                         {"img", ""},
                                         {"type", kKinds[static_cast<size_t>(i) % std::size(kKinds)]},
                                         {"stockcode", code},
                                         {"stockname", name},
                                         {"url", entry.stringFor("url")}}));
  }
  return items;
}

fnd::Value NewsFixtureTree::newsMenu() {
  // Builds one menu entry; menuflag is 0 unless given, and only the fourth entry below sets it.
  const auto node = [](int64_t id, int64_t type, const char* name, int64_t countId, const char* urlPath,
                       int64_t menuflag = 0) {
    return fnd::Value::dictionary({{"id", id},
                                   {"countid", countId},
                                   {"urlPath", urlPath},
                                   {"name", name},
                                   {"type", type},
                                   {"menuflag", menuflag}});
  };
  // The paths carry no host mark here. The two page_1.json paths must match those documents()
  // makes, and the two HTML paths those files() adds; the other entries have an empty path.
  const fnd::Value nodes = fnd::Value::array({node(1, 1, "要闻", 1201, "/wap/data/news/yw/page_1.json"),
                                              node(2, 2, "自选", 1202, ""),
                                              node(3, 6, "快讯", 1203, ""),
                                              node(4, 1, "7×24", 1204, "/wap/data/news/kx/page_1.json", 1),
                                              node(5, 8, "推荐", 1205, ""),
                                              node(6, 9, "精选", 1206, ""),
                                              node(7, 4, "专题", 1207, "/wap/html/news/special.html"),
                                              node(8, 5, "数据", 1208, "/wap/html/news/hq.html")});
  return fnd::Value::array({fnd::Value::dictionary({{"id", 1}, {"name", "资讯"}, {"subnames", nodes}})});
}

// Composes the article text around the item's own summary and title, so list and article agree.
// The texts go into the HTML unescaped.
std::string NewsFixtureTree::articleBody(const fnd::Value& entry, const std::string& id) {
  // Picks one of the four large pictures by id: 1003 leaves 3 and shows h4. An id that does not
  // start with a number counts as 0 and shows h1.
  const std::string picture = NFTD::hostUrl("/wap/news/img/h" + std::to_string(std::atoi(id.c_str()) % 4 + 1) + ".png");
  std::string body = "<p>" + entry.stringFor("summary") + "</p>";
  // Width and height equal the size at which files() draws the h pictures.
  body += "<p><img src=\"" + picture + "\" width=\"750\" height=\"340\"></p>";
  body += "<p>" + entry.stringFor("title") +
          "。本地演示环境的资讯正文：两市成交温和放大，资金继续流向业绩确定的板块，"
          "机构认为市场将延续震荡上行的格局。</p>";
  // Stock links have "@min=" and the code in place of an address. The first stock appears twice on
  // purpose of the text, so a reader meets a repeated link.
  body += "<p>相关个股：<a href=\"@min=SH600000\">浦发银行</a>、<a href=\"@min=SZ000001\">平安银行</a>、"
          "<a href=\"@min=SH600000\">浦发银行</a>。</p>";
  body += "<p>研报全文：<a href=\"" + NFTD::hostUrl(std::string(kReportPdfPath)) + "\">下载PDF</a></p>";
  // What an article must never run or show: a script, a handler, a frame and a form.
  body += "<script>document.title='x'</script><p onclick=\"alert(1)\">风险提示：股市有风险，投资需谨慎。</p>"
          "<iframe src=\"http://127.0.0.1:1/\"></iframe><form action=\"/x\"><input name=\"q\"></form>";
  return body;
}

// Collects every JSON document with its path, which begins with a slash. The order of steps
// matters: the loop over `docs` below expects only list pages in it, so it has to run before
// documents of another shape are added.
std::vector<std::pair<std::string, fnd::Value>> NewsFixtureTree::documents() const {
  std::vector<std::pair<std::string, fnd::Value>> docs;
  for (int p = 1; p <= kHeadlinePages; ++p)
    docs.emplace_back("/wap/data/news/yw/page_" + std::to_string(p) + ".json", page("yw", p, kHeadlinePages, true, 1));
  for (int p = 1; p <= kFlashPages; ++p)
    docs.emplace_back("/wap/data/news/kx/page_" + std::to_string(p) + ".json", page("kx", p, kFlashPages, false, 0));
  for (int p = 1; p <= kPanelPages; ++p)
    docs.emplace_back("/wap/data/news/txs/page_" + std::to_string(p) + ".json", page("txs", p, kPanelPages, true, 0));
  // Articles and topics of every entry that points at one.
  const auto addTargets = [&](const fnd::Value& entry) {
    // The document path is built again from the id instead of being cut out of the address, so
    // both forms have to stay the same as in newsEntry().
    const std::string url = entry.stringFor("url");
    const std::string id = entry.stringFor("id");
    if (url.find("/article/") != std::string::npos) {
      docs.emplace_back("/wap/data/news/article/" + id + ".json",
                        fnd::Value::array({fnd::Value::dictionary(
                            {{"id", id},
                             {"title", entry.stringFor("title")},
                             {"otime", entry.stringFor("otime")},
                             {"source", entry.stringFor("source")},
                             {"content", articleBody(entry, id)}})}));
    } else if (url.find("/topic/") != std::string::npos) {
      // Every topic lists the same four items, while title and lead come from the item that opens
      // it.
      fnd::Value list = fnd::Value::array();
      for (int i = 0; i < 4; ++i) list.append(newsEntry("topic", i, 0));
      const auto stock = [](const char* name, const char* code) {
        return fnd::Value::dictionary({{"stockname", name}, {"stockcode", code}});
      };
      const auto picture = [](const char* name) {
        return fnd::Value::dictionary(
            {{"width", 750}, {"height", 340}, {"path", NFTD::hostUrl(std::string("/wap/news/img/") + name + ".png")}});
      };
      docs.emplace_back(
          "/wap/data/news/topic/" + id + ".json",
          fnd::Value::array({fnd::Value::dictionary(
              {{"header", fnd::Value::dictionary(
                              {{"title", entry.stringFor("title")},
                               {"lead", entry.stringFor("summary")},
                               {"stock", fnd::Value::array({stock("浦发银行", "SH600000"), stock("平安银行", "SZ000001"),
                                                            stock("万科A", "SZ000002"), stock("贵州茅台", "SH600519"),
                                                            stock("中国平安", "SH601318")})},
                               {"imgList", fnd::Value::array({picture("h1"), picture("h2"), picture("h3")})}})},
               {"data", list}})}));
    }
  };
  // Walks a copy, because addTargets() appends to `docs` and growing a vector invalidates the
  // iterators of a loop over it.
  for (const auto& [path, doc] : std::vector<std::pair<std::string, fnd::Value>>(docs))
    for (const fnd::Value& entry : doc.at(0)["data"].items()) addTargets(entry);
  // The express and personalised lists are rebuilt here just to reach their items; the same
  // arguments give the same ids, so the articles fit lists made by other calls.
  for (int p = 1; p <= kExpressPages; ++p)
    for (const fnd::Value& entry : expressItems(p).items()) addTargets(entry);
  for (int p = 1; p <= kPersonalisedPages; ++p)
    for (bool second : {false, true})
      for (const fnd::Value& entry : personalisedPage(p, second)["news"].items()) addTargets(entry);
  // These five columns are the ones whose lists carry large pictures; "kx" is left out because its
  // pages are made without them.
  for (const char* column : {"yw", "txs", "express", "personal", "personal2"})
    for (const fnd::Value& entry : bigImages(column).items()) addTargets(entry);
  // The day's themes, each with its detail document.
  static const char* kThemes[][3] = {{"固态电池", "新能源车", "5"}, {"算力租赁", "人工智能", "4"},
                                     {"低空经济", "通用航空", "4"}, {"创新药出海", "医药生物", "3"},
                                     {"高股息", "银行", "3"},       {"卫星互联网", "通信设备", "2"}};
  fnd::Value themes = fnd::Value::array();
  // Numbers both the detail document and the picture: the first theme has 1.json and n1.png. There
  // may be at most twelve themes, as files() draws n1 to n12.
  int n = 1;
  for (const auto& theme : kThemes) {
    const std::string path = "/wap/data/ydzt/" + std::to_string(n) + ".json";
    themes.append(fnd::Value::dictionary({{"imgurl", NFTD::hostUrl("/wap/news/img/n" + std::to_string(n) + ".png")},
                                          {"title", theme[0]},
                                          {"topical", theme[1]},
                                          {"star", theme[2]},
                                          {"url", NFTD::hostUrl(path)}}));
    docs.emplace_back(path, fnd::Value::array({fnd::Value::dictionary(
                                {{"header", fnd::Value::dictionary({{"title", theme[0]},
                                                                    {"Summary", std::string(theme[0]) + "主题今日异动，相关个股表现活跃。"},
                                                                    {"star", theme[2]}})},
                                 {"data", fnd::Value::array({fnd::Value::dictionary(
                                              {{"sname", "浦发银行"}, {"scode", "SH600000"}, {"summary", "主题相关度较高。"}})})}})}));
    ++n;
  }
  docs.emplace_back("/wap/data/topicnews/today.json", fnd::Value::array({fnd::Value::dictionary({{"data", themes}})}));
  // The new-stock issues: the list, and the detail of each at its address.
  struct Issue {
    const char* name;
    const char* code;
    const char* price;
    const char* pe;
    const char* shares;
    const char* limit;
    const char* rate;
  };
  static const Issue issues[] = {{"华新科技", "780123", "12.50", "22.98", "4000万股", "1.60万股", "0.0382%"},
                                 {"东岳材料", "732098", "8.36", "19.47", "6100万股", "2.40万股", "0.0517%"}};
  fnd::Value issueList = fnd::Value::array();
  for (const auto& issue : issues) {
    // One path serves both the link in the list and the document itself, so the two cannot drift
    // apart.
    const std::string path = std::string(kNewStockDetailFolder) + issue.code + ".json";
    issueList.append(fnd::Value::dictionary(
        {{"gpmc", issue.name}, {"oipsdate", today_}, {"ldate", today_}, {"url", NFTD::hostUrl(path)}}));
    // A plain dictionary, unlike the list, which is wrapped in an array. Its ldate is empty
    // although the list gives today's date.
    docs.emplace_back(path, fnd::Value::dictionary({{"gpmc", issue.name},
                                                    {"sgdm", issue.code},
                                                    {"fxj", issue.price},
                                                    {"fxsyl", issue.pe},
                                                    {"fxzs", issue.shares},
                                                    {"sgsx", issue.limit},
                                                    {"oipsdate", today_},
                                                    {"zqggr", today_},
                                                    {"zql", issue.rate},
                                                    {"ldate", ""}}));
  }
  // The total is written out by hand and has to follow the number of issues above.
  docs.emplace_back(kNewStockListPath,
                    fnd::Value::array({fnd::Value::dictionary({{"header", fnd::Value::dictionary({{"total", 2}})},
                                                               {"data", issueList}})}));
  // The lottery pages' advertisement groups.
  {
    // The name must be one of the pictures files() draws under the same folder: hall1, hall2,
    // info1 or reg1.
    const auto image = [](const std::string& name, const std::string& link, const char* countid) {
      return fnd::Value::dictionary(
          {{"adinfo", NFTD::hostUrl("/wap/data/mobile/img/" + name + ".png")}, {"adlink", link}, {"countid", countid}});
    };
    const auto group = [](int id, fnd::Value images) {
      return fnd::Value::dictionary(
          {{"itemid", id}, {"plat", fnd::Value::array({1, 2})}, {"vs", "1"}, {"Images", std::move(images)}});
    };
    // One group for the hall with two images, and groups 13 and 14 with one each. The second hall
    // link has "33?" before its address, so both forms of link occur.
    fnd::Value groups = fnd::Value::array(
        {group(kHallAdsGroup, fnd::Value::array({image("hall1", NFTD::hostUrl("/wap/html/news/special.html"), "0"),
                                                 image("hall2", "33?" + NFTD::hostUrl("/wap/html/news/hq.html"), "0")})),
         group(13, fnd::Value::array({image("info1", NFTD::hostUrl("/wap/html/news/special.html"), "0")})),
         group(14, fnd::Value::array({image("reg1", NFTD::hostUrl("/wap/html/news/special.html"), "0")}))});
    docs.emplace_back(kSquareAppsPath, squareApps());
    docs.emplace_back(kLotteryAdsPath, fnd::Value::array({fnd::Value::dictionary(
                                           {{"header", fnd::Value::dictionary({{"vs", "1"}})},
                                            {"data", fnd::Value::dictionary({{"yrkcg", std::move(groups)}})}})}));
  }
  return docs;
}

// The first column of the table serves as package name and as the end of the app's address; the
// third names a picture, sq1 to sq4, which files() draws.
fnd::Value NewsFixtureTree::squareApps() {
  static const char* const kApps[][3] = {{"quillonnews", "澄光资讯", "sq1"}, {"quillonfund", "澄光基金", "sq2"},
                                         {"quillonlive", "澄光直播", "sq3"}, {"quillonbar", "股吧", "sq4"}};
  fnd::Value apps = fnd::Value::array();
  for (const auto& app : kApps)
    apps.append(fnd::Value::dictionary({{"packageName", app[0]},
                                        {"appImgPath", NFTD::hostUrl(std::string("/wap/news/img/") + app[2] + ".png")},
                                        {"AppUrl", std::string("https://apps.quillon.example/app/") + app[0]},
                                        {"shortName", app[1]}}));
  return fnd::Value::array({fnd::Value::dictionary({{"data", fnd::Value::dictionary({{"IphoneApp", apps}})}})});
}

// Writes all files below `folder`, replacing those already there, and answers whether every one
// succeeded. Files under other names in the folder are left alone.
bool NewsFixtureTree::write(const std::string& folder) const {
  // The files of a pair of days are made once in a process (the documents, the pictures drawn and
  // encoded); every start of the news site after that only writes them.
  using Files = std::vector<std::pair<std::string, std::string>>;
  // Guards `made` only. The file lists are constant once stored and held by shared pointers, so
  // they are written to disk without the lock.
  static std::mutex mutex;
  // Keyed by both days, since the dates are part of the documents. Entries stay until the process
  // ends, so each new pair of days adds a full set to memory.
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Files>> made;
  std::shared_ptr<const Files> files;
  {
    std::lock_guard lock(mutex);
    if (auto it = made.find({today_, yesterday_}); it != made.end()) files = it->second;
  }
  if (!files) {
    // Made outside the lock, so that slow drawing does not hold up other callers. Two threads may
    // then both make the same pair; emplace keeps the first, and each thread writes its own equal
    // list.
    files = std::make_shared<const Files>(this->files());
    std::lock_guard lock(mutex);
    made.emplace(std::make_pair(today_, yesterday_), files);
  }
  const std::filesystem::path root(folder);
  bool ok = true;
  // The write stands before `&& ok`, so one failed file does not stop the rest. The paths must be
  // relative: joined to an absolute path, the root would be dropped.
  for (const auto& [path, body] : *files) ok = NFTD::writeFile(root / path, body) && ok;
  return ok;
}

// Gives every file as a relative path and its bytes. Pictures travel in strings too, so that text
// and PNG share one list.
std::vector<std::pair<std::string, std::string>> NewsFixtureTree::files() const {
  std::vector<std::pair<std::string, std::string>> files;
  const auto add = [&](std::string path, std::string body) { files.emplace_back(std::move(path), std::move(body)); };
  const auto addPicture = [&](std::string path, int index, int width, int height, bool head) {
    const fnd::Bytes png = NFTD::drawPicture(index, width, height, head);
    add(std::move(path), std::string(png.begin(), png.end()));
  };
  // Cuts off the leading slash, which makes the path relative as write() needs it.
  for (const auto& [path, doc] : documents()) add(path.substr(1), fnd::json::write(doc));
  // The counts here have to cover the names used elsewhere: twelve for newsEntry(), four large
  // ones for articleBody(), four sq pictures for squareApps().
  for (int i = 1; i <= 12; ++i) addPicture("wap/news/img/n" + std::to_string(i) + ".png", i, 140, 106, false);
  for (int i = 1; i <= 4; ++i) addPicture("wap/news/img/h" + std::to_string(i) + ".png", i + 2, 750, 340, true);
  addPicture(std::string(kThumbnailPath).substr(1), 1, 120, 120, true);
  for (int i = 1; i <= 2; ++i) addPicture("wap/data/mobile/img/hall" + std::to_string(i) + ".png", i + 3, 750, 200, true);
  for (int i = 1; i <= 4; ++i) addPicture("wap/news/img/sq" + std::to_string(i) + ".png", i + 1, 106, 106, true);
  for (const char* name : {"info1", "reg1"}) addPicture("wap/data/mobile/img/" + std::string(name) + ".png", 2, 750, 104, true);
  std::string specials = "<ul>";
  // Takes every third title, the last being number 12.
  for (int i = 0; i < 5; ++i) specials += "<li>" + std::string(NFTD::kTitles[i * 3]) + "</li>";
  specials += "</ul>";
  add("wap/html/news/special.html", NFTD::html("专题", specials));
  add("wap/html/news/hq.html", NFTD::html("行情数据", "<p>最近浏览的股票的行情数据。</p><p>两市涨跌分布与板块资金流向。</p>"));
  add("wap/style/kpb/index.html", NFTD::html("看盘宝", "<p>盘中异动与资金动向。</p>"));
  add("financial/index.php", NFTD::html("基金", "<p>基金净值、排行与定投。</p>"));
  return files;
}

}  // namespace quillon::peers
