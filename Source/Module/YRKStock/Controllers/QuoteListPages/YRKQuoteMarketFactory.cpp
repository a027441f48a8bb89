#include "YRKQuoteMarketFactory.h"

#include <algorithm>
#include <mutex>

#include "CMMatrixCellView.h"
#include "MarketDataUtiles.h"
#include "NSObject+Trace.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKQuoteMarketFactory_detail {

// A function-local static is created on first use, so other static initialisers can call this
// safely in any order. It starts out null, and shared() handles that case.
std::shared_ptr<YRKQuoteListRouterServices>& sharedServices() {
  static std::shared_ptr<YRKQuoteListRouterServices> services;
  return services;
}

struct KindPage {
  int32_t kind;
  const char* pageClass;
};

// The kinds whose pages come from other steps.
constexpr KindPage kMadePages[] = {
    {1, "YRKStockPlateListViewController"},    {4, "YRKHKStockListViewController"},
    {7, "YRKProductListViewController"},       {8, "YRKCommodityListViewController"},
    {10, "YRKOptionListViewController"},       {12, "YRKDDEDescisionViewController"},
    {13, "YRKSVZJLViewController"},            {14, "YRKSVZJLViewController"},
    {16, "YRKYQYLViewController"},             {17, "YRKJDTJViewController"},
    {18, "YRKJYGZViewController"},             {19, "YRKStockOpenFundListViewController"},
    {20, "YRKSubFundViewController"},          {YRKQuoteMarketFactory::kPlateStocksKind, "YRKSinglePlateListViewController"},
    {YRKQuoteMarketFactory::kPlateCapitalKind, "YRKSingleSVPlateViewController"}};

// These are exactly the kinds with a case in quoteListViewControllerByType. A new common kind
// needs both: listed here alone it reaches the default branch and yields no page, and given a case
// alone it is treated as a made page.
bool isCommonKind(int32_t kind) {
  switch (kind) {
    case 0: case 2: case 3: case 5: case 6: case 11: case 15: case 22: case 23: case 24: case 25: return true;
    default: return false;
  }
}

int64_t number(const fnd::Value& info, const char* key) { return info[key].intValue(); }
// A value of another type becomes an empty string, so callers need just one empty() test before
// falling back to another title.
std::string text(const fnd::Value& info, const char* key) {
  const fnd::Value v = info[key];
  return v.isString() ? v.str() : std::string();
}

// The order matters, because a type's position in this list becomes the selected index of the
// drop-down.
std::vector<uint16_t> hsMarketTypes() {
  return {std::begin(YRKQuoteMarketFactory::kHSMarketTypes), std::end(YRKQuoteMarketFactory::kHSMarketTypes)};
}

std::shared_ptr<YRKCommonStockListViewController> commonPage(uint16_t listType = 0, int64_t fieldType = 0) {
  return CMViewController::create<YRKCommonStockListViewController>(listType, fieldType);
}

}  // namespace YRKQuoteMarketFactory_detail

using namespace YRKQuoteMarketFactory_detail;

// The fallback covers both the time before setShared and a later reset to null. Callers should not
// keep the reference across setShared, since the object behind it may be released.
YRKQuoteListRouterServices& YRKQuoteListRouterServices::shared() {
  static YRKQuoteListRouterServices fallback;
  auto& services = sharedServices();
  return services ? *services : fallback;
}

void YRKQuoteListRouterServices::setShared(std::shared_ptr<YRKQuoteListRouterServices> services) {
  sharedServices() = std::move(services);
}

void YRKQuoteListPageStandIn::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  auto label = std::make_shared<ui::Label>(view()->bounds());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(matrixThemeColor(12));
  label->setText(pageClass_);
  view()->addSubview(label);
}

// The instance is allocated once and not deleted, so it stays valid for code that runs during
// static destruction at exit.
YRKQuoteMarketFactory& YRKQuoteMarketFactory::sharedYRKQuoteMarketFactory() {
  static YRKQuoteMarketFactory* shared = new YRKQuoteMarketFactory();
  return *shared;
}

std::string YRKQuoteMarketFactory::nameForListType(uint16_t listType) {
  return YRKCommonStockListViewController::titleForListType(listType);
}

// An empty result means the kind is unknown, and quoteListViewControllerByType relies on that to
// refuse it.
std::string YRKQuoteMarketFactory::pageClassForKind(int32_t kind) {
  if (isCommonKind(kind)) return "YRKCommonStockListViewController";
  for (const auto& p : kMadePages)
    if (p.kind == kind) return p.pageClass;
  return {};
}

void YRKQuoteMarketFactory::setPageMaker(int32_t kind, PageMaker maker) {
  if (maker) makers_[kind] = std::move(maker);
  else makers_.erase(kind);
}

// A registered maker has the final word, even when it returns null, so callers must check the
// result. Makers are consulted for the non-common kinds only; one set for kind 0, for example, is
// not reached.
std::shared_ptr<YRKStockBaseViewController> YRKQuoteMarketFactory::madePage(int32_t kind, const fnd::Value& userInfo) {
  auto it = makers_.find(kind);
  if (it != makers_.end() && it->second) return it->second(userInfo);
  return CMViewController::create<YRKQuoteListPageStandIn>(pageClassForKind(kind), userInfo);
}

// With no page or no current navigation controller the call does nothing, so an unknown kind ends
// here quietly.
void YRKQuoteMarketFactory::push(const std::shared_ptr<YRKStockBaseViewController>& page) {
  if (!page) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    nav->pushViewController(page, true);
}

void YRKQuoteMarketFactory::redirectToQuoteListByType(int32_t kind, const fnd::Value& userInfo) {
  // The one-shot flag is taken before anything else, so no outcome of this call can leave it
  // set for a later jump.
  const bool subList = needSubList_;
  needSubList_ = false;
  auto page = quoteListViewControllerByType(kind, userInfo);
  if (subList) {
    if (auto common = std::dynamic_pointer_cast<YRKCommonStockListViewController>(page)) common->setSubList(true);
    // The page is stored even when it is null, which replaces the result of an earlier request.
    // Nothing is pushed on this path.
    tmpSubList_ = page;
    return;
  }
  push(page);
}

std::shared_ptr<YRKStockBaseViewController> YRKQuoteMarketFactory::quoteListViewControllerByType(
    int32_t kind, const fnd::Value& userInfo) {
  if (kind < 0 || kind > 25) return nullptr;
  // List types are 16 bits wide, so just the low part is kept: 65541 would become 5.
  const uint16_t quoteType = uint16_t(number(userInfo, "QuoteType") & 0xFFFF);
  if (!isCommonKind(kind)) {
    if (pageClassForKind(kind).empty()) return nullptr;
    // Kind 14 writes into the dictionary, so input of another type is replaced by an empty one
    // first.
    fnd::Value info = userInfo.isDictionary() ? userInfo : fnd::Value::dictionary();
    // Kinds 13 and 14 share a page class, and this value tells them apart. It overrides a
    // QuoteType from the caller and must be in place before the page is made.
    if (kind == 14) info.set("QuoteType", 105);
    auto page = madePage(kind, info);
    if (!page) return nullptr;
    switch (kind) {
      case 7: {
        // The title falls back from the list title to the category name and then to the parent
        // name, taking the first that is not empty.
        std::string title = text(info, "QuoteListTitle");
        if (title.empty()) title = text(info, "kCategoryName");
        if (title.empty()) title = text(info, "kParentName");
        page->setTitle(title);
        std::vector<std::string> names;
        for (const auto& v : info["kCategoryList"].items())
          if (v.isString()) names.push_back(v.str());
        // A drop-down needs at least two names to choose from. The count is read before the next
        // line moves the vector away.
        page->setHasDropDownView(names.size() >= 2);
        page->setDropDownViewTitles(std::move(names));
        break;
      }
      case 8: page->setTitle(text(info, "QuoteListTitle")); break;
      case 13: page->setTitle("个股资金"); break;
      case 14: page->setTitle("板块资金"); break;
      default: break;
    }
    return page;
  }

  std::shared_ptr<YRKCommonStockListViewController> page;
  switch (kind) {
    case 0: {
      page = commonPage();
      page->setEnablePreLoad(true);
      // HSSpecialTypeProcess reads the list type back from the page, so it has to be set before
      // that call.
      page->setCurrentListType(quoteType);
      if (quoteType >= 30 && quoteType <= 39) page->setAutoRefresh(false);
      page->setFieldType(33277);
      // Type 101 is tested first, so sorting stays off for it even when the caller passes a sort
      // field.
      if (quoteType == 101) {
        page->setSortField(0);
        page->setSortDisabled(true);
      } else if (userInfo["QuoteSortField"]) {
        page->setSortField(int32_t(number(userInfo, "QuoteSortField")));
        // The direction is looked at only together with an explicit sort field. A caller that
        // sends a direction alone gets field 1 and the page's own direction.
        if (userInfo["QuoteInfo_ListDirection"])
          page->setSortDirection(userInfo["QuoteInfo_ListDirection"].boolValue() ? 1 : 0);
      } else {
        page->setSortField(1);
      }
      const std::vector<uint16_t> types = hsMarketTypes();
      const auto at = std::find(types.begin(), types.end(), quoteType);
      if (at != types.end()) {
        page->setStockTypes(types);
        page->setHasDropDownCell(false);
        page->setHasDropDownView(true);
        page->setTitle("沪深市场");
        // The distance from the start is the drop-down index, so the third type in the list
        // selects index 2.
        page->setDefaultSelectTitleIdx(at - types.begin());
      } else {
        HSSpecialTypeProcess(*page, userInfo);
      }
      break;
    }
    case 2:
      page = commonPage();
      page->setFieldType(33277);
      page->setHasDropDownView(true);
      page->setStockTypes(hsMarketTypes());
      page->setTitle("沪深市场");
      page->setHasDropDownCell(false);
      page->setSortField(1);
      page->setCurrentListType(0);
      break;
    case 3:
      page = commonPage();
      page->setEnablePreLoad(true);
      page->setTitle("沪深市场");
      page->setFirstCellText("沪深A股");
      page->setFieldType(33277);
      page->setCurrentListType(0);
      // The default field and the current one are set together, so the page starts out sorted by
      // its own default.
      page->setDefaultSortFeild(21);
      page->setSortField(21);
      break;
    case 5:
      page = commonPage();
      page->setEnablePreLoad(true);
      page->setTitle("美国市场");
      page->setFieldType(145);
      page->setSortField(1);
      page->setCurrentListType(quoteType);
      page->setFirstCellText(nameForListType(quoteType));
      break;
    case 6: {
      page = commonPage();
      page->setEnablePreLoad(true);
      page->setFieldType(145);
      page->setTitle("全球市场");
      page->setSortDisabled(true);
      page->setSortField(0);
      page->setCurrentListType(quoteType);
      page->setFirstCellText(nameForListType(quoteType));
      const fnd::Value codes = userInfo["QuoteCodeList"];
      // Entries that are not strings are dropped. Without a valid array the page's code list is
      // left as it was.
      if (NSObject_Trace::isValidArray(codes)) {
        std::vector<std::string> list;
        for (const auto& c : codes.items())
          if (c.isString()) list.push_back(c.str());
        page->setCodeList(std::move(list));
      }
      break;
    }
    case 11:
      page = commonPage();
      page->setTitle("债券");
      page->setSortField(1);
      page->setFirstCellText(text(userInfo, "QuoteListTitle"));
      page->setFieldType(145);
      page->setCurrentListType(quoteType);
      break;
    case 15:
      // The field type is passed at creation here, so there is no setFieldType call. This style
      // has a five-minute change column with sort field 25, which matches the sort field set
      // below.
      page = commonPage(0, 32928);
      page->setTitle("5分钟涨幅");
      page->setEnablePreLoad(true);
      page->setDefaultSortFeild(25);
      page->setSortField(25);
      page->setStockTypes({0, 11, 21, 12, 22, 14, 24, 1, 25, 26, 13, 23});
      page->setHasDropDownCell(false);
      break;
    case 22:
      page = commonPage();
      page->setFieldType(33277);
      page->setHasDropDownView(true);
      page->setStockTypes(hsMarketTypes());
      page->setEnablePreLoad(true);
      page->setTitle("沪深市场");
      page->setFirstCellText("沪深A股");
      page->setSortField(1);
      page->setCurrentListType(0);
      break;
    case 23:
      page = commonPage();
      page->setEnablePreLoad(true);
      page->setFieldType(33277);
      page->setTitle("沪深市场");
      page->setFirstCellText("沪深A股");
      page->setSortField(1);
      page->setSortDirection(1);
      page->setCurrentListType(0);
      break;
    case 24:
    case 25: {
      const char* name = kind == 24 ? "三板做市" : "三板协议";
      page = commonPage();
      page->setEnablePreLoad(true);
      page->setFieldType(33277);
      page->setTitle(name);
      page->setFirstCellText(name);
      page->setSortField(1);
      page->setSortDirection(1);
      // The two kinds differ in name and list type alone: 24 uses list 45 and 25 uses list 46.
      page->setCurrentListType(kind == 24 ? 45 : 46);
      break;
    }
    // Reached only if isCommonKind accepts a kind that has no case above.
    default: return nullptr;
  }
  return page;
}

// Adjusts a kind 0 page whose type is not among the main market types. The page's list type must
// already be set. Types that match neither branch below keep just the first-cell text chosen here.
void YRKQuoteMarketFactory::HSSpecialTypeProcess(YRKCommonStockListViewController& page, const fnd::Value& userInfo) {
  const uint16_t type = page.currentListType();
  const std::string title = text(userInfo, "QuoteListTitle");
  page.setFirstCellText(title.empty() ? nameForListType(type) : title);
  if (MarketDataUtiles::isHSFund(type)) {
    page.setTitle("基金");
    if (MarketDataUtiles::isHSStructuredFund(type)) {
      page.setTitle("分级基金");
      // This replaces the first-cell text set above, so a title from the caller does not show for
      // structured funds.
      page.setFirstCellText(nameForListType(type));
      page.setStockTypes({20, 19});
      page.setHasDropDownView(true);
    }
    return;
  }
  if (type == 124 || type == 125) {
    page.setTitle(nameForListType(type));
    page.setStockTypes(type == 124 ? std::vector<uint16_t>{121, 120} : std::vector<uint16_t>{123, 122});
    // The text is taken from the first stock type, so setStockTypes has to come first. Type 124
    // shows the name of 121, and 125 the name of 123.
    page.setFirstCellText(nameForListType(page.stockTypes().front()));
    page.setHasDropDownView(true);
  }
}

void YRKQuoteMarketFactory::goToRelatedStockWithCodeList(const std::vector<std::string>& codes) {
  auto page = commonPage();
  page->setCurrentListType(60103);
  page->setSortField(1);
  page->setCodeList(codes);
  page->setTitle("相关个股");
  page->setFieldType(33277);
  page->setHasDropDownView(false);
  push(page);
}

void YRKQuoteMarketFactory::goToHistoryStock() {
  auto page = commonPage();
  page->setCurrentListType(60999);
  page->setSortField(0);
  page->setFirstCellText("最新浏览");
  // The history is read once, at the time of the jump, so stocks viewed afterwards do not join
  // this page's list.
  page->setCodeList(YRKQuoteListRouterServices::shared().historyStockCodeArray());
  page->setTitle("最新浏览");
  page->setFieldType(33277);
  page->setHasDropDownView(false);
  push(page);
}

void YRKQuoteMarketFactory::goToStockListWithListType(int64_t listType, int64_t fieldType) {
  // Just the low 16 bits of the list type are used. Title and sort field are left as the page
  // class sets them.
  push(commonPage(uint16_t(listType & 0xFFFF), fieldType));
}

void YRKQuoteMarketFactory::goToPlateStocksWithPlateCode(const std::string& plateCode, const std::string& plateName) {
  auto page = madePage(kPlateStocksKind, fnd::Value::dictionary({{"plateCode", plateCode}, {"plateName", plateName}}));
  if (!page) return;
  // An empty name would wipe out a title the maker may have set, so it is skipped here although it
  // is still passed in the dictionary.
  if (!plateName.empty()) page->setTitle(plateName);
  push(page);
}

void YRKQuoteMarketFactory::goToPlateCapitalWithPlateItem(const std::shared_ptr<YRKStockListItem>& plate) {
  if (!plate) return;
  auto page = madePage(kPlateCapitalKind, fnd::Value::dictionary({{"plateItem", fnd::Value(plate)}}));
  if (!page) return;
  page->setTitle(plate->name());
  push(page);
  // The refresh comes after the push and applies only to pages derived from the stock-list base;
  // other pages are shown as they are.
  if (auto list = std::dynamic_pointer_cast<YRKStockListBaseViewController>(page)) list->refreshStockList(true);
}

// The routes are given the router's address, so the router must live as long as they may use it.
// The shared factory instance meets this.
void registerQuoteListRoutes(YRKQuoteMarketFactory& router) { YRKQuoteListRoutes::setShared(&router); }

}  // namespace yrk
