// Plain reads with the system's calls, as a floor for the program's own reading.
#include "bench/support/plain_read.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

void PlainRead(const char* path, std::vector<char>& buffer) {
    const int fd = open(path, O_RDONLY);
    std::size_t size = 0;
    for (ssize_t got = 1; fd >= 0 && got > 0; size += static_cast<std::size_t>(got)) {
        if (buffer.size() < size + 65536)
            buffer.resize(size + 65536);
        got = read(fd, buffer.data() + size, buffer.size() - size);
        if (got < 0)
            break;
    }
    close(fd);
    benchmark::DoNotOptimize(buffer.data());
}

}  // namespace bench
