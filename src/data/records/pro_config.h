#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

#include "data/records/pro_message.h"

/// The kinds of configuration table.
enum class OP : std::uint8_t {
    FieldData,
    RoundFactorG,
    FieldShapeData,
    TargetData,
    TargetShape,
    TargetEffect,
    TargetGroup,
    TargetScore,
    ChallengeData,
    BowCfg,
    CrossFireCfg,
    ArrowCfg,
    ArmCfg,
    ItemEffect,
    SoundData,
};

/// The base of the rows of the ".cfg" tables, and of their containers.
struct ProConfig : ProMessage {
    explicit ProConfig(OP op = OP::FieldData) : op(op) {}

    virtual int Key() const { return 0; }

    /// The row type of each kind of table that has a file.
    static const std::vector<std::pair<OP, std::type_index>>& Table();

    OP op;
};

/// A container of rows, whatever their type.
class IElement {
public:
    virtual ~IElement() = default;

    virtual std::vector<std::shared_ptr<ProConfig>> getElement() const = 0;
    /// Drops the rows and leaves `capacity` empty slots.
    virtual void newContainer(int capacity) = 0;
    /// Fills the next slot; throws `std::out_of_range` when none is left. Null and foreign rows are ignored.
    virtual void addElement(std::shared_ptr<ProConfig> one) = 0;
};

/// The slots of a container, filled from the front.
template <class Item>
class ProSlots {
public:
    /// In file order. After reading, every slot holds an item; empty slots are not written.
    std::vector<std::shared_ptr<Item>> F;

protected:
    void Reset(int capacity) {
        F.assign(capacity, nullptr);
        idx = 0;
    }

    void Fill(const std::shared_ptr<ProMessage>& one) {
        auto item = std::dynamic_pointer_cast<Item>(one);
        if (!item) return;
        F.at(idx) = std::move(item);
        ++idx;
    }

private:
    int idx = 0;
};

/// What one table file holds.
template <class RowType>
struct ProFamily : ProConfig, IElement, ProSlots<RowType> {
    using Row = RowType;

    std::vector<std::shared_ptr<ProConfig>> getElement() const override { return {this->F.begin(), this->F.end()}; }
    void newContainer(int capacity) override { this->Reset(capacity); }
    void addElement(std::shared_ptr<ProConfig> one) override { this->Fill(one); }
};
