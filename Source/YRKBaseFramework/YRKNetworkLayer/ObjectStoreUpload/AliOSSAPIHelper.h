#pragma once
// AliOSSAPIHelper: sends the application's diagnostic records to the operator's cloud object
// store — the crash log of the previous run (one object each) and one line per advertisement
// answer of the push service (appended to one object per channel and hour). Every request is
// signed with the store's header signature (HMAC-SHA1 over verb, content digest, content type,
// date and resource). Fire and forget, except the crash log, whose sender learns whether it was
// stored (so that it is kept until it is); failures are logged, nothing is retried.
//
// The endpoint, access key id and secret are settings of the operator's account (never built
// in): setSettings(), or by default the environment (QUILLON_OSS_ENDPOINT, QUILLON_OSS_KEY_ID,
// QUILLON_OSS_KEY_SECRET). Without them nothing is sent. The secret and the request signatures
// are never logged.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class CMLogManagement;

class AliOSSAPIHelper {
 public:
  struct Settings {
    std::string endpoint;         // regional endpoint host ("host" or "host:port")
    std::string accessKeyId;
    std::string accessKeySecret;  // the HMAC key of the signature
    // When set, every request connects here ("127.0.0.1:port") whatever its host name says; the
    // Host header still names the bucket host. For loopback stores in tests and local runs.
    std::string connectTo;
    double timeoutSeconds = 15;
  };
  // Who and what the record's basic information names; the defaults read the logged-in user
  // (name, mobile) and the application context (channel, push token, terminal). The record
  // carries the name, the mobile and the token masked as the log records mask them.
  struct Identity {
    std::string userName;
    std::string userMobile;
    std::string channelId;
    std::string deviceToken;
    std::string terminalId;
  };
  // One finished request, for observers (tests): verb, resource path, HTTP status (0 when the
  // transport failed) and the transport's error text.
  struct Outcome {
    std::string verb;
    std::string path;
    int status = 0;
    std::string error;
  };

  static constexpr const char* kCrashBucket = "yrk-crash-file";
  static constexpr const char* kAdvertBucket = "yrk-advert-file";

  AliOSSAPIHelper();
  static AliOSSAPIHelper& sharedInstance();

  void setSettings(Settings settings);
  Settings settings() const;
  bool isConfigured() const;
  void setIdentityProvider(std::function<Identity()> provider);
  void setOutcomeObserver(std::function<void(const Outcome&)> observer);

  // ---- The two flows
  // PUTs the crash record of a crash log dictionary ("content", "time", "carrier",
  // "networktype", "battery") as a new object of the crash bucket; `done` (when given) gets,
  // once, whether the store took it (a 2xx answer).
  void uploadCrashLog(const fnd::Value& crashLog, std::function<void(bool stored)> done = {});
  // Makes this uploader the one `manager` hands its crash log to (CMLogManagement::
  // uploadCrashLog): the log is sent when the settings are complete and deleted once the store
  // took it; otherwise it stays where it is for a later run. This helper must outlive the
  // manager's use of it.
  void takeCrashLogsOf(CMLogManagement& manager);
  // Appends the advertisement record of a push answer (its JSON text) to the hour's object:
  // HEAD first; 404 appends at 0, 200 with Content-Length appends there, anything else stops.
  void uploadAdLog(const std::string& pushAnswerJson);

  // ---- Records
  std::string createCrashJson(const fnd::Value& crashLog) const;
  std::string createADJson(const std::string& pushAnswerJson) const;
  // Compact JSON text of a value, "" when it cannot be written.
  static std::string dataToJsonString(const fnd::Value& value);
  // Object names: "yyyyMMdd/ios_<channel>_yyyyMMddHHmmssSSS.json" and
  // "yyyyMMddHH/ios_<channel>_yyyyMMddHH.json" (local time).
  std::string crashObjectName() const;
  std::string advertObjectName() const;

  // ---- Values of the record
  static std::string getGMTFormateLocalDate();
  static std::string getCurrentFormateLocalDate();
  static std::string deviceModelName(const std::string& machine);
  static std::string getCurrentDeviceModel();
  static std::string getIOSVersion();
  static std::string getAppVersion();
  static std::string carrierForNetworkCode(const std::optional<std::string>& mobileNetworkCode);
  static std::string getCurrentCarrier();
  static std::string getNetWorkStates();
  static std::string getCurrentBattery();

  // ---- Signing
  // The canonical resource: bucket and object give "/b/o" (extra type 0) or
  // "/b/o?append&position=<extra>" (extra type 1; other types ""); a bucket alone "/b/"; neither
  // "/"; an object alone "".
  static std::string signedResource(const std::string& bucket, const std::string& object, int32_t extraType,
                                    const std::string& extraParameter);
  // "verb\ndigest\ntype\ndate\nresource" where digest is Base64(MD5(content)) and type
  // "text/plain" for non-empty content (both empty otherwise).
  static std::string stringToSign(const std::string& verb, const std::string& content, const std::string& date,
                                  const std::string& resource);
  // "OSS <id>:<Base64(HMAC-SHA1(secret, stringToSign))>".
  std::string getAuthorizationValue(const std::string& verb, const std::string& bucket, const std::string& object,
                                    const std::string& content, int32_t extraType, const std::string& extraParameter,
                                    const std::string& date) const;

  // ---- The store's requests (asynchronous; outcomes go to the observer and the log)
  void getBuckets();
  void createBucket(const std::string& bucket, const std::string& region);
  void getObjectsInBucket(const std::string& bucket);
  void getObjectSizeInBucket(const std::string& bucket, const std::string& object);
  void getObjectSizeInBucketAndUpload(const std::string& bucket, const std::string& object,
                                      const std::string& content);
  void uploadObjectInBucket(const std::string& bucket, const std::string& object, const std::string& content,
                            std::function<void(bool stored)> done = {});
  void appendObjectInBucket(const std::string& bucket, const std::string& object, const std::string& content,
                            int64_t startPosition);
  void downloadObjectInBucket(const std::string& bucket, const std::string& object);
  void deleteObjectInBucket(const std::string& bucket, const std::string& object);
  void deleteBucket(const std::string& bucket);

 private:
  struct Request {
    std::string verb;
    std::string bucket;
    std::string object;
    std::string query;
    std::string content;
    int32_t extraType = 0;
    std::string extraParameter;
    bool signEmptyContent = false;  // the bucket configuration is signed as if empty
  };
  struct Answer {
    int status = 0;
    std::string error;
    std::optional<int64_t> contentLength;
  };

  // `then` gets the answer; without settings it gets an error answer at once.
  void send(Request request, std::function<void(const Answer&)> then = {});
  Answer perform(const Request& request, const Settings& settings) const;
  std::string basicAndExtendRecord(const std::string& type, fnd::Value extend, const fnd::Value& content,
                                   const std::string& time) const;
  Identity identity() const;

  mutable std::mutex mutex_;
  Settings settings_;
  std::function<Identity()> identityProvider_;
  std::function<void(const Outcome&)> observer_;
};

}  // namespace yrk
