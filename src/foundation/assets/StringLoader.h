#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tessaro::Scripts {

struct StringItem {
    std::optional<std::string> key;
    std::optional<std::string> value;
};

/// The contents of one table file.
struct StringData {
    std::vector<StringItem> items;
};

class IStringLoader {
public:
    virtual ~IStringLoader() = default;
    /// Empty, after an error line, for a key that is not in the table.
    virtual std::string GetString(const std::string& key) const = 0;
};

/// The string table of the device's language.
class StringLoader : public IStringLoader {
public:
    /// Chooses the language and reads its table.
    StringLoader();

    /// Stores Korean for a Korean device and English for any other.
    static void SetCurrentLanguage();
    /// Adds the table at a path in the content. Throws at the first item whose key is missing or taken.
    void LoadStringFile(const std::string& path);
    std::string GetString(const std::string& key) const override;

private:
    void Add(const StringItem& item);

    std::unordered_map<std::string, std::string> _stringDic;
};

} // namespace Tessaro::Scripts
