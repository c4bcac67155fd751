// Copies as many bytes as its argument says into an eight-byte buffer. Built with the
// program's flags, the copy is a checked one: asked for more than eight bytes, it must be
// stopped before it writes past the buffer.
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    char source[64];
    std::memset(source, 'x', sizeof source);
    char target[8] = {};
    std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 0;
    if (count > sizeof source) count = sizeof source;
    std::memcpy(target, source, count);
    std::printf("copied %zu bytes, the first %c\n", count, count > 0 ? target[0] : '-');
    return 0;
}
