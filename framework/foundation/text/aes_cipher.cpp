/*
 * Checks the key and vector sizes on construction, then runs encryption and decryption through one
 * OpenSSL sequence that differs only in a flag. Each call makes its own context, so no cipher
 * state carries over from one message to the next.
 */
#include "framework/foundation/text/aes_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

#include "framework/foundation/exceptions.h"

namespace Orvane {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

AesCipher::AesCipher(std::string_view key, std::string_view iv) : key_(key), iv_(iv) {
  if (key.size() != kKeySize) throw CryptographicException("An AES key must be 32 bytes long.");
  if (iv.size() != kBlockSize) throw CryptographicException("An AES initialisation vector must be 16 bytes long.");
}

std::string AesCipher::RandomIv() {
  std::string iv;
  while (iv.size() < kBlockSize) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw CryptographicException("The secure random source has failed.");
    // A zero byte is dropped and another drawn, so the loop may take more than 16 turns.
    if (byte != 0) iv += static_cast<char>(byte);
  }
  return iv;
}

std::string AesCipher::Transform(std::string_view input, bool encrypting) const {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough.
  std::string output(input.size() + kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int bodySize = 0, tailSize = 0;
  // The first failure skips the remaining steps. The size test has to come before the cast to int.
  const bool done =
      context && output.size() <= INT_MAX &&
      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key_), Bytes(iv_), encrypting) == 1 &&
      EVP_CipherUpdate(context.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize) == 1;
  if (!done) throw CryptographicException("The data is damaged, or was encrypted with another key.");
  // Encrypting 20 bytes writes 16 in the body and 16 in the tail, so 32 of the 36 reserved bytes
  // are kept.
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace Orvane
