#include "NewsTour.h"

#include <memory>
#include <string>

#include <algorithm>
#include <functional>

#include "CMNewsTableViewCells.h"
#include "CMPDFDownLoader.h"
#include "Foundation/FileSystem.h"
#include "Graphics/HtmlDocument.h"
#include "Graphics/PdfDocument.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "NewsDetailToolBar.h"
#include "NewsDetailViewController.h"
#include "UIKit/AlertView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "DetailNewsDataItem.h"
#include "UIWebView+ImageScale.h"
#include "YRKCommonWebView.h"
#include "CMPopView.h"
#include "DetailNewsDataItem.h"
#include "MarketExtendNewsViewController.h"
#include "NewsCollectionViewController.h"
#include "NewsTopicViewController.h"
#include "MarketTabTour.h"
#include "NewsDataRequest.h"
#include "NewsViewController.h"
#include "UIKit/TableView.h"
#include "UIKit/Window.h"
#include "YRKKuaiXunColView.h"
#include "YRKNewsSelfStockViewController.h"
#include "NewsNewStocksDetailViewController.h"
#include "YRKPZZJViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKURLSession.h"
#include "UIKit/WebView.h"
#include "YRKPlaceholderPage.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKPublicMsgManager.h"
#include "YRKSegmentControl.h"
#include "YRKShareView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockFriendsShareViewController.h"
#include "YRKYDZTDetailViewController.h"
#include "YRKYDZTViewController.h"

namespace yrk {

namespace news_tour_detail {

std::shared_ptr<NewsViewController> shownNews(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<NewsViewController>(walker.page());
}

bool tipShows() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  return window && window->viewWithTag(YRKPublicMsgManager::kTipTag);
}

// A person waits for the public message's tip over the navigation bar to go (it shows for a few
// seconds) before tapping the tabs or the menu under it. The news tab shows a message waiting to
// be seen a moment after it appears: when one waits, its tip comes first.
void waitForClearBar(YRKTourWalker& walker) {
  walker.waitUntil([] { return tipShows() || !YRKPublicMsgManager::sharedInstance().hasMessageWaiting(); }, 2);
  walker.waitUntil([] { return !tipShows(); }, 10);
}

// The news tab on the column titled `title` (swiping the columns as a finger does when its tab
// is out of sight).
bool openColumn(YRKTourWalker& walker, const std::string& title) {
  if (!walker.tapRootTab("资讯")) return false;
  auto news = shownNews(walker);
  if (!news || !walker.waitUntil([&] { return news->segmentControl() && news->pageBrowseView(); })) return false;
  waitForClearBar(walker);
  // The column's tab, once the served menu names it.
  int64_t target = -1;
  walker.waitUntil([&] {
    const auto menu = NewsDataRequest::sharedInstance().menuDataList();
    for (size_t i = 0; i < menu.size(); ++i)
      if (news->navigationNameByIndex(static_cast<int64_t>(i)) == title) target = static_cast<int64_t>(i);
    return target >= 0 && static_cast<size_t>(target) < news->segmentControl()->segmentViews().size();
  });
  if (target < 0) return false;
  for (int step = 0; step < 12; ++step) {
    if (news->newsNavigationindex() == target) return true;
    const auto& items = news->segmentControl()->segmentViews();
    auto tabs = news->segmentControl()->contentScrollView();
    if (!tabs || static_cast<size_t>(target) >= items.size()) return false;
    auto& item = *items[static_cast<size_t>(target)];
    const gfx::Rect shown = ui::test::visibleRectInWindow(item);
    // A tab at least half in sight takes the tap on its middle (the last one always lies partly
    // under the box's edge); one further out is dragged into sight first.
    if (!shown.isEmpty() && shown.width() >= item.bounds().width() / 2 + 1) {
      walker.driver().tap(item);
      // The columns slide over to it.
      walker.waitUntil([&] { return news->newsNavigationindex() == target; }, 2);
    } else {
      // Its tab is out of sight: the tabs dragged towards it, as a finger does.
      walker.driver().drag(*tabs, item.frame().x() > tabs->contentOffset().x ? -120 : 120, 0, 300);
    }
    walker.settle(YRKTourWalker::kGlide);
  }
  return news->newsNavigationindex() == target;
}

YRKPageBrowseColViewPtr shownColumn(YRKTourWalker& walker) {
  auto news = shownNews(walker);
  return news && news->pageBrowseView() ? news->pageBrowseView()->currentColView() : nullptr;
}

// What the column on show lacks: its page, and items (or its web page).
std::string columnMissing(YRKTourWalker& walker, const std::string& title, size_t rows) {
  auto news = shownNews(walker);
  if (!news) return YRKTourChecks::pageIs(walker.page(), "NewsViewController");
  if (news->navigationNameByIndex(news->newsNavigationindex()) != title) return "the column " + title + " is not shown";
  auto column = shownColumn(walker);
  if (!column) return "the column " + title + " has no page";
  if (column->type() == 1) {
    auto web = column->webView();
    return web && !web->isLoading() && !web->committedRequest().url.empty() ? "" : "the web column did not load";
  }
  auto list = NewsDataRequest::sharedInstance().channelAt(news->newsNavigationindex());
  if (!list || list->count() < rows) return "the column " + title + " has no news";
  return column->tableview() && !column->tableview()->visibleCells().empty() ? "" : "the column shows no rows";
}

// The first shown row of class `cellClass` in the column on show.
ui::ViewPtr firstRow(YRKTourWalker& walker, const std::string& cellClass) {
  auto column = shownColumn(walker);
  if (!column) return nullptr;
  for (const auto& row : ui::test::findAll(*column, ui::test::Query::ofClass(cellClass)))
    if (row->window() && !ui::test::visibleRectInWindow(*row).isEmpty()) return row;
  return nullptr;
}

bool isPage(YRKTourWalker& walker, const char* className) {
  auto page = walker.page();
  return page && page->isKindOf(className);
}

// The news tab's menu ("+"), then its entry `index`.
bool openMenuEntry(YRKTourWalker& walker, int index) {
  if (!walker.tapRootTab("资讯")) return false;
  auto news = shownNews(walker);
  if (!news) return false;
  waitForClearBar(walker);
  const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*news);
  if (items.empty() || !items[0]->customView() || !walker.tapView(*items[0]->customView())) return false;
  ui::ViewPtr menu;
  walker.waitUntil([&] {
    auto window = YRKProjectContext::sharedInstance().appWindow();
    return bool(menu = window ? window->viewWithTag(CMPopView::kContainerTag) : nullptr);
  }, 2);
  if (!menu) return false;
  // It folds out before a finger picks an entry.
  walker.settle();
  for (const auto& button : ui::test::findAll(*menu, ui::test::Query::ofClass("Button")))
    if (button->tag() == index) return walker.tapView(*button);
  return false;
}

std::shared_ptr<NewsDetailViewController> shownArticle(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<NewsDetailViewController>(walker.page());
}

// A headline of the news tab opened, and its article drawn.
bool openArticle(YRKTourWalker& walker) {
  if (!openColumn(walker, "要闻")) return false;
  // From the column's top, whatever an earlier step scrolled to.
  if (auto column = shownColumn(walker); column && column->tableview()) {
    column->tableview()->setContentOffset({0, 0});
    walker.settle();
  }
  // A row whose news is an article (others open web pages): known by its title.
  const auto isArticleRow = [&](const ui::ViewPtr& row) {
    auto news = shownNews(walker);
    auto list = news ? NewsDataRequest::sharedInstance().channelAt(news->newsNavigationindex()) : nullptr;
    if (!list) return false;
    for (size_t i = 0; i < list->count(); ++i) {
      auto item = list->newsDetailFromArryAtIndex(i);
      const std::string url = item ? item->url().stringValue() : "";
      if (url.size() < 4 || url.substr(url.size() - 4) != "json") continue;
      const std::string title = item->title().stringValue();
      for (const auto& label : ui::test::findAll(*row, ui::test::Query::ofClass("Label")))
        if (std::static_pointer_cast<ui::Label>(label)->text() == title) return true;
    }
    return false;
  };
  ui::ViewPtr row;
  if (!walker.waitUntil([&] {
        auto column = shownColumn(walker);
        if (!column) return false;
        for (const auto& r : ui::test::findAll(*column, ui::test::Query::ofClass("CMNewsCommonTableViewCell")))
          if (r->window() && !ui::test::visibleRectInWindow(*r).isEmpty() && isArticleRow(r)) return bool(row = r);
        return false;
      }))
    return false;
  if (!walker.tapView(*row)) return false;
  return walker.waitUntil(
      [&] {
        auto article = shownArticle(walker);
        return article && !article->renderedHtml().empty() && article->newsWebView() &&
               !article->newsWebView()->isLoading();
      },
      10);
}

std::string articleMissing(YRKTourWalker& walker) {
  auto article = shownArticle(walker);
  if (!article) return YRKTourChecks::pageIs(walker.page(), "NewsDetailViewController");
  if (article->newsTitle().empty()) return "the article did not load";
  auto web = article->newsWebView();
  auto* engine = web ? web->headlessEngine() : nullptr;
  if (!engine || !engine->document() || engine->contentHeight() < 100) return "the article shows no text";
  return "";
}

// Taps the first link of the article that `match` takes (scrolling it into sight first).
bool tapArticleLink(YRKTourWalker& walker, const std::function<bool(const std::string&)>& match) {
  auto article = shownArticle(walker);
  auto web = article ? article->newsWebView() : nullptr;
  auto* engine = web ? web->headlessEngine() : nullptr;
  auto* document = engine ? engine->document() : nullptr;
  if (!document) return false;
  const double width = web->bounds().width();
  for (double y = 0; y < engine->contentHeight(); y += 6) {
    for (double x = 8; x < width; x += 12) {
      gfx::Rect box;
      if (!match(document->linkAt({x, y}, &box))) continue;
      auto scroll = web->scrollView();
      const double visible = web->bounds().height() - NewsDetailToolBar::kHeight;
      const double maxOffset = std::max(0.0, scroll->contentSize().height - web->bounds().height());
      const double offset = std::clamp(y - visible / 2, 0.0, maxOffset);
      scroll->setContentOffset({0, offset});
      walker.settle();
      // What the link opens comes in (a push, the picture viewer growing).
      return walker.driver().tapAt(*web, {x, y - offset}) && (walker.settle(), true);
    }
  }
  return false;
}

// The headlines' first topic entry, scrolled into sight and tapped.
bool openTopic(YRKTourWalker& walker) {
  if (!openColumn(walker, "要闻")) return false;
  auto news = shownNews(walker);
  auto list = NewsDataRequest::sharedInstance().channelAt(news->newsNavigationindex());
  if (!list || !walker.waitUntil([&] { return list->count() > 0; })) return false;
  int64_t row = -1;
  for (size_t i = 0; i < list->count() && row < 0; ++i)
    if (auto item = list->newsDetailFromArryAtIndex(i); item && item->jumpType() == 2) row = static_cast<int64_t>(i);
  auto column = shownColumn(walker);
  auto table = column ? column->tableview() : nullptr;
  if (row < 0 || !table) return false;
  table->scrollToRowAtIndexPath({1, row}, ui::TableViewScrollPosition::Middle, true);
  walker.settle();
  auto cell = table->cellForRowAtIndexPath({1, row});
  return cell && walker.tapView(*cell);
}

// A person puts the market's notices ("公告") away before reading the page under them.
void closeNotices(YRKTourWalker& walker) {
  for (int i = 0; i < 3 && walker.driver().isAlertShown(); ++i) {
    const auto front = [&] {
      return std::dynamic_pointer_cast<ui::AlertPanelView>(walker.driver().find(ui::test::Query::ofClass("AlertPanelView")));
    };
    auto panel = front();
    if (!panel || panel->title() != "公告" || !walker.tapTextIn(*panel, "确定")) return;
    walker.waitUntil([&] { return !walker.driver().isAlertShown() || front() != panel; }, 2);
  }
}

// No menu, row or link of the program opens the new-stock detail page; the step reaches it
// through the program's page jump by class name (pushed on the navigation controller on show),
// handing over what the live servers hold.
bool pushNamed(YRKTourWalker& walker, const std::string& className, const fnd::Value& arguments) {
  auto page = YRKPageJumpServices::shared().makePage(className, arguments);
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!page || !nav) return false;
  nav->pushViewController(page, true);
  return walker.waitUntil([&] { return walker.page() == page; }, 5);
}

// The comment thread of the first flash: the 7×24 column, its first flash opened in place, then
// the "评论" button under its text.
bool openCommentList(YRKTourWalker& walker) {
  if (!openColumn(walker, "7×24")) return false;
  auto flash = std::dynamic_pointer_cast<YRKKuaiXunColView>(shownColumn(walker));
  if (!flash || !flash->tableview()) return false;
  // From the column's top, the first flash open (an earlier step may have left another open).
  flash->tableview()->setContentOffset({0, 0});
  walker.settle();
  ui::ViewPtr row;
  if (!walker.waitUntil([&] { return bool(row = firstRow(walker, "CMNewsKuaiXunTableViewCell")); })) return false;
  if (flash->selectIndexPath() != ui::IndexPath{0, 0} && !walker.tapView(*row)) return false;
  walker.settle();
  auto open = flash->tableview()->cellForRowAtIndexPath({0, 0});
  auto button = open ? open->contentView()->viewWithTag(YRKKuaiXunColView::kCommentsButtonTag) : nullptr;
  if (!button || button->isHidden() || !walker.tapView(*button)) return false;
  const bool shown = walker.waitUntil(
      [&] {
        auto list = std::dynamic_pointer_cast<YRKPZZJViewController>(walker.page());
        return list && !list->isLoading() && !list->dataListArray().empty();
      },
      10);
  closeNotices(walker);
  return shown;
}

std::string commentListMissing(YRKTourWalker& walker) {
  auto list = std::dynamic_pointer_cast<YRKPZZJViewController>(walker.page());
  if (!list) return YRKTourChecks::pageIs(walker.page(), "YRKPZZJViewController");
  if (list->isLoading()) return "the comments are still loading";
  if (list->dataListArray().empty()) return "the comment list is empty";
  return list->newsListTableView()->visibleCells().empty() ? "the comment list shows no rows" : "";
}

// A JSON document of the news server, fetched as the program fetches one (null when it fails).
fnd::Value fetchNewsDocument(YRKTourWalker& walker, const std::string& url) {
  struct Answer {
    bool done = false;
    fnd::Value value;
  };
  auto answer = std::make_shared<Answer>();
  auto session = YRKURLSession::sharedSession();
  YRKURLRequest request;
  request.url = url;
  request.timeoutInterval = 10;
  auto task = session->dataTaskWithRequest(
      request, [answer](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse> response, std::optional<YRKURLError> error) {
        fnd::Value value;
        if (data && response && response->statusCode == 200 && !error) {
          value = fnd::json::parse(*data);
        }
        fnd::DispatchQueue::mainQueue().async([answer, value] {
          answer->value = value;
          answer->done = true;
        });
      });
  task->resume();
  walker.waitUntil([&] { return answer->done; }, 12);
  return answer->value;
}

// The news server's new-stock issues: [{"header", "data": [{"gpmc", ..., "url" (the detail)}]}].
constexpr const char* kNewStockListPath = "/wap/data/news/newstock/list.json";

// The first new-stock issue of the news server's list, in detail.
bool openNewStockDetail(YRKTourWalker& walker) {
  const fnd::Value list = fetchNewsDocument(walker, YRKConfiguredServer("NewsWebServer") + kNewStockListPath);
  const std::string detailUrl = list.isArray() && list.count() > 0 ? list.at(0)["data"].at(0).stringFor("url") : "";
  if (detailUrl.empty()) return false;
  const fnd::Value detail = fetchNewsDocument(walker, detailUrl);
  if (!detail.isDictionary()) return false;
  if (!pushNamed(walker, "NewsNewStocksDetailViewController", fnd::Value::dictionary({{"newsStockDic", detail}})))
    return false;
  closeNotices(walker);
  return true;
}

}  // namespace news_tour_detail

void registerNewsTourSteps(YRKTour& tour) {
  namespace d = news_tour_detail;
  struct Column {
    const char* name;
    const char* title;
    size_t rows;
  };
  static constexpr Column kColumns[] = {{"news-headlines", "要闻", 5},     {"news-selfstock", "自选", 1},
                                        {"news-express", "快讯", 5},       {"news-personalised", "推荐", 5},
                                        {"news-web", "数据", 1}};
  // The news tab's steps come before the trade tab's (700 on).
  int order = 650;
  for (const auto& column : kColumns) {
    tour.add({column.name, order++, [column](YRKTourWalker& walker) { return d::openColumn(walker, column.title); },
              [column](YRKTourWalker& walker) { return d::columnMissing(walker, column.title, column.rows); }});
  }
  // The flash column with its first flash opened in place.
  tour.add({"news-flash", order++,
            [](YRKTourWalker& walker) {
              if (!d::openColumn(walker, "7×24")) return false;
              ui::ViewPtr row;
              if (!walker.waitUntil([&] { return bool(row = d::firstRow(walker, "CMNewsKuaiXunTableViewCell")); })) return false;
              return walker.tapView(*row);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto flash = std::dynamic_pointer_cast<YRKKuaiXunColView>(d::shownColumn(walker));
              if (!flash) return "no flash column shows";
              return flash->selectIndexPath().row >= 0 ? "" : "no flash is open";
            }});
  // A headline opened: the article page.
  tour.add({"news-article", order++, [](YRKTourWalker& walker) { return d::openArticle(walker); },
            [](YRKTourWalker& walker) { return d::articleMissing(walker); }});
  // The font panel, its largest step chosen: the article drawn again at 20 points.
  tour.add({"news-article-font", order++,
            [](YRKTourWalker& walker) {
              if (!d::openArticle(walker)) return false;
              auto article = d::shownArticle(walker);
              const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*article);
              if (items.empty() || !items.back()->customView() || !walker.tapView(*items.back()->customView())) return false;
              // The panel slides up.
              walker.settle();
              auto panel = article->fontSettingView();
              if (!panel || !walker.tapTextIn(*panel, "特大")) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = d::articleMissing(walker); !missing.empty()) return missing;
              auto article = d::shownArticle(walker);
              if (article->renderedFontSize() != 20) return "the article is not drawn at the largest step";
              return article->fontSettingView()->frame().y() < ui::Screen::main().bounds().height() ? ""
                                                                                                     : "the font panel is not open";
            }});
  // A picture of the article grown into the viewer.
  tour.add({"news-article-picture", order++,
            [](YRKTourWalker& walker) {
              if (!d::openArticle(walker)) return false;
              return d::tapArticleLink(walker, [](const std::string& url) { return url.rfind("imgfunction:", 0) == 0; });
            },
            [](YRKTourWalker& walker) -> std::string {
              auto article = d::shownArticle(walker);
              if (!article) return YRKTourChecks::pageIs(walker.page(), "NewsDetailViewController");
              auto viewer = UIWebView_ImageScale::openViewer(*article->newsWebView());
              if (!viewer || !viewer->window()) return "no picture viewer is open";
              auto picture = UIWebView_ImageScale::imgView(*article->newsWebView());
              return picture && !picture->getImage().isNull() ? "" : "the viewer shows no picture";
            }});
  // A stock named in the article opens its stock page.
  tour.add({"news-article-stock", order++,
            [](YRKTourWalker& walker) {
              if (!d::openArticle(walker)) return false;
              return d::tapArticleLink(walker, [](const std::string& url) { return url.find("@min=") != std::string::npos; });
            },
            [](YRKTourWalker& walker) -> std::string {
              return YRKTourChecks::pageIs(walker.page(), "YRKTrendContainerViewController");
            }});
  // The article shared into the stock-friends circle: the share panel's "分享到股友圈" opens the
  // composer with the article's title (the tour's account has logged in by now).
  tour.add({"news-article-share-friends", order,
            [](YRKTourWalker& walker) {
              if (!d::openArticle(walker)) return false;
              auto article = d::shownArticle(walker);
              if (!article->toolBar() || !walker.tapView(*article->toolBar()->btnAtIndex(3))) return false;
              walker.settle();
              auto panel = article->shareView();
              auto channel = panel ? panel->viewWithTag(YRKShareView::kStockFriends) : nullptr;
              if (!channel || !walker.tapView(*channel)) return false;
              return walker.waitUntil([&] { return d::isPage(walker, "YRKStockFriendsShareViewController"); }, 10);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKStockFriendsShareViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKStockFriendsShareViewController");
              if (page->newsContent().empty()) return "the composer shows no article title";
              if (page->webpageUrl().empty()) return "the composer has no link to share";
              return {};
            }});
  // The article's PDF: downloaded with its progress, then shown.
  tour.add({"news-article-pdf", order++,
            [](YRKTourWalker& walker) {
              if (!d::openArticle(walker)) return false;
              fnd::fs::remove(CMPDFDownLoader::cacheFolder());
              if (!d::tapArticleLink(walker, [](const std::string& url) { return url.size() > 4 && url.substr(url.size() - 4) == ".pdf"; }))
                return false;
              if (!walker.waitUntil([&] { return walker.page() && walker.page()->className() == "PDFViewerPage"; }, 10))
                return false;
              d::closeNotices(walker);
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              if (!page || page->className() != "PDFViewerPage") return "no PDF page is shown";
              if (page->title() != "PDF") return "the PDF page has no title";
              auto web = std::dynamic_pointer_cast<ui::WebView>(page->view()->viewWithIdentifier(CMPDFDownLoader::kViewerWebViewId));
              auto* engine = web ? web->headlessEngine() : nullptr;
              if (!engine || web->isLoading()) return "the PDF is still loading";
              auto* document = engine->pdfDocument();
              if (!document || document->pageCount() == 0) return "the PDF page shows no document";
              return web->scrollView()->contentSize().height > web->bounds().height() ? "" : "the document's pages do not show";
            }});
  // A headline topic: its banner, lead, related stocks and news.
  tour.add({"news-topic", order++, d::openTopic, [](YRKTourWalker& walker) -> std::string {
              auto topic = std::dynamic_pointer_cast<NewsTopicViewController>(walker.page());
              if (!topic) return YRKTourChecks::pageIs(walker.page(), "NewsTopicViewController");
              if (topic->isLoading()) return "the topic is still loading";
              if (topic->numberOfFistSection() < 3) return "the topic shows no banner, lead or stocks";
              return topic->topicData().dataList.empty() ? "the topic lists no news" : "";
            }});
  // The home tab's "新闻" header: the self-stock news.
  tour.add({"news-selfstock-list", order++,
            [](YRKTourWalker& walker) { return walker.tapRootTab("自选") && walker.tapText("新闻"); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YRKNewsSelfStockViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "YRKNewsSelfStockViewController");
              if (page->isRequesting()) return "the self-stock news is still loading";
              return page->dataArray().empty() ? "no self-stock news shows" : "";
            }});
  // The left menu's "我的收藏" (the browser's function 191, for the logged-in demo user).
  tour.add({"news-favourites", order++,
            [](YRKTourWalker& walker) {
              return walker.tapRootTab("自选") && walker.openLeftMenu() && walker.tapMenuEntry("我的收藏");
            },
            [](YRKTourWalker& walker) -> std::string {
              // The walk looks again until the check holds: a check itself never waits.
              auto page = std::dynamic_pointer_cast<NewsCollectionViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "NewsCollectionViewController");
              if (page->pendingRequests() != 0) return "the favourites are still loading";
              return page->dataList().empty() ? "the favourites list is empty" : "";
            }});
  // The comment list of a flash: its thread, and a comment dictated into its input; then a
  // new-stock issue in detail. Walked after the floors page (780).
  int apart = 785;
  tour.add({"news-comment-list", apart++, d::openCommentList, d::commentListMissing});
  tour.add({"news-comment-voice", apart++,
            [](YRKTourWalker& walker) {
              if (!d::openCommentList(walker)) return false;
              auto list = std::dynamic_pointer_cast<YRKPZZJViewController>(walker.page());
              if (!list || !walker.tapView(*list->messageInputView()->voiceButton())) return false;
              return walker.waitUntil([&] { return !list->messageInputView()->textView()->text().empty(); }, 10);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = d::commentListMissing(walker); !wrong.empty()) return wrong;
              auto input = std::dynamic_pointer_cast<YRKPZZJViewController>(walker.page())->messageInputView();
              if (input->textView()->text().empty()) return "nothing was dictated into the input";
              return input->sendButton()->isEnabled() ? "" : "the dictated comment cannot be sent";
            }});
  tour.add({"news-newstock-detail", apart++, d::openNewStockDetail, [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<NewsNewStocksDetailViewController>(walker.page());
              if (!page) return YRKTourChecks::pageIs(walker.page(), "NewsNewStocksDetailViewController");
              auto table = page->myTableView();
              return table && table->numberOfRowsInSection(0) >= 5 ? "" : "the issue shows too few values";
            }});
  // The market tab's news: the market news list, and the express column's more page.
  tour.add({"market-news", order++, [](YRKTourWalker& walker) { return openMarketPage(walker, "资讯", "市场要闻"); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = shownMarketPage(walker);
              auto panel = std::dynamic_pointer_cast<MarketExtendNewsView>(page);
              if (!panel) return "no market news list shows";
              return panel->marketNewsList()->count() > 0 ? "" : "the market news list is empty";
            }});
  tour.add({"news-more", order++,
            // The express column's segment is a function link: it opens the more page.
            [](YRKTourWalker& walker) { return openMarketPage(walker, "资讯", "快讯"); },
            [](YRKTourWalker& walker) -> std::string {
              auto more = std::dynamic_pointer_cast<NewsViewMoreController>(walker.page());
              if (!more) return YRKTourChecks::pageIs(walker.page(), "NewsViewMoreController");
              auto list = NewsDataRequest::sharedInstance().channelAt(more->newsNavigationindex());
              return more->title() == "快讯" && list && list->count() > 0 ? "" : "the more page shows no express news";
            }});
  // The news tab's menu: the themes page, a theme's detail page, the fund page.
  tour.add({"news-themes", order++, [](YRKTourWalker& walker) { return d::openMenuEntry(walker, 0); },
            [](YRKTourWalker& walker) -> std::string {
              auto themes = std::dynamic_pointer_cast<YRKYDZTViewController>(walker.page());
              if (!themes) return YRKTourChecks::pageIs(walker.page(), "YRKYDZTViewController");
              return themes->ydItems().count() > 0 ? "" : "no themes show";
            }});
  tour.add({"news-theme-detail", order++,
            [](YRKTourWalker& walker) {
              if (!d::openMenuEntry(walker, 0)) return false;
              std::shared_ptr<YRKYDZTViewController> themes;
              if (!walker.waitUntil([&] {
                    themes = std::dynamic_pointer_cast<YRKYDZTViewController>(walker.page());
                    return themes && themes->ydItems().count() > 0 && !themes->mainTableView()->visibleCells().empty();
                  }))
                return false;
              return walker.tapView(*themes->mainTableView()->visibleCells().front());
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKYDZTDetailViewController"); !wrong.empty()) return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 1, "the theme's stocks");
            }});
  tour.add({"news-fund", order++, [](YRKTourWalker& walker) { return d::openMenuEntry(walker, 1); },
            [](YRKTourWalker& walker) -> std::string {
              auto fund = std::dynamic_pointer_cast<FundWebViewController>(walker.page());
              if (!fund) return YRKTourChecks::pageIs(walker.page(), "FundWebViewController");
              auto page = fund->contentView()->pageBrowseView()->colViewWithPage(0);
              auto web = page ? page->webView() : nullptr;
              return web && !web->isLoading() && !web->committedRequest().url.empty() ? "" : "the fund site did not load";
            }});
}

}  // namespace yrk
