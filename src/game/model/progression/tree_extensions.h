// TreeExtensions: the structural queries over a Tree. Depths and ancestors
// assume an acyclic forest, as authored trees are; on a cycle they stop after as
// many steps as the tree has nodes instead of running forever.
#pragma once

#include <cstdint>
#include <iterator>

#include <game/model/progression/tree.h>

namespace game::model::TreeExtensions {

/// Appends a root.
template <class T>
void Add(Tree<T>& tree, T value) {
    Tree<T>::Add(NodeHandle<T>(&tree, -1), std::move(value));
}

/// Removes the node; raises engine::ArgumentOutOfRangeError when its index is outside its tree.
template <class T>
void Remove(const NodeHandle<T>& node) {
    Tree<T>* tree = node.tree.TryGet();
    if (!tree) throw engine::ArgumentError("No tree. (Parameter 'node')");
    tree->Remove(node.index, 1);
}

/// Makes the node a root.
template <class T>
void SetOrphan(const NodeHandle<T>& node) {
    node.SetParent(NodeHandle<T>(node.tree.TryGet(), -1));
}

/// The first node in index order without a valid parent; the default handle
/// (no tree, 0), which is not valid, when there is none.
template <class T>
NodeHandle<T> Root(const Tree<T>& tree) {
    for (const NodeHandle<T> node : tree) {
        if (!node.Parent()) return node;
    }
    return NodeHandle<T>();
}

/// The parent, its parent and so on, nearest first, up to the first that is not valid.
template <class T>
class AncestorRange {
public:
    class Iterator {
    public:
        using value_type = NodeHandle<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const NodeHandle<T>& node) noexcept
            : _current(node.Parent())
            , _stepsLeft(node.tree ? node.tree->Count() : 0) {}
        NodeHandle<T> operator*() const noexcept { return _current; }
        Iterator& operator++() noexcept {
            _current = _current.Parent();
            --_stepsLeft;
            return *this;
        }
        Iterator operator++(int) noexcept {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const noexcept { return _stepsLeft <= 0 || !_current; }

    private:
        NodeHandle<T> _current = NodeHandle<T>::Invalid();
        std::int32_t _stepsLeft = 0;
    };

    explicit AncestorRange(const NodeHandle<T>& node) noexcept
        : _node(node) {}
    Iterator begin() const noexcept { return Iterator(_node); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    NodeHandle<T> _node;
};

template <class T>
AncestorRange<T> Ancestors(const NodeHandle<T>& node) {
    return AncestorRange<T>(node);
}

/// Every node whose parent is the given node, in index order, found by a scan
/// of the whole tree (which reads the count afresh at every step).
template <class T>
class ChildRange {
public:
    class Iterator {
    public:
        using value_type = NodeHandle<T>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const NodeHandle<T>& parent) noexcept
            : _parent(parent) {
            Seek();
        }
        NodeHandle<T> operator*() const noexcept { return NodeHandle<T>(_parent.tree.TryGet(), _index); }
        Iterator& operator++() noexcept {
            ++_index;
            Seek();
            return *this;
        }
        Iterator operator++(int) noexcept {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const noexcept {
            const Tree<T>* tree = _parent.tree.TryGet();
            return !tree || _index >= tree->Count();
        }

    private:
        void Seek() noexcept {
            const Tree<T>* tree = _parent.tree.TryGet();
            if (!tree) return;
            while (_index < tree->Count() && (*tree)[_index].Parent() != _parent)
                ++_index;
        }

        NodeHandle<T> _parent;
        std::int32_t _index = 0;
    };

    explicit ChildRange(const NodeHandle<T>& node) noexcept
        : _node(node) {}
    Iterator begin() const noexcept { return Iterator(_node); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    NodeHandle<T> _node;
};

template <class T>
ChildRange<T> Children(const NodeHandle<T>& node) {
    return ChildRange<T>(node);
}

/// 0 for a root (and for an invalid handle), else the parent's depth plus 1.
template <class T>
std::int32_t GetDepth(const NodeHandle<T>& node) {
    std::int32_t depth = 0;
    for ([[maybe_unused]] const NodeHandle<T> ancestor : Ancestors(node))
        ++depth;
    return depth;
}

/// -1, 0 or 1 as the left node lies less deep, as deep or deeper than the right one.
template <class T>
std::int32_t CompareDepth(const NodeHandle<T>& lhs, const NodeHandle<T>& rhs) {
    const std::int32_t left = GetDepth(lhs);
    const std::int32_t right = GetDepth(rhs);
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace game::model::TreeExtensions
