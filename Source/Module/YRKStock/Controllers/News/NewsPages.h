#pragma once
// The news pages of the program: the news tab (NewsViewController), the one-column more page
// (NewsViewMoreController, also the page jumps 129-132), the market news page
// (MarketExtendNewsViewController, the market tab's news links and the browser's jump 173), the
// themes page (YRKYDZTViewController) and the fund page (FundWebViewController), both opened
// from the news tab's menu button; the topic page (NewsTopicViewController, from topic entries),
// the self-stock news (YRKNewsSelfStockViewController, the home page's "新闻" and page jump
// 180), the favourites (NewsCollectionViewController, page jump 191) and the new-stock detail
// (NewsNewStocksDetailViewController, by page name).
//
// Stand-in kept for the next part of the news: the article page "NewsDetailViewController" (a
// page-jump stand-in that records the values it was opened with).
//
// registerNewsPages registers the pages under their names (replacing the shell's stand-ins) and
// installs what the news views open: addresses through the in-app browser's redirection (the
// page jumps it names), articles and topics by page name on the current navigation controller,
// stocks on the stock page's minute chart, operation counts through the common request module;
// the news requester reads the self-stock cache's lists; news web pages get the application's
// bridged web view only on the system's own https hosts (NewsWebViews).
//
// openMarketNews and openNewsMore are the market tab's news links (the program installs them
// on the market overviews).

#include <cstdint>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "Graphics/Geometry.h"
#include "UIKit/View.h"

namespace yrk {

void registerNewsPages(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

namespace NewsPages {
// The market news page of a function and a path on the news server (or a whole address).
void openMarketNews(int64_t functionId, const std::string& path, const std::string& title);
// The more page of a news column.
void openNewsMore(int64_t newsNavigationIndex);
// The market tab's news page of a menu entry: a news panel for types 1 (the news list of the
// entry's "urlPath") and 5 (its web page with the browsed codes); null for other types.
ui::ViewPtr marketNewsPage(const fnd::Value& entry, const gfx::Rect& frame);
}  // namespace NewsPages

}  // namespace yrk
