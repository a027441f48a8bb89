#pragma once
// YRKLotteryDataSourceViewController: the base of the star-plan pages: ready-made requests for
// star plans (208/150, 151), a star team (208/152), the red list (208/134), a team's follow
// reminder (207/111) and the push settings (207/139), each with the loading indicator unless
// showDefaultHud is off (208/152 never shows it); and the routing of lottery replies to a
// delegate, the page itself unless changed.
//
// Routing: the reply's class is tested in the order 208/150, 208/151, 207/139, 208/147, 207/111,
// 208/152, 209/101, 206/205100; the first that matches and whose method the delegate answers
// (answers()) gets the reply; a delegate that does not answer it lets the test go on; other
// replies are dropped. The star plans arrive parsed, as the classes of YRKLTStarPlanReplies.h
// (the delegate casts the reply to the class of its method).
//
// The follow reminder asks for the opposite of the state: "remind_star_team_<id>" is "0" for a
// followed team, "1" for one that is not. Every value goes as text, a missing one as JSON null.
//
// The page takes the whole reply message (handle3004TypeRequestWithResponseData): an answered
// message (response flag 1) holding reply objects goes through matchingInter3004ResponseData;
// any other (a time-out, a lost connection, an answer holding no reply) hides the loading
// indicator, so a failed request does not leave it spinning. The indicator is created each time
// the view appears; the keyboard manager (a touch outside a field closes the keyboard) is built
// with the view; a low-memory warning destroys both. An account page this page opened that
// reports its phone verified or skipped (11, 12) brings the navigation stack back to this page.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "YRKLotteryBaseViewController.h"


namespace yrk {

struct YRKLTAccountInfo;

class YRKLotteryDataSourceDelegate {
 public:
  virtual ~YRKLotteryDataSourceDelegate() = default;
  // Whether the delegate answers the method of that name ("matching208SubType150InterfaceData").
  virtual bool answers(std::string_view method) const { return false; }
  // The reply of the method named.
  virtual void matchingInterfaceData(std::string_view method, const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {}
};

class YRKLotteryDataSourceViewController : public YRKLotteryBaseViewController, public YRKLotteryDataSourceDelegate {
  FND_CLASS(YRKLotteryDataSourceViewController)

 public:
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(255, 231, 197);
  static constexpr char kBindFailedText[] = "绑定澄彩用户失败，请稍后再试";
  // The routing order: reply class, delegate method.
  static const std::vector<std::pair<std::string, std::string>>& routes();

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void receiveLowMemoryWarning() override;

  bool isShowDefaultHud() const { return showDefaultHud_; }
  void setShowDefaultHud(bool on) { showDefaultHud_ = on; }
  std::shared_ptr<YRKLotteryDataSourceDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<YRKLotteryDataSourceDelegate>& d) { delegate_ = d; }
  // The lottery account of the subclasses.
  const std::shared_ptr<YRKLTAccountInfo>& userInfo() const { return userInfo_; }
  void setUserInfo(const std::shared_ptr<YRKLTAccountInfo>& info) { userInfo_ = info; }

  void showDefaultHud();
  void doRequestWithService(int32_t service, int32_t operationType);
  void doRequest208subType151();
  void doRequest208subType150();
  void doRequest208subType152WithTeamId(uint64_t teamId);
  void doRequest208SubType134();
  void doRequest207SubType111WithTeamid(const std::string& teamId, const std::string& projectId, bool isFollowed);
  void doRequest207SubType139();
  void handleBindTicketUserFailed();
  void handAccountResultDelegate(int code) override;

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override { handle3004TypeRequestWithResponseData(notification.userInfo); }
  void handle3004TypeRequestWithResponseData(const fnd::Value& message);
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

 private:
  bool showDefaultHud_ = true;
  std::weak_ptr<YRKLotteryDataSourceDelegate> delegate_;
  std::shared_ptr<YRKLTAccountInfo> userInfo_;
};

}  // namespace yrk
