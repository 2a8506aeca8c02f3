/*
 * Builds shader programs from one pair of sources by putting a different set of defines before
 * them. Use looks a variant up by its bits, compiles it if it is new, and makes it current before
 * returning it, so uniforms can be set straight away.
 */
#pragma once

#include "platform/render/gl/Objects.h"

#include <map>

namespace Platform::Gl {

/// The switches of the shaders, as bits.
enum Variant : unsigned {
    Plain = 0,
    Lit = 1,
    Banded = 2,
    Outline = 4,
    AtInfinity = 8,
    Textured = 16,
    Blended = 32,
    Field = 64
};

/// The variants of one pair of shaders, each compiled when it is first used.
class ProgramFamily {
public:
    ProgramFamily(const char* vertexSource, const char* fragmentSource)
        : _vertexSource(vertexSource), _fragmentSource(fragmentSource) {}

    Program& Use(unsigned variant) {
        auto found = _programs.find(variant);
        if (found == _programs.end())
            found = _programs.try_emplace(variant, DefinesOf(variant), _vertexSource, _fragmentSource).first;
        found->second.Use();
        return found->second;
    }

private:
    static std::string DefinesOf(unsigned variant) {
        std::string defines;
        // The names stand in the order of the bits in Variant, and both lists must change
        // together. Variant 17, Lit with Textured, yields the defines LIT and TEXTURED.
        for (const std::string name : {"LIT", "BANDED", "OUTLINE", "SKY", "TEXTURED", "BLENDED", "FIELD"}) {
            if (variant & 1) defines += "#define " + name + "\n";
            variant >>= 1;
        }
        return defines;
    }

    // The sources are not copied, so they must live as long as the family.
    const char* _vertexSource;
    const char* _fragmentSource;
    // Map nodes do not move, so a returned Program reference stays valid when more variants are
    // added.
    std::map<unsigned, Program> _programs;
};

} // namespace Platform::Gl
