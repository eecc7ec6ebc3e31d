// Stand-in for the header of Microsoft's C++ runtime that declares type_info, bad_cast and
// bad_typeid: libc++ in its Microsoft-ABI mode takes them from the platform's runtime, and
// Wine ships no such header. type_info is the class of the compiler's RTTI descriptors (a
// vftable, then the undecorated name's cache and the decorated name); its comparison,
// hash and name come from vcruntime140.dll. Its vftable is in tests/msvc/crt.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.
#ifndef TAVREL_MSVC_VCRUNTIME_TYPEINFO_H
#define TAVREL_MSVC_VCRUNTIME_TYPEINFO_H

#include <vcruntime_exception.h>

extern "C" {
struct __std_type_info_data {
    const char* _UndecoratedName;
    const char _DecoratedName[1];
};
struct __type_info_node;
extern __type_info_node __type_info_root_node;
__declspec(dllimport) int __cdecl __std_type_info_compare(const __std_type_info_data* a,
                                                          const __std_type_info_data* b);
__declspec(dllimport) size_t __cdecl __std_type_info_hash(const __std_type_info_data* data);
__declspec(dllimport) const
    char* __cdecl __std_type_info_name(__std_type_info_data* data, __type_info_node* root);
}

class type_info {
public:
    type_info(const type_info&) = delete;
    type_info& operator=(const type_info&) = delete;

    size_t hash_code() const noexcept { return __std_type_info_hash(&_Data); }
    bool operator==(const type_info& other) const noexcept
    {
        return __std_type_info_compare(&_Data, &other._Data) == 0;
    }
    bool operator!=(const type_info& other) const noexcept { return !(*this == other); }
    bool before(const type_info& other) const noexcept
    {
        return __std_type_info_compare(&_Data, &other._Data) < 0;
    }
    const char* name() const noexcept
    {
        return __std_type_info_name(&_Data, &__type_info_root_node);
    }
    const char* raw_name() const noexcept { return _Data._DecoratedName; }
    virtual ~type_info() noexcept;

private:
    mutable __std_type_info_data _Data;
};

namespace std {

using ::type_info;

class bad_cast : public exception {
public:
    bad_cast() noexcept : exception("bad cast", 1) {}
};

class bad_typeid : public exception {
public:
    bad_typeid() noexcept : exception("bad typeid", 1) {}
};

}  // namespace std

#endif  // TAVREL_MSVC_VCRUNTIME_TYPEINFO_H
