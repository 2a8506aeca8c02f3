/*
 * Gathers named byte strings from source files and writes them as one zip archive. Everything is
 * collected in a sorted map first, so a duplicate name or an unreadable source fails before the
 * archive is touched, and the order of the sources does not change the order of the entries.
 * libzip then reads its data straight from that map, which therefore has to outlive the closing of
 * the archive.
 */
#include "tools/content/BundleWriter.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <memory>

namespace Tessaro::Content {
namespace {

using Entries = std::map<std::string, std::string>;

void AddEntry(Entries& entries, const std::string& name, std::string bytes) {
    if (!entries.emplace(name, std::move(bytes)).second) throw std::runtime_error("\"" + name + "\" is defined twice");
}

void AddDocuments(Entries& entries, const Path& source) {
    auto documents = nlohmann::ordered_json::parse(ReadFile(source), nullptr, true, true);
    for (auto& [name, document] : documents.items()) {
        const std::string family = document.value("for", "");
        document.erase("for");
        // Name and document are expanded with the same member: for "n: 1..2" the entry "level{n}"
        // becomes "level1" and "level2". Without "for" there is one member and nothing is
        // replaced.
        for (const Variables& member : FamilyMembers(family))
            AddEntry(entries, Substituted(name, member), Substituted(document.dump(), member));
    }
}

Entries CollectEntries(const std::vector<Path>& sources) {
    Entries entries;
    for (const Path& source : sources) {
        try {
            if (source.string().ends_with(".entries.json"))
                AddDocuments(entries, source);
            else
                AddEntry(entries, source.filename(), ReadFile(source));
        } catch (const std::exception& error) {
            throw std::runtime_error(source.string() + ": " + error.what());
        }
    }
    return entries;
}

} // namespace

void WriteBundle(const Path& archive, const std::vector<Path>& sources) {
    const Entries entries = CollectEntries(sources);
    if (entries.empty()) {
        // libzip writes no file for an empty archive; this is the bare end-of-directory record.
        constexpr std::size_t EndRecordFields = 18;
        WriteFile(archive, "PK\5\6" + std::string(EndRecordFields, '\0'));
        return;
    }

    std::filesystem::create_directories(archive.parent_path());
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                       zip_discard);
    if (!zip) throw std::runtime_error("cannot create " + archive.string());
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes with `entries`: libzip neither copies nor frees them.
        zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
        if (zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("cannot add " + name + ": " + zip_strerror(zip.get()));
    }
    // The buffers are read and the file is written only here. release() keeps the deleter away
    // from a handle that a successful close has already freed.
    if (zip_close(zip.release()) != 0) throw std::runtime_error("cannot write " + archive.string());
}

} // namespace Tessaro::Content
