#pragma once
// The lottery shop's settings (my lottery's left bar button "设置").
//
// YRKLTSettingViewController ("设置"): five rows on the top panel, in order "小额免密" ("已开启" while
// "kFreePwdForSmallAmount" holds the current user id, else "已关闭"; opens the password-free
// page), "推送提醒" (logs in and binds first, then opens the notice settings), "版本更新" ("更新"
// with an update: the store page; else "当前最新版本" and the alert "系统提示" / "当前已经是最新版本"),
// "给我评论" ("鼓励一下我们吧!": the store page) and "关于" ("V<version>": the about page). Rows 0
// and 1 and the logout button show only for a user with a lottery account, decided when the page
// is built; each appearance reloads the rows. "退出登录" asks "确认" / "您确定要退出登录吗？";
// "确定" logs out, posts "observeClearData" and pops the page.
//
// Suggested applications: "square.json" ("/wap/news/news/config/square.json" on the news web
// server) read as WMDSuqareApp; the last non-empty list is kept as a keyed archive
// "SquareApps/defaultApp.plist" in the caches folder (written atomically), shown at once when the
// page is built and replaced by a non-empty download. At most six squares (three a row; the
// panel 210 high for more than three, else 105), each an icon (the URL cache: kept by the
// address's hash, bounded) and a title. A tap opens "<scheme>://" when the scheme is one of the
// allow-listed ones (setting "SquareAppSchemes") and an application takes it; otherwise the
// store address when it is an https (or "itms-apps") address; anything else opens nothing.
//
// YRKLTFreePwdSettingViewController ("小额免密"): one switch for password-free small payments
// (bets up to 500 yuan). Turning it on asks for the login password in a box over the page; the
// password is checked by the lottery server (the protected 207/127, as a payment's password is),
// never against a password kept on the device; the server counts the wrong ones. "确定" with a
// password the server takes stores the user id under "kFreePwdForSmallAmount"; a refusal shows
// "对不起，您输入的密码不正确" (or the server's text) and leaves it off; "取消", an empty field or
// turning the switch off store "". The key is read when the page is built: another user's id
// leaves the switch off. Main thread; replies are handled on the main queue.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Switch.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"

namespace yrk {

class WMDSuqareApp;

inline constexpr char kFreePwdForSmallAmount[] = "kFreePwdForSmallAmount";
inline constexpr char kObserveClearData[] = "observeClearData";

class YRKLTSettingViewController : public YRKLTAccountBaseViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
  FND_CLASS(YRKLTSettingViewController)

 public:
  static constexpr char kSquarePath[] = "/wap/news/news/config/square.json";
  static constexpr size_t kMaxSquares = 6;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  // The row's value text and action.
  std::string rowValue(int64_t row) const;
  void selectRow(int64_t row);
  void logoutAction();
  // The download of "square.json" (on a global queue; the layout on the main queue).
  void downloadSuggestApps();
  // A square's tap.
  void openSuggestApp(size_t index);
  static std::string squareArchivePath();
  // What a tap on the application opens ("" when nothing may be opened).
  static std::string suggestAppAddress(const std::string& scheme, const std::string& storePath);

  bool isLoginedView() const { return isLoginedView_; }
  size_t squareCount() const { return squares_.size(); }
  // Whether every square's icon has come.
  bool iconsLoaded() const;
  std::shared_ptr<ui::View> bottomPanel() const { return bottomPanel_; }
  std::shared_ptr<ui::Button> logoutButton() const { return logout_; }
  std::shared_ptr<ui::TableView> settingTable() const { return table_; }

  // ---- table ----
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 5; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override { selectRow(path.row); }

 private:
  void updateAppScrollView();
  void takeSuggestApps(const std::shared_ptr<WMDSuqareApp>& apps);
  bool isLoginedView_ = false;
  std::shared_ptr<WMDSuqareApp> suggestApps_;
  std::shared_ptr<ui::View> topPanel_, bottomPanel_;
  std::shared_ptr<ui::ScrollView> appsScrollView_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Button> logout_;
  std::vector<std::shared_ptr<ui::View>> squares_;
  std::vector<std::shared_ptr<ui::ImageView>> icons_;
};

class YRKLTFreePwdSettingViewController : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTFreePwdSettingViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  // The switch was turned (by the person).
  void switchChanged();
  void confirmAction();
  void cancelAction();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) override;

  static bool isOnForCurrentUser();
  std::shared_ptr<ui::Switch> sw() const { return sw_; }
  std::shared_ptr<ui::View> confirmView() const { return confirm_; }
  std::shared_ptr<ui::TextField> pwdField() const { return pwd_; }
  bool isChecking() const { return checking_; }

 private:
  void showBox(bool on);
  void store(bool on);
  void checked(int64_t error, const std::string& message);
  std::shared_ptr<ui::Switch> sw_;
  std::shared_ptr<ui::View> overlay_, confirm_;
  std::shared_ptr<ui::TextField> pwd_;
  bool checking_ = false;
};

}  // namespace yrk
