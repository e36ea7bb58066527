#include "framework/foundation/text/convert_util.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/core/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/shell.h"

namespace Orvane::ConvertUtil {
namespace {

class ConvertUtilTest : public EngineTest {
 protected:
  std::string Piped(std::string_view input, const std::string& command) {
    data.Write("input", input);
    return Shell(command + " < " + data / "input");
  }

  std::string Openssl(std::string_view input, std::string_view direction, std::string_view iv) {
    const auto hex = [&](std::string_view bytes) { return Piped(bytes, "basenc --base16 -w0"); };
    return Piped(input, Engine::Format("openssl enc -aes-256-cbc -a -A {0} -K {1} -iv {2}", direction,
                                       hex(ORVANE_AES_KEY()), hex(iv)));
  }

  const std::vector<std::string> texts{"a", "exactly 16 bytes", "金币 ünï\n" + std::string(100, '~')};
};

TEST_F(ConvertUtilTest, EncryptionAgreesWithOpensslBothWays) {
  for (const std::string& text : texts) {
    const std::string theirs(Engine::Trim(Openssl(text, "-e", ORVANE_AES_IV())));
    EXPECT_EQ(EncryptData(text, ORVANE_AES_IV()), theirs);
    EXPECT_EQ(DecryptData(theirs, ORVANE_AES_IV()), text);

    const std::string ours = EncryptData(text);
    const std::vector<std::string_view> parts = Engine::Split(ours, "|");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(Openssl(parts[1], "-d", Piped(parts[0], "base64 -d")), text);
  }
}

TEST_F(ConvertUtilTest, DrawnIvsAreFreshAndWebSafeTextsComeBack) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string encrypted = EncryptData("coins", {}, true);
    EXPECT_THAT(encrypted, testing::MatchesRegex("[-_A-Za-z0-9]{22},,\\|[-_A-Za-z0-9]{22},,"));
    EXPECT_EQ(Base64ToString(encrypted.substr(0, 24), true).find('\0'), std::string::npos);
    EXPECT_EQ(DecryptData(encrypted, {}, true), "coins");
    EXPECT_TRUE(seen.insert(encrypted).second);
  }
  EXPECT_EQ(EncryptData("") + DecryptData(""), "");
}

TEST_F(ConvertUtilTest, DamagedInputThrows) {
  for (const char* text : {"YWJ", "YW=j", "Y===", "====", "YW-j", "YQ==YQ=="}) {
    EXPECT_THROW(Base64ToString(text), FormatException) << text;
  }
  const std::string encrypted = EncryptData("coins", ORVANE_AES_IV());
  EXPECT_THROW(DecryptData(encrypted), FormatException);
  for (const std::string& text : {'|' + encrypted, "YWJj|" + encrypted, StringToBase64(ORVANE_AES_IV()) + "|YWJj"}) {
    EXPECT_THROW(DecryptData(text), CryptographicException) << text;
  }
  EXPECT_THROW(Decrypt(encrypted, std::string(32, 'k'), ORVANE_AES_IV()), CryptographicException);
  EXPECT_THROW(Encrypt("coins", "short"), CryptographicException);
}

TEST_F(ConvertUtilTest, DigestsAndBase64AgreeWithTheSystemTools) {
  for (const std::string& text : texts) {
    std::istringstream stream(text);
    EXPECT_EQ(MD5(text), Piped(text, "md5sum").substr(0, 32));
    EXPECT_EQ(MD5(stream), MD5Sum(text));
    EXPECT_EQ(StringToBase64(text), Piped(text, "base64 -w0"));
    EXPECT_EQ(Base64ToString(Piped(text, "base64")), text);
  }
  EXPECT_EQ(MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5HashToInt(""), static_cast<int32_t>(0xd98c1dd4));
  EXPECT_EQ(StringToWebSafeBase64("\xFB\xFF"), "-_8,");
  EXPECT_EQ(JsonToBase64(nlohmann::json{{"a", 1}}), "eyJhIjoxfQ,,");
  EXPECT_EQ(CreateNick("abcdefghij") + CreateNick("é"), "User#abcghijUser#éé");
}

}  // namespace
}  // namespace Orvane::ConvertUtil
