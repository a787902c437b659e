#include "drive/inspection.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "packer/json.h"

namespace drive {
namespace {

using engine::Object;
using engine::Ref;

Json Describe(const engine::Component& component) {
    const engine::Vec3 world = component.GetTransform()->Position();
    return {
        {"path", component.GetObject()->Path()},
        {"x", nullptr},
        {"y", nullptr},
        {"world", {world.x, world.y, world.z}},
        {"fields", Json::parse(packer::ToJson(component.Type().members.Show(&component)))},
    };
}

}  // namespace

Json DescribeObjectsWith(std::string_view className) {
    Json objects = Json::array();
    for (const Ref<Object>& object : engine::ActiveObjects()) {
        for (const auto& component : object->ComponentList()) {
            if (component->Type().name == className) objects.push_back(Describe(*component));
        }
    }
    return objects;
}

}  // namespace drive
