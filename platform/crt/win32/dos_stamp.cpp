// Host times as DOS stamps, in local time as the DOS directory shows them.
#include "platform/crt/dos_stamp.h"

namespace crt {

DosStamp DosStampFromTime(std::time_t time) {
    std::tm local{};
    if (localtime_s(&local, &time) != 0)
        return {};
    return PackDosStamp(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

}  // namespace crt
