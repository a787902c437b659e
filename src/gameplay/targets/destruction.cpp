/*
 * Adds two timers to the chunked burst, one that bursts the object unasked and one that destroys
 * it afterwards: with the defaults, an object that is never hit bursts 2 seconds after its start
 * and is destroyed at 17.
 */
#include "gameplay/targets/destruction.h"

#include "engine/scene/scene.h"
#include "gameplay/targets/breakage.h"

void destruction::Describe(engine::Schema<destruction>& schema) {
    schema.Inherit<ChunkedTarget>()
        .Field("DestroyAftertime", &destruction::DestroyAftertime)
        .Field("time", &destruction::time)
        .Field("FX", &destruction::FX)
        .Field("AutoDestroy", &destruction::AutoDestroy)
        .Field("AutoDestTime", &destruction::AutoDestTime);
}

void destruction::Start() {
    if (AutoDestroy) CallLater(AutoDestTime, [this] { Crushing(); });
    ChunkedTarget::Start();
}

float destruction::hit(ShootResult&, ShootData&, int) {
    Crushing();
    return time;
}

void destruction::Crushing() {
    Breakage::Show(FX, true);
    ChunkedTarget::Crushing();
    // Each burst starts its own countdown, and the earliest destroys the object.
    if (DestroyAftertime) CallLater(time, [this] { DestructObject(); });
}

void destruction::DestructObject() {
    engine::Destroy(GetObject());
}
