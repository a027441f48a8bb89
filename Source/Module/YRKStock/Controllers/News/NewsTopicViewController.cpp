/*
 * Shows a news topic page: a JSON document fetched from url_ becomes a TopicDataModel, which feeds
 * a two-section table. Section 0 holds up to three header rows (pictures, summary, related stocks)
 * and section 1 lists the articles. The factories store the arguments and push the page;
 * loadUIData then builds the views and starts the request, so the url must be in place before the
 * view loads. A usable reply replaces topicData_, resetInexPath works out which header rows exist,
 * and the table reloads. The row count, cell and height methods all read that shared state, so
 * they must agree on it.
 */
#include "NewsTopicViewController.h"

#include <cmath>

#include "CMNewTopicTableViewCells.h"
#include "CMNewsTableViewCells.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "MRDWebTopicResult.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "YRKHTTPDataRequest.h"
#include "YRKProjectContext.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace NewsTopicViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace HUD = UIViewController_HUD;
namespace M = NewsCellMetrics;

double screenWidth() { return ui::Screen::main().bounds().width(); }

// Looks at the last four characters only, case-sensitively and without needing a dot: "a/b.json"
// matches, "a/b.json?x=1" does not. The size test comes first because size() - 4 would wrap around
// on a shorter string.
bool endsWithJson(const std::string& url) { return url.size() >= 4 && url.compare(url.size() - 4, 4, "json") == 0; }

// Turns a nil or absent value into an empty string, so callers can test for missing fields with
// empty().
std::string textOf(const fnd::Value& v) { return v.isNil() || v.isAbsent() ? std::string() : v.stringValue(); }

// Number of characters (UTF-16 units, as the platform counts).
size_t characterCount(const std::string& text) { return gfx::AttributedString(text).length(); }

}  // namespace NewsTopicViewController_detail

namespace NTD = NewsTopicViewController_detail;

// The shorter forms fill in empty strings and kDefaultTitle and end in the four-argument form, so
// creating and pushing a page happens in one place.
std::shared_ptr<NewsTopicViewController> NewsTopicViewController::rediirectWithUrl(const std::string& url) {
  return rediirectWithUrlNewsIdShareContentNewsTitle(url, "", "", kDefaultTitle);
}

std::shared_ptr<NewsTopicViewController> NewsTopicViewController::rediirectWithUrlNewsId(const std::string& url,
                                                                                         const std::string& newsId) {
  return rediirectWithUrlNewsIdShareContentNewsTitle(url, newsId, "", kDefaultTitle);
}

std::shared_ptr<NewsTopicViewController> NewsTopicViewController::rediirectWithUrlNewsIdShareContent(
    const std::string& url, const std::string& newsId, const std::string& shareContent) {
  return rediirectWithUrlNewsIdShareContentNewsTitle(url, newsId, shareContent, kDefaultTitle);
}

std::shared_ptr<NewsTopicViewController> NewsTopicViewController::rediirectWithUrlNewsIdShareContentNewsTitle(
    const std::string& url, const std::string& newsId, const std::string& shareContent, const std::string& newsTitle) {
  auto page = CMViewController::create<NewsTopicViewController>();
  // The arguments go in before the push, since loadUIData reads url_ and newsTitle_ when the view
  // loads.
  page->applyJumpArguments(fnd::Value::dictionary(
      {{"url", url}, {"newsId", newsId}, {"shareContent", shareContent}, {"newsTitle", newsTitle}}));
  // Without a current navigation controller the page is not pushed, but it is still returned to
  // the caller.
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
  return page;
}

void NewsTopicViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setShowNav(true);
  bindNavigationPage(this);
  // sendRequest uses this object without a null test, so this method has to run before loadUIData.
  httpRequest_ = std::make_shared<YRKHTTPDataRequest>();
  setTitle(newsTitle_);
}

// Copies only string values; a missing key or another type leaves the field as it was. An empty
// url does overwrite the old one, while an empty newsTitle is ignored so that the page keeps a
// title. Calling this after loadUIData neither sends a new request nor changes the text of
// titleLabel_.
void NewsTopicViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (!arguments.isDictionary()) return;
  if (arguments["url"].isString()) url_ = arguments["url"].str();
  if (arguments["newsId"].isString()) newsId_ = arguments["newsId"].str();
  if (arguments["shareContent"].isString()) shareContent_ = arguments["shareContent"].str();
  if (arguments["newsTitle"].isString() && !arguments["newsTitle"].str().empty()) {
    newsTitle_ = arguments["newsTitle"].str();
    setTitle(newsTitle_);
  }
}

void NewsTopicViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  NTD::CNI::setBackBtn(*this);
  NTD::HUD::initHUD(*this);
  setTitle(newsTitle_);
  // The topic's own title arrives with its document: a title view as wide as the bar allows
  // follows later titles.
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, NTD::screenWidth() - 120, 30});
  titleLabel_->setFont(gfx::Font::boldSystemFont(17));
  titleLabel_->setTextColor(gfx::Color::white());
  titleLabel_->setTextAlignment(gfx::TextAlignment::Center);
  titleLabel_->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  titleLabel_->setText(newsTitle_);
  navigationItem().setTitleView(titleLabel_);
  tableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setSeparatorInset({});
  tableView_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto self = sharedAs<NewsTopicViewController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  view()->addSubview(tableView_);
  // Sent last, when the label and the table that the reply updates already exist.
  sendRequest();
}

// With an empty url nothing is sent and no HUD appears, so the page stays on an empty table. The
// three handlers are, in order, completion, success and failure. Each holds the page weakly, so a
// pending request does not keep a closed page alive and a late reply is dropped.
void NewsTopicViewController::sendRequest() {
  if (url_.empty()) return;
  NTD::HUD::showHudWithAnimation(*this, true);
  loading_ = true;
  std::weak_ptr<NewsTopicViewController> weak = sharedAs<NewsTopicViewController>();
  httpRequest_->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), url_, "MRDWebTopicResult"),
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // Of the three handlers, only this one takes the HUD down.
        NTD::HUD::hideHudWithAnimation(*self, true);
        self->loading_ = false;
      },
      [weak](const fnd::Value& reply) {
        auto self = weak.lock();
        if (!self) return;
        auto model = resetToppicDataWithData(reply, NTD::screenWidth());
        // A reply that holds no topic leaves the present data, title and rows untouched.
        if (!model) return;
        self->topicData_ = std::move(*model);
        // The title is set in two places because titleLabel_ is a separate view with its own text.
        // A topic without a title keeps the one passed in at the start.
        if (!self->topicData_.title.empty()) {
          self->setTitle(self->topicData_.title);
          if (self->titleLabel_) self->titleLabel_->setText(self->topicData_.title);
        }
        // Must come after topicData_ is replaced and before the reload, because the table's
        // callbacks take the header row count and positions from here.
        self->resetInexPath();
        if (self->tableView_) self->tableView_->reloadData();
      },
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->loading_ = false;
      });
}

// Builds the model from the reply alone and touches no page state; the caller decides whether to
// take it over. The screen width is passed in to scale the banner height.
std::optional<TopicDataModel> NewsTopicViewController::resetToppicDataWithData(const fnd::Value& reply,
                                                                               double screenWidth) {
  auto result = reply.objectAs<MRDWebTopicResult>();
  // A document that held no topic (an error page, another layout) leaves no header behind.
  if (!result || !result->topicheaderDic().isDictionary()) return std::nullopt;
  TopicDataModel model;
  // Entries that are not DetailNewsDataItem objects are dropped, so rows in section 1 follow
  // dataList and not the positions in the reply.
  for (const fnd::Value& entry : result->topicResultsList().items())
    if (auto item = entry.objectAs<DetailNewsDataItem>()) model.dataList.push_back(item);
  const fnd::Value& header = result->topicheaderDic();
  // The summary is the formatted text, so the emptiness test in resetInexPath applies to the
  // result of kSummaryFormat, not to the bare lead.
  model.summary = fnd::format(kSummaryFormat, NTD::textOf(header["lead"]));
  if (header["stock"].isArray()) model.stocks = header["stock"].copy();
  for (const fnd::Value& picture : header["imgList"].items()) {
    // The first picture with a non-zero height sets the banner height for all of them, scaled to
    // the screen width: a 640 by 300 picture on a 320 wide screen gives 150. When the width is
    // zero or less the height is taken unscaled, which also avoids a division by zero.
    if (model.fistImgHeight == 0) {
      const double width = YRKWebMarketResponseDataBase::doubleOf(picture["width"]);
      const double height = YRKWebMarketResponseDataBase::doubleOf(picture["height"]);
      model.fistImgHeight = height * (width > 0 ? screenWidth / width : 1);
    }
    model.imgUrls.push_back(NTD::textOf(picture["path"]));
  }
  model.title = NTD::textOf(header["title"]);
  return model;
}

// Gives consecutive row numbers to the header parts that have content, in the order banner,
// summary, stocks. With no pictures but a summary and stocks, the summary is row 0, the stocks row
// 1 and the count 2. The old paths are cleared first, so a part missing from the new topic does
// not keep a stale row.
void NewsTopicViewController::resetInexPath() {
  numberOfFistSection_ = 0;
  bannerIndexPath_.reset();
  summaryIndexPath_.reset();
  relateStockInexPath_.reset();
  if (!topicData_.imgUrls.empty()) bannerIndexPath_ = ui::IndexPath{0, numberOfFistSection_++};
  if (!topicData_.summary.empty()) summaryIndexPath_ = ui::IndexPath{0, numberOfFistSection_++};
  if (topicData_.stocks.isArray() && topicData_.stocks.count() > 0)
    relateStockInexPath_ = ui::IndexPath{0, numberOfFistSection_++};
}

double NewsTopicViewController::heigthOfBanner() const { return topicData_.fistImgHeight; }

// Checks the measured height against an estimate of 20 points for every full 20 characters, and
// adds 20 when the measurement is lower. For 45 characters the estimate is 40, so a measured 38
// becomes 58 while 42 stays 42. Texts under 20 characters have an estimate of 0 and keep their
// measured height.
double NewsTopicViewController::heightOfSummary() const {
  const double h = gfx::measureText(topicData_.summary, gfx::Font::systemFont(16), {NTD::screenWidth(), 0}).height;
  const double lines = std::floor(double(NTD::characterCount(topicData_.summary)) / 20) * 20;
  return h < lines ? h + 20 : h;
}

// Counts four slots to a line, 30 points each, plus 20, with one slot more than there are stocks.
// Three stocks fit one line (50), four to seven need two (80), and eight need three (110). The
// early return gives the same 50 the formula would.
double NewsTopicViewController::heightOfRelateStockRow() const {
  const size_t count = topicData_.stocks.isArray() ? topicData_.stocks.count() : 0;
  if (count < 4) return 50;
  return std::ceil(double(count + 1) / 4) * 30 + 20;
}

int64_t NewsTopicViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section == 0 ? numberOfFistSection_ : int64_t(topicData_.dataList.size());
}

ui::TableViewCellPtr NewsTopicViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  using Base = CMNewsTableViewCellBase;
  if (indexPath.section == 0) {
    if (bannerIndexPath_ && *bannerIndexPath_ == indexPath) {
      auto cell = Base::reusableCellWithIdentifier<CMNewTopicBannerTableViewCell>("CMNewTopicBannerTableViewCell", table,
                                                                                  ui::TableViewCellStyle::Default);
      fnd::Value urls = fnd::Value::array();
      for (const auto& u : topicData_.imgUrls) urls.append(u);
      cell->renderCellWithData(urls, topicData_.fistImgHeight);
      return cell;
    }
    if (summaryIndexPath_ && *summaryIndexPath_ == indexPath) {
      auto cell = Base::reusableCellWithIdentifier<CMNewTopicSummaryTableViewCell>("CMNewTopicSummaryTableViewCell", table,
                                                                                   ui::TableViewCellStyle::Default);
      // Passes the same height that heightForRowAtIndexPath reports, so the cell's layout and its
      // row stay in step.
      cell->renderCellWithData(fnd::Value::dictionary({{"height", heightOfSummary()}, {"summary", topicData_.summary}}));
      return cell;
    }
    if (relateStockInexPath_ && *relateStockInexPath_ == indexPath) {
      auto cell = Base::reusableCellWithIdentifier<CMNewTopicRelateStockTableViewCell>(
          "CMNewTopicRelateStockTableViewCell", table, ui::TableViewCellStyle::Default);
      cell->renderCellWithData(topicData_.stocks);
      return cell;
    }
  } else if (indexPath.section == 1) {
    const double lineY = NTD::M::isLargeScreen() ? 96.5 : 74.5;
    // The separator is added in this callback and not on the returned cell, because a reused cell
    // keeps its subviews and would gather another line each time. Its offset is fixed, so changing
    // rowHeight() does not move it.
    auto cell = Base::reusableCellWithIdentifier<CMNewsCommonTableViewCellEx>(
        "CMNewsCommonTableViewCellEx", table, ui::TableViewCellStyle::Default, [lineY](ui::TableViewCell& made) {
          auto line = std::make_shared<ui::View>(gfx::Rect{10, lineY, NTD::screenWidth() - 10, 0.5});
          line->setBackgroundColor(kSeparatorColor);
          made.contentView()->addSubview(line);
        });
    if (indexPath.row >= 0 && size_t(indexPath.row) < topicData_.dataList.size())
      cell->renderCellWithData(fnd::Value(std::static_pointer_cast<fnd::Object>(topicData_.dataList[size_t(indexPath.row)])));
    return cell;
  }
  // Reached by a header row that matches no stored path, or by a section other than 0 and 1. A
  // plain cell is returned so the table never gets a null one.
  auto cell = table.dequeueReusableCellWithIdentifier("null");
  return cell ? cell : std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "null");
}

// Tests the same paths as cellForRowAtIndexPath, so a new kind of header row has to be added to
// both and to resetInexPath. An unmatched row gets height 0.
std::optional<double> NewsTopicViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section == 1) return CMNewsCommonTableViewCellEx::rowHeight();
  if (bannerIndexPath_ && *bannerIndexPath_ == indexPath) return heigthOfBanner();
  if (summaryIndexPath_ && *summaryIndexPath_ == indexPath) return heightOfSummary();
  if (relateStockInexPath_ && *relateStockInexPath_ == indexPath) return heightOfRelateStockRow();
  return 0.0;
}

// The 30 matches the height of the view built in viewForHeaderInSection.
std::optional<double> NewsTopicViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return section == 0 ? 0.0 : 30.0;
}

ui::ViewPtr NewsTopicViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (section != 1) return nullptr;
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, NTD::screenWidth(), 30});
  header->setBackgroundColor(gfx::Color::fromRGB(227, 227, 227));
  auto label = std::make_shared<ui::Label>(gfx::Rect{10, 0, 100, 30});
  label->setText(kSectionTitle);
  label->setFont(gfx::Font::systemFont(14));
  label->setTextColor(gfx::Color::fromRGB(11, 12, 15));
  label->setBackgroundColor(gfx::Color::clear());
  header->addSubview(label);
  return header;
}

// Only article rows react to a tap. The tap is counted first, whatever the url holds; then a url
// ending in "json" is marked read and opened as an article, another non-empty url goes to openUrl,
// and an empty one opens nothing. The service callbacks are optional and are tested before each
// use.
void NewsTopicViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  if (indexPath.section != 1 || indexPath.row < 0 || size_t(indexPath.row) >= topicData_.dataList.size()) return;
  const auto item = topicData_.dataList[size_t(indexPath.row)];
  auto& services = NewsViewServices::shared();
  const std::string id = NTD::textOf(item->Id());
  if (services.countOperation) services.countOperation(YRKWebMarketResponseDataBase::integerOf(item->countId()), id);
  const std::string url = NTD::textOf(item->url());
  if (NTD::endsWithJson(url)) {
    NewsDataRequest::sharedInstance().markRead(id);
    if (services.openArticle)
      services.openArticle(id, NTD::textOf(item->summary()), url, kDefaultTitle, NTD::textOf(item->advTypeShare()));
  } else if (!url.empty()) {
    if (services.openUrl) services.openUrl(url);
  }
  // Redraws the tapped row through cellForRowAtIndexPath, after markRead has run for an article.
  table.reloadRowsAtIndexPaths({indexPath});
}

}  // namespace yrk
