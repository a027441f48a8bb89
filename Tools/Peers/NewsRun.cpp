/*
 * Brings the local news up in a fixed order: files into a temporary folder, then the web server
 * over that folder, then handlers and seed data that need the server's address. The stories come
 * from one tree value dated by days(), so favourites, comments and community topics refer to the
 * same entry ids as the served documents. Handlers and seeds go in once per object, guarded by
 * installed_, while the folder and web server are made anew after stop().
 */
#include "NewsRun.h"

#include "AccountService.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "NewsFixtureTree.h"
#include "SubInterfacePeerJson.h"
#include "WebSocketServer.h"

namespace quillon::peers {

namespace news_run_detail {

// Formats with gmtime_r, so the machine's own time zone has no effect; callers add the offset
// first.
std::string dayText(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
  return text;
}

constexpr const char* kCommentTexts[] = {"看好后市，继续持有", "成交量放大了，留意回调", "业绩超预期，值得关注"};

}  // namespace news_run_detail

// services_ is declared before community_ and so is filled first; the check is read from the
// member because the parameter has already been moved from.
NewsRun::NewsRun(Services services) : services_(std::move(services)), community_(services_.tokenCheck) {}

NewsRun::~NewsRun() { stop(); }

std::pair<std::string, std::string> NewsRun::days() {
  // UTC+8 has no daylight saving, so taking off 24 hours lands on the previous date at any hour.
  const std::time_t now = std::time(nullptr) + 8 * 3600;
  return {news_run_detail::dayText(now), news_run_detail::dayText(now - 24 * 3600)};
}

bool NewsRun::start(uint16_t port) {
  const auto [today, yesterday] = days();
  const NewsFixtureTree tree(today, yesterday);
  if (folder_.empty()) {
    // mkdtemp replaces the six X characters in place, which is why the pattern is a mutable string
    // and holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillon-news-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    folder_ = pattern;
    if (!tree.write(folder_)) return false;
  }
  if (!web_) web_ = std::make_unique<NewsWebServer>(folder_, services_.tokenCheck);
  if (!web_->start(port)) return false;
  if (!installed_) {
    news_ = std::make_unique<NewsServicesPeer>(tree, services_.stockName);
    if (services_.json) {
      news_->install(*services_.json);
      community_.install(*services_.json);
    }
    if (services_.push) news_->installFeeds(*services_.push);
    community_.seedDemo(services_.communityStocks);
    if (!services_.communityStocks.empty())
      community_.seedOwnComments(AccountService::kDemoName, services_.communityStocks.front().first,
                                 services_.communityStocks.front().second);
    // The demo account has a few favourites: the first headlines' articles.
    for (int i = 0; i < 3; ++i) {
      const fnd::Value entry = tree.newsEntry("yw", i, 0);
      // base() carries the port, known once the server has started. Storage times run 09:30:00,
      // 09:31:00, 09:32:00, so the last one added is listed first.
      web_->addFavourite(AccountService::kDemoName,
                         {entry.stringFor("title"), web_->base() + std::string("/wap/data/news/article/") +
                                                        entry.stringFor("id") + ".json",
                          today + " 09:3" + std::to_string(i) + ":00"});
    }
    for (int page = 1; page <= NewsFixtureTree::kHeadlinePages; ++page)
      for (int i = 0; i < NewsFixtureTree::kItemsPerPage; ++i) {
        // Slots count on across pages: page 2 with i = 3 is slot 13.
        const fnd::Value entry = tree.newsEntry("yw", (page - 1) * NewsFixtureTree::kItemsPerPage + i, 0);
        community_.setNewsTopic(entry.stringFor("id"), entry.stringFor("title"), entry.stringFor("url"));
        // The first headlines carry comments: floors quoting up to eight replies, the longer
        // chains with a hidden middle.
        if (page == 1 && i < 3) community_.seedNewsComments(entry.stringFor("id"), 23 - size_t(i) * 8, 8);
        // And a thread on the comment list page, more than one page long.
        for (int c = 1; c <= 12; ++c)
          news_->addComment(entry.stringFor("id"),
                            "第" + std::to_string(c) + "条评论：\r\n" + news_run_detail::kCommentTexts[c % 3]);
      }
    // The first page's flashes carry a short thread each on the comment list page.
    for (int i = 0; i < NewsFixtureTree::kItemsPerPage; ++i)
      for (int c = 1; c <= 3; ++c)
        news_->addComment(tree.newsEntry("kx", i, 0).stringFor("id"),
                          "第" + std::to_string(c) + "条评论：\r\n" + news_run_detail::kCommentTexts[c % 3]);
    installed_ = true;
  }
  // Repeated on each start, outside the one-time block, because the server's port may differ from
  // the previous run.
  news_->setHost(web_->base());
  return true;
}

void NewsRun::stop() {
  if (web_) web_->stop();
  web_.reset();
  // The server reads its files from this folder on request, so the folder goes after the server.
  // Clearing the name makes the next start() create a new one.
  if (!folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    folder_.clear();
  }
}

}  // namespace quillon::peers
