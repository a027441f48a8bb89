/*
 * Turns batches of reply records into the sections of the market overviews, and 'more' taps into
 * quote lists. Titles, and for some pages the codes to ask for, come from property lists read in
 * init. Requests carry a tag which comes back in the reply record; each updateMarketData works out
 * the section from that tag, files the rows with setMarketData and queues one reload for the whole
 * batch. Where two replies make up one section, they are joined in a working list, so their order
 * in the batch matters. registerSectionOverviews ties each page class to the number under which
 * the pages view creates it.
 */
#include "SectionOverviews.h"

#include <algorithm>
#include <utility>

#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/PropertyList.h"
#include "MRDPackageData2938.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2984.h"
#include "MRDPackageData2990.h"
#include "ProductListItem.h"
#include "YRKCommonRequestModule.h"
#include "YRKListItemColor.h"
#include "YRKMarketListDataCenter.h"
#include "YRKQuoteListRoutes.h"
#include "YRKStockListItem+Tools.h"
#include "YRKStockPlateItem.h"

namespace yrk {

namespace SectionOverviews_detail {

using V = fnd::Value;
using Items = MarketSectionListView::Items;

// A missing file or a root of another kind gives an empty dictionary, so callers can look up keys
// without checking.
V readConfig(const char* name) {
  const auto path = fnd::Bundle::main().pathForResource(name, "plist");
  if (!path) return V::dictionary();
  V root = fnd::plist::readFile(*path);
  return root.isDictionary() ? root : V::dictionary();
}

// Elements that are not strings are dropped and later ones move up, so an index in the result can
// differ from the index in the list read.
std::vector<std::string> strings(const V& array) {
  std::vector<std::string> out;
  if (!array.isArray()) return out;
  for (const auto& item : array.items()) {
    if (item.isString()) out.push_back(item.stringValue());
  }
  return out;
}

bool isValidArray(const V& records) { return records.isArray() && !records.items().empty(); }

// The reload runs after the owner's delivery has returned.
void reloadLater(MarketSectionListView& view) {
  // The queued block holds the view weakly: a page closed before the block runs is not kept alive
  // for a reload, and the block then does nothing.
  std::weak_ptr<MarketSectionListView> weak = view.sharedAs<MarketSectionListView>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) self->marketListView()->reloadData();
  });
}

// Sections 0-4 take the rows of the sorted lists (2955) tagged with their number; the table
// reloads afterwards.
void fillTaggedLists(MarketSectionListView& view, const fnd::Value& records) {
  if (!isValidArray(records)) return;
  for (const auto& record : records.items()) {
    const auto list = record["data"].objectAs<MRDPackageData2955>();
    const int64_t tag = record.intFor("reqTag");
    if (record.intFor("reqType") != 2955 || !list || tag < 0 || tag >= 5) continue;
    view.setMarketData(tag, list->rows());
  }
  reloadLater(view);
}

// Operation 0 in the tables below means that the tap is not counted.
void count(int64_t operation) {
  if (operation > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(operation);
}

void open(int32_t kind, const V& info = V()) { YRKQuoteListRoutes::shared().redirectToQuoteListByType(kind, info); }

V quoteType(int64_t type) { return V::dictionary({{"QuoteType", type}}); }

// Queues one request for a list from position 0; the callers finish with a send for all they have
// queued. When codes are given, their number replaces `count`, so callers with a code list pass 0
// there: 7 codes ask for 7 rows. The tag is what later leads the reply to its section.
void list2955(YRKMarketListDataCenter& center, uint16_t listType, int32_t fieldType, int8_t sortField, int8_t sortType,
              int16_t count, int64_t tag, const std::vector<std::string>& codes = {}) {
  center.request2955FieldTypeSortFieldSortTypeBeginPosReqCountCodeListFillTypeReqTagIsParserRspDataCompletionSuccessFailure(
      listType, fieldType, sortField, sortType, 0, codes.empty() ? count : int16_t(codes.size()), codes, 0, tag, true,
      nullptr, nullptr, nullptr);
}

// The request centre whose category tree the page's owner asked for: the pages view's, or the
// shared one for a page of its own.
YRKMarketListDataCenter& centreOf(const MarketSectionListView& view) {
  if (auto pages = std::dynamic_pointer_cast<YrkMarketPagesView>(view.ownController())) return pages->dataCenter();
  return YRKMarketListDataCenter::sharedInstance();
}

// `format` is a plain prefix, not a pattern: "IndexList" with market 5 gives "IndexList_5".
std::string key(const char* format, int64_t marketId) { return std::string(format) + "_" + std::to_string(marketId); }

// The base's stock cell with its change label given another text and colour.
ui::TableViewCellPtr withChangeLabel(const ui::TableViewCellPtr& cell, const Items* rows, int64_t row,
                                     std::string (*text)(const YRKStockListItem&),
                                     gfx::Color (*color)(const YRKStockListItem&)) {
  // A waiting row has a cell but no item, and a cell of another class has no change label; both
  // come back untouched. The text and colour makers are plain function pointers, so the lambdas
  // passed here cannot capture anything.
  auto stockCell = std::dynamic_pointer_cast<CMStockListViewCell>(cell);
  if (!stockCell || !rows || row < 0 || size_t(row) >= rows->size() || !(*rows)[size_t(row)]) return cell;
  const auto& item = *(*rows)[size_t(row)];
  stockCell->setzfLabelStr(text(item));
  stockCell->setzfLabelClr(color(item));
  return cell;
}

}  // namespace SectionOverviews_detail

namespace D = SectionOverviews_detail;

// Reads the file again at each call; init methods that need several keys keep the result in a
// local.
fnd::Value sectionTitleConfig() { return D::readConfig("HSStockListSectionTitle"); }

// ---- HK and US ----

ThreeIndexOverview::ThreeIndexOverview(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner, std::string indexKey,
                                       std::string titleKey, int64_t tagLimit)
    : MarketSectionListView(frame, std::move(owner)),
      indexKey_(std::move(indexKey)),
      titleKey_(std::move(titleKey)),
      tagLimit_(tagLimit) {}

void ThreeIndexOverview::init() {
  MarketSectionListView::init();
  const D::V config = sectionTitleConfig();
  threeIndexList_ = D::strings(config[indexKey_]);
  sectionTitleList() = D::strings(config[titleKey_]);
}

// Tag 0 fills the header boards. After it, tags go in pairs: an odd tag starts the working list,
// the even tag after it adds its rows and files the section, so tags 1 and 2 make section 0, and
// tags 3 and 4 make section 1, as (4 - 2) / 2 = 1. The odd reply has to come before its even
// partner in the batch, since the working list passes from one record to the next and an odd reply
// files nothing by itself.
void ThreeIndexOverview::updateMarketData(const fnd::Value& records) {
  MarketSectionListView::updateMarketData(records);
  if (!D::isValidArray(records)) return;
  Items working;
  for (const auto& record : records.items()) {
    const auto list = record["data"].objectAs<MRDPackageData2955>();
    const int64_t tag = record.intFor("reqTag");
    if (record.intFor("reqType") != 2955 || !list || tag < 0 || tag >= tagLimit_) continue;
    const Items items = list->rows();
    if (tag == 0) {
      setTableViewHeader(items);
    } else if (tag % 2 == 1) {
      working = items;
    } else {
      working.insert(working.end(), items.begin(), items.end());
      // With two halves of three rows, swapping places 3 and 5 turns the second half round: rows a
      // b c d e f become a b c f e d. Any other length keeps the order received.
      if (working.size() == 6) std::swap(working[3], working[5]);
      setMarketData((tag - 2) / 2, working);
    }
  }
  D::reloadLater(*this);
}

void ThreeIndexOverview::setTableViewHeader(const Items& items) {
  // The header is not a section, so its items are kept here for stockBoardClicked, which needs
  // them as the list to page through.
  stockDataArray_ = items;
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, frame().width(), kHeaderHeight});
  header->setBackgroundColor(gfx::Color::clear());
  // The boards get a weak pointer to this view, which owns them through the table header; a strong
  // one would form a cycle.
  std::weak_ptr<CMStockBoardDelegate> self = sharedAs<ThreeIndexOverview>();
  header->addSubview(std::make_shared<IndexBoardLineView>(gfx::Rect{0, 0, frame().width(), kHeaderHeight}, items,
                                                           std::nullopt, self));
  marketListView()->setTableHeaderView(header);
}

void ThreeIndexOverview::stockBoardClicked(CMStockBoard& board) {
  marketSectionListCode(*this, board.code(), stockDataArray_);
}

// The button's tag is the section and picks from both tables: section 1 counts operation 1200 and
// opens quote type 34. Sections 4 and 5 open their lists uncounted. The range check must follow
// the table lengths when a section is added.
void HKStockListView::moreAction(ui::Button& button) {
  static constexpr int64_t kOperations[] = {1259, 1200, 1201, 1202, 0, 0};
  static constexpr int64_t kTypes[] = {39, 34, 31, 35, 32, 33};
  const int64_t section = button.tag();
  if (section < 0 || section > 5) return;
  D::count(kOperations[section]);
  D::open(4, D::quoteType(kTypes[section]));
}

void USAStockListView::moreAction(ui::Button& button) {
  static constexpr int64_t kTypes[] = {209, 211, 208, 210};
  const int64_t section = button.tag();
  if (section < 0 || section > 3) return;
  D::open(5, D::quoteType(kTypes[section]));
}

// ---- rankings by tag (HS, third board) ----

TaggedRankingOverview::TaggedRankingOverview(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner,
                                             std::string titleKey)
    : MarketSectionListView(frame, std::move(owner)), titleKey_(std::move(titleKey)) {}

void TaggedRankingOverview::init() {
  MarketSectionListView::init();
  sectionTitleList() = D::strings(sectionTitleConfig()[titleKey_]);
}

void TaggedRankingOverview::updateMarketData(const fnd::Value& records) {
  MarketSectionListView::updateMarketData(records);
  D::fillTaggedLists(*this, records);
}

// Each section has its own list kind, with no further details passed. Sections 0 and 1 share
// operation 1196 but open kinds 22 and 23.
void HSStockListView::moreAction(ui::Button& button) {
  static constexpr int64_t kOperations[] = {1196, 1196, 1197, 1198, 1199};
  static constexpr int32_t kKinds[] = {22, 23, 15, 13, 3};
  const int64_t section = button.tag();
  if (section < 0 || section > 4) return;
  D::count(kOperations[section]);
  D::open(kKinds[section]);
}

// The base fills the row first, then sections 2 to 4 replace the text and colour of the value
// column with the figure they are about. The order matters, as the base call would otherwise write
// over it. Sections 0 and 1 keep the base's figure.
ui::TableViewCellPtr HSStockListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = MarketSectionListView::cellForRowAtIndexPath(table, indexPath);
  const Items* rows = marketDataInSection(indexPath.section);
  switch (indexPath.section) {
    case 2:
      return D::withChangeLabel(
          cell, rows, indexPath.row, [](const YRKStockListItem& item) { return YRKStockListItemTools::getSpeedUpString(item) + "%"; },
          [](const YRKStockListItem& item) { return YRKStockListItemTools::getSpeedUpColor(item).color(); });
    case 3:
      return D::withChangeLabel(
          cell, rows, indexPath.row, [](const YRKStockListItem& item) { return YRKStockListItemTools::getJEString(item, 0); },
          [](const YRKStockListItem& item) { return YRKStockListItemTools::getJEColor(item, 0).color(); });
    case 4:
      return D::withChangeLabel(
          cell, rows, indexPath.row, [](const YRKStockListItem& item) { return YRKStockListItemTools::getHSString(item) + "%"; },
          [](const YRKStockListItem&) { return gfx::Color::lightGray(); });
    default:
      return cell;
  }
}

// Sections 2 to 4 open the same list, type 29, and differ only in sort field and direction. These
// values mirror the requests in sendOverviewRequests, so that the full list continues the short
// one; change both together.
void ThreedBoardListView::moreAction(ui::Button& button) {
  const int64_t section = button.tag();
  switch (section) {
    case 0: D::open(0, D::quoteType(125)); break;
    case 1: D::open(0, D::quoteType(124)); break;
    case 2: D::open(0, D::V::dictionary({{"QuoteType", 29}, {"QuoteSortField", 2}})); break;
    case 3: D::open(0, D::V::dictionary({{"QuoteType", 29}, {"QuoteSortField", 1}})); break;
    case 4:
      D::open(0, D::V::dictionary({{"QuoteType", 29}, {"QuoteSortField", 1}, {"QuoteInfo_ListDirection", true}}));
      break;
    default: break;
  }
}

ui::TableViewCellPtr ThreedBoardListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = MarketSectionListView::cellForRowAtIndexPath(table, indexPath);
  // Counts from the end: five titles make this section 2, the one sorted by field 2. The cast to a
  // signed type comes before the subtraction, so with fewer than three titles the result is
  // negative and matches no section instead of wrapping round.
  if (indexPath.section != int64_t(sectionTitleList().size()) - 3) return cell;
  return D::withChangeLabel(
      cell, marketDataInSection(indexPath.section), indexPath.row,
      [](const YRKStockListItem& item) { return YRKStockListItemTools::stringByRowType(item, 2).value_or(""); },
      [](const YRKStockListItem& item) { return YRKStockListItemTools::getVolColor(item).color(); });
}

// The last argument of each call is the tag and equals the section that fillTaggedLists will fill.
// The five lists of ten rows go out together under one key per market.
void ThreedBoardListView::sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) {
  D::list2955(center, 125, 0, 1, 0, 10, 0);
  D::list2955(center, 124, 0, 1, 0, 10, 1);
  D::list2955(center, 29, 1, 2, 0, 10, 2);
  D::list2955(center, 29, 0, 1, 0, 10, 3);
  D::list2955(center, 29, 0, 1, 1, 10, 4);
  center.sendAllRequestWithKey(D::key("HSMarketothser", marketId));
}

// ---- plates ----

void PlateStockListView::init() {
  MarketSectionListView::init();
  sectionTitleList() = D::strings(sectionTitleConfig()["plateSectionHeader"]);
}

// Copies a plate reply row into the type that the plate cells and taps work with; the up... values
// become those of the leading member. A null item or one of another class gives a blank plate, not
// null, so the section keeps its number of rows.
std::shared_ptr<YRKPlateItemInfo> PlateStockListView::convertToPlateData(const std::shared_ptr<YRKStockListItem>& item,
                                                                         int32_t type) {
  auto plate = std::make_shared<YRKPlateItemInfo>();
  auto source = std::dynamic_pointer_cast<YRKStockPlateItem>(item);
  if (!source) return plate;
  plate->setChengfenCode(source->upCode());
  plate->setChengfenName(source->upName());
  plate->setChengfenNewPrice(source->upNewPrice());
  plate->setChengfenBit(source->upPoint());
  plate->setChengfenZF(source->upZF());
  plate->setCode(source->code());
  plate->setName(source->name());
  plate->setPid(int16_t(source->boardID()));
  plate->setDecimal(source->decimal());
  plate->setNewprice(source->newprice());
  plate->setLastclose(source->lastclose());
  plate->setSpeedUp(source->speedUp());
  plate->setFundIn(source->fundIn());
  plate->setFundOut(source->fundOut());
  plate->setInfoType(type);
  return plate;
}

// Two kinds of reply feed the five sections, with tag / 2 as the section for both. Type 2990
// covers tags 2 to 5 (sections 1 and 2) and needs its rows converted; type 2984 covers tags 0 to 9
// and brings plates ready made. In each pair the even tag starts the working list and the odd one
// adds to it, so the even reply must come first and no other pair may come between them.
void PlateStockListView::updateMarketData(const fnd::Value& records) {
  MarketSectionListView::updateMarketData(records);
  if (!D::isValidArray(records)) return;
  Items working;
  for (const auto& record : records.items()) {
    const int64_t tag = record.intFor("reqTag");
    const int64_t type = record.intFor("reqType");
    if (type == 2990) {
      const auto list = record["data"].objectAs<MRDPackageData2990>();
      if (!list || tag < 2 || tag > 5) continue;
      // Tags 2 and 3 get 25, tags 4 and 5 get 17: the same numbers that moreAction passes as sort
      // field for sections 1 and 2.
      const int32_t infoType = tag < 4 ? 25 : 17;
      const Items items = list->rows();
      if (tag % 2 == 0) {
        working.clear();
        for (const auto& item : items) working.push_back(convertToPlateData(item, infoType));
      } else {
        // The second half is added back to front: a first list a b and a second list x y z give a
        // b z y x.
        for (auto it = items.rbegin(); it != items.rend(); ++it) working.push_back(convertToPlateData(*it, infoType));
      }
      // Files after each half, so the section already has rows when only the even reply has come;
      // the odd one files the longer list over it. The 2984 branch files on the odd tag alone.
      setMarketData(tag / 2, working);
    } else if (type == 2984) {
      const auto list = record["data"].objectAs<MRDPackageData2984>();
      if (!list || tag < 0 || tag >= 10) continue;
      const auto plates = list->rows();
      if (tag % 2 == 0) {
        working.assign(plates.begin(), plates.end());
      } else {
        working.insert(working.end(), plates.rbegin(), plates.rend());
        setMarketData(tag / 2, working);
      }
    }
  }
  D::reloadLater(*this);
}

// Sections 0 to 2 show plate item 0 under three sort fields; sections 3 and 4 show items 1 and 2
// under field 1. Sections 1 and 2 open without being counted.
void PlateStockListView::moreAction(ui::Button& button) {
  const int64_t section = button.tag();
  auto info = [](int64_t plateItem, int64_t sortField) {
    return D::V::dictionary({{"QuotePlateItem", plateItem}, {"QuoteSortField", sortField}});
  };
  switch (section) {
    case 0: D::count(1396); D::open(1, info(0, 1)); break;
    case 1: D::open(1, info(0, 25)); break;
    case 2: D::open(1, info(0, 17)); break;
    case 3: D::count(1397); D::open(1, info(1, 1)); break;
    case 4: D::count(1398); D::open(1, info(2, 1)); break;
    default: break;
  }
}

ui::TableViewCellPtr PlateStockListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<HSPlantListViewCell>(table.dequeueReusableCellWithIdentifier("PlateCell"));
  // The plate rows use a reuse identifier of their own, apart from the base's "Cell", so the queue
  // hands back cells of the plate class.
  if (!cell) cell = std::make_shared<HSPlantListViewCell>(ui::TableViewCellStyle::Default, "PlateCell");
  const auto frame = cell->frame();
  // The cell's constructor takes the width of the screen; the row has to follow the table, which
  // may be narrower.
  cell->setFrame({frame.x(), frame.y(), table.bounds().width(), kRowHeight});
  const Items* rows = marketDataInSection(indexPath.section);
  if (rows && indexPath.row >= 0 && size_t(indexPath.row) < rows->size()) {
    setPlateTableCell(*rows, indexPath, *cell);
  } else {
    cell->showNoPlate();
  }
  return cell;
}

// ---- global markets ----

void ForeignStockListView::init() {
  MarketSectionListView::init();
  const D::V config = D::readConfig("MainPageStockBoard");
  sectionTitleList() = D::strings(config["header"]);
  // Each title is also the key of its code list in the same file. A title without a list still
  // adds an empty entry, so that index i of the lists stays section i.
  for (const auto& title : sectionTitleList()) foreignStockList_.push_back(D::strings(config[title]));
}

void ForeignStockListView::updateMarketData(const fnd::Value& records) {
  MarketSectionListView::updateMarketData(records);
  if (!D::isValidArray(records)) return;
  for (const auto& record : records.items()) {
    const auto list = record["data"].objectAs<MRDPackageData2955>();
    const int64_t tag = record.intFor("reqTag");
    // There is no upper limit here, unlike in fillTaggedLists: the tags are the indexes given out
    // by sendOverviewRequests, and their number depends on the configured titles.
    if (record.intFor("reqType") != 2955 || !list || tag < 0) continue;
    setMarketData(tag, list->rows());
  }
  D::reloadLater(*this);
}

void ForeignStockListView::moreAction(ui::Button& button) {
  static constexpr int64_t kOperations[] = {1203, 1204, 1205};
  static constexpr int64_t kTypes[] = {102, 109, 104};
  const int64_t section = button.tag();
  if (section >= 0 && section <= 2) {
    D::count(kOperations[section]);
    D::open(6, D::quoteType(kTypes[section]));
  } else if (section == 5) {
    // This section's list is described by a category from the request centre's tree. The tap is
    // counted first; if the tree has no such entry, nothing opens.
    D::count(1208);
    const D::V category = D::centreOf(*this).getCategoryDictWithCategoryName("纽约NYMEX");
    if (category.isDictionary() && !category.entries().empty()) D::open(7, category);
  }
}

void ForeignStockListView::sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) {
  bool any = false;
  for (size_t i = 0; i < foreignStockList_.size(); ++i) {
    if (foreignStockList_[i].empty()) continue;
    // The tag is the index of the list, not a running number: if list 1 is empty, lists 0 and 2
    // still go out with tags 0 and 2 and reach their own sections.
    D::list2955(center, 107, 0, 0, 0, 0, int64_t(i), foreignStockList_[i]);
    any = true;
  }
  // With no codes at all nothing was queued, so no batch is sent.
  if (any) center.sendAllRequestWithKey(D::key("GlobalStock", marketId));
}

// ---- indexes ----

void StockIndexListView::init() {
  MarketSectionListView::init();
  const D::V config = sectionTitleConfig()["stockIndexHeader"];
  if (config.isDictionary()) {
    sectionTitleList() = D::strings(config["Header"]);
    for (const auto& title : sectionTitleList()) indexSectionList_.push_back(D::strings(config[title]));
  }
  // Here a row holds up to three boards, each of which handles its own taps; selecting the whole
  // row would have no single item to open.
  marketListView()->setAllowsSelection(false);
}

void StockIndexListView::updateMarketData(const fnd::Value& records) {
  MarketSectionListView::updateMarketData(records);
  D::fillTaggedLists(*this, records);
}

// Takes the codes of section 2 from a lookup reply. They are stored in the centre, where
// sendOverviewRequests finds them and skips the lookup next time, and in this view's list for the
// quotes about to be sent. A reply of another class or without rows changes nothing, so the
// configured codes stay in use.
void StockIndexListView::updateA50Codes(const fnd::Value& reply, YRKMarketListDataCenter& center) {
  const auto list = reply.objectAs<MRDPackageData2938>();
  if (!list) return;
  const auto rows = list->rows();
  if (rows.empty()) return;
  std::vector<std::string> codes;
  D::V array = D::V::array();
  for (const auto& row : rows) {
    if (!row) continue;
    codes.push_back(row->code());
    array.append(row->code());
  }
  center.a50Codes() = array;
  // The list is replaced only where the configuration already gave it a place; it is never added,
  // as that would shift codes away from their titles.
  if (indexSectionList_.size() >= 3) indexSectionList_[2] = codes;
}

void StockIndexListView::moreAction(ui::Button& button) {
  auto& center = D::centreOf(*this);
  switch (button.tag()) {
    case 0:
      D::count(1326);
      D::open(0, D::V::dictionary({{"QuoteType", 101}, {"QuoteListTitle", "沪深市场"}}));
      break;
    case 1: D::count(1327); D::open(7, center.getCategoryDictWithCategoryName("股指期货")); break;
    case 2: D::open(7, center.getCategoryDictWithCategoryName("富时A50指数期货")); break;
    case 4: D::count(1328); D::open(6, D::quoteType(102)); break;
    default: break;
  }
}

void StockIndexListView::stockBoardClicked(CMStockBoard& board) {
  // Tags from 30000 to 39999 belong to section 3, whose boards all lead to one list of kind 10
  // rather than to a stock page. For the others the division gives the section: 20000 / 10000 = 2.
  if (board.tag() >= 30000 && board.tag() <= 39999) {
    D::open(10);
    return;
  }
  const Items* rows = marketDataInSection(board.tag() / 10000);
  marketSectionListCode(*this, board.code(), rows ? *rows : Items{});
}

int64_t StockIndexListView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const Items* rows = marketDataInSection(section);
  // A section without rows still takes up two lines, which stay blank. Otherwise the count is
  // rounded up: 7 items give (7 + 2) / 3 = 3 lines, 6 items give 2.
  if (!rows || rows->empty()) return 2;
  return int64_t((rows->size() + 2) / 3);
}

ui::TableViewCellPtr StockIndexListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kCellIdentifier);
  cell->setBackgroundColor(gfx::Color::clear());
  // A reused cell still holds its earlier board line. Lines cannot be refilled, so the old one is
  // removed before a new one is added; without this they would pile up on top of each other.
  for (const auto& child : cell->contentView()->subviews()) child->removeFromSuperview();
  const double width = table.bounds().width();
  cell->setFrame({0, 0, width, kBoardRowHeight});
  const Items* rows = marketDataInSection(indexPath.section);
  std::weak_ptr<CMStockBoardDelegate> self = sharedAs<StockIndexListView>();
  auto line = std::make_shared<IndexBoardLineView>(gfx::Rect{0, 0, width, kBoardRowHeight}, rows ? *rows : Items{},
                                                   indexPath, self);
  cell->contentView()->addSubview(line);
  return cell;
}

void StockIndexListView::sendIndexQuotes(YRKMarketListDataCenter& center, int64_t marketId) {
  bool any = false;
  for (size_t i = 0; i < indexSectionList_.size(); ++i) {
    if (indexSectionList_[i].empty()) continue;
    D::list2955(center, 107, 0, 0, 0, 0, int64_t(i), indexSectionList_[i]);
    any = true;
  }
  if (any) center.sendAllRequestWithKey(D::key("IndexList", marketId));
}

// Works in up to two steps. If the centre already has the codes, or its id is 0 and there is
// nothing to look up, the quotes are requested at once. Otherwise a 2938 request goes out first,
// and its callback takes over the codes and then asks for the quotes.
void StockIndexListView::sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) {
  const bool haveCodes = center.a50Codes().isArray() && !center.a50Codes().items().empty();
  if (haveCodes || center.a50Id() == 0) {
    sendIndexQuotes(center, marketId);
    return;
  }
  // The callback holds the view weakly and stops if the page is gone. The centre is held as a
  // plain pointer and so must still exist when the reply arrives.
  std::weak_ptr<StockIndexListView> weak = sharedAs<StockIndexListView>();
  YRKMarketListDataCenter* centre = &center;
  center.request2938(uint16_t(center.a50Id()), 0, 6, 0, 6, 0, 10, true, nullptr, nullptr, nullptr);
  center.sendAllRequestWithCallBack([weak, centre, marketId](const fnd::Value& records) {
    auto self = weak.lock();
    if (!self) return;
    for (const auto& record : records.items()) {
      if (record.intFor("reqType") == 2938) self->updateA50Codes(record["data"], *centre);
    }
    // Runs once, after all records have been read, so that the quotes use the new codes. It also
    // runs when no record brought any, so the other sections are not held up by the lookup.
    self->sendIndexQuotes(*centre, marketId);
  });
}

// ---- registration ----

void registerSectionOverviews() {
  // Passing a type_identity hands the class to a generic lambda without needing an object of it.
  // The inner lambda captures nothing; it makes the view and sets the pages view both as owner and
  // as delegate, so pull-downs reach it. Both links are weak, because the pages view holds its
  // pages.
  auto maker = [](auto tag) {
    using T = typename decltype(tag)::type;
    return [](int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) -> ui::ViewPtr {
      auto view = CMView::create<T>(frame, std::weak_ptr<fnd::Object>(owner));
      view->setDelegate(owner);
      return view;
    };
  };
  YrkMarketPagesView::setOverviewMaker(18, maker(std::type_identity<HKStockListView>{}));
  YrkMarketPagesView::setOverviewMaker(17, maker(std::type_identity<USAStockListView>{}));
  YrkMarketPagesView::setOverviewMaker(4, maker(std::type_identity<HSStockListView>{}));
  YrkMarketPagesView::setOverviewMaker(2, maker(std::type_identity<PlateStockListView>{}));
  YrkMarketPagesView::setOverviewMaker(6, maker(std::type_identity<ForeignStockListView>{}));
  YrkMarketPagesView::setOverviewMaker(5, maker(std::type_identity<StockIndexListView>{}));
  YrkMarketPagesView::setOverviewMaker(178, maker(std::type_identity<ThreedBoardListView>{}));
}

}  // namespace yrk
