/*
 * Moves records between memory and their files, passing the JSON through `Crypto` when encryption
 * is asked for. The constructor loads the pass phrase and installs the salt, so it has to run
 * before records are encrypted or decrypted. Helpers report trouble by throwing, and `loadValue`
 * and `saveValue` catch that at the edge, log it with the path and return null or false.
 */
#include "data/local_store/shared_prefs.h"

#include <stdexcept>

#include "data/local_store/crypto.h"
#include "data/local_store/salt.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "framework/settings/game_settings.h"

namespace QV::Data {
namespace {

std::string ReadText(const std::string& path) {
    if (std::optional<std::string> text = engine::Files::Read(path, engine::Files::kRecordLimit))
        return std::move(*text);
    throw std::runtime_error("the file is missing or unreadable");
}

/// What an appended record comes after.
std::string TextToExtend(const std::string& path, bool encrypt) {
    // A missing file counts as empty, so the first append, even an encrypted one, simply creates
    // it.
    std::string text = engine::Files::Exists(path) ? ReadText(path) : "";
    // Base64 has no brace.
    if (!text.empty() && (encrypt || text.find('{') == std::string::npos)) {
        throw std::runtime_error("an encrypted record cannot share its file");
    }
    return text;
}

}  // namespace

SharedPrefs::SharedPrefs() : SharedSecret(engine::Settings::Get(GameSettings::kLocalStorePassPhrase)) {
    // `_salt` is static, so it serves every use of `Crypto` from here on, not just this object's.
    Crypto::_salt = salt().getSalt();
}

// `record` must not be null, since it is dereferenced unchecked; on failure it is destroyed with
// whatever was filled in.
std::unique_ptr<DataObject> SharedPrefs::loadValue(const std::string& path, std::unique_ptr<DataObject> record,
                                                   bool decrypt) const {
    try {
        const std::string text = ReadText(path);
        if (TryParse(*record, decrypt ? Crypto::DecryptStringAES(text, SharedSecret) : text)) return record;
        // The parser's own message would quote what was encrypted.
        throw std::runtime_error("it holds no such record");
    } catch (const std::exception& error) {
        engine::Log::Error("Cannot read the record {}: {}", path, error.what());
        return nullptr;
    }
}

bool SharedPrefs::saveValue(const DataObject* save, bool encrypt, FileMode mode) const {
    if (!save) return false;
    try {
        const std::string json = save->ToJson();
        // A record that gives no text leaves the existing file untouched.
        if (json.empty()) return false;
        // An append reads the old text and writes it back with the new record behind it, so it
        // must be read before the write replaces the file.
        const std::string before = mode == FileMode::Append ? TextToExtend(save->Path, encrypt) : "";
        return engine::Files::Write(save->Path,
                                    before + (encrypt ? Crypto::EncryptStringAES(json, SharedSecret) : json));
    } catch (const std::exception& error) {
        engine::Log::Error("Cannot write the record {}: {}", save->Path, error.what());
        return false;
    }
}

bool SharedPrefs::TryParse(DataObject& record, const std::string& text) {
    try {
        record.FromJson(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace QV::Data
