// One planted fault per kind, chosen by the first argument. Used only by the
// tests that show a sanitizer build stops on each of them.
#include <QObject>

#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Through a volatile, so the compiler can neither see nor drop the fault.
volatile int g_index = 8;
int* volatile g_kept = nullptr;

}   // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "heap-overflow") == 0) {
        // One cell too many, through memset so that AddressSanitizer (not the
        // undefined-behaviour checks) sees it.
        int* cells = new int[8];
        std::memset(cells, 0, sizeof(int) * (g_index + 1));
        const int value = cells[0];
        delete[] cells;
        return value;
    }
    if (std::strcmp(mode, "use-after-free") == 0) {
        int* cell = new int(1);
        delete cell;
        g_kept = cell;
        return *g_kept;
    }
    if (std::strcmp(mode, "signed-overflow") == 0) {
        const int big = INT_MAX - 8 + g_index;
        return big + g_index > 0 ? 0 : 3;
    }
    if (std::strcmp(mode, "float-to-int") == 0) {
        const double far = 1e10 * g_index;
        return static_cast<int>(far) > 0 ? 0 : 3;
    }
    if (std::strcmp(mode, "leak") == 0) {
        g_kept = new int[16]();
        g_kept = nullptr;
        return 0;
    }
    if (std::strcmp(mode, "qt-object-leak") == 0) {
        // A Qt object the program owns and forgets: its memory is allocated by
        // Qt as well, which the library suppressions must not cover.
        auto* object = new QObject;
        object->setObjectName(QStringLiteral("forgotten"));
        return 0;
    }
    if (std::strcmp(mode, "dynamic-tls") == 0 && argc > 2) {
        // Thread-local storage of a module loaded now, touched so that the C
        // library allocates it; the leak check at exit must get through.
        void* module = dlopen(argv[2], RTLD_NOW);
        if (!module) {
            std::fprintf(stderr, "%s\n", dlerror());
            return 2;
        }
        auto cell = reinterpret_cast<char* (*)(int)>(dlsym(module, "big_tls_cell"));
        *cell(g_index) = 1;
        return *cell(g_index) == 1 ? 0 : 3;
    }
    std::fprintf(stderr,
                 "usage: sanitizer_canary "
                 "heap-overflow|use-after-free|signed-overflow|float-to-int|leak|qt-object-leak|dynamic-tls MODULE\n");
    return 2;
}
