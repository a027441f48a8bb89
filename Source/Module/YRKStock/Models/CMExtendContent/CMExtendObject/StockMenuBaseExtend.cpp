/*
 * Turns a tab number and the security's market, type and code into a content block, and builds the
 * address of the F10 page. A choice enters through setSelectSegmentType, goes to blockForTab, and
 * ends in a slot keyed by block kind. A slot is filled on first use, so later choices return the
 * same object with its loaded state. The predicates in the detail namespace decide which block a
 * security gets. They read the shared model, which several blocks also hold, so a name stored
 * there reaches them too.
 */
#include "StockMenuBaseExtend.h"

#include <array>
#include <cctype>

#include "CMPlateExtendObject.h"
#include "LHBExtendObject.h"
#include "UIKit/TableViewCell.h"
#include "YRKAppContext.h"
#include "YRKPlaceholderPage.h"

namespace yrk {

bool YRKExtendBlockStandIn::showsPlaceholder() const {
  switch (kind_) {
    case StockMenuBlockKind::kWeb:
    case StockMenuBlockKind::kNews:
    case StockMenuBlockKind::kNotice:
    case StockMenuBlockKind::kStockBar: return true;
    default: return false;
  }
}

ui::TableViewCellPtr YRKExtendBlockStandIn::tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath&) {
  struct Texts {
    const char* title;
    const char* line;
  };
  // The last branch is the news text. Kinds without a placeholder would land there too, but
  // numberOfRows gives them no row.
  const Texts texts = kind_ == StockMenuBlockKind::kWeb      ? Texts{"F10", "公司概况、财务数据与股东研究将在此显示"}
                      : kind_ == StockMenuBlockKind::kNotice ? Texts{"公告", "公司公告将在此显示"}
                      : kind_ == StockMenuBlockKind::kStockBar ? Texts{"股吧", "股友的帖子、回复与投票将在此显示"}
                                                               : Texts{"资讯", "个股新闻与研究报告将在此显示"};
  // The cell is built anew rather than dequeued, so the look added below cannot pile up on a
  // reused content view.
  auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "YRKExtendBlockPlaceholder");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(gfx::Color::clear());
  const gfx::Rect frame{0, 0, table.bounds().width(), kPlaceholderRowHeight};
  cell->setFrame(frame);
  cell->contentView()->addSubview(YRKPlaceholderPage::makeLook(frame, texts.title, texts.line, 40));
  return cell;
}

namespace StockMenuBaseExtend_detail {

// Compares the exact, case-sensitive code and looks at neither market nor type.
bool hasCapitalOverview(const std::string& code) {
  static constexpr std::array<const char*, 3> kIndices = {"SH000001", "SZ399001", "SZ399006"};
  for (const char* c : kIndices)
    if (code == c) return true;
  return false;
}

// The type numbers count only within markets 1 and 2: type 11 in market 1 passes, type 11 in
// market 5 does not.
bool isFundLike(const YRKStockModel& m) {
  if (m.marketType() != 1 && m.marketType() != 2) return false;
  switch (m.stockType()) {
    case 2: case 11: case 27: case 28: case 29:
      return true;
    default:
      return false;
  }
}

bool isFuturesMarket(int32_t market) { return market == 5 || (market >= 9 && market <= 13); }

// A-share stock, fund-like security or type 10: the securities with large-single and mixed blocks.
bool hasTradeBlocks(const YRKStockModel& m) { return m.isStock() || isFundLike(m) || m.stockType() == 10; }

bool isPlate(const YRKStockModel& m) { return m.marketType() == 8 && m.stockType() == 0; }

// Letters and digits stay; every other byte becomes %XX, so a code cannot leave its path segment.
std::string pathSegment(const std::string& text, bool upper) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The bytes must be unsigned: isalnum is undefined for negative values other than EOF, and a
  // negative byte shifted right would index before kHex. Byte 0xE4 gives "%E4", and '/' (0x2F)
  // gives "%2F".
  for (unsigned char c : text) {
    if (std::isalnum(c)) {
      out += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::shared_ptr<CMextendBaseObject> standIn(StockMenuBlockKind kind, std::string madeWith) {
  return std::make_shared<YRKExtendBlockStandIn>(kind, std::move(madeWith));
}

// A block made with the security (initWithStockItem).
std::shared_ptr<CMextendBaseObject> standIn(StockMenuBlockKind kind, const std::shared_ptr<YRKStockModel>& model) {
  // A null model is accepted: the block is then made with an empty code and gets a null stock
  // item.
  auto block = standIn(kind, model ? model->code() : std::string());
  block->setStockItem(model);
  return block;
}

// The function-local static is built on the first call, so use during static initialisation is
// fine. It is returned by reference because setShared assigns through it.
std::shared_ptr<StockMenuBlockFactory>& sharedFactory() {
  static std::shared_ptr<StockMenuBlockFactory> factory = std::make_shared<StockMenuBlockFactory>();
  return factory;
}

}  // namespace StockMenuBaseExtend_detail

namespace SMB = StockMenuBaseExtend_detail;

std::shared_ptr<CMextendBaseObject> StockMenuBlockFactory::productList(std::shared_ptr<YRKStockModel> model) {
  return SMB::standIn(StockMenuBlockKind::kProductList, model);
}
std::shared_ptr<CMextendBaseObject> StockMenuBlockFactory::largeSingle(const std::string& code) {
  return SMB::standIn(StockMenuBlockKind::kLargeSingle, code);
}
std::shared_ptr<CMextendBaseObject> StockMenuBlockFactory::mixed(std::shared_ptr<YRKStockModel> model) {
  return SMB::standIn(StockMenuBlockKind::kMixed, model);
}
std::shared_ptr<CMextendBaseObject> StockMenuBlockFactory::web(const std::string& url) {
  return SMB::standIn(StockMenuBlockKind::kWeb, url);
}
std::shared_ptr<CMextendBaseObject> StockMenuBlockFactory::news(const std::string& code) {
  return SMB::standIn(StockMenuBlockKind::kNews, code);
}
std::shared_ptr<CMextendBaseObject> StockMenuBlockFactory::stockBar() {
  return SMB::standIn(StockMenuBlockKind::kStockBar, std::string());
}

std::shared_ptr<StockMenuBlockFactory> StockMenuBlockFactory::shared() { return SMB::sharedFactory(); }

void StockMenuBlockFactory::setShared(std::shared_ptr<StockMenuBlockFactory> factory) {
  // Null brings back the default factory, so shared() does not return null. Menus that already
  // exist keep the factory they were constructed with.
  SMB::sharedFactory() = factory ? std::move(factory) : std::make_shared<StockMenuBlockFactory>();
}

// Null arguments are replaced here because the other methods dereference model_ and factory_
// without a check.
StockMenuBaseExtend::StockMenuBaseExtend(std::shared_ptr<YRKStockModel> model, std::vector<int32_t> tabs,
                                         std::shared_ptr<StockMenuBlockFactory> factory)
    : model_(model ? std::move(model) : std::make_shared<YRKStockModel>()),
      tabs_(std::move(tabs)),
      factory_(factory ? std::move(factory) : std::make_shared<StockMenuBlockFactory>()) {}

std::unique_ptr<StockMenuBaseExtend> StockMenuBaseExtend::stockMenuBaseExtendWithStockItem(
    std::shared_ptr<YRKStockModel> model, std::vector<int32_t> tabs) {
  return std::make_unique<StockMenuBaseExtend>(std::move(model), std::move(tabs));
}

std::shared_ptr<CMextendBaseObject> StockMenuBaseExtend::blockForTab(int64_t tab) {
  const YRKStockModel& m = *model_;
  const std::string& code = m.code();
  // Runs make only while the slot is empty. If make returns null the slot stays empty, so the next
  // choice of the tab tries again. The reference s stays valid even if other slots are inserted
  // meanwhile, because std::map does not move its elements.
  auto made = [&](StockMenuBlockKind kind, auto make) -> std::shared_ptr<CMextendBaseObject> {
    auto& s = slot(kind);
    if (!s) s = make();
    return s;
  };
  switch (tab) {
    case 1:
      // The order matters: a type 10 security in market 5 also satisfies hasTradeBlocks, but gets
      // the product list because the futures test comes first.
      if (SMB::isFuturesMarket(m.marketType()))
        return made(StockMenuBlockKind::kProductList, [&] { return factory_->productList(model_); });
      if (SMB::hasTradeBlocks(m))
        return made(StockMenuBlockKind::kLargeSingle, [&] { return factory_->largeSingle(code); });
      if (SMB::isPlate(m) || SMB::hasCapitalOverview(code))
        return made(StockMenuBlockKind::kPlate, [&]() -> std::shared_ptr<CMextendBaseObject> {
          auto block = SMB::isPlate(m) ? CMPlateExtendObject::initWithCode(code)
                                       : CMPlateExtendObject::initWithType(CMPlateExtendObject::kCapitalOverview);
          block->setStockItem(model_);
          return block;
        });
      return nullptr;
    case 2:
      if (!SMB::hasTradeBlocks(m)) return nullptr;
      return made(StockMenuBlockKind::kMixed, [&] { return factory_->mixed(model_); });
    case kF10Tab: {
      // The empty address is only a start value, replaced on the next line. A factory block that
      // does not implement YRKExtendUrlContent is still shown, just without an address.
      auto block = made(StockMenuBlockKind::kWeb, [&] { return factory_->web(std::string()); });
      if (auto web = std::dynamic_pointer_cast<YRKExtendUrlContent>(block)) web->setUrl(getF10Url());
      return block;
    }
    case kStockBarTab: {
      auto block = made(StockMenuBlockKind::kStockBar, [&]() -> std::shared_ptr<CMextendBaseObject> {
        auto bar = factory_->stockBar();
        if (!bar) return nullptr;
        // Indexes share the posts of the Shanghai composite.
        bar->setCode(m.stockType() != 0 ? code : std::string("SH000001"));
        bar->setCodeName(m.stockType() != 0 ? m.name() : std::string("上证指数"));
        bar->setStockItem(model_);
        return bar;
      });
      if (block) {
        block->setCodeName(m.name());
        if (block->stockItem()) block->stockItem()->setName(m.name());
      }
      return block;
    }
    case 5:
    case 6: {
      const bool notice = tab == 6;
      // The whole || chain is the condition of the ?:. Tab 6 gives 0; tab 5 gives 2 for market 1
      // type 1, and 0 for market 1 type 11.
      const int64_t type = notice || SMB::isFundLike(m) || SMB::isPlate(m) ? 0 : 2;
      // Both tabs call factory_->news, but their separate kinds keep two blocks, so switching
      // between them does not mix their types or content.
      return made(notice ? StockMenuBlockKind::kNotice : StockMenuBlockKind::kNews,
                  [&]() -> std::shared_ptr<CMextendBaseObject> {
                    auto block = factory_->news(code);
                    if (!block) return nullptr;
                    block->setStockItem(model_);
                    if (auto typed = std::dynamic_pointer_cast<YRKExtendTypedContent>(block)) typed->setType(type);
                    return block;
                  });
    }
    case kPlateCapitalTab:
      // Uses a slot other than kPlate, so this block and the one from tab 1 coexist although both
      // are CMPlateExtendObject. The security is not tested here.
      return made(StockMenuBlockKind::kCapitalFlow, [&]() -> std::shared_ptr<CMextendBaseObject> {
        auto block = CMPlateExtendObject::initWithType(CMPlateExtendObject::kPlateCapital);
        block->setStockItem(model_);
        return block;
      });
    case kDragonTigerTab:
      return made(StockMenuBlockKind::kDragonTiger, [&]() -> std::shared_ptr<CMextendBaseObject> {
        auto block = LHBExtendObject::initWithModel(model_);
        // The base address is handed over once, when the block is made, so setNewsServer must be
        // called before tab 8 is first chosen.
        block->setNewsServer(newsServer_);
        return block;
      });
    default:
      return nullptr;
  }
}

void StockMenuBaseExtend::setSelectSegmentType(int64_t tab) {
  selectSegmentType_ = tab;
  // The number is already stored at this point, so type and block can differ: after 4 and then 9,
  // selectSegmentType is 9 while the selection is still the stock bar. A number in range without a
  // block sets the selection to null.
  if (tab < 1 || tab > 8) return;
  selectSegmentObj_ = blockForTab(tab);
  if (tab >= kStockBarTab && selectSegmentObj_) selectSegmentObj_->loadData();
}

// Uses find because operator[] would insert an empty slot and is not available on a const map.
std::shared_ptr<CMextendBaseObject> StockMenuBaseExtend::block(StockMenuBlockKind kind) const {
  const auto it = slots_.find(kind);
  return it == slots_.end() ? nullptr : it->second;
}

// Blocks made later do not get this delegate, hence the repeated call after a choice. Null slots
// are skipped; they arise from a factory that returned null or from setIndexExtend(null).
void StockMenuBaseExtend::setDelegate(const std::weak_ptr<YRKExtendContentDelegate>& delegate) {
  for (auto& [kind, block] : slots_)
    if (block) block->setDelegate(delegate);
}

// An absent name leaves the current one, while a present but empty string overwrites it.
void StockMenuBaseExtend::setStaticDataWithName(const std::optional<std::string>& name) {
  if (name) model_->setName(*name);
}

void StockMenuBaseExtend::cleanData() {
  for (auto& [kind, block] : slots_)
    if (block) block->onMemoryWarning();
}

void StockMenuBaseExtend::resetExtendData() {
  for (auto& [kind, block] : slots_)
    if (block) block->clearAllData();
}

std::string StockMenuBaseExtend::getF10Url() const {
  const YRKStockModel& m = *model_;
  const std::string& code = m.code();
  // "SH601234" splits into prefix "SH", tail "34" and digits "601234". The length checks keep
  // substr in range: for a one-character code, size() - 2 would wrap around and substr would
  // throw. A two-character code serves as both tail and digits, with prefix "SH".
  const std::string prefix = code.size() >= 3 ? code.substr(0, 2) : std::string("SH");
  const std::string tail = code.size() >= 2 ? code.substr(code.size() - 2) : code;
  const std::string digits = code.size() > 2 ? code.substr(2) : code;
  // Trailing slashes are cut below because each path starts with its own.
  std::string base = newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_;
  while (!base.empty() && base.back() == '/') base.pop_back();
  switch (m.stockType()) {
    case 7: case 0: case 8: case 17:
      // The code goes in whole as one upper-case segment, so "sh000001" becomes "SH000001".
      return base + "/wap/html/1/spsc/" + SMB::pathSegment(code, true) + "/1.html";
    default:
      break;
  }
  // Fund paths carry no market prefix: "SH510050" ends in "/fund/50/510050/f10/f10.html". A fund
  // type outside markets 1 and 2 falls through to the stock path.
  if (SMB::isFundLike(m) || m.stockType() == 10)
    return base + "/wap/data/ipad/fund/" + SMB::pathSegment(tail, false) + "/" + SMB::pathSegment(digits, false) +
           "/f10/f10.html";
  return base + "/wap/data/ipad/stock/" + SMB::pathSegment(prefix, false) + "/" + SMB::pathSegment(tail, false) + "/" +
         SMB::pathSegment(digits, false) + "/f10/f10.html";
}

}  // namespace yrk
