/*
 * Fetches the dated entries of a stock code and shows them as a table block and as a page of its
 * own; a tapped entry opens a detail page with a grid. Both lists build their URL with
 * DataSideList and keep the parsed items in DataSideRows, which counts, measures and fills the
 * table rows. Its responseType steers this: 2 before a reply, 0 with items, 1 after an empty or
 * failed one. The detail page takes the tapped record, requests the record's own URL and, as the
 * grid's delegate, hands it the parsed cells.
 */
#include "YRKDataSideViewController.h"

#include <algorithm>
#include <cstdio>

#include "CMLoadingStatusViews.h"
#include "CMMatrixCellView.h"
#include "CommonFormatFunc.h"
#include "DaTaSideLHData.h"
#include "Foundation/ClassRegistry.h"
#include "Graphics/TextLayout.h"
#include "MRDWebDataSideDetailParse.h"
#include "MRDWebLHDataSideDetailParse.h"
#include "MRDWebStockDataSideParse.h"
#include "NewTitleView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace YRKDataSideViewController_detail {

constexpr double kStatusBarHeight = 20;

// Turns a JSON value into display text. Integers are tested before other numbers so that they are
// written in full: "%g" keeps six significant digits and would turn 1234567 into "1.23457e+06".
// Values that are neither strings nor numbers give an empty string.
std::string text(const fnd::Value& v) {
  if (v.isString()) return v.stringValue();
  if (v.isInteger()) return std::to_string(v.intValue());
  if (v.isNumber()) {
    char out[48];
    std::snprintf(out, sizeof out, "%g", v.doubleValue());
    return out;
  }
  return {};
}

std::string newsBase() {
  std::string b = YRKConfiguredServer("NewsWebServer");
  while (!b.empty() && b.back() == '/') b.pop_back();
  // Trailing slashes are gone here, so callers add exactly one before a path.
  return b;
}

double textHeight(const std::string& t, double size, double width, double limit) {
  return gfx::measureText(t, gfx::Font::systemFont(size), {width, limit}).height;
}

fnd::Value listRequest(const std::string& url) {
  return YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(url, 0, std::nullopt,
                                                                                      "MRDWebStockDataSideParse");
}

}  // namespace YRKDataSideViewController_detail

namespace DSD = YRKDataSideViewController_detail;

// ---- DataSideList

std::string DataSideList::keyTime(const std::tm& t) {
  // The minutes are rounded down to a multiple of five, so the key, and with it the URL, stays the
  // same for up to five minutes. The parts are not padded with zeros: 5 January 2025, 09:07 gives
  // "20251595".
  char out[48];
  std::snprintf(out, sizeof out, "%d%d%d%d%d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min / 5 * 5);
  return out;
}

std::string DataSideList::keyTimeNow() {
  const std::time_t now = std::time_t(fnd::Date::now().timeIntervalSince1970());
  std::tm local{};
  // localtime_r fills a local struct instead of the shared one localtime returns, so calls on
  // other threads can't change it.
  localtime_r(&now, &local);
  return keyTime(local);
}

// Splits the code into a two-character market prefix and the rest, with the last two characters as
// a folder between them: "SZ123456" gives ".../stock/SZ/56/123456/f10/F10_Sjm.json". A code under
// three characters has nothing after the prefix and gives an empty URL.
std::string DataSideList::listUrl(const std::string& base, const std::string& code, const std::string& key) {
  if (code.size() < 3) return {};
  std::string b = base;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b + "/wap/data/ipad/stock/" + code.substr(0, 2) + "/" + code.substr(code.size() - 2) + "/" + code.substr(2) +
         "/f10/F10_Sjm.json?keytime=" + key;
}

// ---- KLineDataSideTableCell

KLineDataSideTableCell::KLineDataSideTableCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  keyNameLabel_ = std::make_shared<AttributedLabelEx>();
  keyNameLabel_->setNumberOfLines(0);
  keyNameLabel_->setBackgroundColor(gfx::Color::clear());
  keyNameLabel_->setFont(gfx::Font::systemFont(15));
  keyNameLabel_->setTextAlignment(gfx::TextAlignment::Left);
  keyNameLabel_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  // The keyword only colours the type name: a finger on it selects the row like anywhere else.
  keyNameLabel_->setUserInteractionEnabled(false);
  dateLabel_ = std::make_shared<ui::Label>();
  dateLabel_->setBackgroundColor(gfx::Color::clear());
  dateLabel_->setTextColor(matrixThemeColor(303));
  dateLabel_->setFont(gfx::Font::systemFont(13));
  dateLabel_->setTextAlignment(gfx::TextAlignment::Right);
  contentView()->addSubview(keyNameLabel_);
  contentView()->addSubview(dateLabel_);
}

// Sets the text with its type name coloured and returns the height it takes at this width.
// cellForRow needs that height to place the label and the date under it.
double KLineDataSideTableCell::setKeyNameTextSource(const gfx::AttributedString& text, const std::string& keyName,
                                                    double width) {
  AttributedLabelExRecord key;
  key.dspContent = keyName;
  key.refContent = keyName;
  key.type = AttributedLabelExRecord::kTypeKeyword;
  // The keyword is at position 0 because getAttrStr starts the text with the key name; a change of
  // that order has to be made here too.
  key.location = 0;
  key.refExtendType = 0;
  key.clr = matrixThemeColor(304);
  keyNameLabel_->setAttString(text, {key}, {});
  return keyNameLabel_->sizeThatFits({width, 0}).height;
}

// ---- DataSideRows

std::optional<DataSideRows::Items> DataSideRows::itemsOf(const fnd::Value& response) {
  // Tells two cases apart: no value means the reply was not of the expected class and callers keep
  // what they have, while an empty list is a real answer without entries. List elements of another
  // class are skipped.
  auto parsed = response.objectAs<MRDWebStockDataSideParse>();
  if (!parsed) return std::nullopt;
  Items items;
  const fnd::Value& list = parsed->dataSideArray();
  for (size_t i = 0; i < list.count(); ++i)
    if (auto item = list[i].objectAs<KLineFundamentalSideNewData>()) items.push_back(item);
  return items;
}

// Builds the text that is both measured in heightForRow and shown in cellForRow, so the font and
// the wrapping agree in the two places. It also writes the plain string back into the record.
gfx::AttributedString DataSideRows::getAttrStr(KLineFundamentalSideNewData& record) const {
  gfx::TextAttributes a;
  a.font = gfx::Font::font("STHeitiSC-Light", 15);
  a.foregroundColor = textColor_;
  gfx::ParagraphStyle paragraph;
  paragraph.alignment = gfx::TextAlignment::Left;
  paragraph.lineBreakMode = gfx::LineBreakMode::CharWrap;
  a.paragraphStyle = paragraph;
  gfx::AttributedString s(DSD::text(record.keyName()) + " " + DSD::text(record.title()), a);
  record.setAttrStr(fnd::Value(s.string()));
  return s;
}

// The height left for the list under the bars: on a screen 667 points high it is 667 - 20 - 44 -
// 30 = 573.
double DataSideRows::freeHeight() { return ui::Screen::main().bounds().height() - DSD::kStatusBarHeight - 44 - 30; }

// One row more than there are items: the last one fills the space below them or, without items,
// holds the error view. Before the first reply there is just one blank row.
int64_t DataSideRows::numberOfRows() const {
  if (responseType == 2) return 1;
  return int64_t(dataArray.size()) + 1;
}

// Returns null for the extra last row and for any row before the first reply. The methods that
// measure, fill and select rows use this to tell an entry from a filler.
std::shared_ptr<KLineFundamentalSideNewData> DataSideRows::itemAt(int64_t row) const {
  if (responseType == 2 || row < 0 || size_t(row) >= dataArray.size()) return nullptr;
  return dataArray[size_t(row)];
}

// An item row is its text height plus 32, which matches the frames set in cellForRow. Measuring it
// also adds to totalHeight, so the last row's height depends on the item rows having been asked
// for first.
double DataSideRows::heightForRow(int64_t row) {
  if (auto item = itemAt(row)) {
    const double h = gfx::measureText(getAttrStr(*item), {ui::Screen::main().bounds().width() - 20, 0}).height;
    totalHeight += h + 16;
    return h + 32;
  }
  if (responseType == 2 || dataArray.empty()) return freeHeight();
  // Clamped at 0, since the items can take more than the free height.
  return std::max(0.0, freeHeight() - totalHeight);
}

ui::TableViewCellPtr DataSideRows::cellForRow(ui::TableView& table, int64_t row) {
  const double width = table.bounds().width();
  if (auto item = itemAt(row)) {
    auto cell = std::dynamic_pointer_cast<KLineDataSideTableCell>(table.dequeueReusableCellWithIdentifier("normalcell"));
    if (!cell) cell = std::make_shared<KLineDataSideTableCell>("normalcell");
    const double b = cell->setKeyNameTextSource(getAttrStr(*item), DSD::text(item->keyName()), width - 20);
    // With a text height b of 36 the label runs from 8 to 52 and the date from 48 to 68, which is
    // b + 32, the row height from heightForRow. Change these offsets and that sum together.
    cell->setkeyNameLabelFrame({10, 8, width - 20, b + 8});
    cell->setDateLabelFrame({10, b + 12, width - 20, 20});
    cell->setDateText(CommonFormatFunc::getDate(DSD::text(item->strNewDate())));
    return cell;
  }
  // The filler has its own reuse identifier, so a blank cell is never handed out with an error
  // view or labels in it.
  if (responseType == 2 || !dataArray.empty()) {
    auto cell = table.dequeueReusableCellWithIdentifier("defaultcell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "defaultcell");
      cell->setBackgroundColor(gfx::Color::clear());
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    return cell;
  }
  auto cell = table.dequeueReusableCellWithIdentifier("nodataorerrorcell");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "nodataorerrorcell");
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  }
  cell->setBackgroundColor(gfx::Color::black());
  // A reused cell already contains the error view, so it is looked up by tag and added only the
  // first time.
  auto error = std::dynamic_pointer_cast<ErrorView>(cell->contentView()->viewWithTag(kErrorViewTag));
  if (!error) {
    error = std::make_shared<ErrorView>(gfx::Rect{0, 0, width, 7});
    error->setTag(kErrorViewTag);
    error->setBackgroundColor(gfx::Color::black());
    cell->contentView()->addSubview(error);
  }
  error->setTipText(responseType == 0 ? "暂时无数据!" : "数据请求失败!请刷新");
  return cell;
}

void DataSideRows::openDetail(KLineFundamentalSideNewData& record, const std::string& code, const std::string& name) {
  record.setStrNewDate(fnd::Value(CommonFormatFunc::getDate(DSD::text(record.strNewDate()))));
  auto page = CMViewController::create<YRKDataSideDetailViewController>();
  // The page shares ownership of the record, so it stays valid when the list is cleared or
  // replaced meanwhile. The three setters come before the push because loadUIData reads the
  // record, code and name while building the view.
  page->setData(std::static_pointer_cast<KLineFundamentalSideNewData>(record.shared_from_this()));
  page->setCode(code);
  page->setCodeName(name);
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

// ---- CMDataSideExtendObject

std::shared_ptr<CMDataSideExtendObject> CMDataSideExtendObject::initWithCode(const std::string& code) {
  auto block = std::make_shared<CMDataSideExtendObject>();
  block->setCode(code);
  block->httpDataRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  return block;
}

// Asks for the list and stores the outcome before it calls back, so a callback may reload the
// table at once. A reply of another class changes nothing and runs neither callback.
void CMDataSideExtendObject::loadBasicSideDataSuccessFailure(std::function<void(const DataSideRows::Items&)> success,
                                                             std::function<void(const std::string&)> failure) {
  const std::string url = DataSideList::listUrl(newsServer_.empty() ? DSD::newsBase() : newsServer_, code(),
                                                DataSideList::keyTimeNow());
  // The request belongs to the block, so its callbacks hold the block weakly: a strong reference
  // would form a cycle, and a late reply finds the block gone.
  std::weak_ptr<CMDataSideExtendObject> weak = sharedAs<CMDataSideExtendObject>();
  httpDataRequest_->sendRequestCompletionSuccessFailure(
      DSD::listRequest(url), nullptr,
      [weak, success](const fnd::Value& response) {
        auto self = weak.lock();
        auto items = DataSideRows::itemsOf(response);
        if (!self || !items) return;
        self->rows_.dataArray = *items;
        self->rows_.responseType = items->empty() ? 1 : 0;
        if (success) success(*items);
      },
      [weak, failure](const fnd::Value& message) {
        auto self = weak.lock();
        if (!self) return;
        // The items stay after a failure: rows that were shown remain, and the error view appears
        // only when there are none.
        self->rows_.responseType = 1;
        if (failure) failure(message.stringValue());
      });
}

// Back to the state before a reply: one blank row of the free height, with the height sum starting
// from 0 again.
void CMDataSideExtendObject::resetExtendContentWithCode(const std::string&) {
  rows_.dataArray.clear();
  rows_.responseType = 2;
  rows_.totalHeight = 0;
}

// Reloads the table on success and on failure alike, because the error row has to be drawn as
// well.
void CMDataSideExtendObject::loadData() {
  std::weak_ptr<CMDataSideExtendObject> weak = sharedAs<CMDataSideExtendObject>();
  auto reload = [weak] {
    if (auto self = weak.lock()) self->askReload();
  };
  loadBasicSideDataSuccessFailure([reload](const auto&) { reload(); }, [reload](const std::string&) { reload(); });
}

void CMDataSideExtendObject::tableViewDidSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // A tap on the filler or the error row finds no item and does nothing.
  if (auto item = rows_.itemAt(ip.row)) DataSideRows::openDetail(*item, code(), codeName());
}

void CMDataSideExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  rows_.dataArray.clear();
}

// ---- YRKDataBasicViewController

void YRKDataBasicViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  httpDataRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  setTitle("数据面");
  // rows_ is used without a null check by the reply callbacks and by row selection, so it has to
  // exist before the first request.
  rows_ = std::make_unique<DataSideRows>(matrixThemeColor(302));
  rows_->responseType = 2;
}

void YRKDataBasicViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const gfx::Rect screen = ui::Screen::main().bounds();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, screen.width(), screen.height() - 64});
  tableView_->setSeparatorInset(gfx::EdgeInsets{});
  tableView_->setSeparatorColor(gfx::Color::clear());
  tableView_->setBackgroundColor(matrixThemeColor(20));
  auto self = sharedAs<YRKDataBasicViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  // The table stays hidden until showAnswer has a parsed reply, so no empty list shows during the
  // first load.
  tableView_->setHidden(true);
  view()->addSubview(tableView_);
  refreshBtn_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, view()->bounds().width(), view()->bounds().height() - 100});
  refreshBtn_->setBackgroundColor(gfx::Color::clear());
  refreshBtn_->setTitle("点击重新加载", ui::ControlState::Normal);
  refreshBtn_->setTitleColor(gfx::Color::darkGray(), ui::ControlState::Normal);
  refreshBtn_->setHidden(true);
  // The page owns the button and the button owns its handler, so the handler holds the page weakly
  // to avoid a cycle.
  std::weak_ptr<YRKDataBasicViewController> weak = self;
  refreshBtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->requestData();
      },
      ui::ControlEvents::TouchUpInside);
  view()->addSubview(refreshBtn_);
  UIViewController_HUD::initHUD(*this);
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

// Asks again at each appearance, so coming back from a detail page also refreshes the list.
void YRKDataBasicViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  requestData();
}

// Shows the HUD and requests the list. The first callback only hides the HUD; the second hands the
// reply to showAnswer, and the third brings up the reload button, whose tap leads back here.
void YRKDataBasicViewController::requestData() {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<YRKDataBasicViewController> weak = sharedAs<YRKDataBasicViewController>();
  httpDataRequest_->sendRequestCompletionSuccessFailure(
      DSD::listRequest(DataSideList::listUrl(DSD::newsBase(), code_, DataSideList::keyTimeNow())),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) UIViewController_HUD::hideHudWithAnimation(*page, true);
      },
      [weak](const fnd::Value& response) {
        if (auto page = weak.lock()) page->showAnswer(response);
      },
      [weak](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        page->refreshBtn_->setHidden(false);
        page->rows_->responseType = 1;
        page->tableView_->reloadData();
      });
}

void YRKDataBasicViewController::showAnswer(const fnd::Value& response) {
  auto items = DataSideRows::itemsOf(response);
  // A reply of another class leaves the rows, the table and the button as they are.
  if (!items || !tableView_) return;
  rows_->dataArray = *items;
  rows_->responseType = items->empty() ? 1 : 0;
  tableView_->setHidden(false);
  refreshBtn_->setHidden(true);
  tableView_->reloadData();
}

void YRKDataBasicViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (auto item = rows_->itemAt(ip.row)) DataSideRows::openDetail(*item, code_, codeName_);
}

// ---- YRKDataSideDetailViewController

std::string YRKDataSideDetailViewController::labelFor(int64_t type, const std::string& key) {
  // One table per type, in order for types 2, 3 and 4: type 3 reads kLabels[1], so "cjl" becomes
  // 成交量. The range check below has to follow when a table is added, as it guards the index.
  static const std::vector<std::pair<const char*, const char*>> kLabels[] = {
      {{"jzrq", "截止日期"}, {"rqmcl", "融券卖出量"}, {"rqye", "融券余额"}, {"rqyl", "融券余量"}, {"rzmre", "融资买入额"},
       {"rzye", "融资余额"}},
      {{"cjje", "成交金额"}, {"cjl", "成交量"}, {"drsp", "当日收盘"}, {"jg", "价格"}, {"jyrq", "交易日期"}, {"mcf", "卖方"},
       {"mrf", "买方"}, {"zyjbl", "折溢价比率"}},
      {{"bdfx", "变动方向"}, {"bdjz", "变动截止"}, {"bdsl", "变动数量"}, {"gdlx", "股东类型"}, {"gdmc", "股东名称"},
       {"zzgb", "占总股本"}},
  };
  if (type < 2 || type > 4) return key;
  for (const auto& [k, label] : kLabels[type - 2])
    if (key == k) return label;
  // A key without a label shows as it stands.
  return key;
}

void YRKDataSideDetailViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  view()->setBackgroundColor(matrixThemeColor(20));
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  YRKStockBaseViewController_CustomNavigationItem::setSearchBtnItem(*this);
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  if (title->titleD()) title->titleD()->setTextColor(gfx::Color::fromRGB(182, 185, 187));
  title->setTitleText(codeName_, code_.size() > 2 ? code_.substr(2) : code_);
  navigationItem().setTitleView(title);
  // Without a record there is nothing to lay out or request; the page then has only its
  // background, buttons and title.
  if (!data_) return;
  const double w = ui::Screen::main().bounds().width();
  // Text that is no number gives 0, which takes the layout of the types other than 1 and leaves
  // the keys unlabelled in labelFor.
  viewType_ = std::atoll(DSD::text(data_->type()).c_str());
  const std::string heading = DSD::text(data_->title());
  auto label = [&](const gfx::Rect& frame, const std::string& text, gfx::Color colour, double size) {
    auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), colour, text);
    l->setBackgroundColor(gfx::Color::clear());
    view()->addSubview(l);
    return l;
  };
  if (viewType_ == 1) {
    label({5, 5, w, 25}, DSD::text(data_->strNewDate()), matrixThemeColor(12), 16)
        ->setTextAlignment(gfx::TextAlignment::Left);
    // The heading is measured first because everything under it moves with its height; the grid
    // starts 16 points below that height.
    const double t = DSD::textHeight(heading, 16, 2 * w / 3, 260);
    auto l = label({w / 3, 8, 2 * w / 3, t}, heading, matrixThemeColor(12), 16);
    l->setNumberOfLines(0);
    l->setTextAlignment(gfx::TextAlignment::Right);
    l->setLineBreakMode(gfx::LineBreakMode::CharWrap);
    l->setMinimumScaleFactor(12.0 / 16);
    rectScrollViewOriginY_ = t + 16;
  } else {
    const double b = DSD::textHeight(heading, 16, w - 20, 60);
    auto l = label({0, 8, w, b}, heading, matrixThemeColor(12), 16);
    l->setNumberOfLines(0);
    l->setTextAlignment(gfx::TextAlignment::Center);
    auto band = std::make_shared<ui::View>(gfx::Rect{0, b + 16, w, 35});
    band->setBackgroundColor(gfx::Color::gray());
    view()->addSubview(band);
    auto caption = std::make_shared<ui::Label>(gfx::Rect{10, 0, w / 3, 35});
    caption->setText("日期");
    caption->setFont(gfx::Font::systemFont(13));
    caption->setTextColor(matrixThemeColor(12));
    band->addSubview(caption);
    auto date = std::make_shared<ui::Label>(gfx::Rect{w / 3, 0, 2 * w / 3 - 20, 35});
    date->setText(DSD::text(data_->strNewDate()));
    date->setFont(gfx::Font::systemFont(13));
    date->setTextColor(gfx::Color::white());
    band->addSubview(date);
    // The band begins at b + 16 and is 35 high, so the grid starts at its lower edge: a heading of
    // 20 gives 71.
    rectScrollViewOriginY_ = b + 35 + 16;
  }
  separator_ = std::make_shared<ui::ImageView>(gfx::Rect{1, rectScrollViewOriginY_ + 1, view()->bounds().width() - 2, 5});
  separator_->setBackgroundColor(matrixThemeColor(17));
  separator_->setHidden(true);
  view()->addSubview(separator_);
  httpDataRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  std::string url = DSD::text(data_->url());
  // A path without a scheme is joined to the news server with exactly one slash, whether or not it
  // starts with one. An empty URL is passed on as it is.
  if (!url.empty() && url.rfind("http", 0) != 0) url = DSD::newsBase() + (url.front() == '/' ? "" : "/") + url;
  // Type 1 replies have a parser class of their own. The flag is captured by value, so the reply
  // is read as the class that was requested.
  const bool seats = viewType_ == 1;
  std::weak_ptr<YRKDataSideDetailViewController> weak = sharedAs<YRKDataSideDetailViewController>();
  httpDataRequest_->sendRequestCompletionSuccessFailure(
      YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(
          url, 0, std::nullopt, seats ? "MRDWebLHDataSideDetailParse" : "MRDWebDataSideDetailParse"),
      nullptr,
      [weak, seats](const fnd::Value& response) {
        auto page = weak.lock();
        if (!page) return;
        if (seats) {
          if (auto p = response.objectAs<MRDWebLHDataSideDetailParse>()) page->buildGrid(p->lhDataSideDetailArray());
        } else if (auto p = response.objectAs<MRDWebDataSideDetailParse>()) {
          page->buildGrid(p->dataSideDetailArray());
        }
      },
      nullptr);
}

// Turns the parsed reply into dataColumnsArray_, one entry per grid row, and then makes a new grid
// that reads it through the delegate methods below. Records are matched by the news ID of the
// tapped entry.
void YRKDataSideDetailViewController::buildGrid(const fnd::Value& array) {
  dataColumnsArray_.clear();
  const std::string newsId = data_ ? DSD::text(data_->newsID()) : std::string();
  if (viewType_ == 1) {
    // Type 1 comes as two elements, the column labels and the list of records, and can't be shown
    // without both.
    if (array.count() <= 1) return;
    const fnd::Value labels = array[0];
    const fnd::Value list = array[1];
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < list.count(); ++i) {
      const fnd::Value record = list[i];
      // The seat rows are collected aside, so leaving here on a malformed record keeps
      // dataColumnsArray_ empty instead of half filled.
      if (!record.isDictionary()) return;
      if (DSD::text(record["newsid"]) != newsId) continue;
      if (!record["mindata"].isArray()) return;
      // Seat entries that are no objects are skipped rather than shown as blank rows.
      for (const auto& seat : DaTaSideLHData::rowsOfDetailRecord(record)) {
        seat->setNewsID(data_->newsID());
        rows.push_back({DSD::text(seat->yybmc()), DSD::text(seat->mrje()), DSD::text(seat->mcje())});
      }
    }
    // Row 0 holds the headings, with the unit in brackets after the two amounts. It is added even
    // when no record matched, so the grid then shows the headings alone.
    dataColumnsArray_.push_back({DSD::text(labels["yybmc"]),
                                 DSD::text(labels["mrje"]) + "(" + DSD::text(labels["dw"]) + ")",
                                 DSD::text(labels["mcje"]) + "(" + DSD::text(labels["dw"]) + ")"});
    dataColumnsArray_.insert(dataColumnsArray_.end(), rows.begin(), rows.end());
  } else {
    for (size_t i = 0; i < array.count(); ++i) {
      const fnd::Value record = array[i];
      if (!record.isDictionary()) return;
      if (DSD::text(record["newsid"]) != newsId) continue;
      for (const auto& [key, value] : record.entries()) {
        const std::string k = DSD::text(key);
        if (k == "newsid") continue;
        dataColumnsArray_.push_back({labelFor(viewType_, k), DSD::text(value)});
      }
      // Only the first record with this news ID is shown, one row for each of its keys except the
      // ID itself.
      break;
    }
  }
  if (dataColumnsArray_.empty()) return;
  const gfx::Rect screen = ui::Screen::main().bounds();
  // Zeroed before the grid is made, because asking for the row heights adds them to this total.
  latticeScrollViewHeight_ = 0;
  if (lattice_) lattice_->removeFromSuperview();
  lattice_ = std::make_shared<CMLatticeScrollView>(
      gfx::Rect{0, rectScrollViewOriginY_ + 2, screen.width(), screen.height() - rectScrollViewOriginY_ - 44 - 20},
      std::static_pointer_cast<CMLatticeScrollViewDelegate>(sharedAs<YRKDataSideDetailViewController>()));
  lattice_->setBackgroundColor(matrixThemeColor(20));
  lattice_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<YRKDataSideDetailViewController>()));
  // Kept in a local, since setting the content size can make the grid ask for its heights again
  // and so add to the member; the right value is put back afterwards.
  const double total = latticeScrollViewHeight_;
  lattice_->resetScrollViewContentsize(total);
  latticeScrollViewHeight_ = total;
  view()->addSubview(lattice_);
  // The line under the header stays above the grid.
  if (separator_) view()->bringSubviewToFront(separator_.get());
}

void YRKDataSideDetailViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // The line shows only while the grid is scrolled down, and hides again at the top or when pulled
  // beyond it.
  if (separator_) separator_->setHidden(scrollView.contentOffset().y <= 0);
}

// At 375 points type 1 gets 192.5, 88.75 and 88.75, together 370; the other types get 115 and 230.
double YRKDataSideDetailViewController::latticeScrollViewCellLatticeScrollViewColumnWithColumn(CMLatticeScrollView&,
                                                                                               int64_t column) {
  const double w = ui::Screen::main().bounds().width();
  if (viewType_ == 1) return column == 0 ? w * 0.5 + 5 : w * 0.25 - 5;
  return column == 0 ? w / 3 - 10 : 2 * w / 3 - 20;
}

// The tallest cell sets the row height. Text is measured 5 points narrower than its column and to
// at most 300, then 10 points are added; a row out of range gets those 10 alone.
double YRKDataSideDetailViewController::latticeScrollViewCellLatticeScrollViewHeightWithRow(CMLatticeScrollView& view,
                                                                                           int64_t row) {
  double height = 0;
  if (row >= 0 && size_t(row) < dataColumnsArray_.size()) {
    const auto& entries = dataColumnsArray_[size_t(row)];
    for (size_t c = 0; c < entries.size(); ++c)
      height = std::max(height, DSD::textHeight(entries[c], 13,
                                                latticeScrollViewCellLatticeScrollViewColumnWithColumn(view, int64_t(c)) - 5,
                                                300));
  }
  height += 10;
  // The running total sizes the grid once it is made (buildGrid); resizing from here would make
  // the grid lay out, and so ask for its rows, again.
  latticeScrollViewHeight_ += height;
  return height;
}

// Rows can have fewer entries than the grid has columns, so an index outside the data gives an
// empty title.
std::string YRKDataSideDetailViewController::latticeScrollViewCellTitleForLatticeScrollViewWithRowAndColumn(
    CMLatticeScrollView&, int64_t row, int64_t column) {
  if (row < 0 || size_t(row) >= dataColumnsArray_.size()) return {};
  const auto& entries = dataColumnsArray_[size_t(row)];
  return column >= 0 && size_t(column) < entries.size() ? entries[size_t(column)] : std::string();
}

gfx::TextAlignment YRKDataSideDetailViewController::latticeScrollViewCellLatticeScrollViewContentAlignmentWithRowAndColumn(
    CMLatticeScrollView&, int64_t, int64_t column) {
  return viewType_ == 1 && column > 0 ? gfx::TextAlignment::Center : gfx::TextAlignment::Left;
}

gfx::Color YRKDataSideDetailViewController::latticeScrollViewCellTitleColorForLatticeScrollViewWithRowAndColumn(
    CMLatticeScrollView&, int64_t row, int64_t column) {
  // Only the amounts of type 1 are orange; row 0 with the headings and column 0 with the names
  // keep the theme colour.
  if (viewType_ == 1 && row > 0 && column > 0) return gfx::Color::fromRGB(255, 165, 0);
  return matrixThemeColor(12);
}

// Registers both pages under their class names, each with a factory, so that the registry can
// create them by name.
void registerDataSidePages(fnd::ClassRegistry& registry) {
  auto add = [&registry](std::string_view name, std::function<std::shared_ptr<fnd::Object>()> factory) {
    fnd::ClassInfo info;
    info.name = std::string(name);
    info.superclass = std::string(YRKStockBaseViewController::staticClassName());
    info.factory = std::move(factory);
    registry.add(std::move(info));
  };
  add(YRKDataBasicViewController::staticClassName(), [] { return CMViewController::create<YRKDataBasicViewController>(); });
  add(YRKDataSideDetailViewController::staticClassName(),
      [] { return CMViewController::create<YRKDataSideDetailViewController>(); });
}

}  // namespace yrk
