#pragma once
// KeyPadTableView: the list of the stock search page. One row (55 high) per security: a kind
// badge, the code without its market prefix, the name and, in stock search mode (type 0), a
// button that adds the security to the self-selected stocks (picture "BtnAddStock" in theme
// colour 9) or removes it ("BtnDeleteStock" in theme colour 13, memo "已加入").
//
// Header (30 high, theme colour 18):
//   stock search, state 0: "最新浏览" and the advertisement of slot 104 on its right;
//   stock search, state 1: "查询结果" (and the advertisement made before, if any);
//   price alert (type 1), state 0: the switch "我的自选" / "最新浏览", made once; the first time
//     it selects "最新浏览", which the page hears as a switch; state 1: "查询结果".
// The list starts as a copy of the browsing history.
//
// A tap on a row: with callBack set, the code and name go to it and nothing else happens; in stock
// search mode a sector ("BI..." code) closes the search page and opens the sector's stock list,
// any other security closes the page, opens its stock page and joins the browsing history; in
// price-alert mode the page closes and the price-alert setting page opens (setPriceAlertOpener).
//
// The add / delete button changes the self-stock cache and posts "SelfStockAddNotification" /
// "SelfStockDeteleNotification" (default centre, no object) once the cache has taken the change
// (a code already present, or a delete of a code that is not a self stock, posts nothing). The
// row shows what the cache holds: it turns to the other button as soon as the cache has taken the
// change, and is redone again when the upload answers. It does not wait for the upload's
// success, because the cache keeps a change whose upload failed (and sends it again later): a row
// left as it was would offer to add a code that is already a self stock.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "UIKit/TableView.h"
#include "YRKStockListItem.h"
#include "customerLabelCell.h"

namespace yrk {

class AdvertisementView;
class CustomSegmentControl;
class SubTypeCurrentAlertDataItem;
class YRKStockCachManager;

inline constexpr char kSelfStockAddNotification[] = "SelfStockAddNotification";
inline constexpr char kSelfStockDeteleNotification[] = "SelfStockDeteleNotification";

class KeyPadTableViewDelegate {
 public:
  virtual ~KeyPadTableViewDelegate() = default;
  // Whether the delegate implements KeyPadTableViewDelegateDidSegmentChange.
  virtual bool answersSegmentChange() const { return false; }
  virtual void KeyPadTableViewDelegateDidSegmentChange(CustomSegmentControl& segment) { (void)segment; }
  // Closes the search page (without animation) before a row leads elsewhere.
  virtual void keyPadTableViewDismissSearchPage() {}
};

class KeyPadTableView : public ui::TableView,
                        public ui::TableViewDataSource,
                        public ui::TableViewDelegate,
                        public customerLabelCellBtnOperation,
                        public AdvertisementViewDelegate {
  FND_CLASS(KeyPadTableView)

 public:
  using Item = std::shared_ptr<YRKStockListItem>;
  using CallBack = std::function<void(const std::string& code, const std::string& name)>;
  using PriceAlertOpener = std::function<void(const std::shared_ptr<SubTypeCurrentAlertDataItem>& record)>;

  static constexpr int32_t kTypeStockSearch = 0;
  static constexpr int32_t kTypePriceAlert = 1;
  static constexpr double kRowHeight = 55;
  static constexpr double kHeaderHeight = 30;
  static constexpr uint64_t kAdvertisementSlot = 104;

  // `cache`: the self-stock cache (default: the shared one).
  static std::shared_ptr<KeyPadTableView> initWithFrame(const gfx::Rect& frame, ui::TableViewStyle style, int32_t type,
                                                        std::shared_ptr<YRKStockCachManager> cache = nullptr);
  KeyPadTableView(const gfx::Rect& frame, ui::TableViewStyle style, int32_t type);

  // The badge of a security ("沪A", "基金" ...; empty for none).
  static std::string getStockTypeStr(const std::string& code, int32_t stockType);
  // How the price-alert setting page is opened with a record holding the code and name
  // (installed by the price-alert pages; without one a price-alert row only closes the page).
  static void setPriceAlertOpener(PriceAlertOpener opener);

  int32_t type() const { return type_; }
  int32_t state() const { return state_; }
  void setState(int32_t state) { state_ = state; }
  const std::vector<Item>& securityQueryData() const { return securityQueryData_; }
  void setSecurityQueryData(std::vector<Item> items) { securityQueryData_ = std::move(items); }
  int64_t keyPadTableViewSegmentIndex() const { return segmentIndex_; }
  void setKeyPadTableViewSegmentIndex(int64_t index) { segmentIndex_ = index; }
  void setKeyPadTableViewDelegate(const std::shared_ptr<KeyPadTableViewDelegate>& delegate) { delegate_ = delegate; }
  // Hears scrollViewWillBeginDecelerating.
  void setScrollDelegate(const std::shared_ptr<ui::ScrollViewDelegate>& delegate) { scrollDelegate_ = delegate; }
  const CallBack& callBack() const { return callBack_; }
  void setCallBack(CallBack callBack) { callBack_ = std::move(callBack); }
  const std::shared_ptr<CustomSegmentControl>& segmentView() const { return segmentView_; }
  const std::shared_ptr<AdvertisementView>& adview() const { return adview_; }
  YRKStockCachManager& stockCache() const;

  // ---- data source and delegate ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void scrollViewWillBeginDecelerating(ui::ScrollView& scrollView) override;

  void cellRightBtnClick(ui::Button& button, int64_t flag) override;
  void AdvertisementViewDidClick(AdvertisementView& view) override;

 private:
  void fillRow(customerLabelCell& cell, const Item& item, int64_t row);
  void setRowButton(customerLabelCell& cell, bool isSelfStock);

  int32_t type_;
  int32_t state_ = 0;
  std::vector<Item> securityQueryData_;
  int64_t segmentIndex_ = 0;
  std::shared_ptr<CustomSegmentControl> segmentView_;
  std::shared_ptr<AdvertisementView> adview_;
  std::weak_ptr<KeyPadTableViewDelegate> delegate_;
  std::weak_ptr<ui::ScrollViewDelegate> scrollDelegate_;
  CallBack callBack_;
  std::shared_ptr<YRKStockCachManager> cache_;
};

}  // namespace yrk
