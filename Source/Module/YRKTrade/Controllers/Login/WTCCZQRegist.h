#pragma once
// WTCCZQRegist: the phone registration that needs no page (registration kinds 4 and 6). The
// broker picks the phone: request 13064 (under the HUD of the visible page, once the trade
// connection to the broker is up) answers a phone number and, encoded, the communication
// password, which is decoded with that number and handed to the phone verification with the
// broker, the login view type and the broker id.
//
// Safety: the communication password is a secret; a broker that sends it in the reply has it
// decoded straight into the verification (and so into the keychain), never into a log or an
// alert. A broker that texts it instead (no code in the reply) gets the phone registration page
// preset with the phone the broker chose, where the user types the texted code.
// A failure shows "提示信息" with the sender's message.
//
// The object lives only for its request: the pending request holds it until the reply.
// decryptVerifyCode is the decoding routine (also used by the Hong Kong login view):
//   n = length / 2 (a trailing odd character is ignored); piece k reads code characters 2k and
//   2k + 1 as hexadecimal (stopping at the first non-hexadecimal character: "3z" reads 3, "z3"
//   reads 0), XORs it with the phone's character k as a decimal digit (a non-digit, or no
//   character, reads 0), and writes the result in decimal; the pieces are joined in order.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "YRKTradePages.h"

namespace yrk {

class YRKTradeDataRequest;

class WTCCZQRegist : public fnd::Object, public WTCCZQRegistration {
  FND_CLASS(WTCCZQRegist)

 public:
  WTCCZQRegist();

  void setCompanyName(const std::string& name) override { companyName_ = name; }
  void setLoginViewType(int32_t type) override { loginViewType_ = type; }
  const std::string& companyName() const { return companyName_; }
  int32_t loginViewType() const { return loginViewType_; }

  void getRandomPhoneAndVerifyCode() override;
  static std::string decryptVerifyCode(const std::string& code, const std::string& cellphone);

 private:
  std::string companyName_;
  int32_t loginViewType_ = 0;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
};

// The phone registration handed to the verification: broker, phone, code, view type, broker id.
void handOverRegistration(const std::string& brokerName, const std::string& phone, const std::string& code,
                          int32_t loginViewType);

}  // namespace yrk
