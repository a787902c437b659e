/*
 * Checks how a user record travels to disk and back as JSON, plain or encrypted, and how damaged
 * files are turned away. An encrypted file is Base64 over a four-byte vector length, the vector
 * and the AES text, with a key derived from the pass phrase setting and salt.bin. The openssl
 * command serves as a second implementation, so that writing and reading cannot agree on a shared
 * mistake.
 */
#include "data/local_store/crypto.h"
#include "data/local_store/local_io_manager.h"
#include "data/local_store/local_user.h"
#include "data/local_store/salt.h"
#include "engine/platform/settings.h"
#include "framework/settings/game_settings.h"
#include "framework/util/compression.h"
#include "support/game/game_test.h"
#include "support/log_capture.h"
#include "support/process.h"

namespace QV::Data {
namespace {

using namespace std::string_literals;
using Util::Base64;

// Must match the record built by the fixture byte for byte, including key order and spacing, since
// the tests compare it as text.
const std::string kJson = R"({"user":{"mute":3,"level":7,"levelPractice":2,"levelMedal":[{"ID":1,"Medal":4}]}})";
// The number 16 with its lowest byte first. The s suffix keeps the zero bytes, at which a plain C
// string would end.
const std::string kIvLength = "\x10\0\0\0"s;

std::string Hex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

class LocalStore : public support::GameTest {
protected:
    LocalStore() { record.user = {3, 7, 2, {{1, 4}}}; }

    /// Derives the key and runs the cipher with the openssl command alone.
    std::string OpenSsl(const std::string& direction, const std::string& input, const std::string& iv) {
        // Reads salt.bin, so the store has to have encrypted something first. The salt goes in as
        // hex because raw bytes could not pass as an argument.
        const auto key = support::Run({"openssl", "kdf", "-binary", "-keylen", "32", "-kdfopt", "digest:SHA1",
                                       "-kdfopt", "iter:1000", "-kdfopt", "hexsalt:" + Hex(dataFolder.Read("salt.bin")),
                                       "-kdfopt", "pass:" + engine::Settings::Get(GameSettings::kLocalStorePassPhrase),
                                       "-out", dataFolder / "key", "PBKDF2"});
        dataFolder.Write("in", input);
        const auto cipher =
            support::Run({"openssl", "enc", direction, "-aes-256-cbc", "-K", Hex(dataFolder.Read("key")), "-iv",
                          Hex(iv), "-in", dataFolder / "in", "-out", dataFolder / "out"});
        EXPECT_EQ(key.errors + cipher.errors, "");
        return dataFolder.Read("out");
    }

    LocalIOManager store{dataFolder.Path()};
    LocalUserData record;
};

TEST_F(LocalStore, EncryptedRecordsAgreeWithTheOpensslCommand) {
    ASSERT_TRUE(store.WriteToLocalFileSystem(&record, DataObject::AES_ENCRYPT));
    const std::string bytes = Base64::Decode(dataFolder.Read("usr.bin"));
    EXPECT_EQ(bytes.substr(0, 4), kIvLength);
    EXPECT_EQ(OpenSsl("-d", bytes.substr(20), bytes.substr(4, 16)), kJson);

    const std::string iv = "sixteen bytes iv";
    dataFolder.Write("usr.bin", Base64::Encode(kIvLength + iv + OpenSsl("-e", kJson, iv)));
    // A second manager on the same folder plays the next start of the game, so the record has to
    // come from the file.
    LocalIOManager nextRun(dataFolder.Path());
    nextRun.AccountPath(dataFolder / "account");
    LocalIOManager::dsManager = &nextRun;
    EXPECT_EQ(LocalUserManager().load().ToJson(), kJson);
}

TEST_F(LocalStore, NoSeedRepeatsASaltOrAVector) {
    const auto draw = [&] {
        Restart();
        // Each draw follows a restart, where a generator with a fixed seed would repeat itself. 24
        // Base64 characters are 18 bytes: the constant length and the first 14 bytes of the
        // vector.
        return std::pair(Crypto::EncryptStringAES("text", "SECRET").substr(0, 24), salt().generateSalt());
    };
    const auto first = draw();
    const auto second = draw();
    EXPECT_NE(first.first, second.first);
    EXPECT_NE(first.second, second.second);
}

TEST_F(LocalStore, ASaltFileOfAnyLengthGivesFourteenBytes) {
    dataFolder.Write("salt.bin", "short");
    EXPECT_EQ(salt().getSalt(), "short" + std::string(9, '\0'));
    dataFolder.Write("salt.bin", "fourteen bytes and more");
    EXPECT_EQ(salt().getSalt(), "fourteen bytes");
}

TEST_F(LocalStore, ADamagedFileIsLoggedAndReadsAsNoRecord) {
    // The cases fail one stage after another: no text, no Base64, too short for the length, a
    // length beyond the data, a vector of 2 bytes, and 21 - 16 = 5 bytes of cipher text, which is
    // no whole block. The last three decrypt well but hold no object or a number too large for its
    // field.
    const std::pair<std::string, const char*> cases[] = {
        {"", "cipherText"},
        {kJson, "Cannot read"},
        {Base64::Encode("ab"), "Stream did not contain properly formatted byte array"},
        {Base64::Encode("\xff\xff\xff\xffiv"), "Did not read byte array properly"},
        {Base64::Encode("\x02\0\0\0iv"s + std::string(16, 'x')), "cipher failed"},
        {Base64::Encode(kIvLength + std::string(21, 'x')), "cipher failed"},
        {Crypto::EncryptStringAES("[1]", engine::Settings::Get(GameSettings::kLocalStorePassPhrase)), "no such record"},
        {Crypto::EncryptStringAES(R"({"user":{"level":3e32}})",
                                  engine::Settings::Get(GameSettings::kLocalStorePassPhrase)),
         "no such record"},
        {Crypto::EncryptStringAES(R"({"user":{"mute":40000}})",
                                  engine::Settings::Get(GameSettings::kLocalStorePassPhrase)),
         "no such record"},
    };
    for (const auto& [file, message] : cases) {
        const support::LogCapture log;
        dataFolder.Write("usr.bin", file);
        EXPECT_EQ(store.ReadFromLocalFileSystem<LocalUserData>(true), nullptr);
        EXPECT_TRUE(log.Contains(message)) << log.Text();
    }
}

TEST_F(LocalStore, OnlyPlainRecordsShareAFile) {
    const support::LogCapture log;
    EXPECT_TRUE(store.AppendToLocalFileSystem(&record, false));
    EXPECT_TRUE(store.AppendToLocalFileSystem(&record, false));
    // Encrypted text cannot be appended to, nor added behind plain records. The refusals must
    // leave the file as it was, which the comparison and the final read confirm.
    EXPECT_FALSE(store.AppendToLocalFileSystem(&record, true));
    EXPECT_EQ(dataFolder.Read("usr.bin"), kJson + kJson);

    ASSERT_TRUE(store.WriteToLocalFileSystem(&record, true));
    for (const bool encrypt : {true, false}) EXPECT_FALSE(store.AppendToLocalFileSystem(&record, encrypt));
    EXPECT_NE(store.ReadFromLocalFileSystem<LocalUserData>(true), nullptr);
}

TEST_F(LocalStore, LinesThatAreNoRecordAreSkipped) {
    // The rubbish and the empty line are passed over without ending the read, so the record behind
    // them still counts.
    EXPECT_EQ(SharedPrefs().loadValue<LocalUserData>(kJson + "\nrubbish\n\n" + kJson).size(), 2u);
}

}  // namespace
}  // namespace QV::Data
