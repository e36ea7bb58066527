#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// AES-256 in CBC mode with PKCS#7 padding, over raw bytes. Every failure is a CryptographicException.
class AesCipher {
 public:
  static constexpr size_t kKeySize = 32;
  static constexpr size_t kBlockSize = 16;

  AesCipher(std::string_view key, std::string_view iv);

  // One block from the secure random source, without a zero byte.
  static std::string RandomIv();

  std::string Encrypt(std::string_view plain) const { return Transform(plain, true); }
  std::string Decrypt(std::string_view cipher) const { return Transform(cipher, false); }

 private:
  std::string Transform(std::string_view input, bool encrypting) const;

  std::string key_;
  std::string iv_;
};

}  // namespace Orvane
