#include "SmsInvitePages.h"

#include "UIKit/AddressBook.h"
#include "YRKAddSmsBuddyViewController.h"
#include "YRKPageRegistration.h"

namespace yrk {

void registerSmsInvitePages(fnd::ClassRegistry& registry) {
  registerPageClass<YRKAddSmsBuddyViewController, YRKStockBaseViewController>(registry);
}

void registerSmsInviteTourSteps(YRKTour& tour) {
  tour.add({"sms-invite", 137,
            [](YRKTourWalker& walker) {
              if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("邀请好友")) return false;
              // The address book asks the person once; the answer is kept.
              if (ui::AddressBook::authorizationStatus() == ui::AddressBookAuthorization::NotDetermined)
                walker.tapText("好", 5);
              return walker.waitUntil([&] { return walker.page() && walker.page()->isKindOf("YRKAddSmsBuddyViewController"); });
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKAddSmsBuddyViewController"); !wrong.empty())
                return wrong;
              auto page = std::dynamic_pointer_cast<YRKAddSmsBuddyViewController>(walker.page());
              if (!page->bGranted()) return "the address book was not opened to the page";
              if (page->buddyList().count() == 0) return "no contact is listed";
              if (!ui::test::find(*page->view(), ui::test::Query::withText("添加"))) return "no add button is shown";
              return {};
            }});
}

}  // namespace yrk
