#pragma once
// YRKLTWebDataInterface: the lottery side's request texts of the JSON sub-interface 3004. What is
// sent is always a JSON list of request objects; a request object is {"header":H,"data":D} made
// from two ready JSON texts, the header first. Senders of this system put exactly one object into
// the list.
//
// Request templates. Six texts of the lottery bundle ("YRKLTResource.bundle/Config/<name>.json"
// under the resources), read on every call, each a whole request object whose "%@" marks are
// filled in order with JSON values:
//
//   3004.json           service, channelNum, isSecret, client "54", clientVersion, apiVersion
//                       "1.0" (header texts); type = bsType * 1000 + operationType, pageNumber,
//                       pageSize, sortColumn, sortType, parameters (data)
//   3004ToBuyDetail     service, channelNum, isSecret; type, projectid, userid (64-bit number)
//   3004Normal          service, channelNum, isSecret; the data text
//   3004Base            service, channelNum, isSecret; the data members text (without braces)
//   3004Base2           service, channelNum, isSecret, client, clientVersion, apiVersion; the
//                       data members text (without braces)
//   3004Home            service, channelNum, isSecret, client, clientVersion, apiVersion; type,
//                       gameId ("" when absent or empty)
//
// Header members are JSON strings; "type" and the user id are numbers. Every value the builder
// writes goes through the JSON writer (a text is quoted and escaped, so a channel number or a
// parameter never changes the shape of the request); an absent value is JSON null. The data
// texts of 3004Normal, 3004Base and 3004Base2 are the caller's own JSON, inserted as they are.
// channelNum is YRKAppContext's channelNo, clientVersion its currentVersionNum.
//
// A template that cannot be read gives the empty text. Class operations only; stateless.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

class YRKLTWebDataInterface : public YRKWebMarketDataInterface {
 public:
  YRKLTWebDataInterface() = delete;

  // The lottery bundle's folder of request templates, and one template's text without its
  // trailing line break ("" when it cannot be read).
  static std::string templateFolder();
  static std::string readTemplate(const std::string& name);

  // "{\"header\":H,\"data\":D}".
  static std::string makeRequestDataWithMarketInterface(std::string_view header, std::string_view data);
  // "[" + the texts joined by "," + "]".
  static std::string makeVirudRequestDataWithMarketInterface(const std::vector<std::string>& requests);

  // ---- template builders (see the file comment) ----
  static std::string makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParameters(
      int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& parameters);
  static std::string makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSize(
      int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& parameters,
      const fnd::Value& pageNumber, const fnd::Value& pageSize);
  static std::string
  makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeParametersPageNumberPageSizeSortColumnSortType(
      int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& parameters,
      const fnd::Value& pageNumber, const fnd::Value& pageSize, const fnd::Value& sortColumn,
      const fnd::Value& sortType);
  static std::string makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeProjectidUserid(
      int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, const fnd::Value& projectid,
      uint64_t userid);
  static std::string markeRequestDataWithMarketInterface(int32_t service, int32_t isSecret, std::string_view data);
  static std::string makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeData(
      int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, std::string_view data);
  static std::string makeRequestDataWithMarketInterfaceIsSecretBsTypeOperationTypeClientClientVersionApiVersionData(
      int32_t service, int32_t isSecret, uint64_t bsType, int32_t operationType, int32_t client,
      const std::string& clientVersion, const std::string& apiVersion, std::string_view data);
  static std::string makeRequestSub100DataWithMarketInterface(int32_t service, int32_t isSecret, uint64_t bsType,
                                                              int32_t operationType, const std::string& gameId,
                                                              int32_t client, const std::string& clientVersion,
                                                              const std::string& apiVersion);

  // Fills the "%@" marks of a template text in order with the given texts; marks left over are
  // filled with null, texts left over are dropped.
  static std::string fillTemplate(std::string_view text, const std::vector<std::string>& values);
  // A value as the templates write it: absent or null -> null, a text quoted, anything else as
  // the JSON writer writes it.
  static std::string jsonValue(const fnd::Value& value);
};

}  // namespace yrk
