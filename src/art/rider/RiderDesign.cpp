/*
 * Fills a RiderDesign from JSON, each field under its own name; a field added to the struct needs
 * a line here too, or it stays at its default.
 */
#include "art/rider/RiderDesign.h"

#include "art/DesignReader.h"

namespace Tessaro::Art {

RiderDesign ReadRiderDesign(const Platform::Json& values) {
    const DesignReader read(values);
    RiderDesign design;
    read("look", design.look);
    read("pattern", design.pattern);
    read("build", design.build);
    read("skin", design.skin);
    read("hair", design.hair);
    read("eyes", design.eyes);
    read("jersey", design.jersey);
    read("trim", design.trim);
    read("accent", design.accent);
    read("shorts", design.shorts);
    return design;
}

} // namespace Tessaro::Art
