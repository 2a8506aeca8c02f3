#pragma once

#include <memory>
#include <unordered_map>

namespace Platform::Gl {

/// The GPU's copies of shared resources: each is made on first use and dropped some time after its original.
template <class Original, class Copy>
class ResourceCache {
public:
    Copy& operator[](const std::shared_ptr<const Original>& original) {
        // A new resource may have been given the address of one that is gone.
        auto found = _entries.find(original.get());
        if (found == _entries.end() || found->second.original.expired()) {
            Entry entry{original, std::make_unique<Copy>(*original)};
            found = _entries.insert_or_assign(original.get(), std::move(entry)).first;
        }
        return *found->second.copy;
    }

    void DropOrphans() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.original.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Original> original;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<const Original*, Entry> _entries;
};

} // namespace Platform::Gl
