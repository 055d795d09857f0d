/*
 * Walks and merges the tree of values that a record can hold. The visitors descend through lists,
 * nested records and the arguments of wired calls, and hand over each inner reference or record in
 * place. MergeRecord lays one record over another. Leaves and nulls have nothing to descend into
 * and are passed over.
 */
#include <algorithm>

#include <engine/content/value.h>

namespace engine {
namespace {

// File() returns a reference, so a mark without a file needs a string that outlives the call.
const std::string NO_FILE;

void VisitRecords(const Value& value, const std::function<void(const ValueRecord&)>& visit) {
    if (const auto* list = std::get_if<std::vector<Value>>(&value.data)) {
        for (const Value& element : *list)
            VisitRecords(element, visit);
    } else if (const auto* record = std::get_if<ValueRecord>(&value.data)) {
        ForEachRecord(*record, visit);
    } else if (const auto* wiring = std::get_if<WiringValue>(&value.data)) {
        for (const WiredCall& call : wiring->calls) {
            for (const Value& argument : call.argument)
                VisitRecords(argument, visit);
        }
    }
}

} // namespace

const std::string& SourceMark::File() const {
    return file ? *file : NO_FILE;
}

const Value* ValueRecord::Find(std::uint32_t index) const {
    for (const auto& [fieldIndex, value] : fields) {
        if (fieldIndex == index) return &value;
    }
    return nullptr;
}

void ForEachInnerRef(Value& value, const std::function<void(InnerRef&)>& visit) {
    if (auto* list = std::get_if<std::vector<Value>>(&value.data)) {
        for (Value& element : *list)
            ForEachInnerRef(element, visit);
    } else if (auto* record = std::get_if<ValueRecord>(&value.data)) {
        ForEachInnerRef(*record, visit);
    } else if (auto* ref = std::get_if<InnerRef>(&value.data)) {
        visit(*ref);
    } else if (auto* wiring = std::get_if<WiringValue>(&value.data)) {
        for (WiredCall& call : wiring->calls) {
            // A call on a data asset has no path, so visiting its target would make the expander
            // report an object nobody named.
            if (!call.asset) visit(call.target);
            for (Value& argument : call.argument)
                ForEachInnerRef(argument, visit);
        }
    }
}

void ForEachInnerRef(ValueRecord& record, const std::function<void(InnerRef&)>& visit) {
    for (auto& field : record.fields)
        ForEachInnerRef(field.second, visit);
}

void ForEachRecord(const ValueRecord& record, const std::function<void(const ValueRecord&)>& visit) {
    visit(record);
    for (const auto& field : record.fields)
        VisitRecords(field.second, visit);
}

void MergeRecord(ValueRecord& into, const ValueRecord& over) {
    for (const auto& [index, value] : over.fields) {
        auto existing = std::find_if(into.fields.begin(), into.fields.end(),
                                     [&](const auto& field) { return field.first == index; });
        if (existing == into.fields.end()) {
            into.fields.emplace_back(index, value);
            continue;
        }
        auto* inner = std::get_if<ValueRecord>(&existing->second.data);
        const auto* overInner = std::get_if<ValueRecord>(&value.data);
        // Field indexes only compare within one schema. Laying {1: {1: 7}} over {0: 5, 1: {0: 2}}
        // keeps the 5 and the 2 and adds the 7.
        if (inner && overInner && inner->schema == overInner->schema) {
            MergeRecord(*inner, *overInner);
        } else {
            // Lists and wirings are not joined with the inherited ones, and a null written here
            // clears the inherited value.
            existing->second = value;
        }
    }
}

} // namespace engine
