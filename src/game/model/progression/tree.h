// Tree<T>: a forest of nodes authored as one data asset: a flat array of nodes,
// each a value and the index of its parent (-1 for a root). A node's index is its
// identity everywhere else (the save keeps a skill's level at its index), and the
// array's order is the order of every enumeration. A parent may stand before or
// after its children.
//
// NodeHandle<T> addresses a node: a tree and an index. It is valid while its tree
// lives and the index is within the array; reading through an invalid handle gives
// nothing, never an error. Handles are plain numbers: editing the array does not
// update handles held elsewhere.
//
// The game only reads trees; the editing operations serve tools and tests. Each
// checks its arguments before it changes anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/core/ref.h>
#include <engine/scene/data_asset.h>

namespace game::model {

template <class T>
class Tree;

template <class T>
class NodeHandle {
public:
    /// The handle (no tree, 0), which is not valid.
    NodeHandle() = default;
    NodeHandle(const Tree<T>* handleTree, std::int32_t handleIndex) noexcept
        : tree(const_cast<Tree<T>*>(handleTree))
        , index(handleIndex) {}

    /// (no tree, -1).
    static NodeHandle Invalid() noexcept { return NodeHandle(nullptr, -1); }

    /// Its tree lives and the index is within 0 .. Count() - 1.
    bool IsValid() const noexcept {
        const Tree<T>* owner = tree.TryGet();
        return owner && owner->IndexValid(index);
    }
    explicit operator bool() const noexcept { return IsValid(); }

    /// The node's value, writable in place, or nullptr for an invalid handle.
    T* Value() const noexcept {
        typename Tree<T>::NodeInternal* node = Internal();
        return node ? &node->value : nullptr;
    }
    /// The node's record, or nullptr for an invalid handle.
    typename Tree<T>::NodeInternal* Internal() const noexcept {
        Tree<T>* owner = tree.TryGet();
        return owner && owner->IndexValid(index) ? &owner->_nodes[static_cast<std::size_t>(index)] : nullptr;
    }

    /// The parent's handle; Invalid for a root, for an invalid handle and for a
    /// stored parent index outside the array.
    NodeHandle Parent() const noexcept {
        const typename Tree<T>::NodeInternal* node = Internal();
        if (!node) return Invalid();
        return (*tree.TryGet())[node->parentIndex];
    }
    /// Makes `value` this node's parent; any negative index makes it a root. Raises
    /// engine::ArgumentError when `value` is this node's index ("Node cannot be
    /// parent of self.", whatever the trees), of another tree, or above
    /// Tree::MAX_INDEX, and engine::IndexOutOfRangeError when this handle's index
    /// is outside its tree.
    /// Nothing happens when this handle's tree is gone. Cycles are not detected.
    void SetParent(const NodeHandle& value) const {
        if (value.index == index) {
            throw engine::ArgumentError("Node cannot be parent of self. (Parameter 'value')");
        }
        if (tree.TryGet() != value.tree.TryGet()) {
            throw engine::ArgumentError("Cannot set parent from a different tree. (Parameter 'value')");
        }
        if (value.index > Tree<T>::MAX_INDEX) {
            throw engine::ArgumentOutOfRangeError("No node can have this index. (Parameter 'value')");
        }
        Tree<T>* owner = tree.TryGet();
        if (!owner) return;
        if (!owner->IndexValid(index)) throw engine::IndexOutOfRangeError();
        owner->_nodes[static_cast<std::size_t>(index)].parentIndex = value.index < 0 ? -1 : value.index;
    }

    /// The same tree object (a destroyed tree is none) and the same index.
    friend bool operator==(const NodeHandle& a, const NodeHandle& b) noexcept {
        return a.tree.TryGet() == b.tree.TryGet() && a.index == b.index;
    }
    std::size_t Hash() const noexcept {
        const Tree<T>* owner = tree.TryGet();
        const std::size_t treeHash = std::hash<engine::ObjectId>{}(owner ? owner->Id() : engine::ObjectId{});
        return treeHash * 31u + std::hash<std::int32_t>{}(index);
    }
    /// "{tree's name}:{index}" ("SkillTree:12"), or "Invalid NodeHandle.".
    std::string ToString() const {
        if (!IsValid()) return "Invalid NodeHandle.";
        return tree->Name() + ":" + std::to_string(index);
    }

    engine::Ref<Tree<T>> tree;
    std::int32_t index = 0;
};

template <class T>
class Tree : public engine::DataAsset {
public:
    /// The most nodes a tree holds, so that every index and count is an int32.
    static constexpr std::int32_t MAX_COUNT = std::numeric_limits<std::int32_t>::max();
    /// The highest index a node can have. A parent index above it could name no
    /// node ever, so it is refused (in content too), and a parent link past the
    /// end that an insertion would move above it becomes -1.
    static constexpr std::int32_t MAX_INDEX = MAX_COUNT - 1;

    struct NodeInternal {
        T value{};
        /// -1 for a root, at most MAX_INDEX; an index past the end reads as a root.
        std::int32_t parentIndex = -1;

        static void Describe(engine::Schema<NodeInternal>& schema) {
            schema.Field("value", &NodeInternal::value);
            schema.Field("parentIndex", &NodeInternal::parentIndex).AtLeast(-1).AtMost(MAX_INDEX);
        }
    };

    /// Walks the handles of the nodes in index order, reading the count afresh at each step.
    class Iterator {
    public:
        using value_type = NodeHandle<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Tree* tree, std::int32_t index) noexcept
            : _tree(tree)
            , _index(index) {}
        NodeHandle<T> operator*() const noexcept { return (*_tree)[_index]; }
        Iterator& operator++() noexcept {
            ++_index;
            return *this;
        }
        Iterator operator++(int) noexcept {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(std::default_sentinel_t) const noexcept {
            return !_tree || !_tree->IndexValid(_index);
        }

    private:
        const Tree* _tree = nullptr;
        std::int32_t _index = 0;
    };

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(_nodes.size()); }
    bool IndexValid(std::int32_t index) const noexcept {
        return static_cast<std::uint32_t>(index) < static_cast<std::uint32_t>(Count());
    }
    /// The handle of the node at this index, or Invalid.
    NodeHandle<T> operator[](std::int32_t index) const noexcept {
        return IndexValid(index) ? NodeHandle<T>(this, index) : NodeHandle<T>::Invalid();
    }
    Iterator begin() const noexcept { return Iterator(this, 0); }
    std::default_sentinel_t end() const noexcept { return {}; }

    /// Appends a node under `parent` (a negative parent index appends a root) in
    /// the parent handle's tree; the new node's index is the old Count(). Raises
    /// engine::ArgumentError "No tree." when that tree is gone, and
    /// engine::ArgumentOutOfRangeError for a parent index above MAX_INDEX or a
    /// tree that holds MAX_COUNT nodes.
    static void Add(const NodeHandle<T>& parent, T value) {
        Tree* owner = parent.tree.TryGet();
        if (!owner) throw engine::ArgumentError("No tree. (Parameter 'parent')");
        if (parent.index > MAX_INDEX || owner->Count() == MAX_COUNT) {
            throw engine::ArgumentOutOfRangeError("No node can have this index. (Parameter 'parent')");
        }
        owner->Resize(owner->Count(), 1);
        owner->_nodes.back() = NodeInternal{std::move(value), parent.index < 0 ? -1 : parent.index};
    }
    /// Inserts `count` blank nodes (a default value, parent index 0) before
    /// `index`; parent indexes at or after it move with their nodes. Raises
    /// engine::ArgumentOutOfRangeError, changing nothing, unless 0 <= index <=
    /// Count(), count >= 0 and the tree stays within MAX_COUNT nodes.
    void Insert(std::int32_t index, std::int32_t count) {
        if (index < 0 || index > Count() || count < 0 || count > MAX_COUNT - Count()) {
            throw engine::ArgumentOutOfRangeError();
        }
        Resize(index, count);
    }
    /// Removes `count` nodes from `index`; the children of removed nodes become
    /// roots and later parent indexes move down. Raises
    /// engine::ArgumentOutOfRangeError, changing nothing, unless the range lies
    /// within the array.
    void Remove(std::int32_t index, std::int32_t count) {
        if (index < 0 || count < 0 || count > Count() - index) throw engine::ArgumentOutOfRangeError();
        Resize(index, -count);
    }
    void Clear() noexcept { _nodes.clear(); }

protected:
    Tree() = default;

    /// Authors the nodes, as `nodes: [{ value: {...}, parentIndex: -1 }, ...]`.
    template <class Derived>
    static void DescribeTree(engine::Schema<Derived>& schema) {
        schema.Field("nodes", &Tree::_nodes);
    }

private:
    friend class NodeHandle<T>;

    /// Inserts (count > 0) or removes (count < 0) records at index, and moves the
    /// parent indexes along. Appending moves none: a parent index past the end
    /// names a node still to come. Parent indexes into a removed range become -1,
    /// also when the range reaches the end, so that they cannot name later nodes.
    void Resize(std::int32_t index, std::int32_t count) {
        if (count == 0) return;
        const auto at = _nodes.begin() + index;
        if (count > 0) {
            const bool appending = index == Count();
            _nodes.insert(at, static_cast<std::size_t>(count), NodeInternal{T{}, 0});
            if (appending) return;
            for (NodeInternal& node : _nodes) {
                if (node.parentIndex < index) continue;
                const std::int64_t moved = std::int64_t{node.parentIndex} + count;
                node.parentIndex = moved <= MAX_INDEX ? static_cast<std::int32_t>(moved) : -1;
            }
        } else {
            const std::int32_t removed = -count;
            _nodes.erase(at, at + removed);
            for (NodeInternal& node : _nodes) {
                if (node.parentIndex >= index + removed) {
                    node.parentIndex -= removed;
                } else if (node.parentIndex >= index) {
                    node.parentIndex = -1;
                }
            }
        }
    }

    std::vector<NodeInternal> _nodes;
};

} // namespace game::model

template <class T>
struct std::hash<game::model::NodeHandle<T>> {
    std::size_t operator()(const game::model::NodeHandle<T>& handle) const noexcept { return handle.Hash(); }
};
