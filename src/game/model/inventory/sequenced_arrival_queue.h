// SequencedArrivalQueue<T>: hands items to their destination in the order in
// which they were sent, each only once it has arrived. A station reserves a
// place when an item's flight starts, and reports the landing (Arrive) or the
// flight's end without landing (Cancel); the queue then commits every item at
// its head that has arrived, oldest first, and drops the cancelled ones.
//
//   auto reservation = queue.Reserve(dish);            // the flight starts
//   queue.Arrive(reservation, [&](const Dish& d) { output.push_back(d); });
//
// One call may commit several items (its own and those waiting behind it), all
// through the commit given to that call, so a queue's users pass the one commit
// step of the destination to every Arrive and Cancel. Without a flight, Reserve
// and Arrive at once.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

#include <engine/core/numeric.h>

namespace game::model {

template <class T>
class SequencedArrivalQueue {
    /// Only the queue makes reservations: the key is its own.
    class Key {
        Key() = default;
        friend class SequencedArrivalQueue;
    };

public:
    class Reservation {
    public:
        /// For the queue's Reserve only (nothing else can make the key).
        Reservation(Key, T item)
            : _item(std::move(item)) {}
        const T& Item() const noexcept { return _item; }
        bool Arrived() const noexcept { return _arrived; }
        bool Canceled() const noexcept { return _canceled; }

    private:
        friend class SequencedArrivalQueue;
        T _item;
        bool _arrived = false;
        bool _canceled = false;
    };
    using Handle = std::shared_ptr<Reservation>;

    /// Reservations not yet committed or dropped: in flight, arrived behind an
    /// earlier one, or cancelled behind one. Senders count them toward their limits.
    std::int32_t PendingCount() const noexcept {
        return engine::SaturatingCast<std::int32_t>(static_cast<double>(_pending.size()));
    }

    /// A reservation for the item at the tail.
    Handle Reserve(T item) {
        Handle reservation = std::make_shared<Reservation>(Key{}, std::move(item));
        _pending.push_back(reservation);
        return reservation;
    }

    /// Marks the reservation arrived and commits what is due. A missing or
    /// cancelled reservation is ignored; one already committed only flushes again.
    /// An empty commit (an empty std::function, a null function pointer) commits
    /// nothing, as Arrive without one does.
    template <class Commit>
    void Arrive(const Handle& reservation, Commit&& commit) {
        if (!reservation || reservation->_canceled) return;
        reservation->_arrived = true;
        FlushWith(commit);
    }
    void Arrive(const Handle& reservation) { Arrive(reservation, NoCommit{}); }

    /// Marks the reservation cancelled (its item is never committed, even when it
    /// had arrived and was waiting) and commits what is due. A missing or already
    /// cancelled reservation is ignored. An empty commit commits nothing.
    template <class Commit>
    void Cancel(const Handle& reservation, Commit&& commit) {
        if (!reservation || reservation->_canceled) return;
        reservation->_canceled = true;
        FlushWith(commit);
    }
    void Cancel(const Handle& reservation) { Cancel(reservation, NoCommit{}); }

private:
    struct NoCommit {
        void operator()(const T&) const noexcept {}
    };

    template <class Commit>
    void FlushWith(Commit& commit) {
        NoCommit none;
        if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Commit>>) {
            Flush(none);
        } else if constexpr (std::is_constructible_v<bool, Commit&>) {
            // A callable that can be empty: std::function, a function pointer.
            if (static_cast<bool>(commit)) {
                Flush(commit);
            } else {
                Flush(none);
            }
        } else {
            Flush(commit);
        }
    }

    template <class Commit>
    void Flush(Commit& commit) {
        while (!_pending.empty()) {
            const Handle& head = _pending.front();
            if (head->_canceled) {
                _pending.pop_front();
            } else if (head->_arrived) {
                // Off the queue before the commit runs: the commit may send more.
                const Handle committed = head;
                _pending.pop_front();
                commit(std::as_const(committed->_item));
            } else {
                return;
            }
        }
    }

    std::deque<Handle> _pending;
};

} // namespace game::model
