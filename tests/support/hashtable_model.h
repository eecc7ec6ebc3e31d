#ifndef TAVREL_TESTS_SUPPORT_HASHTABLE_MODEL_H
#define TAVREL_TESTS_SUPPORT_HASHTABLE_MODEL_H

// The probing rules of UTILHashTable written out plainly over a std::vector of slots: the
// reference for the table's own, faster arithmetic, down to where every entry and every
// deletion marker stands. It follows the table's documented choices too: an add of null
// data removes the key's live entries and writes nothing, and growth keeps, for a key with
// two live entries, the data a lookup answered.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <tavrel/hashtable.h>

namespace tavrel_test {

class SlotModel {
public:
    explicit SlotModel(std::size_t s = 0) : m_slots(16 * s), m_count(s) {}

    // Whether the next add of non-null data grows the table first.
    bool grows_at_next_add() const
    {
        return !(m_slots.size() * 0.5 > static_cast<double>(m_count));
    }

    void add(void* data, void* key)
    {
        if (data == nullptr) {
            while (remove(key)) {
            }
            return;
        }
        if (grows_at_next_add())
            grow();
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
        if (i < 0)
            return 0;
        m_slots[i].deleted = 1;
        return 1;
    }
    // The iteration step: the data of the first live slot at i or later, i left just past it.
    void* getnext(std::size_t& i) const
    {
        while (i < m_slots.size() && !is_live(m_slots[i])) ++i;
        if (i >= m_slots.size())
            return nullptr;
        return m_slots[i++].data;
    }
    void clear()
    {
        m_slots.clear();
        m_count = 0;
    }
    // The data of the live slots, in slot order.
    std::vector<void*> walk() const
    {
        std::vector<void*> out;
        for (const UTILHashEntry& e : m_slots)
            if (is_live(e))
                out.push_back(e.data);
        return out;
    }

    const std::vector<UTILHashEntry>& slots() const { return m_slots; }
    std::size_t count() const { return m_count; }

private:
    static bool is_live(const UTILHashEntry& e) { return e.data != nullptr && e.deleted == 0; }
    static std::size_t home(const std::vector<UTILHashEntry>& s, void* key)
    {
        return (reinterpret_cast<std::uintptr_t>(key) / 10) % s.size();
    }
    static std::size_t jump(const std::vector<UTILHashEntry>& s, std::size_t i)
    {
        const std::size_t n = s.size();
        const std::size_t step = n / 8 == 1 ? n - 1 : n / 8 - 1;
        return (i + step) % n;
    }
    static long live_slot(const std::vector<UTILHashEntry>& s, void* key)
    {
        if (s.empty())
            return -1;
        std::size_t i = home(s, key);
        for (std::size_t steps = 0; s[i].data != nullptr; ++steps) {
            if (s[i].key == key && s[i].deleted == 0)
                return static_cast<long>(i);
            if (steps == s.size())
                return -1;
            i = jump(s, i);
        }
        return -1;
    }
    static std::size_t free_slot(std::vector<UTILHashEntry>& s, void* key)
    {
        std::size_t i = home(s, key);
        while (s[i].data != nullptr) {
            if (s[i].key == key)
                s[i].deleted = 1;
            if (s[i].deleted != 0)
                break;
            i = jump(s, i);
        }
        return i;
    }
    void grow()
    {
        std::vector<UTILHashEntry> fresh(m_slots.empty() ? 8 : 8 * m_slots.size());
        for (const UTILHashEntry& e : m_slots) {
            if (!is_live(e))
                continue;
            const std::size_t i = free_slot(fresh, e.key);
            void* data = fresh[i].data == nullptr ? e.data : get(e.key);
            fresh[i] = UTILHashEntry{data, e.key, 0};
        }
        m_slots.swap(fresh);
    }

    std::vector<UTILHashEntry> m_slots;
    std::size_t m_count;
};

}  // namespace tavrel_test

#endif  // TAVREL_TESTS_SUPPORT_HASHTABLE_MODEL_H
