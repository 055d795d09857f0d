/*
 * Tracks where in a file and in which field reading stands, so that each error names both. Scope
 * objects extend or replace the field label and put the old one back when they end, so they must
 * end in the reverse order of their start.
 */
#include <engine/content/content_registry.h>
#include <engine/content/field_context.h>

namespace engine {

ReadContext::ReadContext(const ContentRegistry& registry, const AssetDirectory* directory,
                         ContentErrors& errors, std::shared_ptr<const std::string> file,
                         std::vector<DeferredCheck>* deferred)
    : _registry(registry)
    , _directory(directory)
    , _errors(errors)
    , _file(std::move(file))
    , _deferred(deferred) {}

void ReadContext::Error(const ContentNode& at, std::string message) {
    _errors.Add(*_file, at.line, _field, std::move(message));
}

void ReadContext::Error(int line, std::string field, std::string message) {
    _errors.Add(*_file, line, std::move(field), std::move(message));
}

// Without a list to wait in, the check runs at once, so the caller must then already have what it
// looks at.
void ReadContext::Defer(DeferredCheck check) {
    if (_deferred) {
        _deferred->push_back(std::move(check));
    } else {
        check(_errors);
    }
}

// Gives nullptr for an unregistered type and also for a registered component or data asset.
const SchemaBase* ReadContext::RecordSchema(std::type_index type) const {
    const ContentType* found = _registry.FindType(type);
    return found && found->category == ContentType::Category::Record ? found->schema.get() : nullptr;
}

const SchemaBase* CloneContext::RecordSchema(std::type_index type) const {
    const ContentType* found = _registry->FindType(type);
    return found && found->category == ContentType::Category::Record ? found->schema.get() : nullptr;
}

const EnumType* ReadContext::Enum(std::type_index type) const {
    return _registry.FindEnum(type);
}

// With the label "Torch", the part "recoverTime" gives "Torch.recoverTime"; the saved length 5
// cuts it back later. An empty label gets no leading dot.
ReadContext::FieldScope::FieldScope(ReadContext& context, std::string_view part, const FieldRules* rules)
    : _context(context)
    , _length(context._field.size())
    , _rules(context._rules) {
    if (!_context._field.empty()) _context._field += '.';
    _context._field += part;
    _context._rules = rules;
}

// Leaves the rules alone, so a list's elements obey those of the list's field.
ReadContext::FieldScope::FieldScope(ReadContext& context, std::size_t index)
    : _context(context)
    , _length(context._field.size())
    , _rules(context._rules) {
    _context._field += "[" + std::to_string(index) + "]";
}

ReadContext::FieldScope::~FieldScope() {
    _context._field.resize(_length);
    _context._rules = _rules;
}

// Replaces the whole label, so the old text is saved rather than its length. The rules are cleared
// because those of the outer field do not apply to the new label.
ReadContext::LabelScope::LabelScope(ReadContext& context, std::string label)
    : _context(context)
    , _saved(std::exchange(context._field, std::move(label)))
    , _rules(context._rules) {
    _context._rules = nullptr;
}

ReadContext::LabelScope::~LabelScope() {
    _context._field = std::move(_saved);
    _context._rules = _rules;
}

} // namespace engine
