#pragma once

#include <string>
#include <string_view>

/// The form of an encoded save record: Base64(salt + IV + Rijndael-256-CBC(Base64(text))), with PKCS#7 padding and a
/// key from PBKDF2-HMAC-SHA1.
namespace platform {

/// Differs from call to call, since salt and IV are fresh each time.
std::string EncodeRecord(std::string_view text, std::string_view password);
/// Throws on a damaged record or a wrong password.
std::string DecodeRecord(std::string_view record, std::string_view password);

}  // namespace platform
