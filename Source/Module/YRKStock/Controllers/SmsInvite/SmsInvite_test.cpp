// Text-message invitations: the contact records of the address book (names, the last number and
// address), the page read only after consent (asked once, a refusal reading nothing), the
// composer's outcomes and a device that sends no text; the page in the gallery with and without
// access.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/AddressBook.h"
#include "UIKit/AlertView.h"
#include "UIKit/MessageComposeViewController.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+SMSMessageFunc.h"
#include "YRKAddSmsBuddyViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace SmsInvite_test {

using ui::AddressBookAuthorization;
using ui::ScopedAddressBookAccess;
using ui::test::Query;

std::string contactsFile() {
  static const std::string path = [] {
    const std::string p = fnd::fs::joinPath(fnd::Sandbox::tmp(), "contacts-" + fnd::uuidString() + ".json");
    fnd::fs::writeAtomically(p, std::string_view(R"([
      {"recordID": 7, "compositeName": "王晓明", "firstName": "晓明", "lastName": "王", "phones": ["13800138001"]},
      {"recordID": 8, "firstName": "李", "lastName": "华", "phones": ["021-55550101", "13900139002"],
       "emails": ["a@example.com", "b@example.com"]},
      {"recordID": 9, "firstName": "张伟"},
      {"recordID": 10}
    ])"));
    return p;
  }();
  return path;
}

TEST(SmsContacts, RecordsTakeTheNameRulesAndTheLastNumberAndAddress) {
  ScopedAddressBookAccess access(AddressBookAuthorization::Authorized, contactsFile());
  const fnd::Value records = YRKAddSmsBuddyViewController::contactRecords();
  ASSERT_EQ(records.count(), 4u);
  EXPECT_EQ(records[0].stringFor("name"), "王晓明");
  EXPECT_EQ(records[1].stringFor("name"), "李 华");
  EXPECT_EQ(records[1].stringFor("tel"), "13900139002") << "the second number";
  EXPECT_EQ(records[1].stringFor("email"), "b@example.com");
  EXPECT_EQ(records[2].stringFor("name"), "张伟");
  EXPECT_FALSE(records[2].hasKey("tel"));
  EXPECT_EQ(records[3].stringFor("name"), "");
  EXPECT_EQ(records[3].intFor("recordID"), 10);
  EXPECT_EQ(YRKAddSmsBuddyViewController::invitationText().rfind("加我好友吧，看我股票池！下载地址：", 0), 0u);
  EXPECT_TRUE(YRKAddSmsBuddyViewController::invitationText().ends_with("【云澄】"));
}

class SmsPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    page.reset();
    ui::setRootViewController(*window, nullptr);
    window.reset();
    driver.runUntilIdle();
    ui::ToastCenter::shared().clear();
    ui::WindowRegistry::shared().reset();
  }
  std::shared_ptr<YRKAddSmsBuddyViewController> open() {
    page = CMViewController::create<YRKAddSmsBuddyViewController>();
    nav->pushViewController(page, false);
    driver.advance(0.5);
    return page;
  }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<YRKAddSmsBuddyViewController> page;
};

TEST_F(SmsPage, ContactsAreReadOnlyAfterConsent) {
  {
    ScopedAddressBookAccess denied(AddressBookAuthorization::Denied, contactsFile());
    auto p = open();
    EXPECT_FALSE(p->bGranted());
    EXPECT_EQ(p->buddyList().count(), 0u);
    EXPECT_TRUE(p->tableView()->isHidden());
    EXPECT_FALSE(p->noPowerView()->isHidden());
    EXPECT_FALSE(driver.isAlertShown()) << "a refusal is not asked again";
    nav->popToRootViewController(false);
  }
  ScopedAddressBookAccess undecided(AddressBookAuthorization::NotDetermined, contactsFile());
  auto p = open();
  EXPECT_EQ(p->buddyList().count(), 0u) << "nothing read before the answer";
  ASSERT_TRUE(driver.isAlertShown());
  ASSERT_TRUE(driver.tapText("好"));
  driver.advance(0.5);
  EXPECT_TRUE(p->bGranted());
  EXPECT_EQ(p->buddyList().count(), 4u);
  EXPECT_EQ(ui::AddressBook::authorizationStatus(), AddressBookAuthorization::Authorized);
  // The answer came after the page was built: the list replaces the explanation.
  EXPECT_FALSE(p->tableView()->isHidden());
  EXPECT_TRUE(p->noPowerView()->isHidden());
  EXPECT_TRUE(ui::test::find(*p->view(), ui::test::Query::withText("添加")));
}

TEST_F(SmsPage, AnAddButtonOpensTheComposerAndTheOutcomeIsTold) {
  ScopedAddressBookAccess access(AddressBookAuthorization::Authorized, contactsFile());
  const size_t sentBefore = ui::MessageComposeViewController::sentMessages().size();
  auto p = open();
  ASSERT_TRUE(p->tableView()->cellForRowAtIndexPath({0, 1}));
  p->tableView()->reloadData();
  driver.advance(0.2);
  ASSERT_TRUE(driver.tap(*ui::test::find(Query::withIdentifier("SmsBuddyAdd1"))));
  driver.advance(1);
  auto sheet = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(sheet);
  auto composer = std::dynamic_pointer_cast<ui::MessageComposeViewController>(sheet->topViewController());
  ASSERT_TRUE(composer);
  EXPECT_EQ(composer->navigationItem().title(), "新短信");
  EXPECT_EQ(composer->recipients(), std::vector<std::string>{"13900139002"});
  EXPECT_EQ(composer->body(), YRKAddSmsBuddyViewController::invitationText());
  composer->send();
  driver.advance(1);
  EXPECT_FALSE(nav->presentedViewController()) << "dismissed";
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "发送成功");
  ASSERT_EQ(ui::MessageComposeViewController::sentMessages().size(), sentBefore + 1);

  // A failed send says so.
  ui::ScopedTextMessaging failing(true, true);
  ASSERT_TRUE(UIViewController_SMSMessageFunc::sendSMS(*p, "13800138001", "hi"));
  driver.advance(1);
  auto again = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(again);
  std::dynamic_pointer_cast<ui::MessageComposeViewController>(again->topViewController())->send();
  driver.advance(1);
  auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(ui::test::find(Query::ofClass("AlertPanelView")));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->message(), "短信发送失败！");
}

TEST_F(SmsPage, ADeviceWithoutTextMessagesSaysSoAndSendsNothing) {
  ui::ScopedTextMessaging none(false);
  auto host = std::make_shared<ui::ViewController>();
  nav->pushViewController(host, false);
  EXPECT_FALSE(UIViewController_SMSMessageFunc::sendSMS(*host, "13800138001", "hi"));
  driver.advance(0.5);
  auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(ui::test::find(Query::ofClass("AlertPanelView")));
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->message(), "此设备没有短信功能");
  EXPECT_FALSE(nav->presentedViewController());
}

// ---- gallery

quillon::gallery::PageBuilder contactsPage(AddressBookAuthorization status) {
  return [status] {
    ScopedAddressBookAccess access(status, contactsFile());
    auto p = CMViewController::create<YRKAddSmsBuddyViewController>();
    auto nav = std::make_shared<ui::NavigationController>(p);
    nav->view();
    if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*p);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(SmsInvite, Contacts, contactsPage(AddressBookAuthorization::Authorized));
QUILLON_GALLERY_PAGE(SmsInvite, NoAccess, contactsPage(AddressBookAuthorization::Denied));

}  // namespace SmsInvite_test
}  // namespace yrk
