// Tavrel.dll loaded at run time, as a host application loads it. This program is not
// linked against the library: every test loads it afresh, so the loader runs its
// load-time initialisers and its entry point inside LoadLibrary, and finds everything
// through the export table by name.

#include <cstddef>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <winternl.h>

#include <gtest/gtest.h>

namespace {

// The loader's record of one module, as far as its flags: the x64 layout of the entries
// in PEB_LDR_DATA's module lists. <winternl.h> hides the flags in reserved fields.
struct LoaderEntry {
    LIST_ENTRY in_load_order;
    LIST_ENTRY in_memory_order;
    LIST_ENTRY in_initialization_order;
    void* base;
    void* entry_point;
    ULONG image_size;
    UNICODE_STRING full_name;
    UNICODE_STRING base_name;
    ULONG flags;
};
static_assert(offsetof(LoaderEntry, flags) == 0x68, "x64 layout of the loader's entries");

// Set in a module's loader entry by DisableThreadLibraryCalls.
constexpr ULONG dont_call_for_threads = 0x00040000;

const LoaderEntry* loader_entry(HMODULE module)
{
    PROCESS_BASIC_INFORMATION process{};
    if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                  sizeof process, nullptr) != 0) {
        return nullptr;
    }
    const PEB_LDR_DATA* modules = process.PebBaseAddress->Ldr;
    const LIST_ENTRY* head = &modules->InMemoryOrderModuleList;
    for (const LIST_ENTRY* link = head->Flink; link != head; link = link->Flink) {
        const auto* entry = reinterpret_cast<const LoaderEntry*>(
            reinterpret_cast<const char*>(link) - offsetof(LoaderEntry, in_memory_order));
        if (entry->base == module) {
            return entry;
        }
    }
    return nullptr;
}

// Whether the module has a TLS directory. The loader refuses DisableThreadLibraryCalls for
// such a module, because its TLS set-up needs the per-thread notifications; the MinGW-w64
// C runtime gives every DLL one.
bool has_tls_directory(HMODULE module)
{
    const auto* image = reinterpret_cast<const unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(image + dos->e_lfanew);
    return nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS].VirtualAddress != 0;
}

class LoadedAtRunTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetModuleHandleA(TAVREL_DLL_NAME), nullptr) << "loaded before the test";
        m_module = LoadLibraryA(TAVREL_DLL_NAME);
        ASSERT_NE(m_module, nullptr) << "LoadLibrary failed, error " << GetLastError();
    }

    void TearDown() override
    {
        if (m_module != nullptr) {
            EXPECT_TRUE(FreeLibrary(m_module));
        }
    }

    // The address of the exported object `name`, or null when there is no such export.
    const double* exported_doubles(const char* name) const
    {
        return reinterpret_cast<const double*>(
            reinterpret_cast<const void*>(GetProcAddress(m_module, name)));
    }

    HMODULE m_module = nullptr;
};

TEST_F(LoadedAtRunTime, MarkerIsExportedByItsPlainNameAndReturnsOne)
{
    using Marker = int (*)();
    const auto marker = reinterpret_cast<Marker>(
        reinterpret_cast<void*>(GetProcAddress(m_module, "HOLMVIK_KORU_INTERNAL_Tavrel")));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker(), 1);
}

TEST_F(LoadedAtRunTime, PredefinedVectorsAreBuiltWhenLoadLibraryReturns)
{
    // A vector is three contiguous doubles x, y, z.
    struct Case {
        const char* name;
        double x, y, z;
    };
    const Case cases[] = {
        {"MKXAxis", 1.0, 0.0, 0.0},      {"MKYAxis", 0.0, 1.0, 0.0},
        {"MKZAxis", 0.0, 0.0, 1.0},      {"MKNullUnitVector", 0.0, 0.0, 0.0},
        {"MKNullVector", 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double* xyz = exported_doubles(c.name);
        ASSERT_NE(xyz, nullptr);
        EXPECT_EQ(xyz[0], c.x);
        EXPECT_EQ(xyz[1], c.y);
        EXPECT_EQ(xyz[2], c.z);
    }
}

TEST_F(LoadedAtRunTime, ToleranceCopiesAreTakenWhenLoadLibraryReturns)
{
    for (const char* name : {"MK_RESABS", "MK_AREA_TOLERANCE", "MK_VOLUME_TOLERANCE"}) {
        SCOPED_TRACE(name);
        const double* value = exported_doubles(name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, 0.001);
    }
}

TEST_F(LoadedAtRunTime, LoaderSendsNoThreadNotifications)
{
    if (has_tls_directory(m_module)) {
        GTEST_SKIP() << "the module has a TLS directory (as every MinGW-w64 DLL has), so "
                        "the loader keeps sending it thread notifications";
    }
    const LoaderEntry* entry = loader_entry(m_module);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->flags & dont_call_for_threads, 0u);
}

}  // namespace
