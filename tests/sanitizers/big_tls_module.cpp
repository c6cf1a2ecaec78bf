// A module loaded at run time with a large thread-local block: the C library
// gives it dynamic thread-local storage from malloc, where the sanitizer
// runtime's guess about such storage goes wrong.
extern "C" {

thread_local char big_tls_cells[256 * 1024];

char* big_tls_cell(int index) { return &big_tls_cells[index]; }
}
