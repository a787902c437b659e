/*
 * Finds the codec of a type by number and runs it. `Write` and `Read` turn the type into a key
 * through `RequireKey`, then go through `Serialize` and `Deserialize` to the function pointers in
 * `kCodecsByKey`. These lead to `WriteRoot` and `ReadRoot`, which check the object's class and
 * hand over to `ProtoCodec`.
 */
#include "data/records/proto_model.h"

#include <unordered_map>

#include "data/records/proto_codec.h"

namespace {

using namespace ProtoCodec;
using namespace QV::Protobuf;

// Must equal the position of `ProRecord` in `kCodecsByKey`.
constexpr int kRecordKey = 33;
/// The keys below this are the bare codecs of the record kinds, whose types go through the wrapper instead.
constexpr int kFirstTypeKey = 4;
// A lone enumerator is stored as a message with this one field.
constexpr int kEnumField = 1;

/// The class in which a `T` travels.
template <class T>
using Carrier = std::conditional_t<std::derived_from<T, ProMessage>, T, ProValue<T>>;

template <class T>
[[noreturn]] void FailType() {
    throw ProtoError("the object is no " + TypeName(typeid(T).name()));
}

template <class T>
void WriteRoot(const ProMessage* object, ProtoWriter& writer) {
    // Casting the pointer makes a null object fail like one of the wrong class.
    const auto* typed = dynamic_cast<const Carrier<T>*>(object);
    if (!typed) FailType<T>();

    if constexpr (std::is_enum_v<T>) {
        // Written even when 0, unlike an enumeration inside a message, because `Read` gives null
        // if this field is absent.
        writer.WriteInt32(kEnumField, static_cast<int>(CheckedEnum<T>(static_cast<int>(typed->value))));
    } else if constexpr (std::same_as<T, ProRecord>) {
        WriteWrapped(writer, *typed);
    } else if constexpr (std::derived_from<T, ProMessage>) {
        WriteMessage(writer, *typed);
    } else {
        WriteMessage(writer, typed->value);
    }
}

// The result need not be `object`: enumerations and plain structures come back in a new
// `ProValue`, and a wrapped record may change its class. Callers must go on with the returned
// pointer.
template <class T>
std::shared_ptr<ProMessage> ReadRoot(const std::shared_ptr<ProMessage>& object, ProtoReader& reader) {
    // Null here can only mean that an object was given and has the wrong class.
    const auto typed = object ? std::dynamic_pointer_cast<Carrier<T>>(object) : std::make_shared<Carrier<T>>();
    if (!typed) FailType<T>();

    if constexpr (std::is_enum_v<T>) {
        return std::make_shared<ProValue<T>>(CheckedEnum<T>(reader.ReadInt32()));
    } else if constexpr (std::same_as<T, ProRecord>) {
        // With a null `object`, `typed` is a plain `ProRecord`, which `ReadWrapped` replaces as
        // soon as the wrapper names a kind.
        return ReadWrapped(reader, typed);
    } else if constexpr (std::derived_from<T, ProMessage>) {
        ReadMessage(reader, *typed);
        return typed;
    } else {
        // Fields are merged into a copy, so the caller's object keeps its old value.
        auto updated = std::make_shared<ProValue<T>>(typed->value);
        ReadMessage(reader, updated->value);
        return updated;
    }
}

// The type-erased entry for one type. `isEnum` tells `Read` that it must take the field's header
// itself before calling `read`.
struct Codec {
    const std::type_info* type;
    bool isEnum;
    void (*write)(const ProMessage*, ProtoWriter&);
    std::shared_ptr<ProMessage> (*read)(const std::shared_ptr<ProMessage>&, ProtoReader&);
};

template <class T>
constexpr Codec kCodec = {&typeid(T), std::is_enum_v<T>, WriteRoot<T>, ReadRoot<T>};

// The position is the key, so inserting or moving an entry renumbers those after it and can
// invalidate `kRecordKey` and `kFirstTypeKey`. Append new types at the end.
constexpr Codec kCodecsByKey[] = {
    kCodec<ProTouch>,                 // 0
    kCodec<ProTMove>,                 // 1
    kCodec<ProRoundBegin>,            // 2
    kCodec<ProMatchBegin>,            // 3
    kCodec<ProFieldDataCfg>,          // 4
    kCodec<ProConfig>,                // 5
    kCodec<ProFieldDataFamliy>,       // 6
    kCodec<ProRoundFactorGCfg>,       // 7
    kCodec<ProRoundFactorGFamliy>,    // 8
    kCodec<ProFieldShapeDataCfg>,     // 9
    kCodec<ProFieldShapeFamliy>,      // 10
    kCodec<ProTargetDataCfg>,         // 11
    kCodec<ProTargetDataFamily>,      // 12
    kCodec<ProTargetShapeCfg>,        // 13
    kCodec<ProTargetShapeFamily>,     // 14
    kCodec<ProTargetEffectCfg>,       // 15
    kCodec<ProTargetEffectFamily>,    // 16
    kCodec<ProSoundCfg>,              // 17
    kCodec<ProSoundFamily>,           // 18
    kCodec<ProTargetGroupCfg>,        // 19
    kCodec<ProTarGroupFamily>,        // 20
    kCodec<ProTargetScore>,           // 21
    kCodec<ProTargetScoreFamily>,     // 22
    kCodec<ProChallengeData>,         // 23
    kCodec<ProChallengeDataFamilly>,  // 24
    kCodec<ProBowCfg>,                // 25
    kCodec<ProBowFamilly>,            // 26
    kCodec<ProCrosshairCfg>,          // 27
    kCodec<ProCrossFireFamilly>,      // 28
    kCodec<ProArrowCfg>,              // 29
    kCodec<ProArrowCfgFamilly>,       // 30
    kCodec<ProItemEffect>,            // 31
    kCodec<ProItemEffFamilly>,        // 32
    kCodec<ProRecord>,                // 33
    kCodec<ProBtnRec>,                // 34
    kCodec<ProMatch>,                 // 35
    kCodec<ProTMove_Half>,            // 36
    kCodec<ProMatch_HalfPrecision>,   // 37
    kCodec<ProAB_Item>,               // 38
    kCodec<ProABManifest>,            // 39
    kCodec<ProManifestFamily>,        // 40
    kCodec<OP>,                       // 41
    kCodec<Enum_ConstraintType>,      // 42
    kCodec<Enum_EffectType>,          // 43
    kCodec<Enum_EffectDuration>,      // 44
    kCodec<ProTouchBegin>,            // 45
    kCodec<ProTouchEnd>,              // 46
    kCodec<ProTouchMove>,             // 47
    kCodec<Operator>,                 // 48
    kCodec<ProVec2>,                  // 49
    kCodec<ProBtnEnum>,               // 50
    kCodec<ProVec2_Half>,             // 51
    kCodec<ABOperator>,               // 52
};

// Also turns away the -1 that `GetKeyImpl` gives for an unknown type.
bool IsKey(int key) {
    return key >= 0 && key < std::ssize(kCodecsByKey);
}

// Maps the first four types to the wrapper: `ProTouch` sits at 0 but is listed as 33, so `Write`
// stores it as field 12 of a wrapper. Codecs 0 to 3 are reached only by passing their key to
// `Serialize` or `Deserialize`.
std::unordered_map<std::type_index, int> ListKnownTypes() {
    std::unordered_map<std::type_index, int> keys;
    for (int key = 0; IsKey(key); ++key) keys[*kCodecsByKey[key].type] = key < kFirstTypeKey ? kRecordKey : key;
    return keys;
}

}  // namespace

int ProtoModel::GetKeyImpl(std::type_index type) const {
    // Built once, on the first call; the language makes that initialization thread-safe.
    static const auto knownTypes = ListKnownTypes();
    const auto found = knownTypes.find(type);
    return found == knownTypes.end() ? -1 : found->second;
}

void ProtoModel::Serialize(int key, const ProMessage* object, ProtoWriter& writer) const {
    if (IsKey(key)) kCodecsByKey[key].write(object, writer);
}

std::shared_ptr<ProMessage> ProtoModel::Deserialize(int key, std::shared_ptr<ProMessage> object,
                                                    ProtoReader& reader) const {
    return IsKey(key) ? kCodecsByKey[key].read(object, reader) : nullptr;
}

std::string ProtoModel::Write(std::type_index type, const ProMessage& object) const {
    ProtoWriter writer;
    Serialize(RequireKey(type), &object, writer);
    return writer.Bytes();
}

// For a record kind the bytes decide the class: asking for `ProTouch` can return a `ProTMove`, so
// check the result's type. Empty bytes give null for an enumeration and an object with default
// values for a message.
std::shared_ptr<ProMessage> ProtoModel::Read(std::type_index type, std::string_view bytes) const {
    const int key = RequireKey(type);
    ProtoReader reader(bytes);
    if (kCodecsByKey[key].isEnum && reader.NextField() != kEnumField) return nullptr;
    return Deserialize(key, nullptr, reader);
}

// The key returned is a valid index, so `Read` can use the table without a further test.
int ProtoModel::RequireKey(std::type_index type) const {
    const int key = GetKeyImpl(type);
    if (key < 0) throw ProtoError("type is not expected: " + TypeName(type.name()));
    return key;
}
