/*
 * Stores key and data pairs in one open-addressed array, where null data marks an unused slot and
 * ends a probe. Lookup and removal search with live_slot, insertion with free_slot, and both
 * follow the same path from home through jump. Removal only flags an entry, so probes still pass
 * over it to later ones.
 */
#ifndef TAVREL_TESTS_CONTAINER_SLOT_MODEL_H
#define TAVREL_TESTS_CONTAINER_SLOT_MODEL_H

// The probing rules of UTILHashTable written out plainly over a std::vector, as the
// reference for the table's faster arithmetic, its batch insertion and its memory.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <tavrel/hashtable.h>

namespace {

class SlotModel {
public:
    explicit SlotModel(std::size_t s = 0) : m_slots(16 * s), m_count(s) {}

    void add(void* data, void* key)
    {
        if (data == nullptr) {
            // One key can have several live entries, since free_slot may take a deleted slot ahead
            // of an older one.
            while (remove(key)) {
            }
            return;
        }
        // With no slots, the first add grows to 8 and the fifth, at count 4, to 64.
        if (!(m_slots.size() * 0.5 > static_cast<double>(m_count))) grow();
        m_slots[free_slot(m_slots, key)] = UTILHashEntry{data, key, 0};
        ++m_count;
    }
    void* get(void* key) const
    {
        const long i = live_slot(m_slots, key);
        return i < 0 ? nullptr : m_slots[i].data;
    }
    int remove(void* key)
    {
        const long i = live_slot(m_slots, key);
        if (i < 0) return 0;
        m_slots[i].deleted = 1;
        return 1;
    }
    void clear()
    {
        m_slots.clear();
        m_count = 0;
    }
    std::vector<void*> walk() const
    {
        std::vector<void*> out;
        for (const UTILHashEntry& e : m_slots)
            if (e.data != nullptr && e.deleted == 0) out.push_back(e.data);
        return out;
    }

private:
    static std::size_t home(const std::vector<UTILHashEntry>& s, void* key)
    {
        return (reinterpret_cast<std::uintptr_t>(key) / 10) % s.size();
    }
    static std::size_t jump(const std::vector<UTILHashEntry>& s, std::size_t i)
    {
        const std::size_t n = s.size();
        // With 8 slots, n / 8 - 1 would be 0 and never move, so the step is 7, which is one slot
        // back.
        const std::size_t step = n / 8 == 1 ? n - 1 : n / 8 - 1;
        return (i + step) % n;
    }
    static long live_slot(const std::vector<UTILHashEntry>& s, void* key)
    {
        if (s.empty()) return -1;
        std::size_t i = home(s, key);
        for (std::size_t steps = 0; s[i].data != nullptr; ++steps) {
            if (s[i].key == key && s[i].deleted == 0) return static_cast<long>(i);
            if (steps == s.size()) return -1;
            i = jump(s, i);
        }
        return -1;
    }
    static std::size_t free_slot(std::vector<UTILHashEntry>& s, void* key)
    {
        std::size_t i = home(s, key);
        while (s[i].data != nullptr) {
            if (s[i].key == key) s[i].deleted = 1;
            if (s[i].deleted != 0) break;
            i = jump(s, i);
        }
        return i;
    }
    void grow()
    {
        std::vector<UTILHashEntry> fresh(m_slots.empty() ? 8 : 8 * m_slots.size());
        for (const UTILHashEntry& e : m_slots) {
            if (e.data == nullptr || e.deleted != 0) continue;
            const std::size_t i = free_slot(fresh, e.key);
            // An occupied slot means this key was already copied, so the entry get finds first in
            // the old slots wins; m_slots must not be swapped before this.
            void* data = fresh[i].data == nullptr ? e.data : get(e.key);
            fresh[i] = UTILHashEntry{data, e.key, 0};
        }
        m_slots.swap(fresh);
    }

    std::vector<UTILHashEntry> m_slots;
    // Counts adds, replacements included; remove leaves it alone because flagged slots still
    // lengthen probes.
    std::size_t m_count;
};

}  // namespace

#endif  // TAVREL_TESTS_CONTAINER_SLOT_MODEL_H
