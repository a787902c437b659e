/*
 * Feeds arbitrary bytes to the game's parsers, one named Reader for each format, and aborts when a
 * rule about the result is broken. A reader usually puts the bytes where the game would look for
 * them, runs the real loading code and, for several formats, writes the result back and reads it
 * again. Its seed function supplies well-formed starting inputs, mostly made by the game's own
 * writers or taken from its files. Readers share the writable folder, so they remove or restore
 * what could influence the next input. Exceptions count as failures unless they pass through
 * Attempt.
 */
#include "fuzz/readers.h"

#include <algorithm>
#include <cstdlib>

#include "data/config_proxies.h"
#include "data/data_core.h"
#include "data/data_service.h"
#include "data/install/un_zip_class.h"
#include "data/loading/asset_bundle.h"
#include "data/local_store/local_user.h"
#include "data/local_store/shared_prefs.h"
#include "data/profile/player.h"
#include "data/profile/save_file.h"
#include "data/records/PlayerInfo.pb.h"
#include "data/records/record_ops.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/background_work.h"
#include "engine/platform/files.h"
#include "engine/platform/json_file.h"
#include "engine/platform/paths.h"
#include "engine/platform/settings.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/settings/game_settings.h"
#include "framework/util/compression.h"
#include "replay/format/match_record.h"
#include "replay/format/record_data.h"
#include "replay/record/upload_to_server.h"
#include "replay/record/watch_match_exporter.h"
#include "replay/record/watch_match_importer.h"
#include "services/http/json_requests.h"
#include "services/http/url.h"
#include "services/user_centre/http_data.h"

namespace fuzz {
namespace {

namespace Files = engine::Files;
using namespace QV::Data;
using engine::Paths;
using QV::Loader::AssetBundle;
using QV::Loader::AssetKind;
using Seeds = std::vector<std::string>;

// Aborting ends the process even in builds where assert is compiled out, so the fuzzer keeps the
// input that broke the rule.
void Require(bool holds) {
    if (!holds) std::abort();
}

// A name that gives no path throws here instead of yielding an empty one.
std::string InData(std::string_view name) {
    return Paths::InWritable(name).value();
}

/// Gives the file's path.
std::string Put(std::string_view name, const std::string& bytes) {
    // A failed write must stop the run, since the reader would otherwise be tested on the bytes of
    // an earlier input.
    Require(Files::Write(InData(name), bytes));
    return InData(name);
}

// An unreadable file throws, so a missing seed shows at the start instead of quietly thinning the
// corpus.
Seeds Contents(const std::vector<std::string>& paths) {
    Seeds seeds;
    for (const std::string& path : paths) seeds.push_back(Files::Read(path).value());
    return seeds;
}

/// Adds what mutation is too slow to grow: an object with a value of very many levels.
Seeds WithDeepJson(Seeds seeds) {
    // Each level adds five characters in front and one behind, so the nested value is 180,001
    // bytes long. The depth is meant for recursive parsing and freeing, which use stack for each
    // level.
    constexpr int kLevels = 30'000;
    std::string deep;
    for (int level = 0; level < kLevels; ++level) deep += R"({"a":)";
    deep += '1' + std::string(kLevels, '}');
    seeds.push_back(R"({"data":)" + deep + R"(,"ecode":1,"b":1,"c":1})");
    return seeds;
}

/// For a reader that reports bad input by throwing.
template <class Work>
void Attempt(Work work) {
    // Only runtime_error counts as a report of bad input. Other exceptions pass through and end
    // the run as a finding.
    try {
        work();
    } catch (const std::runtime_error&) {
    }
}

// What has been read, or salvaged, is written back as a sound save of the same content.
void ReadSave(const std::string& bytes) {
    const std::string path = Put("NudraData.bin", bytes);
    nudra::SaveFile first(path);
    // The first read may have set the input aside. The leftover has to go, or the check below
    // would take it for damage in the file just written.
    Files::Remove(path + ".damaged");
    // Saving must work even when the input was unreadable, as what was salvaged is then what gets
    // written.
    Require(first.Sync());
    const nudra::SaveFile second(path);
    Require(second.player == first.player && !Files::Exists(path + ".damaged"));
}

// Whatever the profile file holds, what is read is written back as a sound file that reads the same; a damaged file
// gives way to the one before it, or to a new profile.
void ReadProfile(const std::string& bytes) {
    const std::string path = Put("player.bin", bytes);
    // The earlier file holds the first half of the same bytes, 50 of 100 for example, so falling
    // back to it is tested with data that is often damaged too.
    Put("player.bin.previous", bytes.substr(0, bytes.size() / 2));
    kestrix::Player::keepsPracticeWeapons = true;
    kestrix::Player first(path);
    first.LoadInfo();
    // As in ReadSave, this makes a later ".damaged" file prove that the rewritten profile could
    // not be read.
    Files::Remove(path + ".damaged");
    // Nothing here asks the first player to save: loading alone has to leave a sound file behind
    // for this one.
    kestrix::Player second(path);
    second.LoadInfo();
    Require(kestrix::data::RecordsEqual(first.info(), second.info()) && !Files::Exists(path + ".damaged"));
    // Amounts taken from the file must come out non-negative, whatever numbers it held.
    Require(first.dollars() >= 0 && first.Keys() >= 0 && first.practiceMaxLevel() >= 0);
}

// As the game writes it, and as an earlier game did.
Seeds ProfileSeeds() {
    kestrix::Player::keepsPracticeWeapons = true;
    kestrix::Player player(InData("seed-player.bin"));
    player.LoadInfo();
    player.SetDollars(1200);
    player.SetKeys(2);
    player.SetFragmentCounts(27, 12);
    player.SetLevelRewardGainCount(105, 1);
    player.SetLevelKey(103, 7);
    player.SetDayAdWeapon("2026-12-29", 14);
    player.SetPracticeMaxLevel(6);
    player.SetWeaponOwn(14);
    // The first seed is the file as the setters left it, without a separate save; the second is
    // the bare serialised record.
    return {Files::Read(InData("seed-player.bin")).value(), player.info().SerializeAsString()};
}

void ReadPreferences(const std::string& bytes) {
    // A name of its own keeps the input away from preferences.json, from which this reader's seeds
    // are taken.
    const std::string path = Put("other-preferences.json", bytes);
    // Reading gives an object for damaged input as well, so there is always something to write,
    // and that must read back as an object.
    Require(engine::WriteJson(path, engine::ReadJsonObjectOrSetAside(path)));
    Require(engine::ReadJsonObject(path).has_value());
    Files::Remove(path + ".damaged");
}

void ReadSettings(const std::string& bytes) {
    Put("settings.json", bytes);
    // Without the reload, the values of an earlier input would be read again.
    engine::Settings::Reload();
    for (const GameSettings::Any& setting : GameSettings::All()) {
        std::visit([](const auto& each) { engine::Settings::Get(each); }, setting);
    }
    // Each kind read from one key.
    engine::Settings::Get(engine::Setting<int>{"ads.fill", 0, 1, 9});
    // One key holds at most one type, so at least some of these three reads meet a value of the
    // wrong kind and have to cope with it.
    engine::Settings::Get(engine::Setting<float>{"ads.fill", 0.5f, 0, 1});
    engine::Settings::Get(engine::Setting<std::string_view>{"ads.fill"});
    http::ServerUrl(GameSettings::kHostGeo, "/geo.php");
}

// The first byte chooses the file.
const std::vector<std::string>& TableFiles() {
    // The list is made once, so a first byte means the same file throughout the run. It must not
    // be empty, because ReadTable takes a remainder by its size.
    static const auto files = Files::List(kestrix::DataService::predataFolderPath(), ".cfg");
    return files;
}

void ReadTable(const std::string& bytes) {
    if (bytes.empty()) return;
    // The cast matters where char is signed: byte 200 would become -56 and could choose another
    // file than the seeds intend. With seven files, 200 % 7 chooses number 4.
    const std::string& path = TableFiles()[static_cast<unsigned char>(bytes[0]) % TableFiles().size()];
    // The good contents are kept and put back at the end, so that the next input meets just one
    // altered table.
    const std::string sound = Files::Read(path).value();
    Require(Files::Write(path, bytes.substr(1)));

    // Only the tables that read the chosen file are loaded; a model may have no table at all.
    for (const ModelClass& model : GameModels()) {
        const auto table = model.makeTable ? model.makeTable() : nullptr;
        if (table && path.ends_with(table->configPath())) Attempt([&] { table->loadFromConfig(); });
    }
    // A new service is made after the file was replaced. The four files below are also read
    // through queries of its own, so each is tried that way too.
    kestrix::DataService data;
    if (path.ends_with("/ChallengeData.cfg")) Attempt([&] { data.GetChallengeDataByFieldId(1); });
    if (path.ends_with("/TargetData.cfg")) Attempt([&] { data.targetDataCfgs(); });
    if (path.ends_with("/TargetGroup.cfg")) Attempt([&] { data.GetTargetCfgsByGroupId(1); });
    if (path.ends_with("/ItemEffect.cfg")) Attempt([&] { data.itemEffectCfgs(); });
    Require(Files::Write(path, sound));
}

Seeds TableSeeds() {
    Seeds seeds;
    for (const std::string& path : TableFiles()) {
        // The size before the push is the index of this file in the list, which is the byte
        // ReadTable will turn back into the same file.
        const char choice = static_cast<char>(seeds.size());
        seeds.push_back(choice + Files::Read(path).value());
    }
    const auto texts = std::find_if(TableFiles().begin(), TableFiles().end(),
                                    [](const std::string& path) { return path.ends_with("/String.cfg"); });
    // The deep text is aimed at the table of strings. Were that file not in the list, the index
    // would equal the list's size and wrap round to the first table.
    seeds.push_back(static_cast<char>(texts - TableFiles().begin()) + WithDeepJson({})[0]);
    return seeds;
}

constexpr std::string_view kGameData = "ReadWritePath/Config/GamePredata.bin";

void ReadGameData(const std::string& bytes) {
    Put(kGameData, bytes);
    Attempt([] { kestrix::DataService().gamePredata(); });
    kestrix::data::PlayerInfo profile;
    // Comparing a record with itself looks trivial, but it must hold for whatever field values the
    // bytes produced.
    if (kestrix::data::ParseRecord(profile, bytes)) Require(kestrix::data::RecordsEqual(profile, profile));
}

void ReadEngineCfg(const std::string& bytes) {
    // There is no Attempt here, so this parser has to accept or ignore bad text without throwing.
    EngineCfg::Parse(bytes);
}

// Nothing may land beside the folder that is unpacked into.
void ReadArchive(const std::string& bytes) {
    const std::string yard = InData("yard");
    // The result is ignored because refusing an archive is a proper outcome; only where its files
    // land is judged.
    std::ignore = UnZipClass::UnZip(Put("input.zip", bytes), yard + "/unpacked", "StreamingAssets");
    // An entry called "../x" would appear as a file in the yard. At most one folder may exist: the
    // target, or none if nothing was unpacked.
    Require(Files::List(yard).empty() && Files::ListFolders(yard).size() <= 1);
    Files::Remove(yard);
}

/// Reads the asset and gives a blank in its place, since a bundle's templates are kept for the run.
template <class T>
constexpr AssetKind kKind{T::kExtension, nullptr, [](std::string_view bytes) {
                              // The decoded value is dropped, as only the decoding itself is being
                              // tried.
                              T::Decode(bytes);
                              return std::make_shared<engine::Asset>();
                          }};

constexpr AssetKind kKinds[] = {
    kKind<engine::Template>, kKind<engine::Material>,  kKind<engine::Mesh>,          kKind<engine::Sprite>,
    kKind<engine::Texture>,  kKind<engine::AudioClip>, kKind<engine::AnimationClip>, kKind<engine::AnimatorController>,
    kKind<engine::Shader>,
};

void ReadBundle(const std::string& bytes) {
    const auto bundle = AssetBundle::Open(Put("input.ab", bytes));
    if (!bundle) return;
    for (const AssetKind& kind : kKinds) {
        // Opening a bundle does not show that its contents are sound, so each listed asset is
        // loaded to bring its bytes to the decoder.
        for (const std::string& name : bundle->Names(kind)) bundle->LoadAsset(kind, name);
    }
}

// A bundle of each of the package's smaller resources.
Seeds BundleSeeds() {
    // Small inputs keep mutation quick. Each seed bundle holds a single asset, so a change is
    // likely to reach that kind's decoder.
    constexpr std::size_t kSmall = 8192;
    Seeds seeds;
    for (const AssetKind& kind : kKinds) {
        for (const std::string& bytes :
             Contents(Files::List(Paths::Package(), kind.extension, Files::Depth::Recursive))) {
            if (bytes.size() < kSmall) seeds.push_back(AssetBundle::Pack({{"a" + std::string(kind.extension), bytes}}));
        }
    }
    return seeds;
}

void ReadMatch(const std::string& bytes) {
    const auto envelope = QV::Protobuf::RecordData::Parse(bytes);
    // The bytes may be an envelope or a bare record. An envelope without usable content is passed
    // on as an empty record instead of being skipped.
    const auto match = ProtoSerializer::deserialize(envelope ? envelope->RecordBytes().value_or("") : bytes);
    // Only readability is required of the second pass; the two matches are not compared.
    if (match) Require(ProtoSerializer::deserialize(ProtoSerializer::serialize(*match)) != nullptr);
}

Seeds MatchSeeds() {
    using namespace QV::Protobuf;
    const auto touch = std::make_shared<ProTouch>();
    touch->move = {2, {{1, 2}}, {{3, 4}}};
    ProMatch match;
    // Each of the three lists gets an entry, so that mutation starts from a record in which none
    // of them is empty.
    match.rec = {std::make_shared<ProMatchBegin>(), std::make_shared<ProRoundBegin>(), touch};
    match.trec = {std::make_shared<ProTMove>()};
    match.brec = {std::make_shared<ProBtnRec>()};

    const std::string bytes = ProtoSerializer::serialize(match);
    const std::string content = "match.so" + QV::Util::Base64::Encode(bytes);
    const auto envelope = [](int version, const std::string& text) {
        return nlohmann::json{{"group", 70}, {"fps", 60}, {"version", version}, {"content", text}}.dump();
    };
    // Version 20 carries the content as plain text and version 21 the same content compressed; the
    // bare record comes first.
    return WithDeepJson({bytes, envelope(20, content), envelope(21, QV::Util::GZip::Compress(content))});
}

/// An envelope file in the record folder, as the harness names one to the game.
void ReadRecordEnvelope(const std::string& bytes) {
    const std::string path = Put("Rec/envelope.json", bytes);
    // A match that is accepted must hold at least one record and must survive being serialised and
    // decoded again.
    const auto match = QV::Record::WatchMatchImporter::ReadEnvelope(path);
    if (match)
        Require(!match->rec.empty() &&
                QV::Record::WatchMatchImporter::Decode(ProtoSerializer::serialize(*match), "again") != nullptr);
}

/// A match as the recorder writes it, in the envelope that its upload text makes, old and new.
Seeds RecordEnvelopeSeeds() {
    QV::Record::WatchMatchExporter& recorder = QV::Record::WatchMatchExporter::getInstance();
    // The calls follow the order of play: the match encloses the round and the round encloses the
    // touch. The button is recorded after the round but before the match ends.
    recorder.MatchBegin(1, 100, 101, 102, 101);
    recorder.RoundBegin(0, {0.5f, -1, 7});
    recorder.TouchBegin({300, 400, 0}, false);
    for (int i = 0; i < 12; ++i) {
        // Each move gives the new point and then the one before it: 300 after 299 at first, 311
        // after 310 at last, so the touch ends one step further at 312.
        recorder.TouchMove({300.0f + i, 400}, {299.0f + i, 400});
        recorder.ScreenMove({300.0f + i, 400, 0});
    }
    recorder.TouchEnd({312, 400, 0});
    recorder.RoundEnd(9);
    recorder.BtnRecord(QV::Protobuf::ProBtnEnum::BTN_CANCEL);
    recorder.MatchEnd();
    // The match is written in the background, so its path and contents may be read only once that
    // work is done.
    engine::BackgroundWork::AwaitAll();
    const std::string path = recorder.LastWritten();
    Require(!path.empty());
    const std::string record = Files::Read(path).value();
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const auto envelope = [](int version, const std::string& text) {
        return nlohmann::json{{"group", 70}, {"fps", 60}, {"version", version}, {"content", text}}.dump();
    };
    const std::string upload = QV::Record::UploadToServer::upload(record, 60, name);
    // The upload text is already compressed, as version 21 expects; unpacking it gives the form
    // for version 20.
    return WithDeepJson({envelope(21, upload), envelope(20, QV::Util::GZip::Decompress(upload))});
}

void ReadLocalRecord(const std::string& bytes) {
    static const SharedPrefs store;
    const std::string path = Put("record.bin", bytes);
    // The same bytes are read as two different types and then once more with the last flag set,
    // which goes with the seed that was saved encrypted.
    store.loadValue(path, std::make_unique<LocalUserData>(), false);
    store.loadValue(path, std::make_unique<QV::Network::HttpData_No>(), false);
    store.loadValue(path, std::make_unique<LocalUserData>(), true);
}

Seeds LocalRecordSeeds() {
    LocalUserData user;
    user.user = {1, 2, 3, {{4, 1}}};
    // Saving takes no path of its own, so the record has to carry the one that is read back below.
    user.Path = InData("record.bin");
    Require(SharedPrefs().saveValue(&user, /*encrypt=*/true, FileMode::Create));
    QV::Network::HttpData_No numbers;
    numbers.httpNo = {{1, 2}};
    return WithDeepJson({user.ToJson(), numbers.ToJson(), Files::Read(user.Path).value()});
}

void ReadReply(const std::string& bytes) {
    // The reply is asked for as a string, while the seeds offer data as a string, as an object and
    // not at all.
    kestrix::OnJsonRespond<std::string>(bytes, [](int, const std::string&, const std::string&) {});
    http::Excerpt(bytes);
    http::PercentDecode(bytes);
}

Seeds ReplySeeds() {
    // The last seed is not JSON; its escaped space is there for PercentDecode.
    return WithDeepJson({R"({"ecode": 0, "data": "link"})", R"({"ecode": 3, "data": {"why": [1]}})",
                         R"({"status": "success", "countryCode": "DE"})", "OK|net%20work|campaign"});
}

// The names are what the command line chooses by. Seeds are given as functions because the table
// is read before the runtime exists, and finding the data folder has to wait for it.
constexpr Reader kReaders[] = {
    {"save", ReadSave, [] { return WithDeepJson(Contents({InData("NudraData.bin")})); }},
    {"profile", ReadProfile, ProfileSeeds},
    {"preferences", ReadPreferences, [] { return WithDeepJson(Contents({InData("preferences.json")})); }},
    {"settings", ReadSettings, [] { return WithDeepJson(Contents({Paths::Package() + "/settings.json"})); }},
    {"tables", ReadTable, TableSeeds},
    {"game-data", ReadGameData, [] { return Contents({InData(kGameData)}); }},
    {"engine-cfg", ReadEngineCfg,
     [] { return WithDeepJson(Contents({Paths::Package() + "/ReadWritePath/Config/Engine.cfg"})); }},
    {"archives", ReadArchive, [] { return Contents(Files::List(Paths::Writable(), ".zip")); }},
    {"bundles", ReadBundle, BundleSeeds},
    {"match-records", ReadMatch, MatchSeeds},
    {"record-envelopes", ReadRecordEnvelope, RecordEnvelopeSeeds},
    {"local-records", ReadLocalRecord, LocalRecordSeeds},
    {"replies", ReadReply, ReplySeeds},
};

}  // namespace

// The span points into static storage, so a caller may keep the address of a reader for the whole
// run.
std::span<const Reader> Readers() {
    return kReaders;
}

}  // namespace fuzz
