#include "art/bike/BikeDesign.h"

#include "platform/core/EnumName.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Art {

namespace {

template <typename Choice>
Choice Named(const std::string& name) {
    const std::optional choice = Platform::EnumFromName<Choice>(name);
    if (!choice) throw std::invalid_argument("A bike design names an unknown style: " + name);
    return *choice;
}

} // namespace

BikeDesign ReadBikeDesign(const nlohmann::ordered_json& values) {
    const auto choice = [&]<typename Choice>(const char* key, Choice& field) {
        if (values.contains(key)) {
            field = Named<Choice>(values[key].get<std::string>());
        }
    };
    const auto color = [&](const char* key, Platform::Color& field) {
        if (values.contains(key)) {
            field = Platform::Color::Hex(std::stoul(values[key].get<std::string>().substr(1), nullptr, 16));
        }
    };
    const auto number = [&](const char* key, float& field) { field = values.value(key, field); };

    BikeDesign design;
    choice("handlebar", design.handlebar);
    choice("frame", design.frame);
    choice("livery", design.livery);
    choice("frontWheel", design.frontWheel);
    choice("rearWheel", design.rearWheel);
    number("frontWheelSize", design.frontWheelSize);
    number("rearWheelSize", design.rearWheelSize);
    number("tube", design.tube);
    number("tyre", design.tyre);
    number("glow", design.glow);
    color("paint", design.paint);
    color("accent", design.accent);
    color("rim", design.rim);
    color("leather", design.leather);
    for (const std::string& name : values.value("extras", std::vector<std::string>())) {
        design.extras.push_back(Named<Extra>(name));
    }
    return design;
}

} // namespace Tessaro::Art
