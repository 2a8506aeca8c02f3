/*
 * Turns a JSON entry into a BikeDesign by starting from the struct's defaults and overwriting the
 * fields whose keys are present.
 */
#include "art/bike/BikeDesign.h"

#include "art/DesignReader.h"

namespace Tessaro::Art {

BikeDesign ReadBikeDesign(const Platform::Json& values) {
    const DesignReader read(values);
    BikeDesign design;
    read("handlebar", design.handlebar);
    read("frame", design.frame);
    read("livery", design.livery);
    read("frontWheel", design.frontWheel);
    read("rearWheel", design.rearWheel);
    read("frontWheelSize", design.frontWheelSize);
    read("rearWheelSize", design.rearWheelSize);
    read("tube", design.tube);
    read("tyre", design.tyre);
    read("paint", design.paint);
    read("accent", design.accent);
    read("rim", design.rim);
    read("leather", design.leather);
    read("glow", design.glow);
    // Empty by default, so it ends up with just the document's extras, in their order.
    read("extras", design.extras);
    return design;
}

} // namespace Tessaro::Art
