#include "NewsCommitTour.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKNewsCommitContentViewController.h"
#include "YRKPageJumpStandIns.h"

namespace yrk {

namespace NewsCommitTour_cpp {

bool isArticle(const ui::ViewControllerPtr& page);

// The first headline shown in the news tab that opens as an article (a headline of a web page
// opens the browser: back, and the next one).
bool openHeadline(YRKTourWalker& walker) {
  if (!walker.tapRootTab("资讯")) return false;
  std::vector<ui::ViewPtr> rows;
  const bool shown = walker.waitUntil(
      [&] {
        rows.clear();
        for (const auto& cell : ui::test::findAll(ui::test::Query::ofClass("CMNewsCommonTableViewCell")))
          if (cell->window() && !ui::test::visibleRectInWindow(*cell).isEmpty()) rows.push_back(cell);
        return !rows.empty();
      },
      15);
  if (!shown) return false;
  for (const auto& row : rows) {
    if (!row->window() || !walker.tapView(*row)) continue;
    if (walker.waitUntil([&] { return isArticle(walker.page()); }, 5)) return true;
    if (auto nav = walker.page() ? walker.page()->navigationController() : nullptr) nav->popViewController(false);
    walker.settle();
  }
  return false;
}

// What the news tab gave the article page's stand-in: its id, column, address and summary.
struct Article {
  std::string id, column, url, title;
};

bool isArticle(const ui::ViewControllerPtr& page) {
  if (!page) return false;
  if (auto standIn = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(page))
    return standIn->pageName() == "NewsDetailViewController";
  return page->isKindOf("NewsDetailViewController");
}

std::optional<Article> standInArticle(YRKTourWalker& walker) {
  auto standIn = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(walker.page());
  if (!standIn || standIn->pageName() != "NewsDetailViewController") return std::nullopt;
  const fnd::Value& a = standIn->arguments();
  if (a.stringFor("newsId").empty()) return std::nullopt;
  return Article{a.stringFor("newsId"), a.stringFor("navigatonName"), a.stringFor("url"), a.stringFor("newsSummary")};
}

}  // namespace NewsCommitTour_cpp

namespace NCT = NewsCommitTour_cpp;

void registerNewsCommitTourSteps(YRKTour& tour) {
  tour.add({"news-comments", 780,
            [](YRKTourWalker& walker) {
              if (!NCT::openHeadline(walker)) return false;
              if (!walker.waitUntil([&] { return NCT::isArticle(walker.page()); })) return false;
              walker.settle();
              // The article page's comment entry; while the article page is its stand-in, the
              // entry's call itself with what the news tab gave the article.
              if (auto article = NCT::standInArticle(walker)) {
                YRKNewsCommitContentViewController::redirectWitOpid(
                    article->id, article->column,
                    YRKConfiguredServer("NewsWebServer") + "/wap/html/temp/template.html?jsonurl=" + article->url,
                    article->title);
              } else {
                // The comments button answers once the article's comment id has come.
                const auto shownArticle = walker.page();
                const bool opened = walker.waitUntil(
                    [&] {
                      if (walker.page() != shownArticle) return true;
                      walker.tapText("评论", 0.5);
                      return walker.page() != shownArticle;
                    },
                    10);
                if (!opened) return false;
              }
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKNewsCommitContentViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKNewsCommitContentViewController");
              if (page->responseType() != YRKNewsCommitContentViewController::List || page->listArray().empty())
                return "no floors show";
              return "";
            }});
}

}  // namespace yrk
