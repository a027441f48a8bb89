#pragma once
// AccountWebServer: the loopback web side of the user service, and the fakes of the WeChat, QQ
// and Weibo applications that the vendor kits hand an authorisation or a share to.
//
//   GET  /image/<hash>/100       the user's avatar (PNG), 404 when none
//   POST /image/<hash>/100       a new avatar: the body must be a PNG (else 400) and the request
//                                must carry "X-Session-Token" with the browser token of the
//                                account whose avatar path it is (else 403); 200 stores it
//   GET  /UserCenter/page/account/accoutManage?accessToken=..   the personal centre (the
//        token names the user, whose name and nickname it shows; "请先登录" for an unknown
//        token); /UserCenter/page/account/register and .../forgetPass the
//        registration and forgotten-password pages. Each lists, as links, the special
//        addresses the site sends the application to (specialAddress).
//   GET  /UserCenter/api/91?type=N&...   the result pages those addresses load ("完成")
//   GET  /adsFrontv/adsMoney.php?service=coinrecord&token=..   the coin record of the token's
//        user ("请先登录" for an unknown token)
//   GET  /rulesregister.jsp      the registration rules
//   GET  /wechat/authorize?appid=..&scope=..&state=..   the WeChat application's answer to an
//        authorisation, by its mode: grant -> 200 with the return address
//        "<appid>://oauth?code=<code>&state=<state>" (the code names `weChatUser`); cancel ->
//        "<appid>://oauth?errCode=-2&state=<state>"; refuse -> errCode -4; no network -> 503;
//        no answer -> 204 (the person never comes back)
//   GET  /alipay/pay?order=..&scheme=..   the Alipay application paying an order string (by the
//        pay mode): 200 with "<scheme>://safepay/?resultStatus=9000|6001|4000|8000&memo=&result=.."
//   GET  /wechat/pay?appid=..&partnerid=..&prepayid=..&noncestr=..&timestamp=..&package=..&sign=..
//        the WeChat application paying a prepay id: 200 with "<appid>://pay/?returnKey=&ret=0|-2|-1";
//        pending: 204 (the person never comes back); no app id or prepay id: 400
//   GET  /qq/authorize?appid=..&scope=..  the QQ application's: grant ->
//        "tencent<appid>://qzapp/mqzone/0?openid=<id>&access_token=<token>&expires_in=7776000";
//        cancel -> "...?error=cancel"; no network -> 503; no answer -> 204
//   GET  /weibo/authorize?appkey=..&redirect_uri=..&scope=..&userinfo=<JSON>   the Weibo
//        application's answer to an authorisation (kept: weiboAuthorizations()), by its mode:
//        grant -> 200 with the return address "wb<appkey>://response?kind=auth&statusCode=0";
//        cancel -> statusCode=-1; refuse -> statusCode=-3; no network -> 503; no answer -> 204;
//        a request without its key -> 400
//   GET  /wechat/share?appid=..&scene=0|1&title=..&description=..&url=..   a share to a WeChat
//        chat (0) or Moments (1); GET /weibo/share?appkey=..&text=..   a Weibo post. Each is
//        kept (shares()) and answered by the share mode: sent -> 200, cancelled -> 204, no
//        network -> 503; a request without its id, key or scene -> 400. A picture comes as a
//        POST to the same address (WeChat with "kind=image") with the JPEG bytes as the body.
//        With a share folder set, each kept share is also written there as one file (a JSON
//        record, and the picture beside it).
//   POST /friend/shareInfo       a share into the stock-friends circle: a multipart form
//        ("shareType", "text", "webpageUrl", "thumbData", "content", "version", the picture as
//        the file part "message"); the header "X-Session-Token" must hold a browser token of a
//        user (else {"error": "-2"}); a form that does not parse or lacks "shareType" gets
//        {"error": "-1"}; a kept share {"error": "0"} (friendShares()), written to the share
//        folder as the others are (kit "friends")
//   GET  /vendor/avatar.png      the outside accounts' avatar picture
//   GET  /speech/recognize?..    the speech kit's recognition service (SpeechKitFake)
// Everything else is 404. The "pwd" of a special address is the site's AES-128-ECB (PKCS #7)
// Base64 form under `specialKey`.
//
// With useTls the server serves HTTPS (its pages and avatars get the user's token) and the
// outside applications' fakes (the WeChat, QQ and Weibo shares and authorisations, the speech
// service) listen on a plain HTTP port of their own as well (kitBaseUrl), since their kits talk
// to them as to other applications of the phone, with nothing of the user's session; that port
// answers only them (anything else 404).
//
// What it keeps of the requests, authorisations and shares it saw is the newest of them
// (KeptRecords' bounds).
// Thread-safe; binds to 127.0.0.1 only.

#include "AccountService.h"
#include "HttpServer.h"
#include "KeptRecords.h"
#include "SpeechKitFake.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quillon::peers {

class AccountWebServer {
 public:
  enum class KitMode { Grant, Cancel, Refuse, NoNetwork, NoAnswer };

  explicit AccountWebServer(AccountService& service);
  ~AccountWebServer();
  AccountWebServer(const AccountWebServer&) = delete;
  AccountWebServer& operator=(const AccountWebServer&) = delete;

  // Serves HTTPS with `tls` (before start; null: HTTP again, the fakes on the one port).
  void useTls(std::shared_ptr<const LoopbackTlsContext> tls);
  bool start(uint16_t port = 0);
  void stop();
  uint16_t port() const { return http_.port(); }
  // "http://127.0.0.1:<port>" ("https://" when serving TLS).
  std::string baseUrl() const;
  // Where the kits reach the outside applications' fakes: baseUrl() without TLS, the plain
  // port's "http://127.0.0.1:<port>" with it.
  std::string kitBaseUrl() const;

  enum class ShareMode { Sent, Cancelled, NoNetwork };
  struct Share {
    std::string kit;    // "wechat" or "weibo"
    int scene = 0;      // WeChat: 0 chat, 1 Moments
    std::string title, description, url, text;
    std::string kind;    // WeChat: "image" for a picture, else empty
    fnd::Bytes image;    // the picture posted, if any
  };
  void setShareMode(ShareMode mode);
  void setShareFolder(std::string folder);

  struct FriendShare {
    std::string user;                          // whose token came with it
    std::map<std::string, std::string> fields; // the text fields
    fnd::Bytes message;                        // the picture part, if any
  };
  std::vector<FriendShare> friendShares() const;
  std::vector<Share> shares() const;

  // An authorisation the Weibo application was asked for, as it came.
  struct WeiboAuthorization {
    std::string appKey, redirectURI, scope;
    std::string userInfo;  // the JSON text
  };
  std::vector<WeiboAuthorization> weiboAuthorizations() const;

  void setWeChatMode(KitMode mode);
  // How the Alipay and WeChat applications' fakes answer a payment: paid; cancelled by the
  // person; failed; pending (the payment is under way: the application answers Alipay 8000 or,
  // for WeChat Pay, never comes back, and the order is paid when settlePending runs).
  enum class PayMode { Paid, Cancelled, Failed, Pending };
  void setPayMode(PayMode mode);
  // Pays the orders left pending; the number paid.
  size_t settlePending();
  PayMode payMode() const;
  void setQQMode(KitMode mode);
  void setWeiboMode(KitMode mode);
  void setWeChatUser(VendorIdentity identity);
  void setQQUser(VendorIdentity identity);
  VendorIdentity weChatUser() const;
  void setSpecialKey(std::string key);

  // The address the user-centre site sends the application to for `type` with the given
  // parameters ("pwd" is sealed with the special key first).
  std::string specialAddress(int type, const std::vector<std::pair<std::string, std::string>>& parameters) const;
  // Avatars uploaded, by account name.
  std::map<std::string, fnd::Bytes> avatars() const;
  void setAvatar(const std::string& name, fnd::Bytes png);
  std::vector<HttpRequest> requests() const;
  // The speech kit's recognition service on this server.
  SpeechKitFake& speech() { return speech_; }

 private:
  HttpResponse handle(const HttpRequest& request);
  // The plain port's requests: the outside applications' fakes only.
  HttpResponse handleOutside(const HttpRequest& request);
  void record(const HttpRequest& request);
  // The answer of an outside application's fake, or nullopt when `path` is none of theirs.
  std::optional<HttpResponse> outsideApplication(const HttpRequest& request, const std::string& path,
                                                 const std::map<std::string, std::string>& query);
  HttpResponse avatar(const HttpRequest& request, const std::string& hash);
  HttpResponse page(const std::string& title, const std::string& body) const;
  HttpResponse kit(bool weChat, const std::map<std::string, std::string>& query);
  HttpResponse weiboAuthorize(const std::map<std::string, std::string>& query);
  HttpResponse share(const std::string& kit, const std::map<std::string, std::string>& query, const fnd::Bytes& body);
  void keepShareFile(const Share& entry, size_t index) const;
  HttpResponse friendShare(const HttpRequest& request);

  AccountService& service_;
  HttpServer http_;
  HttpServer outside_;
  bool tls_ = false;
  mutable std::mutex mutex_;
  KitMode weChatMode_ = KitMode::Grant;
  PayMode payMode_ = PayMode::Paid;
  std::vector<std::pair<bool, std::string>> pendingPayments_;  // (WeChat?, order or prepay id)
  KitMode qqMode_ = KitMode::Grant;
  KitMode weiboMode_ = KitMode::Grant;
  KeptRecords<WeiboAuthorization> weiboAuthorizations_;
  VendorIdentity weChatUser_;
  VendorIdentity qqUser_;
  std::string specialKey_ = "Ku&PortalVessel*";
  std::map<std::string, fnd::Bytes> avatars_;
  KeptRecords<HttpRequest> requests_;
  SpeechKitFake speech_;
  fnd::Bytes vendorAvatar_;
  ShareMode shareMode_ = ShareMode::Sent;
  KeptRecords<Share> shares_;
  std::string shareFolder_;
  KeptRecords<FriendShare> friendShares_;
};

}  // namespace quillon::peers
