#pragma once
// The names of the notifications around the logged-in user, and the keys of the user record.
//
//  - "YRKAccountDataModule_UserLoginSuccessNotification": a login succeeded (YRKAccountDataModule);
//    user information {"class", "method", "ReLogin" (a re-login after a reconnection),
//    "uik_isAutoLogin" (an automatic login)}; posted on the message centre's global queue.
//  - "YRKAccountDataModule_UserLogoutSuccessNotification": the user logs out (DLUserManagement's
//    clearUserInfo), before the record is cleared; the caller's thread.
//  - "DLUserManagement_UpdateUserProfileNotification": coins, level, points or the avatar
//    changed; main queue.
//  - "DLUserManagement_GetBrowserTokenSuccessNotification": the token fetched after a login
//    arrived; main queue.
//  - "DLUserManagement_SeverTokenGetSuccessNotification" / "...FailureNotification": a renewal
//    of an expired browser token ended.

namespace yrk {

inline constexpr char kUserLoginSuccessNotification[] = "YRKAccountDataModule_UserLoginSuccessNotification";
inline constexpr char kUserLogoutSuccessNotification[] = "YRKAccountDataModule_UserLogoutSuccessNotification";
inline constexpr char kUpdateUserProfileNotification[] = "DLUserManagement_UpdateUserProfileNotification";
inline constexpr char kGetBrowserTokenSuccessNotification[] = "DLUserManagement_GetBrowserTokenSuccessNotification";
inline constexpr char kSeverTokenGetSuccessNotification[] = "DLUserManagement_SeverTokenGetSuccessNotification";
inline constexpr char kSeverTokenGetFailureNotification[] = "DLUserManagement_SeverTokenGetFailureNotification";

// Keys of the user record (DLUserManagement).
inline constexpr char kUikUsername[] = "uik_username";
inline constexpr char kUikPwd[] = "uik_pwd";
inline constexpr char kUikIsLogin[] = "uik_isLogin";
inline constexpr char kUikIsAutoLogin[] = "uik_isAutoLogin";
inline constexpr char kUikMobile[] = "uik_mobile";
inline constexpr char kUikUserId[] = "uik_userId";
inline constexpr char kUikLotteryNickname[] = "uik_chengicainickname";
inline constexpr char kUikRealName[] = "uik_realuname";
inline constexpr char kUikNickname[] = "uik_nickname";
inline constexpr char kUikIsVip[] = "uik_isVip";
inline constexpr char kUikVipInfo[] = "uik_vipInfo";
inline constexpr char kUikUserPower[] = "uik_UserPower";
inline constexpr char kUikHvCoin[] = "uik_hvcoin";
inline constexpr char kUikUserLevel[] = "uik_userlevel";
inline constexpr char kUikUserPoints[] = "uik_userpoints";
inline constexpr char kUikBrowserToken[] = "uik_browservaildtoken";
inline constexpr char kUikBrowserTokenSaveTime[] = "uik_browservaildtoken_savetime";
inline constexpr char kUikWeixinCode[] = "uik_weixinCode";
inline constexpr char kUikWeixinUnionId[] = "uik_weixinUnionId";
inline constexpr char kUikQQOpenId[] = "uik_qqopenid";
inline constexpr char kUikQQAccessToken[] = "uik_qqaccesstoken";

}  // namespace yrk
