#pragma once
// WTSecurityCompanyListController: the page on which the user picks a broker. The brokers of the
// saved broker list, grouped by initial letter, in an A-share group and a Hong Kong group (the
// navigation bar's "A股" / "港美"; a broker belongs to the Hong Kong group when its first
// property 5 is 7, else to the A-share group; one without property 5 is not shown), a search
// field ("请输入券商首字母快速查询": the one section of that letter) and the section index. On load
// the list is refreshed from the market server (1003, kind 25, the CRC of the saved list under
// "securityCompanyCRC"); a list that arrives is shown at once only when none was saved.
//
// A tap on a broker, by its first property 5: 8 (open trading platform) or 9 (broker gateway):
// the login page when a phone is registered ("<broker>HSYPhoneNO" / "<broker>JZYPhoneNO"), else
// the phone registration; 10 (own application): the notice alert with "打开委托" (a saved
// not-yet-logged-in account, then the application, else its download address); 11 (web trading):
// the web page; any other: the broker's trade servers (from its dispatch servers when it lists
// them), then the phone verification of a saved registration or the registration page of its
// kind (property 4: 1, 5 normal; 2; 3, 51; 7; 4, 6 without a page; others nothing).
//
// Layout: the search field under the bar, advertisement 143 under it while it shows (the table
// then starts below it, else 50 points down; it moves back in 0.5 s when the advertisement
// hides), the table filling the rest, with the letters of the shown group as an index strip on
// its right edge ("BrokerSectionIndex"; a touch on a letter scrolls to its section; hidden while
// searching). A list that arrives while the page shows fills the group of the selected segment.
// Going to the background takes the progress display down; a memory warning drops the
// advertisement view.
// Main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"

namespace yrk {

class YRKSegmentControl;
class YRKSocketDataRequest;
class AdvertisementView;
class AdvertisementViewDelegate;

class WTSecurityCompanyListController : public WTViewBaseController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate,
                                        public ui::AlertViewDelegate {
  FND_CLASS(WTSecurityCompanyListController)

 public:
  using Group = std::map<std::string, std::vector<std::shared_ptr<YRKSecurityListItem>>>;
  static constexpr char kCrcKey[] = "securityCompanyCRC";
  static constexpr int64_t kOpenAppAlertTag = 1;

  WTSecurityCompanyListController();
  ~WTSecurityCompanyListController() override;

  void init() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void backAction() override;
  void receiveLowMemoryWarning() override;
  void releaseAdView();
  void willResignActive();
  void didBecomeActive();

  void initDataWithSecurityComplistList(const std::vector<std::shared_ptr<YRKSecurityListItem>>& list);
  void requestSecrityComanyList();
  void reloadSecurityTableView();
  void segmentAction(int64_t index);
  void doSearch();
  void setAoturegist(bool on) { isAotuRegist_ = on; }
  bool isAotuRegist() const { return isAotuRegist_; }
  void setThirdregist(const std::string& brokerName);
  void selectBroker(const std::shared_ptr<YRKSecurityListItem>& broker);
  void saveAccount();
  void getSecurityAddressList(const std::shared_ptr<YRKSecurityListItem>& broker);
  void requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) override;
  std::string getFirstLetter(int64_t section) const;
  void processCellPhoneRegist(const std::shared_ptr<YRKSecurityListItem>& broker);

  // ---- the table ----
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  std::vector<std::string> sectionIndexTitlesForTableView(ui::TableView&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 20; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const Group& virudCompanyDict() const { return *shown_; }
  const Group& AgroupCompanyDict() const { return aGroup_; }
  const Group& HKgroupCompanyDict() const { return hkGroup_; }
  const std::vector<std::string>& sortedLetterData() const { return sortedLetterData_; }
  const std::string& securityCompanyName() const { return securityCompanyName_; }
  const std::string& openURL() const { return openURL_; }
  const std::string& cancelURL() const { return cancelURL_; }
  const std::string& cancelTitle() const { return cancelTitle_; }
  const std::shared_ptr<ui::TextField>& searchField() const { return searchField_; }
  const std::shared_ptr<ui::TableView>& securityCompanyTable() const { return securityCompanyTable_; }
  const std::shared_ptr<YRKSegmentControl>& yrkSegmentView() const { return yrkSegmentView_; }
  const std::shared_ptr<AdvertisementView>& ad143view() const { return ad143view_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  const std::shared_ptr<ui::View>& sectionIndexView() const { return sectionIndexView_; }

 private:
  void showErrorAlert(const std::string& message);
  void showOpenAlert(const std::string& brokerName, const std::string& url);
  const std::vector<std::shared_ptr<YRKSecurityListItem>>* rowsOf(int64_t section) const;
  void showGroup(int64_t segment);
  void reloadSectionIndex();

  Group aGroup_, hkGroup_;
  const Group* shown_ = &aGroup_;
  std::vector<std::string> sortedLetterData_;
  std::string securityCompanyName_;
  std::string openURL_, cancelURL_, cancelTitle_;
  bool isDoSearch_ = false;
  bool isThirdAPP_ = false;
  std::string securityCompanyNameThirdAPP_;
  bool isAotuRegist_ = false;
  std::shared_ptr<YRKSocketDataRequest> marketDataRequest_;
  std::shared_ptr<ui::TextField> searchField_;
  std::shared_ptr<ui::TableView> securityCompanyTable_;
  std::shared_ptr<YRKSegmentControl> yrkSegmentView_;
  std::shared_ptr<AdvertisementView> ad143view_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::shared_ptr<fnd::Object> textObserver_;
  std::shared_ptr<fnd::Object> resignObserver_;
  std::shared_ptr<fnd::Object> activeObserver_;
  std::shared_ptr<ui::View> sectionIndexView_;
  std::shared_ptr<AdvertisementViewDelegate> adLayout_;
};

}  // namespace yrk
