/*
 * Keeps intrusive doubly linked lists whose nodes carry their own links and a pointer to the list
 * holding them. Unlinking, clearing and popping share one removal routine, so a node and its list
 * can each break the tie from its own side. Separately, an anchor heads a chain of watches and
 * clears them when it is destroyed, which tells running code that the object is gone.
 */
#include <utility>

#include <engine/tasks/wait_list.h>

namespace engine::detail {

void ListNode::Unlink() noexcept {
    if (_list) _list->Remove(*this);
}

void ListNode::TakePlaceOf(ListNode& other) noexcept {
    // Leaving first matters when the two nodes are neighbours: the removal rewrites the links of
    // `other`, which are read only afterwards.
    Unlink();
    NodeList* list = other._list;
    if (!list) return;
    _list = list;
    _previous = std::exchange(other._previous, nullptr);
    _next = std::exchange(other._next, nullptr);
    other._list = nullptr;
    (_previous ? _previous->_next : list->_first) = this;
    (_next ? _next->_previous : list->_last) = this;
}

void NodeList::PushBack(ListNode& node) noexcept {
    node.Unlink();
    node._list = this;
    node._previous = _last;
    node._next = nullptr;
    (_last ? _last->_next : _first) = &node;
    _last = &node;
}

void NodeList::SpliceFront(NodeList& other) noexcept {
    if (&other == this || other.IsEmpty()) return;
    // The loop stops at the old end of `other` because the lists are joined only afterwards.
    for (ListNode* node = other._first; node; node = node->_next)
        node->_list = this;
    other._last->_next = _first;
    (_first ? _first->_previous : _last) = other._last;
    _first = other._first;
    other._first = other._last = nullptr;
}

void NodeList::SpliceBack(NodeList& other) noexcept {
    if (&other == this || other.IsEmpty()) return;
    for (ListNode* node = other._first; node; node = node->_next)
        node->_list = this;
    other._first->_previous = _last;
    (_last ? _last->_next : _first) = other._first;
    _last = other._last;
    other._first = other._last = nullptr;
}

void NodeList::Clear() noexcept {
    while (_first)
        Remove(*_first);
}

ListNode* NodeList::PopFrontNode() noexcept {
    ListNode* node = _first;
    if (node) Remove(*node);
    return node;
}

void NodeList::Remove(ListNode& node) noexcept {
    (node._previous ? node._previous->_next : _first) = node._next;
    (node._next ? node._next->_previous : _last) = node._previous;
    node._previous = node._next = nullptr;
    node._list = nullptr;
}

DestructionAnchor::~DestructionAnchor() {
    for (DestructionWatch* watch = _watches; watch; watch = watch->_outer)
        watch->_anchor = nullptr;
}

DestructionWatch::DestructionWatch(DestructionAnchor& anchor) noexcept
    : _anchor(&anchor)
    , _outer(anchor._watches) {
    anchor._watches = this;
}

DestructionWatch::~DestructionWatch() {
    // Watches on one anchor must end in reverse order of creation, since this makes the next outer
    // one the head again.
    if (_anchor) _anchor->_watches = _outer;
}

} // namespace engine::detail
