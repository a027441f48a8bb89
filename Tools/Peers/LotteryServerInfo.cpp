// The lottery server's information lists and articles (209) and its activation codes and
// fetched-ticket re-query (210); see LotteryServer.h.
#include <ctime>
#include <string>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {

namespace LotteryServerInfo_detail {

// A category's code ties the information service together: a list request carries it as type =
// code * 1000 + 130, an article id carries it as code * 1000 + i, and both are split by dividing
// by 1000 and looked up with categoryOf. Titles, times and bodies are computed from the category
// and the article number on each request, so no article is stored. Adding a row to the table is
// enough to give a category its tab, list and articles.
struct Category {
  int64_t code;
  const char* name;
};
// The information categories, in tab order; the first is the one a list page opens with.
constexpr Category kCategories[] = {{101, "足彩"},   {121, "竞彩足球"}, {111, "北京单场"}, {2, "双色球"},
                                    {4, "大乐透"},   {1, "福彩3D"},     {5, "排列三"}};
// Must stay below 1000, since the article number takes the last three decimal digits of the id.
constexpr int64_t kArticlesPerCategory = 45;

// Request fields may come as numbers or as text; a missing field or another kind counts as 0,
// which the callers clamp or reject.
int64_t numberOf(const fnd::Value& v) {
  if (v.isNumber()) return v.intValue();
  if (v.isString()) return fnd::Value(v.str()).intValue();
  return 0;
}

// Null for a code not in the table, so callers check before using the name.
const Category* categoryOf(int64_t code) {
  for (const Category& c : kCategories)
    if (c.code == code) return &c;
  return nullptr;
}

// UTC, to the minute.
std::string timeText(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M", &tm);
  return buffer;
}

// Article i (1 newest) of a category: its id, title and time (an hour apart, newest first).
int64_t articleId(int64_t code, int64_t i) { return code * 1000 + i; }
// Subjects repeat every five articles: i = 7 takes index 6 % 5 = 1, the second one. i starts at 1.
std::string articleTitle(const Category& c, int64_t i) {
  static const char* const kSubjects[] = {"本期奖池与投注分析", "专家推荐：冷门与稳胆", "开奖回顾与走势解读",
                                          "历史数据对比，下期看点", "彩民中出大奖，领奖现场直击"};
  return std::string(c.name) + "：" + kSubjects[(i - 1) % 5] + "（第" + std::to_string(i) + "期）";
}

// A refusal still has a full header, with error "1" and the message, over an empty body.
fnd::Value failure(uint32_t service, uint32_t type, const char* message) {
  return SubInterfacePeerJson::plainItem(
      SubInterfacePeerJson::header(service, type, fnd::Value::dictionary({{"error", "1"}, {"msg", message}})),
      fnd::Value::dictionary());
}

}  // namespace LotteryServerInfo_detail

namespace LSI = LotteryServerInfo_detail;

void LotteryServer::setLotteryWebBase(std::string base) {
  std::lock_guard lock(mutex_);
  lotteryWebBase_ = std::move(base);
}

fnd::Value LotteryServer::information(uint32_t service, const fnd::Value& data) {
  // Type 101130 is the list of category 101; 131 and the 210 types are compared whole.
  const auto type = static_cast<uint32_t>(LSI::numberOf(data["type"]));
  const int64_t at = now();
  auto ok = [&] { return SubInterfacePeerJson::header(service, type, fnd::Value::dictionary({{"error", "0"}})); };
  if (service == 209 && type % 1000 == 130) {
    const LSI::Category* category = LSI::categoryOf(type / 1000);
    if (!category) return LSI::failure(service, type, "无此栏目");
    // A missing or zero size gives one article a page.
    const int64_t pageSize = std::max<int64_t>(1, std::min<int64_t>(50, LSI::numberOf(data["pageSize"])));
    const int64_t page = std::max<int64_t>(1, LSI::numberOf(data["pageNumber"]));
    fnd::Value menus = fnd::Value::array();
    for (const LSI::Category& c : LSI::kCategories)
      menus.append(fnd::Value::dictionary({{"code", std::to_string(c.code)}, {"name", c.name}}));
    fnd::Value list = fnd::Value::array();
    // With 20 a page, page 3 runs from 41 to 45; page 4 starts at 61, so its list is empty while
    // total stays 45.
    for (int64_t i = (page - 1) * pageSize + 1; i <= std::min(page * pageSize, LSI::kArticlesPerCategory); ++i)
      list.append(fnd::Value::dictionary({{"NewsId", std::to_string(LSI::articleId(category->code, i))},
                                          {"Title", LSI::articleTitle(*category, i)},
                                          {"Time", LSI::timeText(at - i * 3600)}}));
    return SubInterfacePeerJson::plainItem(
        ok(), fnd::Value::dictionary({{"menus", menus}, {"total", LSI::kArticlesPerCategory}, {"list", list}}));
  }
  if (service == 209 && type == 131) {
    const int64_t id = LSI::numberOf(data["NewsId"]);
    const LSI::Category* category = LSI::categoryOf(id / 1000);
    // Id 101007 is article 7 of category 101; 101000 and 101046 fall outside 1 to 45 and are
    // refused.
    const int64_t i = id % 1000;
    if (!category || i < 1 || i > LSI::kArticlesPerCategory) return LSI::failure(service, type, "资讯不存在");
    std::string content;
    for (int p = 1; p <= 4; ++p)
      content += "<p>" + std::string(category->name) + "第" + std::to_string(i) + "期：本期销售火热，奖池累计稳步上升。" +
                 "专家从近期走势、冷热号码与历史同期数据三方面给出分析，仅供参考，理性投注。（" + std::to_string(p) +
                 "）</p>";
    return SubInterfacePeerJson::plainItem(
        ok(), fnd::Value::dictionary({{"NewsId", std::to_string(id)},
                                      {"Title", LSI::articleTitle(*category, i)},
                                      {"Time", LSI::timeText(at - i * 3600)},
                                      {"Source", i % 2 == 0 ? "澄彩网" : ""},
                                      {"NickName", "澄彩编辑"},
                                      {"Content", content}}));
  }
  if (service == 210 && type == 901) {
    // Copied under the lock, as setLotteryWebBase may replace it meanwhile; the answer is built
    // after the lock is released.
    std::string base;
    {
      std::lock_guard lock(mutex_);
      base = lotteryWebBase_;
    }
    const std::string user = data["userName"].isString() ? data["userName"].str() : std::string();
    // The code depends only on the name's length in bytes: a four-byte name gets QL8804, and no
    // name gets an empty code.
    return SubInterfacePeerJson::plainItem(
        ok(), fnd::Value::dictionary({{"userId", data["userId"].isString() ? data["userId"].str() : std::string()},
                                      {"userName", user},
                                      {"receiveCode", user.empty() ? std::string() : "QL" + std::to_string(8800 + user.size())},
                                      {"title", "送你一注彩票"},
                                      {"words", "领取激活码，免费试玩一注双色球"},
                                      {"img", base + "/share/code.png"},
                                      {"url", base + "/activity/code"},
                                      {"viewtype", "1"}}));
  }
  if (service == 210 && type == 903)
    return SubInterfacePeerJson::plainItem(ok(), fnd::Value::dictionary({{"recordCount", "0"}}));
  // A type handled by no branch gives an empty Value rather than a failure answer.
  return fnd::Value();
}

}  // namespace quillon::peers
