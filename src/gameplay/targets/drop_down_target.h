#pragma once

#include "engine/physics/rigid_body.h"
#include "gameplay/targets/chunked_target.h"

/// One of a stack. Killed where it stands, it lets the others of its round fall, and each that lands takes a hit.
class DropDownTarget : public ChunkedTarget, public engine::ContactListener {
public:
    static void Describe(engine::Schema<DropDownTarget>& schema);

    float hit(ShootResult& sr, ShootData& data, int life) override;
    float death(ShootResult& sr, ShootData& data) override;
    void OpenRigiAndDropDown();

    void OnContact(const engine::Contact& contact) override;

private:
    void DropDown(const ShootData& data);
    void modifyDropInfo();

    float displayTime = 8;
    engine::Ref<engine::AudioSource> dropDownSound;
    /// The burst's force and each chunk's mass after a landing.
    float dropForce = 500;
    float dropMass = 1;

    bool mIsOnGround = false;
};
