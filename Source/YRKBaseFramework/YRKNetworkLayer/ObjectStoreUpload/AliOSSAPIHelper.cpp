#include "AliOSSAPIHelper.h"

#include <curl/curl.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "Base64.h"
#include "CMLogManagement.h"
#include "CMLogMessage.h"
#include "CommonFormatFunc.h"
#include "CryptoPrimitives.h"
#include "Foundation/Bundle.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Device.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Reachability.h"
#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "YRKAppContext.h"

namespace yrk {

namespace ali_oss_api_helper_detail {

constexpr int kPlatformCode = 26;

std::string envOr(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::span<const uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::string contentDigest(const std::string& content) {
  return content.empty() ? std::string() : Base64::encode(CryptoPrimitives::md5(bytesOf(content)), false);
}

size_t discardBody(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace ali_oss_api_helper_detail

namespace oss_detail = ali_oss_api_helper_detail;

AliOSSAPIHelper::AliOSSAPIHelper() {
  settings_.endpoint = oss_detail::envOr("QUILLON_OSS_ENDPOINT");
  settings_.accessKeyId = oss_detail::envOr("QUILLON_OSS_KEY_ID");
  settings_.accessKeySecret = oss_detail::envOr("QUILLON_OSS_KEY_SECRET");
}

AliOSSAPIHelper& AliOSSAPIHelper::sharedInstance() {
  static AliOSSAPIHelper* instance = new AliOSSAPIHelper();
  return *instance;
}

void AliOSSAPIHelper::setSettings(Settings settings) {
  std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
}

AliOSSAPIHelper::Settings AliOSSAPIHelper::settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

bool AliOSSAPIHelper::isConfigured() const {
  std::lock_guard lock(mutex_);
  return !settings_.endpoint.empty() && !settings_.accessKeyId.empty() && !settings_.accessKeySecret.empty();
}

void AliOSSAPIHelper::setIdentityProvider(std::function<Identity()> provider) {
  std::lock_guard lock(mutex_);
  identityProvider_ = std::move(provider);
}

void AliOSSAPIHelper::setOutcomeObserver(std::function<void(const Outcome&)> observer) {
  std::lock_guard lock(mutex_);
  observer_ = std::move(observer);
}

AliOSSAPIHelper::Identity AliOSSAPIHelper::identity() const {
  std::function<Identity()> provider;
  {
    std::lock_guard lock(mutex_);
    provider = identityProvider_;
  }
  if (provider) return provider();
  const YRKAppContext& context = YRKAppContext::sharedInstance();
  const DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  Identity id;
  id.userName = user.userName();
  id.userMobile = user.userMobile();
  id.channelId = context.channelNo();
  id.deviceToken = context.deviceToken();
  id.terminalId = context.terminalId();
  return id;
}

// ---- flows

void AliOSSAPIHelper::uploadCrashLog(const fnd::Value& crashLog, std::function<void(bool stored)> done) {
  uploadObjectInBucket(kCrashBucket, crashObjectName(), createCrashJson(crashLog), std::move(done));
}

void AliOSSAPIHelper::takeCrashLogsOf(CMLogManagement& manager) {
  manager.setCrashLogUploader([this](const fnd::Value& crashLog, std::function<void(bool)> done) {
    if (!isConfigured()) return false;
    uploadCrashLog(crashLog, std::move(done));
    return true;
  });
}

void AliOSSAPIHelper::uploadAdLog(const std::string& pushAnswerJson) {
  getObjectSizeInBucketAndUpload(kAdvertBucket, advertObjectName(), createADJson(pushAnswerJson));
}

// ---- records

std::string AliOSSAPIHelper::dataToJsonString(const fnd::Value& value) {
  std::string error;
  std::string text = fnd::json::write(value, false, &error);
  return error.empty() ? text : std::string();
}

std::string AliOSSAPIHelper::basicAndExtendRecord(const std::string& type, fnd::Value extend,
                                                  const fnd::Value& content, const std::string& time) const {
  const Identity id = identity();
  fnd::Value basic = fnd::Value::dictionary();
  basic.set("devicename", fnd::Value(getCurrentDeviceModel()));
  basic.set("systemversion", fnd::Value(getIOSVersion()));
  basic.set("appversion", fnd::Value(getAppVersion()));
  // The record travels in plain HTTP: the person's data goes masked, as the log records keep it.
  basic.set("username", fnd::Value(CMLogManagement::maskedUserName(id.userName)));
  basic.set("phonenumber", fnd::Value(CMLogManagement::maskedPhoneNumber(id.userMobile)));
  basic.set("channelid", fnd::Value(id.channelId));
  basic.set("deviceid", fnd::Value(CMLogManagement::maskedDeviceToken(id.deviceToken)));
  basic.set("platformid", fnd::Value(fnd::format("%@ - %d", id.terminalId.c_str(), oss_detail::kPlatformCode)));
  for (const char* key : {"cpu", "armversion", "deviceorientation", "hasroot"}) extend.set(key, fnd::Value("-"));
  fnd::Value record = fnd::Value::dictionary();
  record.set("type", fnd::Value(type));
  record.set("basicinfo", basic);
  record.set("extendinfo", extend);
  record.set("content", content);
  record.set("time", fnd::Value(time));
  return dataToJsonString(record) + "\r\n";
}

std::string AliOSSAPIHelper::createCrashJson(const fnd::Value& crashLog) const {
  // A field missing from the crash log is sent as empty text; the record still goes out.
  auto text = [&](const char* key) {
    fnd::Value v = crashLog[key];
    return v.isString() ? v.stringValue() : v.isNumber() ? v.description() : std::string();
  };
  fnd::Value extend = fnd::Value::dictionary();
  extend.set("carrier", fnd::Value(text("carrier")));
  extend.set("networktype", fnd::Value(text("networktype")));
  extend.set("battery", fnd::Value(text("battery")));
  return basicAndExtendRecord("bugmsg", extend, fnd::Value(text("content")), text("time"));
}

std::string AliOSSAPIHelper::createADJson(const std::string& pushAnswerJson) const {
  fnd::Value extend = fnd::Value::dictionary();
  extend.set("carrier", fnd::Value(getCurrentCarrier()));
  extend.set("networktype", fnd::Value(getNetWorkStates()));
  extend.set("battery", fnd::Value(getCurrentBattery()));
  return basicAndExtendRecord("adarrive", extend, fnd::Value(pushAnswerJson), getCurrentFormateLocalDate());
}

std::string AliOSSAPIHelper::crashObjectName() const {
  return fnd::format("%@/ios_%@_%@.json", CommonFormatFunc::getCurrentDateTimeStr("yyyyMMdd").c_str(),
                     identity().channelId.c_str(),
                     CommonFormatFunc::getCurrentDateTimeStr("yyyyMMddHHmmssSSS").c_str());
}

std::string AliOSSAPIHelper::advertObjectName() const {
  const std::string hour = CommonFormatFunc::getCurrentDateTimeStr("yyyyMMddHH");
  return fnd::format("%@/ios_%@_%@.json", hour.c_str(), identity().channelId.c_str(), hour.c_str());
}

// ---- values

std::string AliOSSAPIHelper::getGMTFormateLocalDate() {
  fnd::DateFormatter formatter("E, dd LLL yyyy HH:mm:ss zzzz", fnd::Locale("en_US"), fnd::TimeZone::gmt());
  return formatter.string(fnd::Date::now());
}

std::string AliOSSAPIHelper::getCurrentFormateLocalDate() {
  return CommonFormatFunc::getCurrentDateTimeStr("yyyy-MM-dd HH:mm:ss");
}

std::string AliOSSAPIHelper::deviceModelName(const std::string& machine) {
  static const std::map<std::string, std::string> names = {
      {"iPhone1,1", "iPhone 2G (A1203)"},
      {"iPhone1,2", "iPhone 3G (A1241/A1324)"},
      {"iPhone2,1", "iPhone 3GS (A1303/A1325)"},
      {"iPhone3,1", "iPhone 4 (A1332)"},
      {"iPhone3,2", "iPhone 4 (A1332)"},
      {"iPhone3,3", "iPhone 4 (A1349)"},
      {"iPhone4,1", "iPhone 4S (A1387/A1431)"},
      {"iPhone5,1", "iPhone 5 (A1428)"},
      {"iPhone5,2", "iPhone 5 (A1429/A1442)"},
      {"iPhone5,3", "iPhone 5c (A1456/A1532)"},
      {"iPhone5,4", "iPhone 5c (A1507/A1516/A1526/A1529)"},
      {"iPhone6,1", "iPhone 5s (A1453/A1533)"},
      {"iPhone6,2", "iPhone 5s (A1457/A1518/A1528/A1530)"},
      {"iPhone7,1", "iPhone 6 Plus (A1522/A1524)"},
      {"iPhone7,2", "iPhone 6 (A1549/A1586)"},
      {"iPod1,1", "iPod Touch 1G (A1213)"},
      {"iPod2,1", "iPod Touch 2G (A1288)"},
      {"iPod3,1", "iPod Touch 3G (A1318)"},
      {"iPod4,1", "iPod Touch 4G (A1367)"},
      {"iPod5,1", "iPod Touch 5G (A1421/A1509)"},
      {"iPad1,1", "iPad 1G (A1219/A1337)"},
      {"iPad2,1", "iPad 2 (A1395)"},
      {"iPad2,2", "iPad 2 (A1396)"},
      {"iPad2,3", "iPad 2 (A1397)"},
      {"iPad2,4", "iPad 2 (A1395+New Chip)"},
      {"iPad2,5", "iPad Mini 1G (A1432)"},
      {"iPad2,6", "iPad Mini 1G (A1454)"},
      {"iPad2,7", "iPad Mini 1G (A1455)"},
      {"iPad3,1", "iPad 3 (A1416)"},
      {"iPad3,2", "iPad 3 (A1403)"},
      {"iPad3,3", "iPad 3 (A1430)"},
      {"iPad3,4", "iPad 4 (A1458)"},
      {"iPad3,5", "iPad 4 (A1459)"},
      {"iPad3,6", "iPad 4 (A1460)"},
      {"iPad4,1", "iPad Air (A1474)"},
      {"iPad4,2", "iPad Air (A1475)"},
      {"iPad4,3", "iPad Air (A1476)"},
      {"iPad4,4", "iPad Mini 2G (A1489)"},
      {"iPad4,5", "iPad Mini 2G (A1490)"},
      {"iPad4,6", "iPad Mini 2G (A1491)"},
      {"i386", "iPhone Simulator"},
      {"x86_64", "iPhone Simulator"},
  };
  auto it = names.find(machine);
  return it == names.end() ? machine : it->second;
}

std::string AliOSSAPIHelper::getCurrentDeviceModel() { return deviceModelName(fnd::Device::current().machine()); }

std::string AliOSSAPIHelper::getIOSVersion() {
  const float version = std::strtof(fnd::Device::current().systemVersion().c_str(), nullptr);
  return fnd::format("%f", static_cast<double>(version));
}

std::string AliOSSAPIHelper::getAppVersion() {
  fnd::Bundle& bundle = fnd::Bundle::main();
  return fnd::format("%@(%@)", bundle.objectForInfoDictionaryKey("CFBundleShortVersionString").description().c_str(),
                     bundle.objectForInfoDictionaryKey("CFBundleVersion").description().c_str());
}

std::string AliOSSAPIHelper::carrierForNetworkCode(const std::optional<std::string>& code) {
  if (!code) return "-";
  if (*code == "00" || *code == "02" || *code == "07") return "中国移动";
  if (*code == "01" || *code == "06") return "中国联通";
  if (*code == "03" || *code == "05") return "中国电信";
  return "-";
}

std::string AliOSSAPIHelper::getCurrentCarrier() {
  auto carrier = fnd::Device::current().carrier();
  return carrierForNetworkCode(carrier ? std::optional<std::string>(carrier->mobileNetworkCode) : std::nullopt);
}

std::string AliOSSAPIHelper::getNetWorkStates() {
  // No status bar to read here: the reachability of the device stands in. The generation of a
  // cellular connection is not known, so it reads as unknown ("-").
  switch (fnd::Reachability::interfaceStatus()) {
    case fnd::NetworkStatus::NotReachable:
      return "nonetwork";
    case fnd::NetworkStatus::ReachableViaWiFi:
      return "WIFI";
    default:
      return "-";
  }
}

std::string AliOSSAPIHelper::getCurrentBattery() {
  return fnd::format("%.2f", fnd::Device::current().batteryLevel());
}

// ---- signing

std::string AliOSSAPIHelper::signedResource(const std::string& bucket, const std::string& object, int32_t extraType,
                                            const std::string& extraParameter) {
  if (!bucket.empty() && !object.empty()) {
    if (extraType == 0) return "/" + bucket + "/" + object;
    if (extraType == 1) return "/" + bucket + "/" + object + "?append&position=" + extraParameter;
    return "";
  }
  if (!bucket.empty()) return "/" + bucket + "/";
  if (object.empty()) return "/";
  return "";
}

std::string AliOSSAPIHelper::stringToSign(const std::string& verb, const std::string& content, const std::string& date,
                                          const std::string& resource) {
  const std::string type = content.empty() ? "" : "text/plain";
  return verb + "\n" + oss_detail::contentDigest(content) + "\n" + type + "\n" + date + "\n" + resource;
}

std::string AliOSSAPIHelper::getAuthorizationValue(const std::string& verb, const std::string& bucket,
                                                   const std::string& object, const std::string& content,
                                                   int32_t extraType, const std::string& extraParameter,
                                                   const std::string& date) const {
  const Settings s = settings();
  const std::string toSign = stringToSign(verb, content, date, signedResource(bucket, object, extraType, extraParameter));
  const fnd::Bytes mac = CryptoPrimitives::hmac(CryptoPrimitives::DigestKind::SHA1,
                                                oss_detail::bytesOf(s.accessKeySecret), oss_detail::bytesOf(toSign));
  return "OSS " + s.accessKeyId + ":" + Base64::encode(mac, false);
}

// ---- requests

void AliOSSAPIHelper::getBuckets() { send({"GET", "", "", "", "", 0, "", false}); }

void AliOSSAPIHelper::createBucket(const std::string& bucket, const std::string& region) {
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<CreateBucketConfiguration><LocationConstraint>" +
      region + "</LocationConstraint></CreateBucketConfiguration>";
  send({"PUT", bucket, "", "", document, 0, "", true});
}

void AliOSSAPIHelper::getObjectsInBucket(const std::string& bucket) { send({"GET", bucket, "", "", "", 0, "", false}); }

void AliOSSAPIHelper::getObjectSizeInBucket(const std::string& bucket, const std::string& object) {
  send({"HEAD", bucket, object, "", "", 0, "", false});
}

void AliOSSAPIHelper::getObjectSizeInBucketAndUpload(const std::string& bucket, const std::string& object,
                                                     const std::string& content) {
  send({"HEAD", bucket, object, "", "", 0, "", false}, [this, bucket, object, content](const Answer& answer) {
    if (!answer.error.empty()) return;
    if (answer.status == 404) {
      appendObjectInBucket(bucket, object, content, 0);
    } else if (answer.status == 200 && answer.contentLength) {
      appendObjectInBucket(bucket, object, content, *answer.contentLength);
    }
  });
}

void AliOSSAPIHelper::uploadObjectInBucket(const std::string& bucket, const std::string& object,
                                           const std::string& content, std::function<void(bool stored)> done) {
  send({"PUT", bucket, object, "", content, 0, "", false}, [done = std::move(done)](const Answer& answer) {
    if (done) done(answer.error.empty() && answer.status >= 200 && answer.status < 300);
  });
}

void AliOSSAPIHelper::appendObjectInBucket(const std::string& bucket, const std::string& object,
                                           const std::string& content, int64_t startPosition) {
  const std::string position = std::to_string(startPosition);
  send({"POST", bucket, object, "?append&position=" + position, content, 1, position, false});
}

void AliOSSAPIHelper::downloadObjectInBucket(const std::string& bucket, const std::string& object) {
  send({"GET", bucket, object, "", "", 0, "", false});
}

void AliOSSAPIHelper::deleteObjectInBucket(const std::string& bucket, const std::string& object) {
  send({"DELETE", bucket, object, "", "", 0, "", false});
}

void AliOSSAPIHelper::deleteBucket(const std::string& bucket) { send({"DELETE", bucket, "", "", "", 0, "", false}); }

void AliOSSAPIHelper::send(Request request, std::function<void(const Answer&)> then) {
  if (!isConfigured()) {
    CMLOG(CMLogLevelInfo, "object store not configured: %s /%s%s not sent", request.verb.c_str(),
          request.object.c_str(), request.query.c_str());
    if (then) then(Answer{0, "not configured", std::nullopt});
    return;
  }
  // Each request completes on a worker of its own; an append that follows a HEAD is issued there.
  fnd::DispatchQueue::globalQueue().async([this, request = std::move(request), then = std::move(then)] {
    const Answer answer = perform(request, settings());
    if (!answer.error.empty()) CMLOG(CMLogLevelInfo, "Httperror:%s%ld", answer.error.c_str(), long(answer.status));
    std::function<void(const Outcome&)> observer;
    {
      std::lock_guard lock(mutex_);
      observer = observer_;
    }
    if (then) then(answer);
    if (observer) observer({request.verb, "/" + request.object + request.query, answer.status, answer.error});
  });
}

AliOSSAPIHelper::Answer AliOSSAPIHelper::perform(const Request& request, const Settings& s) const {
  Answer answer;
  const std::string host = request.bucket.empty() ? s.endpoint : request.bucket + "." + s.endpoint;
  const std::string url = "http://" + host + "/" + request.object + request.query;
  const std::string date = getGMTFormateLocalDate();  // once: the header and the signature agree
  const std::string signedContent = request.signEmptyContent ? std::string() : request.content;
  const bool hasBody = !request.content.empty();
  const bool withDigest = request.verb == "PUT" || (request.verb == "POST" && request.extraType == 1);

  std::vector<std::string> headers;
  if (withDigest) headers.push_back("Content-Type: " + std::string(signedContent.empty() ? "" : "text/plain"));
  if (hasBody) headers.push_back("Content-Length: " + std::to_string(request.content.size()));
  if (withDigest) headers.push_back("Content-Md5: " + oss_detail::contentDigest(signedContent));
  const std::string authorization = getAuthorizationValue(request.verb, request.bucket, request.object,
                                                          signedContent, request.extraType, request.extraParameter, date);
  headers.push_back("Authorization: " + authorization);
  headers.push_back("Date: " + date);
  headers.push_back("Host: " + host);
  for (const std::string& h : headers) {
    // The signature is a credential of the account: it stays out of the log.
    CMLOG(CMLogLevelInfo, "%s", h.rfind("Authorization:", 0) == 0 ? "Authorization: OSS <hidden>" : h.c_str());
  }

  CURL* curl = curl_easy_init();
  if (!curl) {
    answer.error = "no HTTP client";
    return answer;
  }
  curl_slist* list = nullptr;
  for (const std::string& h : headers) list = curl_slist_append(list, h.c_str());
  list = curl_slist_append(list, "Expect:");
  list = curl_slist_append(list, "Accept:");
  curl_slist* connectTo = nullptr;
  if (!s.connectTo.empty()) connectTo = curl_slist_append(nullptr, ("::" + s.connectTo).c_str());

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  if (connectTo) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connectTo);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(s.timeoutSeconds * 1000));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, oss_detail::discardBody);
  if (request.verb == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    if (hasBody || request.verb == "PUT" || request.verb == "POST") {
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.content.data());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.content.size()));
    }
  }
  const CURLcode rc = curl_easy_perform(curl);
  if (rc != CURLE_OK) {
    answer.error = curl_easy_strerror(rc);
    answer.status = static_cast<int>(rc);
  } else {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    curl_off_t length = -1;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0) {
      answer.contentLength = static_cast<int64_t>(length);
    }
  }
  curl_slist_free_all(list);
  curl_slist_free_all(connectTo);
  curl_easy_cleanup(curl);
  return answer;
}

}  // namespace yrk
