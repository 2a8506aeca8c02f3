/*
 * Splits a call's words into subjects and options once, in the constructor. The values stay text
 * until a command asks for them, so a malformed number throws at the query and not at parsing.
 */
#include "playtest/commands/Invocation.h"

#include <cstdio>

namespace Playtest {

Invocation::Invocation(std::span<const std::string> words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!words[i].starts_with("--")) {
            _subjects.push_back(words[i]);
            continue;
        }
        // Taking the reference enters the option even when no value follows, so Has finds it. In
        // `--idle --level 3`, idle holds an empty text and level holds "3".
        std::string& value = _options[words[i].substr(2)];
        if (i + 1 < words.size() && !words[i + 1].starts_with("--")) value = words[++i];
    }
}

const std::string& Invocation::Subject(std::string_view what) const {
    if (_subjects.size() != 1) throw std::invalid_argument("Expected one " + std::string(what));
    return _subjects.front();
}

std::string Invocation::Text(const std::string& option, const std::string& fallback) const {
    return Has(option) ? _options.at(option) : fallback;
}

int Invocation::Number(const std::string& option, int fallback) const {
    // An option given without a value makes std::stoi throw; the fallback is only for an option
    // that is absent.
    return Has(option) ? std::stoi(_options.at(option)) : fallback;
}

SessionOptions Invocation::Options() const {
    SessionOptions options;
    options.seed = Number("seed", 1);
    options.dataFolder = Text("data");
    options.language = Text("lang", options.language);
    if (options.language != "eng" && options.language != "kor") throw std::invalid_argument("--lang is eng or kor");
    // 1280x720 converts two numbers; 1280 alone converts one and throws.
    if (Has("size") && std::sscanf(Text("size").c_str(), "%dx%d", &options.size.x, &options.size.y) != 2) {
        throw std::invalid_argument("--size is WIDTHxHEIGHT");
    }
    return options;
}

} // namespace Playtest
