// ContentLookup: the registry that turns an identifier read from the save back
// into the one loaded definition. One authored asset lists every definition a
// save may name:
//
//   type: ContentLookup
//   fields:
//     definitions: [resources/goo, resources/gold, recipes/soup]
//
// The registry that was made active last (by its own enable, or by the save
// handler, which activates its registry before it reads anything) is the one
// that TryResolve asks.
#pragma once

#include <cstddef>
#include <ranges>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <engine/core/errors.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <game/model/content/content_definition.h>

namespace game::model {

/// The registry's indexer was asked for an identifier it does not hold.
class KeyNotFoundError : public engine::Error {
public:
    explicit KeyNotFoundError(const ContentId& id)
        : Error("The given key '" + id.ToString() + "' was not present in the dictionary.") {}
};

class ContentLookup final : public engine::DataAsset {
public:
    using Entry = std::pair<ContentId, engine::Ref<const ContentDefinition>>;

    static void Describe(engine::Schema<ContentLookup>& schema);

    /// The active registry, or nullptr before any was made active.
    static ContentLookup* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// The definition of this identifier in the active registry: false when there
    /// is no active registry or the identifier is not in it. A registered
    /// definition that has been destroyed gives true and no definition. This is the
    /// lookup that readers of files use.
    static bool TryResolve(const ContentId& id, const ContentDefinition*& definition) noexcept;

    /// Gathers the authored definitions by identifier and makes this the active
    /// registry. Two definitions with one identifier, or one with the all-zero
    /// identifier (which the save writes for no content), are logged and left out.
    void MakeActive();

    bool ContainsKey(const ContentId& id) const noexcept { return _index.contains(id); }
    bool TryGetValue(const ContentId& id, const ContentDefinition*& definition) const noexcept;
    /// Raises KeyNotFoundError for an identifier that is not registered.
    const ContentDefinition* At(const ContentId& id) const;
    std::size_t Count() const noexcept { return _entries.size(); }
    /// The pairs in authored order.
    std::span<const Entry> Entries() const noexcept { return _entries; }
    auto Keys() const { return std::views::keys(std::span<const Entry>(_entries)); }
    auto Values() const {
        return std::span<const Entry>(_entries) |
               std::views::transform([](const Entry& entry) { return entry.second.TryGet(); });
    }

protected:
    void OnEnable() override { MakeActive(); }

private:
    void Gather();

    inline static engine::Static<engine::Ref<ContentLookup>> s_instance;

    std::vector<engine::Ref<const ContentDefinition>> _definitions; ///< authored
    std::vector<Entry> _entries;
    std::unordered_map<ContentId, std::size_t> _index;
};

} // namespace game::model
