#pragma once

#include <cstdint>
#include <memory>

#include "data/records/pro_config.h"

enum class ABOperator : std::uint8_t { OP_MD5 };

/// The base of the manifest's messages.
struct ProABManifest : ProMessage {
    ABOperator Op = ABOperator::OP_MD5;
};

/// One bundle file.
struct ProAB_Item : ProABManifest {
    /// With its extension, without folders.
    ProText name;
    /// 32 upper-case hexadecimal digits; empty if the file could not be read.
    ProText md5;
};

/// The digests of all bundles. It is kept in "Engine.cfg", behind the JSON object.
struct ProManifestFamily : ProABManifest, ProSlots<ProAB_Item> {
    void newContainer(int capacity) { Reset(capacity); }
    /// Fills the next slot; throws `std::out_of_range` when none is left. Anything but an item is ignored.
    void addElement(const std::shared_ptr<ProABManifest>& one) { Fill(one); }
};
