// Intrusive lists of waiting things. A node lives inside whatever waits (an
// awaiter in a coroutine frame, a semaphore slot) and unlinks itself when it is
// destroyed, so destroying a frame never leaves a list pointing into it. A list
// that dies first lets go of its nodes. Nothing here allocates.
#pragma once

#include <cstddef>

namespace engine::detail {

class NodeList;

class ListNode {
public:
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    bool IsLinked() const noexcept { return _list != nullptr; }
    /// The list that holds this node, or nullptr.
    const NodeList* Holder() const noexcept { return _list; }
    void Unlink() noexcept;

protected:
    ListNode() = default;
    ~ListNode() { Unlink(); }
    /// Puts this (unlinked) node where `other` is and unlinks `other`: for moving owners.
    void TakePlaceOf(ListNode& other) noexcept;

private:
    friend class NodeList;
    ListNode* _previous = nullptr;
    ListNode* _next = nullptr;
    NodeList* _list = nullptr;
};

class NodeList {
public:
    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    ~NodeList() { Clear(); }

    bool IsEmpty() const noexcept { return _first == nullptr; }
    /// Appends; a node in another list leaves it first.
    void PushBack(ListNode& node) noexcept;
    /// Moves every node of `other` to the front of this list, keeping their order.
    void SpliceFront(NodeList& other) noexcept;
    /// Moves every node of `other` to the back of this list, keeping their order.
    void SpliceBack(NodeList& other) noexcept;
    /// Unlinks every node, leaving them in no list.
    void Clear() noexcept;

protected:
    ListNode* FrontNode() const noexcept { return _first; }
    ListNode* BackNode() const noexcept { return _last; }
    ListNode* PopFrontNode() noexcept;

private:
    friend class ListNode;
    void Remove(ListNode& node) noexcept;

    ListNode* _first = nullptr;
    ListNode* _last = nullptr;
};

/// A list of one kind of node.
template <class Node>
class List : public NodeList {
public:
    Node* Front() const noexcept { return static_cast<Node*>(FrontNode()); }
    Node* Back() const noexcept { return static_cast<Node*>(BackNode()); }
    Node* PopFront() noexcept { return static_cast<Node*>(PopFrontNode()); }
};

class DestructionWatch;

/// Lets a caller find out whether the object that holds this anchor was destroyed while
/// it ran code that might destroy it (resuming a task, calling a predicate).
class DestructionAnchor {
public:
    DestructionAnchor() = default;
    DestructionAnchor(const DestructionAnchor&) = delete;
    DestructionAnchor& operator=(const DestructionAnchor&) = delete;
    ~DestructionAnchor();

private:
    friend class DestructionWatch;
    DestructionWatch* _watches = nullptr;
};

/// Watches an anchor for as long as it lives; watches nest.
class DestructionWatch {
public:
    explicit DestructionWatch(DestructionAnchor& anchor) noexcept;
    ~DestructionWatch();
    DestructionWatch(const DestructionWatch&) = delete;
    DestructionWatch& operator=(const DestructionWatch&) = delete;

    bool IsDestroyed() const noexcept { return _anchor == nullptr; }

private:
    friend class DestructionAnchor;
    DestructionAnchor* _anchor;
    DestructionWatch* _outer;
};

} // namespace engine::detail
