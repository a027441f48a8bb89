/*
 * Puts one of several content blocks behind a single block interface: it creates the child that an
 * extend type calls for and passes row questions, loads and refreshes to the child of the current
 * kind. Two numbers steer it: sectionTitleType_ keeps the extend type as given and decides the
 * section height, while kind_, derived from it, is the key of the current child in children_. It
 * is also the delegate of its children, so their reload requests come up through it, and it gets
 * the table and the static data from its own delegate. Until init has run there is no child to
 * pass anything to.
 */
#include "CMExtendContentObject.h"

#include "CMLargeSingleExtendObject.h"
#include "CMNewsExtendObject.h"
#include "CMPlateExtendObject.h"
#include "CMTransactionExtendObject.h"
#include "StockMenuBaseExtend.h"

namespace yrk {

namespace CMExtendContentObject_detail {

// Market and type must both match: type 11 passes in market 1 or 2 but not in market 3.
bool isFundLike(const YRKStockModel& m) {
  const int32_t market = m.marketType();
  const int32_t t = m.stockType();
  return (market == 1 || market == 2) && (t == 2 || t == 11 || t == 27 || t == 28 || t == 29);
}

}  // namespace CMExtendContentObject_detail

namespace ECD = CMExtendContentObject_detail;

// Several extend types share a kind: 0 and 4 give kPlate, 2 and 5 give kMixed. An unknown type
// such as 9 gives kLargeSingle, but init creates no child for it, so the table gets zero rows.
int32_t CMExtendContentObject::kindForExtendType(int32_t extendType) {
  switch (extendType) {
    case 0: return kPlate;
    case 1: return kLargeSingle;
    case 2: return kMixed;
    case 3: return kStockBar;
    case 4: return kPlate;
    case 5: return kMixed;
    default: return kLargeSingle;
  }
}

std::shared_ptr<CMExtendContentObject> CMExtendContentObject::initWithCodeCodeNameExtendType(
    const std::string& code, const std::string& codeName, int32_t extendType) {
  auto item = std::make_shared<YRKStockModel>();
  item->setCode(code);
  item->setName(codeName);
  return initWithStockItemExtendType(std::move(item), extendType);
}

std::shared_ptr<CMExtendContentObject> CMExtendContentObject::initWithStockItemExtendType(
    std::shared_ptr<YRKStockModel> item, int32_t extendType) {
  auto content = std::make_shared<CMExtendContentObject>();
  // init runs after make_shared has returned because it hands out shared pointers to this object,
  // which a constructor could not do yet.
  content->init(std::move(item), extendType);
  return content;
}

void CMExtendContentObject::init(std::shared_ptr<YRKStockModel> item, int32_t extendType) {
  sectionTitleType_ = extendType;
  kind_ = kindForExtendType(extendType);
  // A null item is accepted here and gives an empty code and name.
  const std::string c = item ? item->code() : std::string();
  setCode(c);
  setCodeName(item ? item->name() : std::string());
  setStockItem(item);
  auto self = sharedAs<CMExtendContentObject>();
  // The plate block gets its creator as a weak pointer, so that link does not keep this object
  // alive.
  std::weak_ptr<ExtendContentDelegate> creator = std::static_pointer_cast<ExtendContentDelegate>(self);
  switch (extendType) {
    case 0: {
      // Made from a fixed type and not from the code; extend type 4 below makes the same class
      // from the code.
      auto plate = CMPlateExtendObject::initWithType(CMPlateExtendObject::kCapitalOverview, creator);
      plate->setStockItem(item);
      setChild(kPlate, plate);
      break;
    }
    case 1:
      setChild(kLargeSingle, CMLargeSingleExtendObject::initWithCode(c));
      break;
    case 2:
    case 5:
      setChild(kMixed, StockMenuBlockFactory::shared()->mixed(item));
      break;
    case 3: {
      auto bar = CMTransactionExtendObject::initWithDelegate(std::static_pointer_cast<YRKExtendContentDelegate>(self));
      bar->setCode(c);
      bar->setCodeName(codeName());
      bar->setStockItem(item);
      setChild(kStockBar, bar);
      break;
    }
    case 4: {
      auto plate = CMPlateExtendObject::initWithCode(c, creator);
      plate->setStockItem(item);
      setChild(kPlate, plate);
      break;
    }
    default:
      break;
  }
}

// A missing kind yields a reference to one static empty pointer, so callers can test the result
// directly and a lookup never adds an entry to children_.
const std::shared_ptr<CMextendBaseObject>& CMExtendContentObject::child(int32_t kind) const {
  static const std::shared_ptr<CMextendBaseObject> kNone;
  auto it = children_.find(kind);
  return it == children_.end() ? kNone : it->second;
}

// Replaces an earlier child of the same kind. A null block may be stored and then reads like a
// missing one.
void CMExtendContentObject::setChild(int32_t kind, std::shared_ptr<CMextendBaseObject> block) {
  if (block) block->setDelegate(std::static_pointer_cast<YRKExtendContentDelegate>(sharedAs<CMExtendContentObject>()));
  children_[kind] = std::move(block);
}

// The pointer does not own the block; children_ does, so it is good only until that entry is
// replaced.
CMextendBaseObject* CMExtendContentObject::current() const { return child(kind_).get(); }

// The first call wins, even with an empty id; later ones are ignored. The stock bar receives the
// id only if it exists at that moment.
void CMExtendContentObject::setNewsIDOnce(const std::string& id) {
  if (newsIDSet_) return;
  newsIDSet_ = true;
  setNewsID(id);
  if (auto& bar = child(kStockBar)) bar->setNewsID(id);
}

// ---- as the children's page ----

void CMExtendContentObject::takeList() {
  // An empty list from the child is not taken over: after a reload that brings nothing, listArray_
  // keeps its earlier entries until resetExtendContentWithCode clears it.
  if (kind_ == kStockBar) {
    if (auto bar = std::dynamic_pointer_cast<CMTransactionExtendObject>(child(kStockBar)))
      if (!bar->listArray().empty()) listArray_ = bar->listArray();
  } else if (kind_ == kNews) {
    if (auto news = std::dynamic_pointer_cast<CMNewsExtendObject>(child(kNews)))
      if (!news->listArray().empty()) {
        listArray_.clear();
        for (const auto& item : news->listArray()) listArray_.push_back(fnd::Value(item));
      }
  }
}

void CMExtendContentObject::reloadExtendContent() {
  // Taken before the reload is asked for, so whoever reads listArray_ during the reload finds the
  // child's new list.
  takeList();
  askReload();
}

// The children treat this object as their page, but the table belongs to the page above; the
// result is null while there is no delegate.
std::shared_ptr<ui::TableView> CMExtendContentObject::marketTableView() {
  auto page = delegate();
  return page ? page->marketTableView() : nullptr;
}

fnd::Value CMExtendContentObject::getStaticData() {
  auto page = delegate();
  return page ? page->getStaticData() : fnd::Value();
}

void CMExtendContentObject::onReceiveData() { tellReceived(); }

// ---- provider ----

int64_t CMExtendContentObject::numberOfRows(int64_t section) {
  auto c = current();
  return c ? c->numberOfRows(section) : 0;
}

double CMExtendContentObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  auto c = current();
  return c ? c->heightForRowAtIndex(indexPath) : 0;
}

ui::TableViewCellPtr CMExtendContentObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                      const ui::IndexPath& indexPath) {
  ui::TableViewCellPtr cell;
  if (auto c = current()) cell = c->tableViewCellForRowAtIndex(table, indexPath);
  // The table needs a cell for each row, so a missing child or a null cell from it is covered by
  // an empty one.
  if (cell) return cell;
  cell = table.dequeueReusableCellWithIdentifier("emptycell");
  if (!cell) cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "emptycell");
  return cell;
}

void CMExtendContentObject::tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  switch (kind_) {
    case kNews:
    case kStockBar:
    case kDataSide:
    case kMixed:
    case kPlate:
      if (auto c = current()) c->tableViewDidSelectRowAtIndexPath(table, indexPath);
      break;
    default:
      break;
  }
}

double CMExtendContentObject::heightForSectionView(int64_t section) {
  // Asks the stock bar child whatever kind_ is; without that child the height is 0 and the header
  // view null.
  auto& bar = child(kStockBar);
  return bar ? bar->heightForSectionView(section) : 0;
}

ui::ViewPtr CMExtendContentObject::sectionHeaderView(int64_t section) {
  auto& bar = child(kStockBar);
  return bar ? bar->sectionHeaderView(section) : nullptr;
}

// The order of the tests matters. The two codes give 0 for every extend type. A security of market
// 1 and type 11 gives 0 under extend type 2, but 55 under type 5, because that test returns first.
double CMExtendContentObject::fixedHeightForSection() {
  if (code() == "SH000001" || code() == "SZ399001") return 0;
  if (sectionTitleType_ == 0 || sectionTitleType_ == 4 || sectionTitleType_ == 5) return 55;
  if (sectionTitleType_ == 2 && stockItem() && (ECD::isFundLike(*stockItem()) || stockItem()->stockType() == 10))
    return 0;
  return 30;
}

void CMExtendContentObject::resetExtendContentWithCode(const std::string& c) {
  setCode(c);
  listArray_.clear();
  // These blocks only learn the new code here; the stock bar is reset later, in loadData.
  for (int32_t k : {kPlate, kNews, kStockBar, kLargeSingle, kBasicSide})
    if (auto& block = child(k)) block->setCode(c);
  if (auto& tech = child(kTechnology)) {
    // The code is set separately because a block's reset need not store it: the one in
    // CMBasicSideExtendObject ignores its argument.
    tech->setCode(c);
    tech->resetExtendContentWithCode(c);
  }
  if (auto& side = child(kDataSide)) {
    side->setCode(c);
    side->resetExtendContentWithCode(c);
  }
}

void CMExtendContentObject::setKLineArray(const fnd::Value& kLines, const fnd::Value& staticData, int64_t kLineType) {
  if (auto& tech = child(kTechnology)) tech->setKLineArray(kLines, staticData, kLineType);
}

void CMExtendContentObject::clearAllData() {
  // The mixed child keeps its data, and the web child its loaded page.
  for (auto& [k, block] : children_)
    if (block && k != kMixed && k != kWeb) block->clearAllData();
}

// Kinds not listed, the stock bar and news among them, ignore a refresh.
void CMExtendContentObject::refreshExtendContent() {
  auto c = current();
  if (!c) return;
  switch (kind_) {
    case kLargeSingle:
    case kStockIndex:
    case kFiveMinuteIndex:
    case kPlateIndex:
    case kTechnology:
    case kWeb:
    case kPlate:
      c->refreshExtendContent();
      break;
    case kMixed:
      // The mixed block loads on the first refresh only. The flag is set before the load, so a
      // refresh arriving during it does not start another. loadData does not set the flag, so the
      // first refresh after a direct load loads once more.
      if (mixedLoaded_) break;
      mixedLoaded_ = true;
      c->loadData();
      break;
    default:
      break;
  }
}

void CMExtendContentObject::loadData() {
  auto c = current();
  if (!c) return;
  // The stock bar got only the new code when the security changed, so its reset happens here,
  // before the load.
  if (kind_ == kStockBar) c->resetExtendContentWithCode(code());
  c->loadData();
}

void CMExtendContentObject::loadMoreData() {
  // Only these two kinds load further entries on demand; for the others the call does nothing.
  if (kind_ != kStockBar && kind_ != kNews) return;
  if (auto c = current()) c->loadMoreData();
}

void CMExtendContentObject::pullRefreshContent() {
  if (auto c = current()) c->pullRefreshContent();
}

void CMExtendContentObject::refreshFloorListAfterSubmitTopicWithString(const std::string& text) {
  if (kind_ != kStockBar) return;
  if (auto c = current()) c->refreshFloorListAfterSubmitTopicWithString(text);
}

void CMExtendContentObject::onMemoryWarning() {
  // Goes to all children, including the mixed and web ones that clearAllData passes over.
  for (auto& [k, block] : children_)
    if (block) block->onMemoryWarning();
}

}  // namespace yrk
