#pragma once
// YRKQuoteMarketFactory: the one place through which the application opens a quote list page.
// A caller names a page kind (0-25) and, in a dictionary, the list: "QuoteType" (list type, low
// 16 bits), "QuoteSortField", "QuoteInfo_ListDirection" (set: ascending), "QuoteListTitle",
// "QuotePlateItem", "QuoteCodeList", "QuoteProductTitleIndex" and the category keys
// "kCategoryName", "kParentName", "kCategoryList", "kCategoryIdList". A missing number reads 0.
//
// redirectToQuoteListByType builds the page (quoteListViewControllerByType) and pushes it,
// animated, on the current navigation controller; in sub-list mode (needSubList) it clears the
// flag at once, whatever happens, sets the page's subList and keeps it in tmpSubList instead
// (so a sub-list request never leaks into a later jump).
// Kinds 0, 2, 3, 5, 6, 11, 15 and 22-25 are common stock list pages configured here; kinds 9, 21
// and any kind outside 0-25 have no page. The other kinds are pages of later steps: each is made
// by a page maker registered under its kind (setPageMaker), which gets the dictionary and
// configures its page; until one is registered the router opens YRKQuoteListPageStandIn, which
// records the page class it stands for and the dictionary. goToPlateStocksWithPlateCode goes
// through the maker of kind kPlateStocksKind the same way. The plate list pages (kinds 1, 12,
// 13, 14 and the plate member list) derive from the common list page, so their library
// registers them: registerPlateListPages (PlateLists/PlateListPages.h), called once at start.
//
// goToPlateCapitalWithPlateItem opens the capital page of a plate through the maker of kind
// kPlateCapitalKind (also registerPlateListPages'), titled with the plate's name, and has it
// load its list once it shows.
//
// The views and content blocks below the list pages reach the router through YRKQuoteListRoutes;
// registerQuoteListRoutes installs it there (the application does, once at start).
//
// The browse history (goToHistoryStock) comes from YRKQuoteListRouterServices (the self-stock
// cache's history codes); tests and the self-stock module install their own.
//
// Main thread only; the shared instance is made once, thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKCommonStockListViewController.h"
#include "YRKQuoteListRoutes.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

// What the router needs of the self-stock cache.
class YRKQuoteListRouterServices {
 public:
  virtual ~YRKQuoteListRouterServices() = default;
  static YRKQuoteListRouterServices& shared();
  // Null restores the default (no history).
  static void setShared(std::shared_ptr<YRKQuoteListRouterServices> services);
  // The recently browsed codes, most recent first.
  virtual std::vector<std::string> historyStockCodeArray() const { return {}; }
};

// The page a later step will supply, standing in for it: its class name and what it was given.
class YRKQuoteListPageStandIn : public YRKStockBaseViewController {
  FND_CLASS(YRKQuoteListPageStandIn)

 public:
  YRKQuoteListPageStandIn(std::string pageClass, fnd::Value userInfo)
      : pageClass_(std::move(pageClass)), userInfo_(std::move(userInfo)) {}
  const std::string& pageClass() const { return pageClass_; }
  const fnd::Value& userInfo() const { return userInfo_; }
  void loadUIData() override;

 private:
  std::string pageClass_;
  fnd::Value userInfo_;
};

class YRKQuoteMarketFactory : public YRKQuoteListRoutes {
 public:
  using PageMaker = std::function<std::shared_ptr<YRKStockBaseViewController>(const fnd::Value& userInfo)>;

  // The maker of the single-plate member page; its dictionary holds "plateCode" and "plateName".
  static constexpr int32_t kPlateStocksKind = 1000;
  // The maker of a plate's capital page; its dictionary holds "plateItem" (the plate's row).
  static constexpr int32_t kPlateCapitalKind = 1001;
  static constexpr uint16_t kHSMarketTypes[] = {0, 101, 25, 1, 11, 21, 12, 22, 111, 28, 29, 5, 4, 6};

  YRKQuoteMarketFactory() = default;
  static YRKQuoteMarketFactory& sharedYRKQuoteMarketFactory();
  static YRKQuoteMarketFactory& sharedInstance() { return sharedYRKQuoteMarketFactory(); }

  // The name of a list type ("" when the table has none).
  static std::string nameForListType(uint16_t listType);
  // The class of the page a kind opens ("" for a kind without page).
  static std::string pageClassForKind(int32_t kind);

  void redirectToQuoteListByType(int32_t kind) { redirectToQuoteListByType(kind, fnd::Value()); }
  void redirectToQuoteListByType(int32_t kind, const fnd::Value& userInfo) override;
  std::shared_ptr<YRKStockBaseViewController> quoteListViewControllerByType(int32_t kind, const fnd::Value& userInfo);
  void HSSpecialTypeProcess(YRKCommonStockListViewController& page, const fnd::Value& userInfo);

  void goToRelatedStockWithCodeList(const std::vector<std::string>& codes);
  void goToHistoryStock();
  void goToStockListWithListType(int64_t listType, int64_t fieldType);
  void goToPlateStocksWithPlateCode(const std::string& plateCode, const std::string& plateName) override;
  void goToPlateCapitalWithPlateItem(const std::shared_ptr<YRKStockListItem>& plate) override;

  // Registers the maker of a kind whose page comes from another step (null removes it).
  void setPageMaker(int32_t kind, PageMaker maker);

  bool needSubList() const override { return needSubList_; }
  void setNeedSubList(bool on) override { needSubList_ = on; }
  std::shared_ptr<YRKStockBaseViewController> tmpSubList() const override { return tmpSubList_; }
  void setTmpSubList(std::shared_ptr<YRKStockBaseViewController> page) override { tmpSubList_ = std::move(page); }

 private:
  std::shared_ptr<YRKStockBaseViewController> madePage(int32_t kind, const fnd::Value& userInfo);
  static void push(const std::shared_ptr<YRKStockBaseViewController>& page);

  bool needSubList_ = false;
  std::shared_ptr<YRKStockBaseViewController> tmpSubList_;
  std::map<int32_t, PageMaker> makers_;
};

// Makes `router` the application's YRKQuoteListRoutes.
void registerQuoteListRoutes(YRKQuoteMarketFactory& router = YRKQuoteMarketFactory::sharedInstance());

}  // namespace yrk
