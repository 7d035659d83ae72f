// Holds the keys that are pressed while the host works.
#pragma once

#include "app/commands/key_stroke.h"

#include <deque>

namespace korva {

struct TypedKey {
    KeyStroke stroke;
    char character = 0; // 0 for a key that types none
};

class TypeAheadQueue {
public:
    static constexpr std::size_t kCapacity = 25;

    // A change empties the queue.
    void SetEnabled(bool enabled)
    {
        if (enabled != enabled_)
            Clear();
        enabled_ = enabled;
    }

    // False when it is off or full.
    [[nodiscard]] bool Add(const TypedKey& key)
    {
        if (!enabled_ || keys_.size() == kCapacity)
            return false;
        keys_.push_back(key);
        return true;
    }

    TypedKey TakeFirst()
    {
        const TypedKey key = keys_.front();
        keys_.pop_front();
        return key;
    }

    bool IsEmpty() const { return keys_.empty(); }
    void Clear() { keys_.clear(); }

private:
    bool enabled_ = false;
    std::deque<TypedKey> keys_;
};

} // namespace korva
