// Stand-in for the header of Microsoft's C++ runtime that declares std::exception and its
// allocation failures. libc++ in its Microsoft-ABI mode takes these classes from the
// platform's runtime instead of defining its own, and Wine ships no such header. The
// layout (a vftable, then the message and whether to free it) and the helpers the members
// call (__std_exception_copy and __std_exception_destroy, exported by vcruntime140.dll)
// are the runtime's ABI, so that an exception thrown in one module is caught in another.
// Test infrastructure of the MSVC-ABI build (scripts/test-msvc.sh), not part of the library.
#ifndef TAVREL_MSVC_VCRUNTIME_EXCEPTION_H
#define TAVREL_MSVC_VCRUNTIME_EXCEPTION_H

extern "C" {
struct __std_exception_data {
    const char* _What;
    bool _DoFree;
};
__declspec(dllimport) void __cdecl __std_exception_copy(const __std_exception_data* from,
                                                        __std_exception_data* to);
__declspec(dllimport) void __cdecl __std_exception_destroy(__std_exception_data* data);
}

namespace std {

class exception {
public:
    exception() noexcept : _Data() {}
    explicit exception(const char* message) noexcept : _Data()
    {
        const __std_exception_data init = {message, true};
        __std_exception_copy(&init, &_Data);
    }
    // A message of static storage, not copied.
    exception(const char* message, int) noexcept : _Data() { _Data._What = message; }
    exception(const exception& other) noexcept : _Data()
    {
        __std_exception_copy(&other._Data, &_Data);
    }
    exception& operator=(const exception& other) noexcept
    {
        if (this != &other) {
            __std_exception_destroy(&_Data);
            __std_exception_copy(&other._Data, &_Data);
        }
        return *this;
    }
    virtual ~exception() noexcept { __std_exception_destroy(&_Data); }
    virtual const char* what() const { return _Data._What ? _Data._What : "Unknown exception"; }

private:
    __std_exception_data _Data;
};

class bad_exception : public exception {
public:
    bad_exception() noexcept : exception("bad exception", 1) {}
};

class bad_alloc : public exception {
public:
    bad_alloc() noexcept : exception("bad allocation", 1) {}

private:
    friend class bad_array_new_length;
    explicit bad_alloc(const char* message) noexcept : exception(message, 1) {}
};

class bad_array_new_length : public bad_alloc {
public:
    bad_array_new_length() noexcept : bad_alloc("bad array new length") {}
};

}  // namespace std

#endif  // TAVREL_MSVC_VCRUNTIME_EXCEPTION_H
