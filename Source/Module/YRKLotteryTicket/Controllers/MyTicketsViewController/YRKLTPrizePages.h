#pragma once
// The coin gift ("你送彩票我买单"), opened by the lottery browser's redirects as the root of a
// modal navigation.
//
// YRKLTGetPrizeController ("领奖啦"): the user's name and balance ("彩币：%@个\t现金：%@元", from
// 207/100 at each appearance, shown only while the user info holds "username"), the campaign
// picture and the receive code. "领": an empty code "请输入领取码"; a user without a stored
// "uik_mobile" verifies the phone first (the verification page, "你送彩票我买单”活动，每人仅限领一次，
// 请验证你的手机号"); otherwise 210/902 with the code: "0" or empty opens the success page, "E3003"
// the result page (campaign over), another error its "errmsg" ("领奖失败咯！" when empty).
// YRKLTPrizeResultController: the result page (picture "activity_over.png" for "E3003", else
// "activity_prizefail.png"); YRKLTPrizeResultOKController the success page with "买彩票啦" and
// "你送彩币我买单" (the gift's page in the lottery browser). Both ask the account 0.5 seconds after
// each appearance. Back leaves the modal navigation.
// Main thread; replies are handled on the main queue.

#include <memory>
#include <string>

#include "UIKit/ImageView.h"
#include "UIKit/TextField.h"
#include "YRKLTAccountBaseViewController.h"

namespace yrk {

struct YRKLTAccountInfo;
class YRKLTInterface210SubType902;

// The name and balance header and the picture area the three pages share.
class YRKLTPrizePageBase : public YRKLTAccountBaseViewController {
  FND_CLASS(YRKLTPrizePageBase)

 public:
  static constexpr int64_t kAreaTag = 30000;
  void initExtendedData() override;
  void loadUIData() override;
  void doReq207100();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  std::shared_ptr<ui::Label> userNameLabel() const { return userNameLabel_; }
  std::shared_ptr<ui::Label> moneyLabel() const { return moneyLabel_; }
  std::shared_ptr<YRKLTAccountInfo> accountInfo() const { return accountInfo_; }
  // The campaign picture shown (its resource name).
  const std::string& prizeImageName() const { return imageName_; }
  // Leaves the modal navigation: the shop's navigation back to its root, the modal one dismissed.
  void leave(std::function<void()> then = nullptr);

 protected:
  void setPrizeImage(const std::string& name);
  std::shared_ptr<ui::View> area() const { return area_; }
  // The name shown once the account is known (empty: the labels stay as they are).
  virtual std::string shownName() const;
  virtual void handleReply(const std::shared_ptr<YRKLTSubInterfaceBase>&) {}

 private:
  std::shared_ptr<ui::Label> userNameLabel_, moneyLabel_, picture_;
  std::shared_ptr<ui::View> area_;
  std::shared_ptr<YRKLTAccountInfo> accountInfo_;
  std::string imageName_;
};

class YRKLTGetPrizeController : public YRKLTPrizePageBase {
  FND_CLASS(YRKLTGetPrizeController)

 public:
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void fetchPrize();
  std::shared_ptr<ui::TextField> activityCodeTxtField() const { return code_; }

 protected:
  std::string shownName() const override;
  void handleReply(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

 private:
  std::shared_ptr<ui::TextField> code_;
};

class YRKLTPrizeResultController : public YRKLTPrizePageBase {
  FND_CLASS(YRKLTPrizeResultController)

 public:
  void setObject210902(std::shared_ptr<YRKLTInterface210SubType902> reply) { reply_ = std::move(reply); }
  std::shared_ptr<YRKLTInterface210SubType902> object210902() const { return reply_; }
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

 private:
  std::shared_ptr<YRKLTInterface210SubType902> reply_;
};

class YRKLTPrizeResultOKController : public YRKLTPrizeResultController {
  FND_CLASS(YRKLTPrizeResultOKController)

 public:
  void loadUIData() override;
  void buyLottery();
  void giveLottery();
};

}  // namespace yrk
