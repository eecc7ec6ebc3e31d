// UTILHashTable under arbitrary sequences of add, add of null data, get, remove, getnext,
// clear, copy construction, assignment (self-assignment too), the sized constructor and
// failing allocations, on two tables at once. After every step the table it worked on is
// compared slot by slot (data, key, deletion mark), with its slot count and counter, against
// the slot model; every lookup and the iteration are compared too. When the input's first byte
// asks for map mode, a key is only ever added while it has no live entry, and the table
// must then also answer exactly as a std::unordered_map does.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tavrel/hashtable.h>

#include "fuzz/container_fuzz.h"
#include "fuzz/fuzz_input.h"
#include "support/hashtable_model.h"

namespace {

using tavrel_fuzz::FuzzInput;
using tavrel_test::SlotModel;

using tavrel_fuzz::TableLayout;

TableLayout layout(const UTILHashTable& t) { return tavrel_fuzz::layout_of<TableLayout>(t); }

void* at(std::uintptr_t address) { return reinterpret_cast<void*>(address); }

// Keys whose home slots crowd together: 10 * h has home h mod size, and the families below
// share home 0 in 8 slots, in 64, and in 512. The last ones sit at the top of the address
// range, where a careless conversion would overflow.
std::vector<void*> key_pool()
{
    std::vector<void*> keys;
    for (std::uintptr_t h = 0; h < 16; ++h) keys.push_back(at(10 * h));
    for (std::uintptr_t k = 1; k < 8; ++k) keys.push_back(at(10 * (8 * k) + 3));
    for (std::uintptr_t k = 1; k < 8; ++k) keys.push_back(at(10 * (64 * k) + 7));
    for (std::uintptr_t k = 1; k < 4; ++k) keys.push_back(at(10 * (512 * k) + 9));
    for (std::uintptr_t k = 0; k < 4; ++k) keys.push_back(at(~std::uintptr_t{0} - 10 * k));
    return keys;
}

// One table under test with its references. The table lives in one of two optional places,
// so that a new one can be constructed beside it (a failed construction leaves the old).
struct Subject {
    UTILHashTable& table() { return *place[current]; }

    std::optional<UTILHashTable> place[2];
    int current = 0;
    SlotModel model;
    std::unordered_map<void*, void*> map;  // what is live, in map mode
};

class Harness {
public:
    explicit Harness(FuzzInput& in) : m_in(in), m_keys(key_pool())
    {
        m_map_mode = m_in.flag();
        for (Subject& s : m_subjects) s.place[0].emplace();
    }

    void run()
    {
        // A step changes at most the table it works on, which is checked after it.
        while (!m_in.done()) check(step());
        for (Subject& s : m_subjects) check(s);
    }

private:
    void* pick_key()
    {
        const unsigned k = m_in.byte();
        if (k < 240 || m_keys.size() >= 64)
            return m_keys[k % m_keys.size()];
        m_keys.push_back(at(static_cast<std::uintptr_t>(m_in.bits64())));
        return m_keys.back();
    }
    void* fresh_data() { return at(0x10000 + m_next_data++); }

    // Runs `op` with the armed allocation failure, if any; a failure must leave the table as
    // it was, which the check after the step verifies, since the model then stays as it is.
    template <class Op>
    bool attempt(Op op, bool allocates)
    {
        return m_failure.attempt(op, allocates, [] {});
    }

    // Returns the table the step worked on.
    Subject& step()
    {
        const unsigned op = m_in.byte();
        const int which = (op >> 7) & 1;
        Subject& s = m_subjects[which];
        Subject& other = m_subjects[1 - which];
        UTILHashTable& t = s.table();
        switch (op & 0x0f) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: {
            tavrel_fuzz::begin("add", which);
            void* key = pick_key();
            if (m_map_mode && s.map.count(key) != 0)
                break;
            void* data = fresh_data();
            if (attempt([&] { t.add(data, key); }, s.model.grows_at_next_add())) {
                s.model.add(data, key);
                if (m_map_mode)
                    s.map[key] = data;
            }
            break;
        }
        case 5: {
            tavrel_fuzz::begin("add of null data", which);
            void* key = pick_key();
            if (attempt([&] { t.add(nullptr, key); }, false)) {
                s.model.add(nullptr, key);
                s.map.erase(key);
            }
            break;
        }
        case 6:
        case 7:
        case 8: {
            tavrel_fuzz::begin("remove", which);
            void* key = pick_key();
            const int removed = t.remove(key);
            FUZZ_CHECK(removed == s.model.remove(key));
            if (m_map_mode)
                FUZZ_CHECK(removed == static_cast<int>(s.map.erase(key)));
            break;
        }
        case 9: {
            tavrel_fuzz::begin("get", which);
            void* key = pick_key();
            FUZZ_CHECK(t.get(key) == s.model.get(key));
            break;
        }
        case 10: {
            tavrel_fuzz::begin("getnext from anywhere", which);
            std::size_t i = m_in.below(s.model.slots().size() + 3);
            std::size_t j = i;
            FUZZ_CHECK(t.getnext(i) == s.model.getnext(j));
            FUZZ_CHECK(i == j);
            break;
        }
        case 11:
            tavrel_fuzz::begin("clear", which);
            t.clear();
            s.model.clear();
            s.map.clear();
            break;
        case 12: {
            tavrel_fuzz::begin("copy construction", which);
            std::optional<UTILHashTable> copy;
            if (attempt([&] { copy.emplace(t); }, false)) {
                const TableLayout l = layout(*copy);
                FUZZ_CHECK(l.size == 0 && l.count == 0 && l.table == nullptr);
                copy->add(fresh_data(), pick_key());
            }
            break;
        }
        case 13:
            tavrel_fuzz::begin("assignment", which);
            if (m_in.flag()) {
                t = other.table();
            } else {
                UTILHashTable& same = t;
                t = same;
            }
            s.model = SlotModel();
            s.map.clear();
            break;
        case 14: {
            tavrel_fuzz::begin("sized construction", which);
            const std::size_t reserve = m_in.below(5);
            std::optional<UTILHashTable>& spare = s.place[1 - s.current];
            if (attempt([&] { spare.emplace(reserve); }, reserve > 0)) {
                s.place[s.current].reset();
                s.current = 1 - s.current;
                s.model = SlotModel(reserve);
                s.map.clear();
            }
            break;
        }
        default:
            tavrel_fuzz::begin("arming an allocation failure", which);
            m_failure.arm(1 + m_in.below(3));
            break;
        }
        return s;
    }

    void check(Subject& s)
    {
        tavrel_fuzz::current_operation() = "comparison with the model";
        UTILHashTable& t = s.table();
        const TableLayout l = layout(t);
        const std::vector<UTILHashEntry>& slots = s.model.slots();
        FUZZ_CHECK(l.size == slots.size());
        FUZZ_CHECK(l.count == s.model.count());
        FUZZ_CHECK((l.size == 0) == (l.table == nullptr));
        for (std::size_t i = 0; i < l.size; ++i) {
            FUZZ_CHECK(l.table[i].data == slots[i].data);
            FUZZ_CHECK(l.table[i].key == slots[i].key);
            FUZZ_CHECK(l.table[i].deleted == slots[i].deleted);
        }
        for (void* key : m_keys) {
            void* const got = t.get(key);
            FUZZ_CHECK(got == s.model.get(key));
            if (m_map_mode) {
                const auto it = s.map.find(key);
                FUZZ_CHECK(got == (it == s.map.end() ? nullptr : it->second));
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        std::size_t live = 0;
        for (;;) {
            void* const got = t.getnext(i);
            FUZZ_CHECK(got == s.model.getnext(j));
            FUZZ_CHECK(i == j);
            if (got == nullptr)
                break;
            ++live;
        }
        if (m_map_mode)
            FUZZ_CHECK(live == s.map.size());
    }

    FuzzInput& m_in;
    std::vector<void*> m_keys;
    bool m_map_mode = false;
    Subject m_subjects[2];
    std::uintptr_t m_next_data = 0;
    tavrel_fuzz::FailureInjector m_failure;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tavrel_fuzz::run_without_leaks<Harness>(data, size);
}
