#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaro::Content {

using Path = std::filesystem::path;
using Variables = std::map<std::string, std::string>;

/// Both throw when the file cannot be read or written.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

std::string Trimmed(std::string_view text);
/// The trimmed pieces between the separators; empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Words(std::string_view text);
std::string Replaced(std::string text, std::string_view from, std::string_view to);

/// Replaces each "{name}" that names a variable; other braces stay.
std::string Substituted(std::string text, const Variables& variables);

/// The members of a family, one set of variables each. "n: 1..3" counts, "grade,fill: C,grey | B,green" lists rows, and
/// ";" crosses several of these. An empty description has one member without variables.
std::vector<Variables> FamilyMembers(std::string_view description);

/// Runs a program from the search path and throws unless it succeeds.
void RunProgram(const std::vector<std::string>& arguments);

} // namespace Tessaro::Content
