/*
 * Builds an index of the authored definitions by identifier and answers lookups from it.
 * MakeActive gathers and then publishes the registry in the shared s_instance, which TryResolve
 * reads. _index holds positions in _entries, so the two are cleared and filled together, and
 * lookups see the definitions as the last Gather found them.
 */
#include <engine/core/log.h>
#include <game/model/content/content_lookup.h>

namespace game::model {

void ContentLookup::Describe(engine::Schema<ContentLookup>& schema) {
    schema.Field("definitions", &ContentLookup::_definitions);
}

bool ContentLookup::TryResolve(const ContentId& id, const ContentDefinition*& definition) noexcept {
    definition = nullptr;
    const ContentLookup* lookup = Instance();
    return lookup && lookup->TryGetValue(id, definition);
}

void ContentLookup::MakeActive() {
    Gather();
    s_instance = engine::Ref<ContentLookup>(this);
}

void ContentLookup::Gather() {
    _entries.clear();
    _index.clear();
    for (const engine::Ref<const ContentDefinition>& reference : _definitions) {
        const ContentDefinition* definition = reference.TryGet();
        // An empty reference is skipped without a log entry.
        if (!definition) continue;
        const ContentId& id = definition->Id();
        if (id.IsZero()) {
            engine::Log::Error("'" + definition->Name() +
                                   "' has the all-zero identifier, which stands for no "
                                   "content; it is left out of the registry.",
                               *this);
            continue;
        }
        // The position is the size before the append below: with two entries held, the new one
        // gets 2. For a duplicate nothing is inserted and `found` is the earlier entry, so the
        // first in authored order wins.
        const auto [found, added] = _index.try_emplace(id, _entries.size());
        if (!added) {
            engine::Log::Error("'" + definition->Name() + "' has the identifier " + id.ToString() + " of '" +
                                   _entries[found->second].second->Name() +
                                   "'; it is left out of the registry.",
                               *this);
            continue;
        }
        _entries.emplace_back(id, reference);
    }
}

bool ContentLookup::TryGetValue(const ContentId& id, const ContentDefinition*& definition) const noexcept {
    definition = nullptr;
    const auto found = _index.find(id);
    if (found == _index.end()) return false;
    // Resolved at lookup time, so a registered definition may still come out as nullptr while the
    // result is true.
    definition = _entries[found->second].second.TryGet();
    return true;
}

const ContentDefinition* ContentLookup::At(const ContentId& id) const {
    const auto found = _index.find(id);
    if (found == _index.end()) throw KeyNotFoundError(id);
    return _entries[found->second].second.TryGet();
}

} // namespace game::model
